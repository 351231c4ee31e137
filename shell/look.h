#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace orvalen {

inline const QColor grey(128, 128, 128);     // main and area windows, their labels and panes
inline const QColor white(255, 255, 255);    // the dialogs and their labels
inline const QColor lightGrey(192, 192, 192); // the first button of two button columns

// Gives a label or a text pane's viewport an opaque background of the
// colour. Not for widgets that hold buttons or scroll bars: the style
// caches what it draws by palette, and every palette set on a widget is a
// new one, so each new window would add cache entries that are never
// reused.
void paintBackground(QWidget *widget, const QColor &colour);

// A ground of one colour that other controls stand on; it paints itself and
// leaves its children the application's palette.
class Ground : public QWidget
{
public:
    Ground(const QColor &colour, QWidget *parent = nullptr) : QWidget(parent), m_colour(colour) {}
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// The program's icon, the same on every window.
QIcon programIcon();

} // namespace orvalen
