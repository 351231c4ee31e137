#include "style.h"

#include <QStyleFactory>

namespace orvalen {

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption *option,
                          const QWidget *widget) const
{
    // The icons depend on the style alone, not on the option or the widget.
    auto found = m_icons.find(icon);
    if (found == m_icons.end())
        found = m_icons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
    return *found;
}

} // namespace orvalen
