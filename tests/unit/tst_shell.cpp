// The window layer, the main window, the menu bar on every menu-bearing
// window, and how the program ends.
#include "testsupport.h"

#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/look.h"
#include "shell/menubar.h"
#include "shell/menuwindow.h"
#include "shell/twips.h"
#include "shell/windows1252.h"
#include "shell/windowsystem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using namespace orvalen;
Q_DECLARE_METATYPE(orvalen::WindowKind)

class ShellTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::quietPlatformWarnings(); }
    void cleanup() { test::closeAll(); }

    void twipsToPixels_data();
    void twipsToPixels();
    void decodesWindows1252_data();
    void decodesWindows1252();

    void standInFontIsInstalled();
    void mainWindowLayout();
    void mainWindowReadingPane();
    void mainWindowKeepsItsLayoutWhenResized();

    void menuBarOnEveryWindow_data();
    void menuBarOnEveryWindow();
    void beginOnMainWindowDoesNothing();
    void navigationItemsSwitchToTheirTargets_data();
    void navigationItemsSwitchToTheirTargets();
    void exitItemEndsTheProgram_data();
    void exitItemEndsTheProgram();
    void closeBoxEndsTheProgram();
    void switchNeverEndsTheProgram();
    void manySwitchesLeaveOneWindow();
};

void ShellTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window left") << 765 << 51;
    QTest::newRow("one twip right of a pixel") << 2401 << 160;
    QTest::newRow("seven twips: down") << 2407 << 160;
    QTest::newRow("eight twips: up") << 2408 << 161;
    QTest::newRow("fourteen twips: up") << 2414 << 161;
    QTest::newRow("one twip left of a pixel") << 2399 << 160;
    QTest::newRow("zero") << 0 << 0;
}

void ShellTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
}

void ShellTest::decodesWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Midway\r\n") << QStringLiteral("Midway\r\n");
    QTest::newRow("dashes and quotes") << QByteArray("a\x96" "b\x97" "c\x93" "d\x94" "e\x92")
                                       << QStringLiteral("a\u2013b\u2014c\u201Cd\u201De\u2019");
    QTest::newRow("euro, ellipsis, letters") << QByteArray("\x80\x85\x8A\x9A\x8C\x9C\x9F")
                                             << QStringLiteral("\u20AC\u2026\u0160\u0161\u0152\u0153\u0178");
    QTest::newRow("latin-1 range") << QByteArray("\xE9\xF6\xFC\xE8") << QStringLiteral("\u00E9\u00F6\u00FC\u00E8");
    QTest::newRow("undefined bytes keep their value") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                       << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
}

void ShellTest::decodesWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeWindows1252(bytes), text);
}

void ShellTest::standInFontIsInstalled()
{
    // Without it every caption and article line would measure differently.
    for (bool bold : {false, true})
        QCOMPARE(QFontInfo(sansSerif(8.25, bold)).family(), standInFamily());
    QCOMPARE(QFontInfo(QApplication::font()).family(), standInFamily());
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 11);
}

void ShellTest::mainWindowLayout()
{
    auto *window = test::open<MenuWindow>(WindowKind::frmMain);
    QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvalen"));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->windowState(), Qt::WindowNoState);

    // The stored place is the client area's, below the menu bar.
    QCOMPARE(window->client()->mapToGlobal(QPoint(0, 0)), QPoint(51, 42));
    QCOMPARE(window->client()->size(), QSize(564, 339));
    QCOMPARE(window->client()->grab().toImage().pixelColor(2, 2), QColor(128, 128, 128));

    auto *heading = window->findChild<TextLabel *>(QStringLiteral("Label1"));
    QVERIFY(heading);
    QCOMPARE(heading->geometry(), pxRect(2400, 240, 3615, 375));
    QCOMPARE(heading->text(), QStringLiteral("The Second World War"));
    QCOMPARE(heading->font(), sansSerif(13.5, true));
    QCOMPARE(heading->palette().color(QPalette::Window), grey);
    QCOMPARE(heading->focusPolicy(), Qt::NoFocus);

    auto *picture = window->findChild<PicturePane *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->pictureFile(), QStringLiteral("main/Picture1.bmp"));
    QCOMPARE(picture->geometry(), pxRect(1200, 720, 6060, 3060));
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget(), picture);
}

