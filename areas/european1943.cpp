// The European 1943-1945 area: six sub topics and the cross-area button
// back to 1939-1943. Every row sets the picture's Top to 480.
#include "areas.h"
#include "introductions.h"

namespace orvalen {

const AreaTable &european1943Area()
{
    static const AreaTable table{
        .window = WindowKind::frmeura,
        .heading = {2400, 120, 5175, 375},
        .headingCaption = "European Theater",
        .pictureLeft = 1440,
        .pictureTop = 480,
        .initialPicture = "eur/Picture16.bmp",
        .introduction = europeanIntroduction,
        .columnHeading = nullptr,
        .columnLeft = 6480, .columnWidth = 1815, .columnTop = 720,
        .firstButtonLightGrey = false,
        .buttons = {
            //                                    picture      picture Left      picture Top      article   heading    heading Left
            topic("Command1", "Italy",               {"Picture16", base(960) + 480,  base(480),       "Text16", "Label16", base(2400) + 999}),
            topic("Command2", "Air War in Europe",   {"Picture3",  base(960) + 300,  base(480) + 250, "Text14", "Label14", base(2400) - 1}),
            topic("Command3", "Russian Offensive",   {"Picture5",  base(960) + 500,  base(480),       "Text5",  "Label5",  base(2400) - 400}),
            topic("Command4", "D-Day",               {"Picture17", base(1200) - 550, base(480) + 400, "Text17", "Label17", base(2400) + 400}),
            topic("Command5", "Battle of the Bulge", {"Picture19", base(1200) + 7,   base(480) + 100, "Text3",  "Label3",  base(2400) + 0}),
            topic("Command6", "End in Europe",       {"Picture2",  base(1200) + 100, base(480),       "Text19", "Label19", base(2400) + 50}),
            crossArea("Command7", "1939-1943", WindowKind::frmeur),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7"},
        .pictures = {
            {"Picture16", "eur/Picture16.bmp"}, // the 1939-1943 area's map of Europe
            {"Picture3", "eura/Picture3.bmp"},
            {"Picture5", "eur/Picture19.bmp"},  // the 1939-1943 area's Eastern Front
            {"Picture17", "eura/Picture17.bmp"},
            {"Picture19", "eura/Picture19.bmp"},
            {"Picture2", "eura/Picture2.bmp"},
        },
        .articles = {
            {"Text16", "eura/Text16.txt"},
            {"Text14", "eura/Text14.txt"},
            {"Text5", "eura/Text5.txt"},
            {"Text17", "eura/Text17.txt"},
            {"Text3", "eura/Text3.txt"},
            {"Text19", "eura/Text19.txt"},
        },
        .headings = {
            {"Label16", "Italy"},
            {"Label14", "Air War in Europe"},
            {"Label5", "Russian Counter-Offensive"},
            {"Label17", "D-Day"},
            {"Label3", "Battle of the Bulge"},
            {"Label19", "End in Europe"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
