// Long use: thousands of window switches, topic switches and dialog
// openings leave one window, no dialog, no growing memory, and a program
// that still ends by its exit item. ORVALEN_SOAK_ROUNDS=n runs n times the
// counts.
#include "testsupport.h"

#include "areas/areawindow.h"
#include "shell/controls.h"
#include "shell/menuwindow.h"
#include "shell/windowsystem.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QPushButton>

#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define ORVALEN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVALEN_SANITIZED 1
#endif
#endif

using namespace orvalen;
Q_DECLARE_METATYPE(orvalen::WindowKind)

namespace {

enum class Workload { WindowSwitches, TopicSwitches, Dialogs };

int rounds()
{
    const int n = qEnvironmentVariableIntValue("ORVALEN_SOAK_ROUNDS");
    return n > 0 ? n : 1;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

QString kindOf(QWidget *window) { return window ? window->objectName() : QString(); }

// A way from one window to another, as the user takes it; written down here
// apart from the program's tables.
struct Way {
    const char *from;   // nullptr: every menu-bearing window
    const char *menuItem; // or
    const char *button;
    const char *to;
};

const Way ways[] = {
    {nullptr, "begi", nullptr, "frmMain"},      {nullptr, "pera", nullptr, "frmpera"},
    {nullptr, "perb", nullptr, "frmperb"},      {nullptr, "nations", nullptr, "frmnat"},
    {nullptr, "prelude", nullptr, "frmpre"},    {nullptr, "e1", nullptr, "frmeur"},
    {nullptr, "e2", nullptr, "frmeura"},        {nullptr, "pac", nullptr, "frmpac"},
    {nullptr, "aft", nullptr, "frmaft"},
    {"frmeur", nullptr, "Command9", "frmeura"}, {"frmeura", nullptr, "Command7", "frmeur"},
    {"frmpera", nullptr, "Command10", "frmperb"}, {"frmperb", nullptr, "Command10", "frmpera"},
};

QList<const Way *> waysFrom(const QString &window)
{
    QList<const Way *> found;
    for (const Way &way : ways) {
        // A window's item for itself does nothing (Begin on the main window)
        // or stands disabled.
        if (window == QLatin1String(way.to))
            continue;
        if (!way.from || window == QLatin1String(way.from))
            found.append(&way);
    }
    return found;
}

// What an area window shows after a topic switch.
struct Shown {
    QString picture;
    QRect pictureGeometry;
    QRect headingGeometry;
    QString heading;
    QString article;
    bool dedicationVisible;
    bool operator==(const Shown &) const = default;
};

Shown shown(AreaWindow *window)
{
    return {window->picture()->pictureFile(), window->picture()->geometry(),
            window->heading()->geometry(), window->heading()->text(), window->reading()->article(),
            window->dedicationButton() && window->dedicationButton()->isVisible()};
}

QString describe(const Shown &s)
{
    return QStringLiteral("%1 at %2,%3; heading \"%4\" at %5; article of %6 characters")
        .arg(s.picture)
        .arg(s.pictureGeometry.x())
        .arg(s.pictureGeometry.y())
        .arg(s.heading)
        .arg(s.headingGeometry.x())
        .arg(s.article.size());
}

// QWidget::isAncestorOf stops at window borders; a menu is a window of its own.
bool belongsTo(QWidget *widget, QWidget *window)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (parent == window)
            return true;
    return false;
}

const WindowKind areas[] = {WindowKind::frmpre, WindowKind::frmeur,  WindowKind::frmeura,
                            WindowKind::frmpac, WindowKind::frmaft,  WindowKind::frmnat,
                            WindowKind::frmpera, WindowKind::frmperb};

// Runs the workloads; each checks every step and stops at the first fault.
class Soak
{
public:
    // A deterministic walk over the menu items and cross-area buttons.
    void switchWindows(int count)
    {
        for (int i = 0; i < count; ++i) {
            QWidget *from = test::current();
            QVERIFY(from);
            const QString fromName = kindOf(from); // `from` is deleted by the switch
            const QList<const Way *> choices = waysFrom(fromName);
            const Way &way = *choices[int(m_random() % choices.size())];
            if (way.menuItem) {
                QAction *item = test::menuItem(from, way.menuItem);
                QVERIFY2(item, way.menuItem);
                item->trigger();
            } else {
                QPushButton *button = test::button(from, way.button);
                QVERIFY2(button, way.button);
                button->click();
            }
            test::settle();
            const QString reached = kindOf(test::current());
            QVERIFY2(reached == QLatin1String(way.to),
                     qPrintable(QStringLiteral("step %1: %2 on %3 led to %4")
                                    .arg(i)
                                    .arg(QLatin1String(way.menuItem ? way.menuItem : way.button),
                                         fromName, reached)));
            QCOMPARE(test::programEnds(), 0);
            m_visited.insert(way.to);
            m_used.insert(&way);
        }
    }

