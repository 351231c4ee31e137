#pragma once

#include "../shell/windowkind.h"

#include <QString>

#include <vector>

namespace orvalen {

struct DialogFont {
    double points;
    bool bold;
};
// The window system's default font, for controls that name none.
inline constexpr DialogFont defaultDialogFont{8.25, false};

struct DialogLabel {
    const char *name;
    int left, top, width, height;
    DialogFont font;
    QString text;
};

// A small white dialog with fixed texts and one button "OK": its screen
// place, client size, labels and the button.
struct DialogTable {
    WindowKind window;
    QString title;
    int left, top, width, height;
    std::vector<DialogLabel> labels;
    int okLeft, okTop, okWidth, okHeight;
    DialogFont okFont;
};

const DialogTable &helpDialog();
const DialogTable &notesDialog();
const DialogTable &aboutDialog();
const DialogTable &dedicationDialog();

const DialogTable &dialogTable(WindowKind window);

} // namespace orvalen
