// The eight area windows: initial states, button columns, Tab order, the
// topic switch of every sub-topic button and the cross-area buttons.
#include "testsupport.h"

#include "areas/areawindow.h"
#include "shell/content.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/look.h"
#include "shell/twips.h"
#include "shell/windowsystem.h"

#include <QImageReader>
#include <QPushButton>
#include <QScrollBar>

using namespace orvalen;
Q_DECLARE_METATYPE(orvalen::WindowKind)

namespace {

// The state a topic switch leaves, as a reader sees it.
struct Shown {
    QString picture;
    int pictureLeft, pictureTop;
    QRect pictureGeometry;
    int headingLeft;
    QRect headingGeometry;
    QString heading;
    QString article;
    int scroll;
    bool dedicationVisible;
    bool operator==(const Shown &) const = default;
};

Shown shown(AreaWindow *window)
{
    return {window->picture()->pictureFile(), window->picture()->leftTwips(),
            window->picture()->topTwips(),    window->picture()->geometry(),
            window->heading()->leftTwips(),   window->heading()->geometry(),
            window->heading()->text(),        window->reading()->article(),
            window->reading()->verticalScrollBar()->value(),
            window->dedicationButton() && window->dedicationButton()->isVisible()};
}

QSize bitmapSize(const QString &file)
{
    return QImageReader(QStringLiteral(":/content/") + file).size();
}

void press(QWidget *window, const QString &name)
{
    QPushButton *button = window->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

struct Area {
    WindowKind window;
    const char *prefix;
};

// Each row: button, picture shown after it (its content file), final Left
// and Top of the picture pane, final Left of the heading, the heading, and
// the article's content file. Written from the final values of the topic
// tables, apart from the tables the program is built from.
struct Expected {
    WindowKind window;
    const char *button;
    const char *picture;
    int left, top, headingLeft;
    const char *heading;
    const char *article;
};

const Expected expectedRows[] = {
    {WindowKind::frmpac, "Command1", "pac/Picture16.bmp", 960, 480, 2401, "Pearl Harbor", "pac/Text16.txt"},
    {WindowKind::frmpac, "Command2", "pac/Picture14.bmp", 1260, 580, 2922, "Midway", "pac/Text14.txt"},
    {WindowKind::frmpac, "Command3", "pac/Picture5.bmp", 2210, 480, 2400, "Across the Pacific", "pac/Text5.txt"},
    {WindowKind::frmpac, "Command4", "pac/Picture17.bmp", 2311, 480, 1978, "Return to the Philippines", "pac/Text17.txt"},
    {WindowKind::frmpac, "Command6", "pac/Picture19.bmp", 1200, 480, 2250, "End in the Pacific", "pac/Text19.txt"},

    {WindowKind::frmeur, "Command1", "eur/Picture16.bmp", 1440, 480, 2401, "Invasion of Poland", "eur/Text16.txt"},
    {WindowKind::frmeur, "Command2", "eur/Picture16.bmp", 1440, 480, 2015, "Invasion of Scandinavia", "eur/Text14.txt"},
    {WindowKind::frmeur, "Command3", "eur/Picture5.bmp", 2460, 480, 2000, "Invasion of Western Europe", "eur/Text5.txt"},
    {WindowKind::frmeur, "Command4", "eur/Picture17.bmp", 1200, 480, 2400, "Battle of Britain", "eur/Text17.txt"},
    {WindowKind::frmeur, "Command5", "eur/Picture3.bmp", 1400, 480, 2400, "Battle of the Atlantic", "eur/Text3.txt"},
    {WindowKind::frmeur, "Command6", "eur/Picture16.bmp", 1440, 480, 2050, "Balkans and North Africa", "eur/Text4.txt"},
    {WindowKind::frmeur, "Command7", "eur/Picture19.bmp", 1200, 480, 2050, "Opetation Barbarossa", "eur/Text19.txt"},
    {WindowKind::frmeur, "Command8", "eur/Picture19.bmp", 1200, 480, 2690, "Stalingrad", "eur/Text10.txt"},

    {WindowKind::frmeura, "Command1", "eur/Picture16.bmp", 1440, 480, 3399, "Italy", "eura/Text16.txt"},
    {WindowKind::frmeura, "Command2", "eura/Picture3.bmp", 1260, 730, 2399, "Air War in Europe", "eura/Text14.txt"},
    {WindowKind::frmeura, "Command3", "eur/Picture19.bmp", 1460, 480, 2000, "Russian Counter-Offensive", "eura/Text5.txt"},
    {WindowKind::frmeura, "Command4", "eura/Picture17.bmp", 650, 880, 2800, "D-Day", "eura/Text17.txt"},
    {WindowKind::frmeura, "Command5", "eura/Picture19.bmp", 1207, 580, 2400, "Battle of the Bulge", "eura/Text3.txt"},
    {WindowKind::frmeura, "Command6", "eura/Picture2.bmp", 1300, 480, 2450, "End in Europe", "eura/Text19.txt"},

    {WindowKind::frmpre, "Command1", "pre/Picture2.bmp", 1600, 720, 2800, "   World War I", "pre/Text2.txt"},
    {WindowKind::frmpre, "Command2", "pre/Picture3.bmp", 2040, 720, 2800, "   1918-1939", "pre/Text3.txt"},

    {WindowKind::frmaft, "Command1", "eura/Picture2.bmp", 1320, 480, 2401, "The Cost of Orvalen", "aft/Text16.txt"},
    {WindowKind::frmaft, "Command2", "aft/Picture14.bmp", 2071, 480, 2400, "The Holocaust", "aft/Text14.txt"},
    {WindowKind::frmaft, "Command3", "aft/Picture12.bmp", 1715, 480, 2400, "War Crime Trials", "aft/Text12.txt"},

    {WindowKind::frmnat, "Command1", "nat/Picture1.bmp", 1440, 960, 3129, "France", "nat/Text2.txt"},
    {WindowKind::frmnat, "Command2", "nat/Picture1.bmp", 1440, 960, 3100, "Germany", "nat/Text3.txt"},
    {WindowKind::frmnat, "Command3", "nat/Picture1.bmp", 1440, 960, 3045, "Great Britain", "nat/Text4.txt"},
    {WindowKind::frmnat, "Command4", "nat/Picture1.bmp", 1440, 960, 3500, "Italy", "nat/Text5.txt"},
    {WindowKind::frmnat, "Command5", "nat/Picture1.bmp", 1440, 960, 3367, "Japan", "nat/Text6.txt"},
    {WindowKind::frmnat, "Command6", "nat/Picture1.bmp", 1440, 960, 2733, "Soviet Union", "nat/Text7.txt"},
    {WindowKind::frmnat, "Command7", "nat/Picture1.bmp", 1440, 960, 2733, "United States", "nat/Text8.txt"},

    {WindowKind::frmpera, "Command1", "pera/Picture6.bmp", 3000, 600, 2900, "Winston Churchill", "pera/Text6.txt"},
    {WindowKind::frmpera, "Command2", "pera/Picture15.bmp", 3000, 600, 2670, "Dwight D.Eisenhower", "pera/Text15.txt"},
    {WindowKind::frmpera, "Command3", "pera/Picture9.bmp", 2750, 600, 2900, "Charles de Gaulle", "pera/Text9.txt"},
    {WindowKind::frmpera, "Command4", "pera/Picture18.bmp", 3000, 600, 2900, "Hermann Goering", "pera/Text18.txt"},
    {WindowKind::frmpera, "Command5", "pera/Picture8.bmp", 3000, 600, 3000, "Emperor Hirohito", "pera/Text8.txt"},
    {WindowKind::frmpera, "Command6", "pera/Picture2.bmp", 3000, 600, 3150, "Ivan S. Konev", "pera/Text2.txt"},
    {WindowKind::frmpera, "Command7", "pera/Picture13.bmp", 3000, 600, 2711, "Douglas MacArthur", "pera/Text13.txt"},
    {WindowKind::frmpera, "Command8", "pera/Picture11.bmp", 3000, 600, 2733, "Bernard Montgomery", "pera/Text11.txt"},
    {WindowKind::frmpera, "Command9", "pera/Picture7.bmp", 3000, 600, 3000, "Benito Mussolini", "pera/Text7.txt"},

    {WindowKind::frmperb, "Command1", "perb/Picture16.bmp", 3000, 600, 3328, "Chester Nimitz", "perb/Text16.txt"},
    {WindowKind::frmperb, "Command2", "perb/Picture14.bmp", 3000, 600, 2900, "George S. Patton", "perb/Text14.txt"},
    {WindowKind::frmperb, "Command3", "perb/Picture5.bmp", 3000, 600, 3100, "Joseph Stalin", "perb/Text5.txt"},
    {WindowKind::frmperb, "Command4", "perb/Picture17.bmp", 3000, 600, 3124, "Erwin Rommel  ", "perb/Text17.txt"},
    {WindowKind::frmperb, "Command5", "perb/Picture3.bmp", 3000, 600, 2600, "Franklin D. Roosevelt", "perb/Text3.txt"},
    {WindowKind::frmperb, "Command6", "perb/Picture19.bmp", 2600, 600, 3124, "Hideki Tojo", "perb/Text19.txt"},
    {WindowKind::frmperb, "Command7", "perb/Picture4.bmp", 3000, 600, 2955, "Harry S. Truman", "perb/Text4.txt"},
    {WindowKind::frmperb, "Command8", "perb/Picture10.bmp", 3000, 600, 2825, "Isoroku Yamamoto", "perb/Text10.txt"},
    {WindowKind::frmperb, "Command9", "perb/Picture12.bmp", 3000, 600, 2867, "Georgy Zhukov", "perb/Text12.txt"},
};

// The initial state of each area window.
struct Initial {
    WindowKind window;
    QRect heading; // twips
    const char *headingCaption;
    const char *picture;
    int pictureLeft, pictureTop;
    const char *introduction;
    QStringList buttons;    // on-screen order
    QStringList captions;
    int columnLeft, columnWidth, columnTop;
    const char *columnHeading;
    QStringList tabOrder;
};

const char european[] = "  This area covers the major conflicts in the European Theater of Orvalen.  Click on the \r\nbuttons to the right.\r\n";
const char personalities[] = "  This area covers the major personalities of Orvalen.  Click on the buttons to the right.\r\n";

QStringList commands(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("Command%1").arg(i);
    return names;
}

const QList<Initial> &initialStates()
{
    static const QList<Initial> states = {
        {WindowKind::frmpre, {1920, 120, 4695, 615}, "     Prelude to Orvalen", "pre/Picture3.bmp", 2040, 720,
         "  This area covers the major events leading to Orvalen.  Click on a button from the list at\r\nthe right for details.\r\n",
         commands(1, 2), {"World War I", "1918-1939"}, 6720, 1215, 1200, "  Events",
         {"Command1", "Command2", "Picture1"}},
        {WindowKind::frmeur, {2400, 120, 5175, 375}, "European Theater", "eur/Picture16.bmp", 1440, 480, european,
         commands(1, 9),
         {"Poland", "Scandinavia", "Western Europe", "Battle of Britain", "Battle of the Atlantic",
          "Balkans and N. Africa", "Barbarossa", "Stalingrad", "1943-1945"},
         6480, 1815, 720, nullptr, QStringList{"Picture1"} + commands(1, 9)},
        {WindowKind::frmeura, {2400, 120, 5175, 375}, "European Theater", "eur/Picture16.bmp", 1440, 480, european,
         commands(1, 7),
         {"Italy", "Air War in Europe", "Russian Offensive", "D-Day", "Battle of the Bulge", "End in Europe", "1939-1943"},
         6480, 1815, 720, nullptr, QStringList{"Picture1"} + commands(1, 7)},
        {WindowKind::frmpac, {2400, 120, 5175, 375}, "Pacific Theater", "pac/Picture16.bmp", 960, 480,
         "  This area covers the major conflicts in the Pacific Theater of Orvalen.  Click on the \r\nbuttons to the right.\r\n",
         {"Command1", "Command2", "Command3", "Command4", "Command6"},
         {"Pearl Harbor", "Midway", "Across the Pacific", "Return Philippines", "End in the Pacific"},
         6480, 1815, 720, nullptr, {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command6"}},
        {WindowKind::frmaft, {2400, 120, 5175, 375}, "The Aftermath", "eura/Picture2.bmp", 1320, 480,
         "  This area covers the aftermath of Orvalen.  Click on the \r\nbuttons to the right.\r\n",
         commands(1, 3), {"The Cost of Orvalen", "The Holocaust", "War Crime Trials"}, 6480, 1815, 720, nullptr,
         QStringList{"Picture1"} + commands(1, 3)},
        {WindowKind::frmnat, {3240, 360, 2775, 615}, "   Nations", "nat/Picture1.bmp", 1440, 960,
         "  This area covers the major belligerents of Orvalen.  Click on a nation from the list at\r\nthe right for details.\r\n",
         commands(1, 7), {"France", "Germany", "Great Britain", "Italy", "Japan", "Soviet Union", "United States"},
         6720, 1215, 1200, "Nations", commands(1, 6) + QStringList{"Picture1", "Command7"}},
        {WindowKind::frmpera, {2400, 120, 3615, 375}, "       Personalities", "pera/Picture1.bmp", 2040, 600, personalities,
         commands(1, 10),
         {"Winston Churchill", "Dwight D. Eisenhower", "Charles de Gaulle", "Hermann Goering", "Emperor Hirohito",
          "Ivan S. Konev", "Douglas MacArthur", "Bernard Montgomery", "Benito Mussolini", "Personalities N-Z"},
         6480, 1815, 840, nullptr, QStringList{"Picture1"} + commands(1, 10)},
        {WindowKind::frmperb, {2400, 120, 3615, 375}, "          Personalities", "pera/Picture1.bmp", 2040, 600, personalities,
         commands(1, 10),
         {"Chester Nimitz", "George S. Patton", "Joseph Stalin", "Erwin Rommel", "Franklin D. Roosevelt",
          "Hideki Tojo", "Harry S. Truman", "Isoroku Yamamoto", "Georgy Zhukov", "Personalities A-M"},
         6480, 1815, 720, nullptr, QStringList{"Picture1"} + commands(1, 10)},
    };
    return states;
}

} // namespace

class AreasTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::quietPlatformWarnings(); }
    void cleanup() { test::closeAll(); }

    void initialState_data();
    void initialState();
    void tabOrder_data();
    void tabOrder();

    void topicSwitch_data();
    void topicSwitch();
    void topicSwitchDependsOnItsRowAlone_data();
    void topicSwitchDependsOnItsRowAlone();
    void picturePaneReachingIntoTheReadingPane_data();
    void picturePaneReachingIntoTheReadingPane();
    void readingPaneBackAtFirstLine();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void headingKeepsTopAndSize();

    void crossAreaButtons_data();
    void crossAreaButtons();
    void reopeningShowsInitialState();

    void dedicationButton();
    void dedicationButtonInTabOrderOnlyWhileShown();
};

void AreasTest::initialState_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < initialStates().size(); ++i)
        QTest::newRow(qPrintable(windowName(initialStates()[i].window))) << i;
}

