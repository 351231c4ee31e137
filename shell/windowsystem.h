#pragma once

#include "windowkind.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvalen {

// The window-system services the handlers use: open a window in its initial
// state, close the handler's own window, the window switch, a modal dialog,
// the beep, and the end of the program. A handler touches only its own
// window; opening is the one operation that reaches another.
class WindowSystem
{
public:
    static WindowSystem &instance();

    // Builds a menu-bearing window afresh at its stored place and shows it.
    QWidget *open(WindowKind kind);

    // Closes the window that carries the handler; the handler runs on.
    void closeOwn(QWidget *window);

    // Closes `from` first, then opens `to`: the program never ends between.
    QWidget *switchWindow(QWidget *from, WindowKind to);

    // Builds the dialog, shows it modally over `over` and returns when it has
    // closed; `over` stays visible and takes no input meanwhile.
    void openModal(WindowKind dialog, QWidget *over);

    void beep();

    // The menu-bearing windows open right now (at most one but within a
    // switch).
    QList<QWidget *> openWindows() const;

    // A menu-bearing window reports here that it has closed, by a handler or
    // through the window system. Once the event that closed it has been
    // handled, the program ends if no window is open.
    void windowClosed(QWidget *window);

    // Seams for tests: what the beep and the program's end do. By default
    // the beep is the window system's and the end quits the event loop with
    // status 0.
    using Hook = std::function<void()>;
    void setBeeper(Hook beeper);
    void setProgramEnd(Hook programEnd);

private:
    WindowSystem();
    void endIfNoWindowOpen();

    QList<QPointer<QWidget>> m_open;
    Hook m_beeper;
    Hook m_programEnd;
};

// Creates a window of the given kind in its initial state (not yet shown).
QWidget *createWindow(WindowKind kind, QWidget *parent = nullptr);

} // namespace orvalen
