#pragma once

#include "shell/windowkind.h"

#include <QApplication>
#include <QTest>

class QAction;
class QPushButton;

namespace orvalen::test {

// Sets the application up as the program does, with the beep and the end
// of the program recorded instead of performed.
void setUp(QApplication &app);

// Call from initTestCase, after QtTest has installed its message handler.
void quietPlatformWarnings();

// What the seams recorded since the last reset.
int programEnds();
int beeps();
void resetRecords();

// Opens a menu-bearing window in its initial state, as a switch would.
QWidget *open(WindowKind kind);

template<typename Window>
Window *open(WindowKind kind)
{
    return qobject_cast<Window *>(open(kind));
}

// Lets queued work run and deferred deletes happen, as the event loop would
// between two events.
void settle();

// Closes every window that is still open and settles, so that no test
// leaves a window behind.
void closeAll();

// Visible top-level windows of the program (menu windows and dialogs).
QList<QWidget *> visibleWindows();

// The only menu-bearing window open; fails the test if there is not one.
QWidget *current();

QAction *menuItem(QWidget *window, const char *name);
QPushButton *button(QWidget *window, const char *name);

// Runs `whileOpen` once the next modal dialog has opened, while its exec
// loop runs; `whileOpen` gets the dialog and must close it.
void whenDialogOpens(std::function<void(QWidget *dialog)> whileOpen);

} // namespace orvalen::test

#define ORVALEN_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        QApplication app(argc, argv);                                                        \
        orvalen::test::setUp(app);                                                           \
        TestObject tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&tc, argc, argv);                                                \
    }
