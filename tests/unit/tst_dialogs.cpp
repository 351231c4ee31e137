// The Help, Notes, About and dedication dialogs: their layout and texts,
// the keys that close them and the modality over the window beneath.
#include "testsupport.h"

#include "areas/areawindow.h"
#include "dialogs/authorship.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/twips.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

using namespace orvalen;
Q_DECLARE_METATYPE(orvalen::WindowKind)

namespace {

struct ControlWant {
    const char *name;
    QRect box; // twips
    double points;
    bool bold;
};

struct DialogWant {
    WindowKind dialog;
    const char *title;
    QRect client; // twips, on the screen
    QList<ControlWant> controls; // OK last
};

const QList<DialogWant> &dialogs()
{
    static const QList<DialogWant> all = {
        {WindowKind::frmhel, "Orvalen Help", {1470, 1380, 4635, 2055},
         {{"Label1", {480, 240, 3975, 975}, 8.25, false}, {"Command1", {1800, 1320, 615, 495}, 8.25, true}}},
        {WindowKind::frmnot, "Orvalen Notes", {1470, 1380, 6690, 4365},
         {{"Label1", {120, 120, 6375, 2175}, 8.25, false},
          {"Label2", {120, 2400, 1095, 255}, 8.25, true},
          {"Label3", {120, 2760, 2655, 255}, 8.25, false},
          {"Label4", {120, 3000, 2775, 255}, 8.25, false},
          {"Label5", {120, 3240, 2895, 255}, 8.25, false},
          {"Label6", {120, 3480, 3015, 255}, 8.25, false},
          {"Label7", {120, 3720, 3015, 255}, 8.25, false},
          {"Command1", {4320, 2880, 615, 495}, 8.25, true}}},
        {WindowKind::frmabo, "About Orvalen", {1710, 1680, 3915, 1545},
         {{"Label1", {120, 120, 3615, 615}, 8.25, false}, {"Command1", {1560, 840, 615, 495}, 8.25, true}}},
        {WindowKind::frmded, authorship::dedicationShip, {2835, 2175, 5145, 2250},
         {{"Label1", {240, 120, 4695, 1215}, 9.75, false}, {"Command1", {2160, 1560, 855, 495}, 9.75, true}}},
    };
    return all;
}

const QString address = QLatin1String(authorship::contactAddress);
const QString author = QLatin1String(authorship::authorName);

// Opens the dialog the way the user does: a Help item, or for the
// dedication the button that Battle of the Atlantic shows.
void openDialog(WindowKind dialog, QWidget *over)
{
    if (dialog == WindowKind::frmded) {
        test::button(over, "Command11")->click();
        return;
    }
    const char *item = dialog == WindowKind::frmhel ? "hel" : dialog == WindowKind::frmnot ? "not" : "abo";
    test::menuItem(over, item)->trigger();
}

QWidget *windowFor(WindowKind dialog)
{
    if (dialog != WindowKind::frmded)
        return test::open(WindowKind::frmMain);
    QWidget *window = test::open(WindowKind::frmeur);
    test::button(window, "Command5")->click();
    return window;
}

QString labelText(QWidget *dialog, const char *name)
{
    return dialog->findChild<TextLabel *>(QString::fromLatin1(name))->text();
}

// What a window beneath a dialog shows.
QStringList stateOf(QWidget *window)
{
    QStringList state;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window)
            continue; // a dialog over it
        state << w->objectName() + QLatin1Char(' ') + QString::number(w->isVisible())
                     + QLatin1Char(' ') + QString::number(w->x()) + QLatin1Char(',') + QString::number(w->y())
                     + QLatin1Char(' ') + QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height());
        if (auto *label = qobject_cast<QLabel *>(w))
            state.back() += label->text();
        if (auto *pane = dynamic_cast<ReadingPane *>(w))
            state.back() += pane->article() + QString::number(pane->verticalScrollBar()->value());
    }
    return state;
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::quietPlatformWarnings(); }
    void cleanup() { test::closeAll(); }

    void layout_data();
    void layout();
    void texts();
    void keys_data();
    void keys();
    void everyOpeningLooksLikeTheFirst();
    void windowBeneathTakesNoInputAndStaysUnchanged_data();
    void windowBeneathTakesNoInputAndStaysUnchanged();
    void dedicationBeepsBeforeItOpens();
};

void DialogsTest::layout_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < dialogs().size(); ++i)
        QTest::newRow(qPrintable(windowName(dialogs()[i].dialog))) << i;
}

