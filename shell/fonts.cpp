#include "fonts.h"

#include <QtMath>

namespace orvalen {

QString standInFamily()
{
    // Liberation Sans Narrow (Debian package fonts-liberation): narrow
    // enough that the longest article lines fit the reading pane unwrapped.
    return QStringLiteral("Liberation Sans Narrow");
}

QFont sansSerif(double points, bool bold)
{
    QFont font(standInFamily());
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultFont() { return sansSerif(8.25, false); }

} // namespace orvalen
