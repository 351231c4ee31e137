#pragma once

#include <QString>

namespace orvalen {

// Every window of the program. The first nine carry the menu bar and stand
// one at a time; the last four are modal dialogs over them.
enum class WindowKind {
    frmMain,
    frmpre,
    frmeur,
    frmeura,
    frmpac,
    frmaft,
    frmnat,
    frmpera,
    frmperb,
    frmhel,
    frmnot,
    frmabo,
    frmded,
};

inline constexpr WindowKind menuWindowKinds[] = {
    WindowKind::frmMain, WindowKind::frmpre,  WindowKind::frmeur,
    WindowKind::frmeura, WindowKind::frmpac,  WindowKind::frmaft,
    WindowKind::frmnat,  WindowKind::frmpera, WindowKind::frmperb,
};

QString windowName(WindowKind kind);

} // namespace orvalen
