#pragma once

#include "menuwindow.h"

namespace orvalen {

class PicturePane;
class ReadingPane;
class TextLabel;

// The first window: a fixed heading, one picture and a one-line
// introduction under the menu bar. Only its menu bar does anything.
class MainWindow : public MenuWindow
{
    Q_OBJECT
public:
    MainWindow();

    static const char *const introduction;
};

} // namespace orvalen
