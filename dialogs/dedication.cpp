#include "authorship.h"
#include "dialogtable.h"

namespace orvalen {

const DialogTable &dedicationDialog()
{
    static const DialogTable table{
        .window = WindowKind::frmded,
        .title = QLatin1String(authorship::dedicationShip),
        .left = 2835, .top = 2175, .width = 5145, .height = 2250,
        .labels = {
            {"Label1", 240, 120, 4695, 1215, {9.75, false},
             QStringLiteral("Dedicated to the grandfather of one of the authors, who served in the "
                            "corvette ")
                 + QLatin1String(authorship::dedicationShip)
                 + QStringLiteral(" on the North Atlantic convoys during the Second World War.")
                 + QString(180, QLatin1Char(' ')) + QLatin1String(authorship::initials)},
        },
        .okLeft = 2160, .okTop = 1560, .okWidth = 855, .okHeight = 495,
        .okFont = {9.75, true},
    };
    return table;
}

} // namespace orvalen