void ShellTest::mainWindowReadingPane()
{
    QWidget *window = test::open(WindowKind::frmMain);
    auto *text = window->findChild<ReadingPane *>(QStringLiteral("Text1"));
    QVERIFY(text);
    QCOMPARE(text->geometry(), pxRect(0, 3960, 8415, 1935));
    QCOMPARE(text->article(),
             QStringLiteral("  Click from one of the above drop down menus to begin.\r\n"));
    QCOMPARE(text->article().size(), 57);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->font(), sansSerif(8.25, true));
    QCOMPARE(text->grab().toImage().pixelColor(text->width() - 3, 5), grey);

    // Tab moves between the picture pane and the reading pane; typing
    // changes nothing.
    QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Picture1"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), text);
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText(), QStringLiteral("  Click from one of the above drop down menus to begin.\n"));
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Picture1"));
}

void ShellTest::mainWindowKeepsItsLayoutWhenResized()
{
    auto *window = test::open<MenuWindow>(WindowKind::frmMain);
    QList<QRect> before;
    const QList<QWidget *> controls = window->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls)
        before.append(control->geometry());
    window->resize(900, 700);
    window->showMaximized();
    test::settle();
    window->showNormal();
    test::settle();
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void ShellTest::menuBarOnEveryWindow_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("frmMain") << WindowKind::frmMain << "Begin" << "About " << "";
    QTest::newRow("frmpre") << WindowKind::frmpre << "Return to Main" << "About" << "prelude";
    QTest::newRow("frmeur") << WindowKind::frmeur << "Begin" << "About " << "e1";
    QTest::newRow("frmeura") << WindowKind::frmeura << "Begin" << "About " << "e2";
    QTest::newRow("frmpac") << WindowKind::frmpac << "Begin" << "About " << "pac";
    QTest::newRow("frmaft") << WindowKind::frmaft << "Begin" << "About " << "aft";
    QTest::newRow("frmnat") << WindowKind::frmnat << "Return to Main" << "About" << "nations";
    QTest::newRow("frmpera") << WindowKind::frmpera << "Begin" << "About " << "pera";
    QTest::newRow("frmperb") << WindowKind::frmperb << "Begin" << "About " << "perb";
}

void ShellTest::menuBarOnEveryWindow()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, begin);
    QFETCH(QString, about);
    QFETCH(QString, disabled);
    auto *w = test::open<QMainWindow>(window);
    QMenuBar *bar = w->menuBar();

    // The tree, in order: the bar's own entries, then each submenu's.
    struct Expected { const char *parent; const char *name; QString caption; bool header; };
    const QList<Expected> tree = {
        {nullptr, "file", "&File", true},        {"file", "begi", begin, false},
        {"file", "exit", "E&xit Orvalen", false}, {nullptr, "pers", "&Personalities", true},
        {"pers", "pera", "Personalities A-M", false}, {"pers", "perb", "Personalities N-Z", false},
        {nullptr, "nations", "&Nations", false},  {nullptr, "orvalen", "&Orvalen", true},
        {"orvalen", "prelude", "Prelude to War", false}, {"orvalen", "eur", "European Theater", true},
        {"eur", "e1", "1939-1943", false},        {"eur", "e2", "1943-1945", false},
        {"orvalen", "pac", "Pacific Theater", false}, {"orvalen", "aft", "Aftermath", false},
        {nullptr, "help", "&Help", true},         {"help", "hel", "Help", false},
        {"help", "not", "Notes", false},          {"help", "abo", about, false},
    };
    QStringList barOrder;
    for (QAction *action : bar->actions())
        barOrder << action->objectName();
    QCOMPARE(barOrder, QStringList({"file", "pers", "nations", "orvalen", "help"}));

    int disabledCount = 0;
    for (const Expected &item : tree) {
        QAction *action = test::menuItem(w, item.name);
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), item.caption);
        QCOMPARE(action->menu() != nullptr, item.header);
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(!action->isSeparator());
        QVERIFY(action->isVisible());
        const bool shouldBeEnabled = disabled != QLatin1String(item.name);
        QCOMPARE(action->isEnabled(), shouldBeEnabled);
        disabledCount += !action->isEnabled();
        const QList<QAction *> siblings = item.parent ? test::menuItem(w, item.parent)->menu()->actions()
                                                      : bar->actions();
        QVERIFY2(siblings.contains(action), item.name);
    }
    QCOMPARE(disabledCount, disabled.isEmpty() ? 0 : 1);
    // Within each submenu the order of the tree holds.
    auto order = [&](const char *menu) {
        QStringList names;
        for (QAction *action : test::menuItem(w, menu)->menu()->actions())
            names << action->objectName();
        return names;
    };
    QCOMPARE(order("file"), QStringList({"begi", "exit"}));
    QCOMPARE(order("pers"), QStringList({"pera", "perb"}));
    QCOMPARE(order("orvalen"), QStringList({"prelude", "eur", "pac", "aft"}));
    QCOMPARE(order("eur"), QStringList({"e1", "e2"}));
    QCOMPARE(order("help"), QStringList({"hel", "not", "abo"}));
}

