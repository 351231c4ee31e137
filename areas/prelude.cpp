// The Prelude to War area: two sub topics under the column heading
// "  Events"; no row sets the picture's Top.
#include "areas.h"

namespace orvalen {

const AreaTable &preludeArea()
{
    static const AreaTable table{
        .window = WindowKind::frmpre,
        .heading = {1920, 120, 4695, 615},
        .headingCaption = "     Prelude to Orvalen",
        .pictureLeft = 2040,
        .pictureTop = 720,
        .initialPicture = "pre/Picture3.bmp",
        .introduction =
            "  This area covers the major events leading to Orvalen.  Click on a button from the list at\r\n"
            "the right for details.\r\n",
        .columnHeading = "  Events",
        .columnLeft = 6720, .columnWidth = 1215, .columnTop = 1200,
        .firstButtonLightGrey = true,
        .buttons = {
            //                            picture     picture Left     picture Top article  heading   heading Left
            topic("Command1", "World War I", {"Picture2", base(1200) + 400, unchanged, "Text2", "Label3", base(2400) + 400}),
            topic("Command2", "1918-1939",   {"Picture3", base(1200) + 840, unchanged, "Text3", "Label4", base(2400) + 400}),
        },
        .tabOrder = {"Command1", "Command2", "Picture1"},
        .pictures = {
            {"Picture2", "pre/Picture2.bmp"},
            {"Picture3", "pre/Picture3.bmp"}, // also the picture of the initial state
        },
        .articles = {
            {"Text2", "pre/Text2.txt"},
            {"Text3", "pre/Text3.txt"},
        },
        .headings = {
            {"Label3", "   World War I"},
            {"Label4", "   1918-1939"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
