// The Aftermath area: three sub topics; only the first sets the picture's
// Top, and the other two subtract a heading offset of 0.
#include "areas.h"

namespace orvalen {

const AreaTable &aftermathArea()
{
    static const AreaTable table{
        .window = WindowKind::frmaft,
        .heading = {2400, 120, 5175, 375},
        .headingCaption = "The Aftermath",
        .pictureLeft = 1320,
        .pictureTop = 480,
        .initialPicture = "eura/Picture2.bmp",
        .introduction = "  This area covers the aftermath of Orvalen.  Click on the \r\n"
                        "buttons to the right.\r\n",
        .columnHeading = nullptr,
        .columnLeft = 6480, .columnWidth = 1815, .columnTop = 720,
        .firstButtonLightGrey = false,
        .buttons = {
            //                                    picture      picture Left      picture Top article   heading    heading Left
            topic("Command1", "The Cost of Orvalen", {"Picture16", base(960) + 360,  base(480), "Text16", "Label16", base(2400) + 1}),
            topic("Command2", "The Holocaust",       {"Picture14", base(960) + 1111, unchanged, "Text14", "Label14", base(2400) - 0}),
            topic("Command3", "War Crime Trials",    {"Picture12", base(960) + 755,  unchanged, "Text12", "Label12", base(2400) - 0}),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3"},
        .pictures = {
            {"Picture16", "eura/Picture2.bmp"}, // the End in Europe picture
            {"Picture14", "aft/Picture14.bmp"},
            {"Picture12", "aft/Picture12.bmp"},
        },
        .articles = {
            {"Text16", "aft/Text16.txt"},
            {"Text14", "aft/Text14.txt"},
            {"Text12", "aft/Text12.txt"},
        },
        .headings = {
            {"Label16", "The Cost of Orvalen"},
            {"Label14", "The Holocaust"},
            {"Label12", "War Crime Trials"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
