#include "testsupport.h"

#include "shell/application.h"
#include "shell/menuwindow.h"
#include "shell/windowsystem.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace orvalen::test {

namespace {
int g_programEnds = 0;
int g_beeps = 0;
} // namespace

void quietPlatformWarnings()
{
    // The offscreen platform warns on every window it shows that it cannot
    // pass size hints on; that says nothing about the program.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                previous(type, context, message);
        });
}

void setUp(QApplication &app)
{
    setUpApplication(app);
    WindowSystem::instance().setProgramEnd([] { ++g_programEnds; });
    WindowSystem::instance().setBeeper([] { ++g_beeps; });
}

int programEnds() { return g_programEnds; }
int beeps() { return g_beeps; }
void resetRecords() { g_programEnds = g_beeps = 0; }

QWidget *open(WindowKind kind)
{
    QWidget *window = WindowSystem::instance().open(kind);
    settle();
    return window;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void closeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<MenuWindow *>(window))
            window->close();
    settle();
    resetRecords();
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && (qobject_cast<MenuWindow *>(window) || qobject_cast<QDialog *>(window)))
            windows.append(window);
    return windows;
}

QWidget *current()
{
    const QList<QWidget *> open = WindowSystem::instance().openWindows();
    if (open.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 menu windows open").arg(open.size())), __FILE__, __LINE__);
        return nullptr;
    }
    return open.front();
}

QAction *menuItem(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

void whenDialogOpens(std::function<void(QWidget *dialog)> whileOpen)
{
    QTimer::singleShot(0, qApp, [whileOpen] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return; // no modal dialog opened: the caller's check fails
        whileOpen(dialog);
        // A failed check returns early: never leave the modal loop running.
        if (dialog->isVisible())
            dialog->close();
    });
}

} // namespace orvalen::test