void AreasTest::initialState()
{
    QFETCH(int, index);
    const Initial &want = initialStates()[index];
    auto *window = test::open<AreaWindow>(want.window);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvalen"));
    QCOMPARE(window->client()->mapToGlobal(QPoint(0, 0)), QPoint(51, 42));
    QCOMPARE(window->client()->size(), pxSize(8460, 5985));
    QCOMPARE(window->client()->grab().toImage().pixelColor(2, 2), grey);
    QCOMPARE(window->reading()->grab().toImage().pixelColor(window->reading()->width() / 2, 120), grey);

    QCOMPARE(window->heading()->geometry(),
             pxRect(want.heading.x(), want.heading.y(), want.heading.width(), want.heading.height()));
    QCOMPARE(window->heading()->text(), QString::fromLatin1(want.headingCaption));
    QCOMPARE(window->heading()->font(), sansSerif(13.5, true));

    QCOMPARE(window->picture()->pictureFile(), QString::fromLatin1(want.picture));
    QCOMPARE(window->picture()->pos(), pxPoint(want.pictureLeft, want.pictureTop));
    QCOMPARE(window->picture()->size(), bitmapSize(want.picture) + QSize(4, 4));

    ReadingPane *reading = window->reading();
    QCOMPARE(reading->geometry(), pxRect(0, 3960, 8415, 1935));
    QCOMPARE(reading->article(), QString::fromLatin1(want.introduction));
    QVERIFY(reading->isReadOnly());
    QCOMPARE(reading->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(reading->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(reading->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(reading->font(), sansSerif(8.25, true));

    const QList<QPushButton *> buttons = window->client()->findChildren<QPushButton *>();
    int top = want.columnTop;
    for (int i = 0; i < want.buttons.size(); ++i, top += 240) {
        QPushButton *button = test::button(window, qPrintable(want.buttons[i]));
        QVERIFY2(button, qPrintable(want.buttons[i]));
        QCOMPARE(button->text(), want.captions[i]);
        QCOMPARE(button->geometry(), pxRect(want.columnLeft, top, want.columnWidth, 255));
        QVERIFY(button->isVisible());
        QVERIFY(!button->isDefault());
        const bool lightGrey = i == 0 && (want.window == WindowKind::frmpre || want.window == WindowKind::frmnat);
        QCOMPARE(static_cast<PushButton *>(button)->face() == QColor(192, 192, 192), lightGrey);
        // Every caption fits its button at the button font.
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <= button->width() - 8,
                 qPrintable(button->text()));
    }
    const int extra = want.window == WindowKind::frmeur ? 1 : 0; // the hidden dedication button
    QCOMPARE(buttons.size(), want.buttons.size() + extra);
    if (want.window == WindowKind::frmpac)
        QVERIFY(!test::button(window, "Command5"));

    auto *columnHeading = window->findChild<TextLabel *>(QStringLiteral("Label2"));
    QCOMPARE(columnHeading != nullptr, want.columnHeading != nullptr);
    if (columnHeading) {
        QCOMPARE(columnHeading->text(), QString::fromLatin1(want.columnHeading));
        QCOMPARE(columnHeading->geometry(), pxRect(6840, 840, 855, 255));
        QCOMPARE(columnHeading->font(), sansSerif(9.75, true));
    }
}

void AreasTest::tabOrder_data() { initialState_data(); }

void AreasTest::tabOrder()
{
    QFETCH(int, index);
    const Initial &want = initialStates()[index];
    QWidget *window = test::open(want.window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList visited;
    for (int i = 0; i < want.tabOrder.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Round the whole order and back to its first control; Shift+Tab from
    // there goes to the last.
    QCOMPARE(visited, want.tabOrder);
    QCOMPARE(QApplication::focusWidget()->objectName(), want.tabOrder.front());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), want.tabOrder.back());
}

void AreasTest::topicSwitch_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(expectedRows)); ++i)
        QTest::addRow("%s %s", qPrintable(windowName(expectedRows[i].window)), expectedRows[i].button) << i;
}

