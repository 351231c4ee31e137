#pragma once

#include <QHash>
#include <QProxyStyle>

namespace orvalen {

// The Fusion style, with its standard icons made once. Every menu bar
// builds an extension button whose icon Fusion would otherwise load from
// its image files anew for each window.
class Style : public QProxyStyle
{
public:
    Style();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> m_icons;
};

} // namespace orvalen
