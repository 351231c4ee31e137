#include "areawindow.h"

#include "../shell/content.h"
#include "../shell/controls.h"
#include "../shell/fonts.h"
#include "../shell/look.h"
#include "../shell/windowsystem.h"
#include "topicswitch.h"

#include <QPushButton>

namespace orvalen {

namespace {
constexpr int areaClientHeight = 5985;
constexpr int columnHeadingLeft = 6840, columnHeadingTop = 840;
constexpr int columnHeadingWidth = 855, columnHeadingHeight = 255;
} // namespace

AreaWindow::AreaWindow(const AreaTable &table)
    : MenuWindow(table.window, areaClientHeight), m_table(table)
{
    const Box &box = table.heading;
    m_heading = new TextLabel(client(), QStringLiteral("Label1"), box.left, box.top, box.width,
                              box.height, sansSerif(13.5, true), grey, false);
    m_heading->setText(QString::fromLatin1(table.headingCaption));

    m_picture = new PicturePane(client(), table.pictureLeft, table.pictureTop);
    m_picture->showPicture(QString::fromLatin1(table.initialPicture));

    m_reading = new ReadingPane(client(), 0, readingPaneTop, 8415, 1935,
                                ReadingPane::VerticalScrollBar);
    m_reading->setFocusPolicy(Qt::ClickFocus); // passed over by Tab
    m_reading->showArticle(QString::fromLatin1(table.introduction));

    if (table.columnHeading) {
        auto *label = new TextLabel(client(), QStringLiteral("Label2"), columnHeadingLeft,
                                    columnHeadingTop, columnHeadingWidth, columnHeadingHeight,
                                    sansSerif(9.75, true), grey, false);
        label->setText(QString::fromLatin1(table.columnHeading));
    }

    buildColumn();
    buildDedicationButton();
    applyTabOrder();
}

void AreaWindow::buildColumn()
{
    int top = m_table.columnTop;
    for (const ColumnButton &entry : m_table.buttons) {
        PushButton *button = makeButton(client(), QString::fromLatin1(entry.name),
                                        QString::fromLatin1(entry.caption), m_table.columnLeft,
                                        top, m_table.columnWidth, buttonHeight);
        if (m_table.firstButtonLightGrey && &entry == &m_table.buttons.front())
            button->setFace(lightGrey);
        top += buttonPitch;
        if (entry.topic) {
            connect(button, &QPushButton::clicked, this,
                    [this, row = *entry.topic] { topicSwitch(*this, row); });
        } else {
            const WindowKind paired = *entry.pairedArea;
            connect(button, &QPushButton::clicked, this,
                    [this, paired] { WindowSystem::instance().switchWindow(this, paired); });
        }
    }
}

void AreaWindow::buildDedicationButton()
{
    if (!m_table.dedication)
        return;
    const Box &box = m_table.dedication->box;
    m_dedication = makeButton(client(), QStringLiteral("Command11"),
                              QString::fromLatin1(m_table.dedication->caption), box.left,
                              box.top, box.width, box.height);
    m_dedication->hide();
    connect(m_dedication, &QPushButton::clicked, this, [this] {
        WindowSystem &system = WindowSystem::instance();
        system.beep();
        system.openModal(WindowKind::frmded, this);
    });
}

void AreaWindow::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (const char *name : m_table.tabOrder) {
        QWidget *control = client()->findChild<QWidget *>(QString::fromLatin1(name));
        Q_ASSERT(control);
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            control->setFocus();
        previous = control;
    }
}

namespace {
// The store is built-in: a row that names a missing entry is a fault of the
// program itself, found by the topic-switch tests.
template<typename Entry>
const Entry &storeEntry(const std::vector<Entry> &entries, const char *name)
{
    for (const Entry &entry : entries)
        if (qstrcmp(entry.name, name) == 0)
            return entry;
    qFatal("content store has no %s", name);
}
} // namespace

QString AreaWindow::storedPicture(const char *name) const
{
    return QString::fromLatin1(storeEntry(m_table.pictures, name).file);
}

QString AreaWindow::storedArticle(const char *name) const
{
    return content::article(QString::fromLatin1(storeEntry(m_table.articles, name).file));
}

QString AreaWindow::storedHeading(const char *name) const
{
    return QString::fromLatin1(storeEntry(m_table.headings, name).caption);
}

} // namespace orvalen