void AreasTest::topicSwitch()
{
    QFETCH(int, index);
    const Expected &want = expectedRows[index];
    auto *window = test::open<AreaWindow>(want.window);
    press(window, QString::fromLatin1(want.button));

    const Shown now = shown(window);
    QCOMPARE(now.picture, QString::fromLatin1(want.picture));
    QCOMPARE(now.pictureLeft, want.left);
    QCOMPARE(now.pictureTop, want.top);
    QCOMPARE(now.pictureGeometry, QRect(pxPoint(want.left, want.top), bitmapSize(want.picture) + QSize(4, 4)));
    QCOMPARE(now.headingLeft, want.headingLeft);
    QCOMPARE(now.headingGeometry.topLeft(), QPoint(px(want.headingLeft), window->heading()->y()));
    QCOMPARE(now.heading, QString::fromLatin1(want.heading));
    QVERIFY(QFontMetrics(window->heading()->font()).horizontalAdvance(now.heading) <= now.headingGeometry.width());
    QCOMPARE(now.article, content::article(QString::fromLatin1(want.article)));
    QVERIFY(!now.article.isEmpty());
    QCOMPARE(window->reading()->toPlainText(), QString(now.article).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(now.dedicationVisible, want.window == WindowKind::frmeur && qstrcmp(want.button, "Command5") == 0);
}

void AreasTest::topicSwitchDependsOnItsRowAlone_data() { topicSwitch_data(); }

void AreasTest::topicSwitchDependsOnItsRowAlone()
{
    QFETCH(int, index);
    const Expected &want = expectedRows[index];
    const QString name = QString::fromLatin1(want.button);

    auto *window = test::open<AreaWindow>(want.window);
    press(window, name);
    const Shown first = shown(window);
    press(window, name);
    QCOMPARE(shown(window), first);
    // After every other sub-topic button, in both orders.
    for (const Expected &other : expectedRows)
        if (other.window == want.window)
            press(window, QString::fromLatin1(other.button));
    press(window, name);
    QCOMPARE(shown(window), first);
    for (int i = int(std::size(expectedRows)) - 1; i >= 0; --i)
        if (expectedRows[i].window == want.window)
            press(window, QString::fromLatin1(expectedRows[i].button));
    press(window, name);
    QCOMPARE(shown(window), first);
}

void AreasTest::picturePaneReachingIntoTheReadingPane_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("overlapTwips");
    QTest::newRow("Western Europe") << WindowKind::frmeur << "Command3" << 330;
    QTest::newRow("The Holocaust") << WindowKind::frmaft << "Command2" << 15;
    QTest::newRow("N-Z slot 5") << WindowKind::frmperb << "Command5" << 210;
    QTest::newRow("Return to the Philippines: 30 twips clear") << WindowKind::frmpac << "Command4" << -30;
    QTest::newRow("Battle of Britain: 45 twips clear") << WindowKind::frmeur << "Command4" << -45;
}

