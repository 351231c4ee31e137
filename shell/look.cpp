#include "look.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace orvalen {

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void Ground::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_colour);
}

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/content/main/orvalen.ico"));
    return icon;
}

} // namespace orvalen
