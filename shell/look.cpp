#include "look.h"

#include <QPalette>
#include <QWidget>

namespace orvalen {

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/content/main/orvalen.ico"));
    return icon;
}

} // namespace orvalen