// Neither control moves to make room; the reading pane stays in front, so
// that no line of the article is hidden.
void AreasTest::picturePaneReachingIntoTheReadingPane()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, button);
    QFETCH(int, overlapTwips);
    auto *area = test::open<AreaWindow>(window);
    press(area, button);
    const QRect reading = area->reading()->geometry();
    QCOMPARE(reading, pxRect(0, 3960, 8415, 1935));
    QCOMPARE(area->picture()->geometry().bottom() + 1 - reading.top(), overlapTwips / 15);
    const QList<QWidget *> order = area->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(order.indexOf(area->reading()) > order.indexOf(area->picture()));
}

void AreasTest::readingPaneBackAtFirstLine()
{
    auto *window = test::open<AreaWindow>(WindowKind::frmpre);
    press(window, QStringLiteral("Command2")); // the longest article
    QScrollBar *bar = window->reading()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    press(window, QStringLiteral("Command1"));
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    press(window, QStringLiteral("Command1")); // the same article again
    QCOMPARE(bar->value(), 0);
}

void AreasTest::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void AreasTest::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *window = test::open<AreaWindow>(WindowKind::frmpac);
    QPushButton *midway = test::button(window, "Command2");
    midway->setFocus();
    QTest::keyClick(midway, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->heading()->text(), QStringLiteral("Midway"));
    // Enter presses no other button: there is no default button.
    QTest::keyClick(window->reading(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->heading()->text(), QStringLiteral("Midway"));
}

