#pragma once

#include <QColor>
#include <QIcon>

class QWidget;

namespace orvalen {

inline const QColor grey(128, 128, 128);     // main and area windows, their labels and panes
inline const QColor white(255, 255, 255);    // the dialogs and their labels
inline const QColor lightGrey(192, 192, 192); // the first button of two button columns

// Gives a widget an opaque background of the colour.
void paintBackground(QWidget *widget, const QColor &colour);
inline void paintGrey(QWidget *widget) { paintBackground(widget, grey); }
inline void paintWhite(QWidget *widget) { paintBackground(widget, white); }

// The program's icon, the same on every window.
QIcon programIcon();

} // namespace orvalen
