#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvalen {

// Left and Top are kept in twips as they were set, so that a read returns
// the value just set (setting a base and adding an offset lands on base +
// offset, to the twip); the control stands at the nearest pixel.
class TwipsPlaced
{
public:
    explicit TwipsPlaced(QWidget *widget) : m_widget(widget) {}
    int leftTwips() const { return m_left; }
    int topTwips() const { return m_top; }
    void setLeftTwips(int left);
    void setTopTwips(int top);
    void placeTwips(int left, int top);

private:
    QWidget *m_widget;
    int m_left = 0;
    int m_top = 0;
};

// A fixed-size label on the window's ground: the heading and column heading
// of a window, and the texts of a dialog.
class TextLabel : public QLabel, public TwipsPlaced
{
public:
    TextLabel(QWidget *parent, const QString &name, int left, int top, int width, int height,
              const QFont &font, const QColor &ground, bool wrap);
};

// Shows one bitmap at its natural size inside a sunken border of two pixels
// a side, and sizes itself to each new bitmap, keeping its top-left corner.
class PicturePane : public QLabel, public TwipsPlaced
{
public:
    PicturePane(QWidget *parent, int left, int top);

    // file: a picture of the built-in content, e.g. "pac/Picture16.bmp".
    void showPicture(const QString &file);
    QString pictureFile() const { return m_file; }

    static constexpr int borderPixels = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_file;
};

// The read-only reading pane. It keeps the article exactly as stored (CR LF
// line ends) and shows it from its first line.
class ReadingPane : public QPlainTextEdit
{
public:
    enum ScrollBar { NoScrollBar, VerticalScrollBar };
    ReadingPane(QWidget *parent, int left, int top, int width, int height, ScrollBar scrollBar);

    void showArticle(const QString &article);
    QString article() const { return m_article; }

private:
    QString m_article;
};

// A push button that is never a default button: Enter, like Space,
// presses it only while it has the focus.
class PushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // A face of its own colour instead of the window system's. It is drawn
    // with one palette shared by every button of that colour, not set on the
    // button, so that the style's cache of drawn buttons is reused.
    void setFace(const QColor &colour) { m_face = colour; update(); }
    QColor face() const { return m_face; } // invalid: the window system's

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_face;
};

PushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height);

} // namespace orvalen
