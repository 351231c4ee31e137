#include "children.h"

#include "barewindow.h"
#include "clock.h"
#include "firstpaint.h"

#include "areas/areatable.h"
#include "shell/application.h"
#include "shell/menuwindow.h"
#include "shell/windowsystem.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include <cstdio>
#include <unistd.h>

namespace bench {

using orvalen::WindowKind;
using orvalen::WindowSystem;

namespace {

const struct { ChildMode mode; const char *name; } modeNames[] = {
    {ChildMode::StartOrvalen, "start-orvalen"}, {ChildMode::StartFloor, "start-floor"},
    {ChildMode::SwitchOrvalen, "switch-orvalen"}, {ChildMode::SwitchFloor, "switch-floor"},
    {ChildMode::Topics, "topics"},
};

// The menu item of the main window that leads to each area.
const struct { WindowKind area; const char *item; } areaItems[] = {
    {WindowKind::frmpre, "prelude"}, {WindowKind::frmeur, "e1"},    {WindowKind::frmeura, "e2"},
    {WindowKind::frmpac, "pac"},     {WindowKind::frmaft, "aft"},   {WindowKind::frmnat, "nations"},
    {WindowKind::frmpera, "pera"},   {WindowKind::frmperb, "perb"},
};

void report(const QString &key, long long value)
{
    std::printf("%s %lld\n", qPrintable(key), value);
}

// Results are out; nothing after the first paint is measured, so neither
// process pays for its teardown.
[[noreturn]] void finish()
{
    std::fflush(stdout);
    _exit(0);
}

QWidget *currentWindow()
{
    const QList<QWidget *> open = WindowSystem::instance().openWindows();
    if (open.size() != 1)
        qFatal("%d menu windows open", int(open.size()));
    return open.front();
}

bool isMenuWindowOtherThan(QWidget *window, QWidget *old)
{
    return window != old && qobject_cast<orvalen::MenuWindow *>(window);
}

// Reports how long from `start` until painted, and its three parts: the
// action itself (building and showing), the wait for the first paint event
// (the window system maps and exposes the window), the repaint and flush.
void reportTimes(const QString &key, long long start, const PaintTimes &times)
{
    if (times.painted < 0)
        qFatal("%s: no paint", qPrintable(key));
    report(key, times.painted - start);
    report(key + QStringLiteral(".build"), times.actionDone - start);
    report(key + QStringLiteral(".wait"), times.paintBegins - times.actionDone);
    report(key + QStringLiteral(".paint"), times.painted - times.paintBegins);
}

// Chooses the item on the current window and reports until the window it
// opened has painted.
void timeSwitch(const QString &key, const char *item)
{
    QWidget *from = currentWindow();
    QAction *action = from->findChild<QAction *>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    const long long start = nowNs();
    const PaintTimes times = paintTimesAfter([action] { action->trigger(); },
                                             [from](QWidget *w) { return isMenuWindowOtherThan(w, from); });
    reportTimes(key, start, times);
    settle();
}

// Start: "app" when QApplication stands, "setup" after Orvalen's own set-up,
// "built" when the window is built and shown, "exposed" when its first paint
// event comes, "painted" when that paint is flushed.
int startOrvalen(QApplication &app, long long appAt)
{
    report(QStringLiteral("app"), appAt);
    orvalen::setUpApplication(app);
    report(QStringLiteral("setup"), nowNs());
    const PaintTimes times = paintTimesAfter(
        [] { WindowSystem::instance().open(WindowKind::frmMain); },
        [](QWidget *w) { return qobject_cast<orvalen::MenuWindow *>(w) != nullptr; });
    report(QStringLiteral("built"), times.actionDone);
    report(QStringLiteral("exposed"), times.paintBegins);
    report(QStringLiteral("painted"), times.painted);
    finish();
}

int startFloor(long long appAt)
{
    report(QStringLiteral("app"), appAt);
    report(QStringLiteral("setup"), appAt);
    QWidget *window = nullptr;
    const PaintTimes times = paintTimesAfter([&window] { window = bareWindow(); window->show(); },
                                             [&window](QWidget *w) { return w == window; });
    report(QStringLiteral("built"), times.actionDone);
    report(QStringLiteral("exposed"), times.paintBegins);
    report(QStringLiteral("painted"), times.painted);
    finish();
}

int switchOrvalen(QApplication &app, int rounds)
{
    orvalen::setUpApplication(app);
    WindowSystem::instance().setProgramEnd([] { qFatal("the program ended within a switch"); });
    paintedAfter([] { WindowSystem::instance().open(WindowKind::frmMain); },
                 [](QWidget *w) { return qobject_cast<orvalen::MenuWindow *>(w) != nullptr; });
    settle();
    for (int round = 0; round < rounds; ++round) {
        for (const auto &area : areaItems) {
            const QString name = orvalen::windowName(area.area);
            timeSwitch(QStringLiteral("switch.frmMain>") + name, area.item);
            timeSwitch(QStringLiteral("switch.") + name + QStringLiteral(">frmMain"), "begi");
        }
    }
    finish();
}

int switchFloor(int rounds)
{
    QWidget *window = bareWindow();
    paintedAfter([window] { window->show(); }, [window](QWidget *w) { return w == window; });
    settle();
    for (int i = 0; i < rounds * 2 * int(std::size(areaItems)); ++i) {
        QWidget *old = window;
        const long long start = nowNs();
        const PaintTimes times = paintTimesAfter(
            [&window, old] { old->close(); window = bareWindow(); window->show(); },
            [&window](QWidget *w) { return w == window; });
        reportTimes(QStringLiteral("switch.bare"), start, times);
        settle();
    }
    finish();
}

int topics(QApplication &app, int rounds)
{
    orvalen::setUpApplication(app);
    WindowSystem::instance().setProgramEnd([] {});
    for (const auto &area : areaItems) {
        QWidget *window = nullptr;
        paintedAfter([&window, &area] { window = WindowSystem::instance().open(area.area); },
                     [&window](QWidget *w) { return w == window; });
        settle();
        const orvalen::AreaTable &table = orvalen::areaTable(area.area);
        const QString key = QStringLiteral("topic.") + orvalen::windowName(area.area);
        for (int round = 0; round < rounds; ++round) {
            for (const orvalen::ColumnButton &entry : table.buttons) {
                if (!entry.topic)
                    continue;
                auto *button = window->findChild<QPushButton *>(QString::fromLatin1(entry.name));
                const long long start = nowNs();
                const PaintTimes times = paintTimesAfter([button] { button->click(); },
                                                         [window](QWidget *w) { return w == window; });
                reportTimes(key, start, times);
                settle();
            }
        }
        window->close();
        settle();
    }
    finish();
}

} // namespace

bool childModeFromName(const std::string &name, ChildMode &mode)
{
    for (const auto &entry : modeNames)
        if (name == entry.name) {
            mode = entry.mode;
            return true;
        }
    return false;
}

const char *childModeName(ChildMode mode)
{
    for (const auto &entry : modeNames)
        if (entry.mode == mode)
            return entry.name;
    return "";
}

int runChild(int argc, char **argv, ChildMode mode, int rounds)
{
    QApplication app(argc, argv);
    const long long appAt = nowNs();
    switch (mode) {
    case ChildMode::StartOrvalen: return startOrvalen(app, appAt);
    case ChildMode::StartFloor: return startFloor(appAt);
    case ChildMode::SwitchOrvalen: return switchOrvalen(app, rounds);
    case ChildMode::SwitchFloor: return switchFloor(rounds);
    case ChildMode::Topics: return topics(app, rounds);
    }
    return 1;
}

} // namespace bench