void AreasTest::headingKeepsTopAndSize()
{
    for (const Initial &area : initialStates()) {
        auto *window = test::open<AreaWindow>(area.window);
        for (const Expected &row : expectedRows) {
            if (row.window != area.window)
                continue;
            press(window, QString::fromLatin1(row.button));
            QCOMPARE(window->heading()->y(), px(area.heading.y()));
            QCOMPARE(window->heading()->size(), pxSize(area.heading.width(), area.heading.height()));
        }
        test::closeAll();
    }
}

void AreasTest::crossAreaButtons_data()
{
    QTest::addColumn<WindowKind>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<WindowKind>("to");
    QTest::newRow("1939-1943 to 1943-1945") << WindowKind::frmeur << "Command9" << "1943-1945" << WindowKind::frmeura;
    QTest::newRow("1943-1945 to 1939-1943") << WindowKind::frmeura << "Command7" << "1939-1943" << WindowKind::frmeur;
    QTest::newRow("A-M to N-Z") << WindowKind::frmpera << "Command10" << "Personalities N-Z" << WindowKind::frmperb;
    QTest::newRow("N-Z to A-M") << WindowKind::frmperb << "Command10" << "Personalities A-M" << WindowKind::frmpera;
}

void AreasTest::crossAreaButtons()
{
    QFETCH(WindowKind, from);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(WindowKind, to);
    QWidget *window = test::open(from);
    QCOMPARE(test::button(window, qPrintable(button))->text(), caption);
    press(window, QStringLiteral("Command1")); // show a sub topic first
    press(window, button);
    test::settle();
    auto *target = qobject_cast<AreaWindow *>(test::current());
    QVERIFY(target);
    QCOMPARE(target->objectName(), windowName(to));
    QCOMPARE(target->heading()->text(), QString::fromLatin1(target->table().headingCaption));
    QCOMPARE(target->picture()->pictureFile(), QString::fromLatin1(target->table().initialPicture));
    QCOMPARE(target->reading()->article(), QString::fromLatin1(target->table().introduction));
    QCOMPARE(test::programEnds(), 0);
    QCOMPARE(test::visibleWindows().size(), 1);
}

