#include "infodialog.h"

#include "../shell/controls.h"
#include "../shell/fonts.h"
#include "../shell/look.h"
#include "../shell/twips.h"
#include "../shell/windowsystem.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orvalen {

namespace {
QFont fontOf(DialogFont font) { return sansSerif(font.points, font.bold); }
} // namespace

InfoDialog::InfoDialog(const DialogTable &table, QWidget *over)
    : QDialog(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(windowName(table.window));
    setWindowTitle(table.title);
    setWindowIcon(programIcon());
    // Its own place on the screen, wherever the window beneath stands.
    setGeometry(pxRect(table.left, table.top, table.width, table.height));

    for (const DialogLabel &label : table.labels) {
        auto *control = new TextLabel(this, QString::fromLatin1(label.name), label.left, label.top,
                                      label.width, label.height, fontOf(label.font), white, true);
        control->setText(label.text);
    }
    QPushButton *ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                 table.okLeft, table.okTop, table.okWidth, table.okHeight);
    ok->setFont(fontOf(table.okFont));
    connect(ok, &QPushButton::clicked, this, [this] { WindowSystem::instance().closeOwn(this); });
    ok->setFocus();
}

void InfoDialog::paintEvent(QPaintEvent *event)
{
    // Painted rather than set as a palette, which the OK button would inherit.
    QPainter(this).fillRect(event->rect(), white);
}

void InfoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow(); // so that "OK" holds the focus from the opening
}

void InfoDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no cancel button: Esc closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orvalen