    // Each area in turn, its sub-topic buttons pressed in column order,
    // round and round. Every press must show what the same press showed in
    // the first window of that area: nothing drifts, nothing carries over
    // from one window to the next.
    void switchTopics(int count)
    {
        const int perVisit = 25;
        for (int done = 0; done < count;) {
            const WindowKind kind = areas[m_nextArea++ % std::size(areas)];
            auto *window = qobject_cast<AreaWindow *>(
                WindowSystem::instance().switchWindow(test::current(), kind));
            QVERIFY(window);
            test::settle();
            QList<QPushButton *> buttons;
            for (const ColumnButton &entry : window->table().buttons)
                if (entry.topic)
                    buttons.append(test::button(window, entry.name));
            QVERIFY(!buttons.isEmpty());
            const int n = int(buttons.size());
            for (int press = 0; press < perVisit && done < count; ++press, ++done) {
                QPushButton *button = buttons[press % n];
                button->click();
                if (press % 5 == 0)
                    test::settle();
                // After the first round the sequence repeats with period n.
                const int step = press < n ? press : n + press % n;
                const QString key = kindOf(window) + QLatin1Char('/') + QString::number(step);
                const Shown now = shown(window);
                auto first = m_shown.constFind(key);
                if (first == m_shown.cend()) {
                    m_shown.insert(key, now);
                    continue;
                }
                QVERIFY2(now == *first,
                         qPrintable(QStringLiteral("%1 %2 showed %3, before %4")
                                        .arg(kindOf(window), button->objectName(), describe(now),
                                             describe(*first))));
            }
            QCOMPARE(test::programEnds(), 0);
        }
    }

    // Opens the dialog over `over` and closes it by its OK button.
    void openDialogs(WindowKind dialog, QWidget *over, int count)
    {
        for (int i = 0; i < count; ++i) {
            bool opened = false;
            test::whenDialogOpens([&](QWidget *shownDialog) {
                opened = true;
                QCOMPARE(kindOf(shownDialog), windowName(dialog));
                QCOMPARE(shownDialog->parentWidget(), over);
                auto *ok = shownDialog->findChild<QPushButton *>(QStringLiteral("Command1"));
                QVERIFY(ok);
                ok->click();
            });
            if (dialog == WindowKind::frmded)
                test::button(over, "Command11")->click();
            else
                test::menuItem(over, dialog == WindowKind::frmhel   ? "hel"
                                     : dialog == WindowKind::frmnot ? "not"
                                                                    : "abo")->trigger();
            QVERIFY2(opened, qPrintable(QStringLiteral("opening %1 showed no dialog").arg(i)));
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!QApplication::activeModalWidget());
            if (i % 25 == 0)
                test::settle();
        }
    }

    QSet<QString> visited() const
    {
        QSet<QString> names;
        for (const char *name : m_visited)
            names.insert(QString::fromLatin1(name));
        return names;
    }
    qsizetype waysUsed() const { return m_used.size(); }

private:
    std::minstd_rand m_random{1945};
    QSet<const char *> m_visited;
    QSet<const Way *> m_used;
    QHash<QString, Shown> m_shown;
    size_t m_nextArea = 0;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::quietPlatformWarnings(); }
    void cleanup() { test::closeAll(); }

    void longUseLeavesOneWindowAndNoGrowth_data();
    void longUseLeavesOneWindowAndNoGrowth();
};

