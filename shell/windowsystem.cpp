#include "windowsystem.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>

#include <memory>

namespace orvalen {

WindowSystem &WindowSystem::instance()
{
    static WindowSystem system;
    return system;
}

WindowSystem::WindowSystem()
    : m_beeper([] { QApplication::beep(); }), m_programEnd([] { QCoreApplication::exit(0); })
{
}

void WindowSystem::setBeeper(Hook beeper) { m_beeper = std::move(beeper); }
void WindowSystem::setProgramEnd(Hook programEnd) { m_programEnd = std::move(programEnd); }

QWidget *WindowSystem::open(WindowKind kind)
{
    QWidget *window = createWindow(kind);
    m_open.append(window);
    window->show();
    window->activateWindow();
    return window;
}

void WindowSystem::closeOwn(QWidget *window) { window->close(); }

QWidget *WindowSystem::switchWindow(QWidget *from, WindowKind to)
{
    closeOwn(from);
    return open(to);
}

void WindowSystem::openModal(WindowKind dialog, QWidget *over)
{
    std::unique_ptr<QWidget> window(createWindow(dialog, over));
    auto *modal = qobject_cast<QDialog *>(window.get());
    Q_ASSERT(modal);
    modal->setWindowModality(Qt::ApplicationModal);
    modal->exec();
}

void WindowSystem::beep() { m_beeper(); }

QList<QWidget *> WindowSystem::openWindows() const
{
    QList<QWidget *> open;
    for (const QPointer<QWidget> &window : m_open)
        if (window && window->isVisible())
            open.append(window);
    return open;
}

void WindowSystem::windowClosed(QWidget *window)
{
    m_open.removeAll(window);
    m_open.removeAll(nullptr);
    // Queued, so that a switch's open, later in the same handler, is seen.
    QMetaObject::invokeMethod(qApp, [this] { endIfNoWindowOpen(); }, Qt::QueuedConnection);
}

void WindowSystem::endIfNoWindowOpen()
{
    if (openWindows().isEmpty())
        m_programEnd();
}

} // namespace orvalen
