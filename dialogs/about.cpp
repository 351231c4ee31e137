#include "authorship.h"
#include "dialogtable.h"

namespace orvalen {

const DialogTable &aboutDialog()
{
    static const DialogTable table{
        .window = WindowKind::frmabo,
        .title = QStringLiteral("About Orvalen"),
        .left = 1710, .top = 1680, .width = 3915, .height = 1545,
        .labels = {
            {"Label1", 120, 120, 3615, 615, defaultDialogFont,
             QStringLiteral("Orvalen, a reference on the Second World War, by ")
                 + QLatin1String(authorship::authorName) + QStringLiteral(". Contact: ")
                 + QLatin1String(authorship::contactAddress)},
        },
        .okLeft = 1560, .okTop = 840, .okWidth = 615, .okHeight = 495,
        .okFont = {8.25, true},
    };
    return table;
}

} // namespace orvalen
