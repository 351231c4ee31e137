#include "firstpaint.h"

#include "clock.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace bench {

namespace {

class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(const std::function<bool(QWidget *)> &isTarget) : m_isTarget(isTarget) {}

    PaintTimes run(const std::function<void()> &action)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(5000, &m_loop, [this] { m_loop.quit(); });
        action();
        m_times.actionDone = nowNs();
        if (m_times.painted < 0)
            m_loop.exec();
        qApp->removeEventFilter(this);
        return m_times;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && object->isWidgetType()
            && m_isTarget(static_cast<QWidget *>(object)->window())) {
            m_seen = true;
            m_times.paintBegins = nowNs();
            // Queued: it runs once the whole repaint, flush included, is done.
            QMetaObject::invokeMethod(
                this, [this] { m_times.painted = nowNs(); m_loop.quit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> m_isTarget;
    QEventLoop m_loop;
    bool m_seen = false;
    PaintTimes m_times;
};

} // namespace

PaintTimes paintTimesAfter(const std::function<void()> &action,
                           const std::function<bool(QWidget *window)> &isTarget)
{
    PaintWatcher watcher(isTarget);
    return watcher.run(action);
}

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QEventLoop loop;
        QTimer::singleShot(3, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace bench
