#include "controls.h"

#include "content.h"
#include "fonts.h"
#include "look.h"
#include "twips.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvalen {

void TwipsPlaced::setLeftTwips(int left) { placeTwips(left, m_top); }
void TwipsPlaced::setTopTwips(int top) { placeTwips(m_left, top); }

void TwipsPlaced::placeTwips(int left, int top)
{
    m_left = left;
    m_top = top;
    m_widget->move(px(left), px(top));
}

TextLabel::TextLabel(QWidget *parent, const QString &name, int left, int top, int width,
                     int height, const QFont &font, const QColor &ground, bool wrap)
    : QLabel(parent), TwipsPlaced(this)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText); // blanks in captions are kept as they are
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(wrap);
    setFont(font);
    paintBackground(this, ground);
    resize(pxSize(width, height));
    placeTwips(left, top);
}

PicturePane::PicturePane(QWidget *parent, int left, int top) : QLabel(parent), TwipsPlaced(this)
{
    setObjectName(QStringLiteral("Picture1"));
    setContentsMargins(borderPixels, borderPixels, borderPixels, borderPixels);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    placeTwips(left, top);
}

// The sunken border: dark above and left, light below and right, two
// pixels deep. Drawn as filled rectangles, which costs a fraction of the
// frame's line drawing, paid on every new window.
void PicturePane::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Shadow rather than Dark: on the grey ground the dark edge must be darker still.
    const QColor dark = palette().color(QPalette::Shadow);
    const QColor light = palette().color(QPalette::Light);
    const int w = width(), h = height(), b = borderPixels;
    painter.fillRect(0, 0, w, b, dark);
    painter.fillRect(0, 0, b, h, dark);
    // Bottom and right overlap the dark edges in their corners, as a
    // sunken panel's do.
    for (int i = 0; i < b; ++i) {
        painter.fillRect(i + 1, h - 1 - i, w - i - 1, 1, light);
        painter.fillRect(w - 1 - i, i + 1, 1, h - i - 1, light);
    }
}

void PicturePane::showPicture(const QString &file)
{
    m_file = file;
    const QPixmap &picture = content::picture(file);
    setPixmap(picture);
    resize(picture.size() + QSize(2 * borderPixels, 2 * borderPixels));
}

ReadingPane::ReadingPane(QWidget *parent, int left, int top, int width, int height,
                         ScrollBar scrollBar)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setFont(sansSerif(8.25, true));
    paintBackground(viewport(), grey); // its scroll bar keeps the window system's colours
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
    setGeometry(pxRect(left, top, width, height));
}

void ReadingPane::showArticle(const QString &article)
{
    m_article = article;
    QString shown = article;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    verticalScrollBar()->setValue(0);
}

void PushButton::paintEvent(QPaintEvent *event)
{
    if (!m_face.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    static QHash<QRgb, QPalette> palettes;
    auto found = palettes.find(m_face.rgb());
    if (found == palettes.end()) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, m_face);
        found = palettes.insert(m_face.rgb(), palette);
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = *found;
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height)
{
    auto *button = new PushButton(caption, parent);
    button->setObjectName(name); // the application's font is the default font's stand-in
    button->setAutoDefault(false); // in a dialog too: no button there is a default one
    button->setGeometry(pxRect(left, top, width, height));
    return button;
}

} // namespace orvalen
