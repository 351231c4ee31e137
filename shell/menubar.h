#pragma once

#include "windowkind.h"

#include <QString>

#include <optional>

namespace orvalen {

class MenuWindow;

// What a menu object does when chosen. Submenu headers do nothing of
// their own.
enum class MenuAction { Submenu, Navigate, Exit, OpenDialog };

struct MenuObject {
    const char *name;
    const char *parent;  // nullptr: stands on the menu bar itself
    const char *caption; // nullptr: given by the window (see MenuSettings)
    MenuAction action;
    WindowKind target;   // for Navigate and OpenDialog
};

// The one menu bar that every menu-bearing window carries, in order.
extern const MenuObject menuObjects[18];

// What differs between the nine copies of the menu bar.
struct MenuSettings {
    WindowKind window;
    const char *begiCaption;
    const char *aboCaption;
    const char *disabledItem; // the own-area item; nullptr on the main window
};

const MenuSettings &menuSettings(WindowKind window);

// The caption an object shows on a window.
QString menuCaption(const MenuObject &object, const MenuSettings &settings);

// Builds the window's copy of the menu bar and connects its items.
void buildMenuBar(MenuWindow *window);

} // namespace orvalen