void AreasTest::reopeningShowsInitialState()
{
    for (const Initial &area : initialStates()) {
        auto *window = test::open<AreaWindow>(area.window);
        const Shown initial = shown(window);
        press(window, QStringLiteral("Command2"));
        QVERIFY(!(shown(window) == initial) || area.window == WindowKind::frmnat);
        test::menuItem(window, "begi")->trigger();
        test::settle();
        test::menuItem(test::current(), "exit")->trigger(); // leave through the main window
        test::settle();
        auto *again = test::open<AreaWindow>(area.window);
        QCOMPARE(shown(again), initial);
        test::closeAll();
    }
}

void AreasTest::dedicationButton()
{
    auto *window = test::open<AreaWindow>(WindowKind::frmeur);
    QPushButton *dedication = window->dedicationButton();
    QVERIFY(dedication);
    QCOMPARE(dedication->objectName(), QStringLiteral("Command11"));
    QCOMPARE(dedication->geometry(), pxRect(2640, 3240, 1815, 375));
    QVERIFY(!dedication->isVisible());

    press(window, QStringLiteral("Command5"));
    QVERIFY(dedication->isVisible());
    // The Battle of the Atlantic picture pane and the reading pane leave it clear.
    QVERIFY(!dedication->geometry().intersects(window->picture()->geometry()));
    QVERIFY(!dedication->geometry().intersects(window->reading()->geometry()));
    for (const char *other : {"Command1", "Command2", "Command3", "Command4", "Command6", "Command7", "Command8"}) {
        press(window, QStringLiteral("Command5"));
        press(window, QString::fromLatin1(other));
        QVERIFY2(!dedication->isVisible(), other);
    }

    // Shown, then the cross-area button and back: hidden again.
    press(window, QStringLiteral("Command5"));
    press(window, QStringLiteral("Command9"));
    test::settle();
    press(test::current(), QStringLiteral("Command7"));
    test::settle();
    auto *again = qobject_cast<AreaWindow *>(test::current());
    QVERIFY(!again->dedicationButton()->isVisible());
}

void AreasTest::dedicationButtonInTabOrderOnlyWhileShown()
{
    auto *window = test::open<AreaWindow>(WindowKind::frmeur);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto lastBeforeWrap = [&] {
        test::button(window, "Command9")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget()->objectName();
    };
    QCOMPARE(lastBeforeWrap(), QStringLiteral("Picture1"));
    press(window, QStringLiteral("Command5"));
    QCOMPARE(lastBeforeWrap(), QStringLiteral("Command11"));
    press(window, QStringLiteral("Command4"));
    QCOMPARE(lastBeforeWrap(), QStringLiteral("Picture1"));
}

ORVALEN_TEST_MAIN(AreasTest)
#include "tst_areas.moc"