void DialogsTest::layout()
{
    QFETCH(int, index);
    const DialogWant &want = dialogs()[index];
    QWidget *window = windowFor(want.dialog);
    bool checked = false;
    test::whenDialogOpens([&](QWidget *dialog) {
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), windowName(want.dialog));
        QCOMPARE(dialog->windowTitle(), QString::fromLatin1(want.title));
        QVERIFY(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(!dialog->windowIcon().isNull());
        QCOMPARE(dialog->geometry(), pxRect(want.client.x(), want.client.y(), want.client.width(), want.client.height()));
        QCOMPARE(dialog->grab().toImage().pixelColor(1, 1), QColor(255, 255, 255));
        for (const ControlWant &control : want.controls) {
            QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(control.name));
            QVERIFY2(w, control.name);
            QCOMPARE(w->geometry(), pxRect(control.box.x(), control.box.y(), control.box.width(), control.box.height()));
            QCOMPARE(w->font(), sansSerif(control.points, control.bold));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 255));
                QVERIFY(label->wordWrap());
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                // The text is seen whole inside its box.
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), control.name);
            }
        }
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The control that holds the focus in the dialog (the real program
        // under X is checked end to end).
        QCOMPARE(dialog->focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), ok); // the only control that takes the focus
        checked = true;
        ok->click();
    });
    openDialog(want.dialog, window);
    QVERIFY(checked);
    QCOMPARE(test::visibleWindows().size(), 1);
}

