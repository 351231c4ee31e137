#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvalen {

// Every place and size in the window tables is in twips, 15 to a pixel at
// 96 dots per inch. This is the one place where twips become pixels.
// A value that is no whole number of pixels goes to the nearest pixel
// (2401 -> 160, 2408 -> 161); a half pixel cannot occur, 15 being odd.
constexpr int twipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips >= 0 ? (twips * 2 + twipsPerPixel) / (2 * twipsPerPixel)
                      : -((-twips * 2 + twipsPerPixel) / (2 * twipsPerPixel));
}

constexpr int twips(int pixels) { return pixels * twipsPerPixel; }

inline QPoint pxPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize pxSize(int width, int height) { return {px(width), px(height)}; }
inline QRect pxRect(int left, int top, int width, int height)
{
    return {pxPoint(left, top), pxSize(width, height)};
}

} // namespace orvalen
