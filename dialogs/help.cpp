#include "authorship.h"
#include "dialogtable.h"

namespace orvalen {

const DialogTable &helpDialog()
{
    static const DialogTable table{
        .window = WindowKind::frmhel,
        .title = QStringLiteral("Orvalen Help"),
        .left = 1470, .top = 1380, .width = 4635, .height = 2055,
        .labels = {
            {"Label1", 480, 240, 3975, 975, defaultDialogFont,
             QStringLiteral("  Click on the above pull down menus to choose the desired topic. Sub topics "
                            "will be available from a list of buttons on the right.  Please send any "
                            "comments or bug reports to ")
                 + QLatin1String(authorship::contactAddress)},
        },
        .okLeft = 1800, .okTop = 1320, .okWidth = 615, .okHeight = 495,
        .okFont = {8.25, true},
    };
    return table;
}

} // namespace orvalen
