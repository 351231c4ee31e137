#pragma once

#include <QFont>

namespace orvalen {

// The windows are laid out for "MS Sans Serif". Linux has no such font, so
// one free family of close metrics stands in for it everywhere, at pixel
// sizes, so that every caption and article line measures the same on
// every machine whatever the screen's dots per inch.
QString standInFamily();

// points: 8.25, 9.75 or 13.5 as the window tables give them.
QFont sansSerif(double points, bool bold);

// The font of controls that name none: the window system's default font.
QFont defaultFont();

} // namespace orvalen