void SoakTest::longUseLeavesOneWindowAndNoGrowth_data()
{
    QTest::addColumn<int>("workload");
    QTest::addColumn<WindowKind>("dialog");
    QTest::addColumn<int>("count");
    const int n = rounds();
    QTest::newRow("window switches") << int(Workload::WindowSwitches) << WindowKind::frmMain << 2000 * n;
    QTest::newRow("topic switches") << int(Workload::TopicSwitches) << WindowKind::frmMain << 2000 * n;
    // 500 openings in all, a quarter each.
    QTest::newRow("Help") << int(Workload::Dialogs) << WindowKind::frmhel << 125 * n;
    QTest::newRow("Notes") << int(Workload::Dialogs) << WindowKind::frmnot << 125 * n;
    QTest::newRow("About") << int(Workload::Dialogs) << WindowKind::frmabo << 125 * n;
    QTest::newRow("dedication") << int(Workload::Dialogs) << WindowKind::frmded << 125 * n;
}

void SoakTest::longUseLeavesOneWindowAndNoGrowth()
{
    QFETCH(int, workload);
    QFETCH(WindowKind, dialog);
    QFETCH(int, count);

    Soak soak;
    QWidget *over = nullptr;
    if (workload == int(Workload::Dialogs)) {
        if (dialog == WindowKind::frmded) {
            over = test::open(WindowKind::frmeur);
            test::button(over, "Command5")->click(); // Battle of the Atlantic shows the button
        } else {
            over = test::open(WindowKind::frmMain);
        }
    } else {
        test::open(WindowKind::frmMain);
    }
    auto run = [&](int n) {
        switch (Workload(workload)) {
        case Workload::WindowSwitches: soak.switchWindows(n); break;
        case Workload::TopicSwitches: soak.switchTopics(n); break;
        case Workload::Dialogs: soak.openDialogs(dialog, over, n); break;
        }
        test::settle();
    };

    // The warm-up fills what is meant to be filled once: decoded pictures,
    // font and glyph caches, the allocator's pools.
    run(count / 5);
    if (QTest::currentTestFailed())
        return;
    test::resetRecords();
    const qint64 before = residentKiB();
    run(count);
    if (QTest::currentTestFailed())
        return;
    const qint64 after = residentKiB();

    if (workload == int(Workload::WindowSwitches)) {
        QCOMPARE(soak.visited().size(), 9);
        QCOMPARE(soak.waysUsed(), qsizetype(std::size(ways)));
    }
    if (dialog == WindowKind::frmded)
        QCOMPARE(test::beeps(), count); // one beep before every opening

    // Exactly one menu window is left, and every other top-level widget
    // (its menus) belongs to it: closed windows and dialogs are deleted,
    // not merely hidden.
    QWidget *last = test::current();
    QVERIFY(last);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        QVERIFY2(widget == last || (!qobject_cast<MenuWindow *>(widget) && !qobject_cast<QDialog *>(widget)
                                    && belongsTo(widget, last)),
                 qPrintable(QStringLiteral("%1 (%2) is left over")
                                .arg(widget->objectName(), widget->metaObject()->className())));
    }
    QCOMPARE(test::visibleWindows(), QList<QWidget *>{last});

#ifndef ORVALEN_SANITIZED
    // Under the sanitizers the allocator keeps freed memory in quarantine.
    QVERIFY2(before > 0 && after > 0, "no VmRSS in /proc/self/status");
    QVERIFY2(after - before <= 1024,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB over %2 operations")
                            .arg(after - before)
                            .arg(count)));
#else
    Q_UNUSED(before);
    Q_UNUSED(after);
#endif

    QCOMPARE(test::programEnds(), 0);
    test::menuItem(last, "exit")->trigger();
    test::settle();
    QCOMPARE(test::programEnds(), 1);
    QVERIFY(WindowSystem::instance().openWindows().isEmpty());
}

ORVALEN_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