void DialogsTest::texts()
{
    const QString help = QStringLiteral(
        "  Click on the above pull down menus to choose the desired topic. Sub topics will be available "
        "from a list of buttons on the right.  Please send any comments or bug reports to ");
    QCOMPARE(help.size(), 176);
    QVERIFY(address.endsWith(QLatin1String(".org"))); // a reserved example domain
    QVERIFY(address.contains(QLatin1String("@example.")));

    QMap<WindowKind, QWidget *> seen;
    QMap<QString, QString> text;
    for (WindowKind kind : {WindowKind::frmhel, WindowKind::frmnot, WindowKind::frmabo, WindowKind::frmded}) {
        QWidget *window = windowFor(kind);
        test::whenDialogOpens([&](QWidget *dialog) {
            for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
                if (dialog->findChild<TextLabel *>(QString::fromLatin1(name)))
                    text[windowName(kind) + QLatin1Char('.') + QLatin1String(name)] = labelText(dialog, name);
            dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        openDialog(kind, window);
        test::closeAll();
    }

    QCOMPARE(text["frmhel.Label1"], help + address);

    const QString note = QStringLiteral("  ")
        + QStringLiteral("  In an effort to keep file size down not all sub topics will have a photo from the actual event (for example in the N. Africa sub topic German tanks are shown rolling into Poland).")
        + QStringLiteral("  The application won't tell a military historian anything they dont already know but is a useful tool for those learning about the conflict for the first time or anyone wanting to learn more about the largest conflict in the history of warfare.")
        + QStringLiteral("  Some of the information contained within to this day and beyond will remain controversial and alternative points of view can be found at libraries and on the internet, the user is encouraged to research on their own and come to an informed opinion.")
        + QStringLiteral("  Finally the program is dedicated to all veterans of Orvalen and those maintaining Orvalen websites to help insure the 21st century will not forget.")
        + QStringLiteral("  Please send any comments or bug reports to ") + address + QLatin1Char('.')
        + QString(15, QLatin1Char(' ')) + author + QString(12, QLatin1Char(' '));
    QCOMPARE(text["frmnot.Label1"], note);
    QCOMPARE(text["frmnot.Label2"], QStringLiteral("Sources"));
    for (int i = 3; i <= 7; ++i) {
        const QString credit = text[QStringLiteral("frmnot.Label%1").arg(i)];
        QVERIFY(!credit.trimmed().isEmpty());
        QVERIFY(!credit.contains(QLatin1Char('\n')));
    }

    // The About text names the program, its authors and the address.
    const QString about = text["frmabo.Label1"];
    QVERIFY(about.contains(QLatin1String("Orvalen")));
    QVERIFY(about.contains(author));
    QVERIFY(about.contains(address));

    // One sentence naming the ship, 180 blanks, two letters of initials.
    const QString dedication = text["frmded.Label1"];
    QVERIFY(dedication.endsWith(QString(180, QLatin1Char(' ')) + QLatin1String(authorship::initials)));
    QVERIFY(!dedication.endsWith(QString(181, QLatin1Char(' ')) + QLatin1String(authorship::initials)));
    QCOMPARE(QString::fromLatin1(authorship::initials).size(), 2);
    const QString sentence = dedication.chopped(182);
    QVERIFY(sentence.contains(QLatin1String(authorship::dedicationShip)));
    QVERIFY(sentence.endsWith(QLatin1Char('.')));
    QCOMPARE(sentence.count(QLatin1String(". ")), 0);
}

void DialogsTest::keys_data()
{
    QTest::addColumn<WindowKind>("dialog");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    for (const DialogWant &d : dialogs()) {
        const QString name = windowName(d.dialog);
        QTest::addRow("%s Enter", qPrintable(name)) << d.dialog << "Enter" << true;
        QTest::addRow("%s Return", qPrintable(name)) << d.dialog << "Return" << true;
        QTest::addRow("%s Space", qPrintable(name)) << d.dialog << "Space" << true;
        QTest::addRow("%s Esc", qPrintable(name)) << d.dialog << "Esc" << false;
        QTest::addRow("%s close box", qPrintable(name)) << d.dialog << "close" << true;
    }
}

void DialogsTest::keys()
{
    QFETCH(WindowKind, dialog);
    QFETCH(QString, how);
    QFETCH(bool, closes);
    QWidget *window = windowFor(dialog);
    bool stillOpen = false;
    test::whenDialogOpens([&](QWidget *open) {
        QWidget *ok = open->findChild<QPushButton *>(QStringLiteral("Command1"));
        if (how == QLatin1String("Enter"))
            QTest::keyClick(ok, Qt::Key_Enter);
        else if (how == QLatin1String("Return"))
            QTest::keyClick(ok, Qt::Key_Return);
        else if (how == QLatin1String("Space"))
            QTest::keyClick(ok, Qt::Key_Space);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            open->close();
        stillOpen = open->isVisible();
        if (stillOpen)
            open->close();
    });
    openDialog(dialog, window);
    QCOMPARE(stillOpen, !closes);
    QCOMPARE(test::current(), window);
    QCOMPARE(test::programEnds(), 0);
}

void DialogsTest::everyOpeningLooksLikeTheFirst()
{
    for (const DialogWant &want : dialogs()) {
        QWidget *window = windowFor(want.dialog);
        QStringList first, second;
        test::whenDialogOpens([&](QWidget *d) {
            d->move(5, 5); // moved by the user
            d->resize(200, 100);
            first = stateOf(d);
            d->close();
        });
        openDialog(want.dialog, window);
        test::whenDialogOpens([&](QWidget *d) {
            second = stateOf(d);
            QCOMPARE(d->geometry().topLeft(), pxPoint(want.client.x(), want.client.y()));
            d->close();
        });
        openDialog(want.dialog, window);
        QCOMPARE(second, first); // moving and resizing moved nothing inside
        test::closeAll();
    }
}

void DialogsTest::windowBeneathTakesNoInputAndStaysUnchanged_data()
{
    QTest::addColumn<WindowKind>("window");
    for (WindowKind kind : menuWindowKinds)
        QTest::newRow(qPrintable(windowName(kind))) << kind;
}

void DialogsTest::windowBeneathTakesNoInputAndStaysUnchanged()
{
    QFETCH(WindowKind, window);
    QWidget *w = test::open(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Show a sub topic first, scrolled a little.
    if (QPushButton *second = test::button(w, "Command2"))
        second->click();
    if (auto *pane = w->findChild<ReadingPane *>(QStringLiteral("Text1")))
        pane->verticalScrollBar()->setValue(2);
    const QStringList before = stateOf(w);

    for (const char *item : {"hel", "not", "abo"}) {
        bool blocked = false;
        test::whenDialogOpens([&](QWidget *dialog) {
            // Modal to the whole program: the window system passes the window
            // beneath no input (real clicks and keys on it are sent in the
            // end-to-end tests; QtTest's own events would bypass the window
            // system).
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
            blocked = w->isVisible() && stateOf(w) == before && test::visibleWindows().size() == 2;
            dialog->close();
        });
        test::menuItem(w, item)->trigger();
        test::settle();
        QVERIFY2(blocked, item);
        QCOMPARE(test::current(), w);
        QCOMPARE(stateOf(w), before);
    }
}

void DialogsTest::dedicationBeepsBeforeItOpens()
{
    QWidget *window = windowFor(WindowKind::frmded);
    const QStringList before = stateOf(window);
    for (int opening = 1; opening <= 2; ++opening) {
        int beepsWhenOpen = -1;
        QString title;
        test::whenDialogOpens([&](QWidget *dialog) {
            beepsWhenOpen = test::beeps();
            title = dialog->windowTitle();
            dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        test::button(window, "Command11")->click();
        QCOMPARE(beepsWhenOpen, opening); // one beep each time, before the dialog
        QCOMPARE(title, test::button(window, "Command11")->text());
    }
    QCOMPARE(stateOf(window), before); // still Battle of the Atlantic, the button shown
    QVERIFY(test::button(window, "Command11")->isVisible());
}

ORVALEN_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