void ShellTest::beginOnMainWindowDoesNothing()
{
    QWidget *window = test::open(WindowKind::frmMain);
    test::menuItem(window, "begi")->trigger();
    test::settle();
    QCOMPARE(test::current(), window);
    QCOMPARE(test::programEnds(), 0);
}

void ShellTest::navigationItemsSwitchToTheirTargets_data()
{
    QTest::addColumn<WindowKind>("from");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("target");
    const struct { const char *item; const char *target; } items[] = {
        {"pera", "frmpera"}, {"perb", "frmperb"}, {"nations", "frmnat"}, {"prelude", "frmpre"},
        {"e1", "frmeur"},    {"e2", "frmeura"},   {"pac", "frmpac"},     {"aft", "frmaft"},
    };
    for (const auto &entry : items)
        QTest::addRow("frmMain %s", entry.item) << WindowKind::frmMain << entry.item << entry.target;
    for (WindowKind from : menuWindowKinds) {
        if (from != WindowKind::frmMain)
            QTest::addRow("%s begi", qPrintable(windowName(from))) << from << "begi" << "frmMain";
    }
    QTest::newRow("frmpac e1") << WindowKind::frmpac << "e1" << "frmeur";
    QTest::newRow("frmnat pac") << WindowKind::frmnat << "pac" << "frmpac";
}

void ShellTest::navigationItemsSwitchToTheirTargets()
{
    QFETCH(WindowKind, from);
    QFETCH(QString, item);
    QFETCH(QString, target);
    QWidget *window = test::open(from);
    test::menuItem(window, qPrintable(item))->trigger();
    test::settle();
    QCOMPARE(test::current()->objectName(), target);
    QCOMPARE(test::visibleWindows().size(), 1);
    QCOMPARE(test::programEnds(), 0);
}

void ShellTest::exitItemEndsTheProgram_data()
{
    QTest::addColumn<WindowKind>("window");
    for (WindowKind kind : menuWindowKinds)
        QTest::newRow(qPrintable(windowName(kind))) << kind;
}

void ShellTest::exitItemEndsTheProgram()
{
    QFETCH(WindowKind, window);
    QWidget *w = test::open(window);
    test::menuItem(w, "exit")->trigger();
    QCOMPARE(test::programEnds(), 0); // not before the handler has finished
    test::settle();
    QCOMPARE(test::programEnds(), 1);
    QVERIFY(WindowSystem::instance().openWindows().isEmpty());
}

void ShellTest::closeBoxEndsTheProgram()
{
    QWidget *window = test::open(WindowKind::frmpac);
    window->close(); // what the close box and the system menu's Close do
    test::settle();
    QCOMPARE(test::programEnds(), 1);
    QVERIFY(test::visibleWindows().isEmpty()); // the main window does not come back
}

void ShellTest::switchNeverEndsTheProgram()
{
    QWidget *window = test::open(WindowKind::frmMain);
    WindowSystem::instance().switchWindow(window, WindowKind::frmpac);
    test::settle();
    QCOMPARE(test::programEnds(), 0);
    QCOMPARE(test::current()->objectName(), QStringLiteral("frmpac"));
}

void ShellTest::manySwitchesLeaveOneWindow()
{
    test::open(WindowKind::frmMain);
    for (int i = 0; i < 300; ++i) {
        test::menuItem(test::current(), i % 2 ? "begi" : "pac")->trigger();
        if (i % 25 == 0)
            test::settle();
    }
    test::settle();
    QCOMPARE(test::programEnds(), 0);
    QCOMPARE(test::visibleWindows().size(), 1);
    int alive = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        alive += qobject_cast<MenuWindow *>(window) != nullptr;
    QCOMPARE(alive, 1); // closed windows are gone, not merely hidden
    QCOMPARE(test::current()->objectName(), QStringLiteral("frmMain"));
    test::menuItem(test::current(), "exit")->trigger();
    test::settle();
    QCOMPARE(test::programEnds(), 1);
}

ORVALEN_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
