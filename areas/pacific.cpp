// The Pacific Theater area: five sub topics, no cross-area button; the
// fifth button is Command6.
#include "areas.h"

namespace orvalen {

const AreaTable &pacificArea()
{
    static const AreaTable table{
        .window = WindowKind::frmpac,
        .heading = {2400, 120, 5175, 375},
        .headingCaption = "Pacific Theater",
        .pictureLeft = 960,
        .pictureTop = 480,
        .initialPicture = "pac/Picture16.bmp",
        .introduction =
            "  This area covers the major conflicts in the Pacific Theater of Orvalen.  Click on the \r\n"
            "buttons to the right.\r\n",
        .columnHeading = nullptr,
        .columnLeft = 6480, .columnWidth = 1815, .columnTop = 720,
        .firstButtonLightGrey = false,
        .buttons = {
            //                                   picture      picture Left      picture Top       article   heading    heading Left
            topic("Command1", "Pearl Harbor",       {"Picture16", base(960) + 0,    base(480),        "Text16", "Label16", base(2400) + 1}),
            topic("Command2", "Midway",             {"Picture14", base(960) + 300,  base(480) + 100,  "Text14", "Label14", base(2400) + 522}),
            topic("Command3", "Across the Pacific", {"Picture5",  base(960) + 1250, base(480),        "Text5",  "Label5",  base(2400) - 0}),
            topic("Command4", "Return Philippines", {"Picture17", base(1200) + 1111, base(480),       "Text17", "Label17", base(2400) - 422}),
            topic("Command6", "End in the Pacific", {"Picture19", base(1200) + 0,   base(480),        "Text19", "Label19", base(2400) - 150}),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command6"},
        .pictures = {
            {"Picture16", "pac/Picture16.bmp"},
            {"Picture14", "pac/Picture14.bmp"},
            {"Picture5", "pac/Picture5.bmp"},
            {"Picture17", "pac/Picture17.bmp"},
            {"Picture19", "pac/Picture19.bmp"},
        },
        .articles = {
            {"Text16", "pac/Text16.txt"},
            {"Text14", "pac/Text14.txt"},
            {"Text5", "pac/Text5.txt"},
            {"Text17", "pac/Text17.txt"},
            {"Text19", "pac/Text19.txt"},
        },
        .headings = {
            {"Label16", "Pearl Harbor"},
            {"Label14", "Midway"},
            {"Label5", "Across the Pacific"},
            {"Label17", "Return to the Philippines"},
            {"Label19", "End in the Pacific"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
