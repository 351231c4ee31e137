// The Personalities N-Z area: nine persons in the alphabetical order of
// their surnames but for slot 3, which sorts after slots 4 and 5, and the
// cross-area button back to A-M. No row sets the picture's Top.
#include "areas.h"
#include "introductions.h"

namespace orvalen {

const AreaTable &personalitiesNZArea()
{
    static const AreaTable table{
        .window = WindowKind::frmperb,
        .heading = {2400, 120, 3615, 375},
        .headingCaption = "          Personalities",
        .pictureLeft = 2040,
        .pictureTop = 600,
        .initialPicture = "pera/Picture1.bmp", // the A-M area's opening picture
        .introduction = personalitiesIntroduction,
        .columnHeading = nullptr,
        .columnLeft = 6480, .columnWidth = 1815, .columnTop = 720,
        .firstButtonLightGrey = false,
        .buttons = {
            //                                      picture      picture Left       picture Top article   heading    heading Left
            topic("Command1", "Chester Nimitz",        {"Picture16", base(1200) + 1800, unchanged, "Text16", "Label16", base(2400) + 928}),
            topic("Command2", "George S. Patton",      {"Picture14", base(1200) + 1800, unchanged, "Text14", "Label14", base(2400) + 500}),
            topic("Command3", "Joseph Stalin",         {"Picture5",  base(1200) + 1800, unchanged, "Text5",  "Label5",  base(2400) + 700}),
            topic("Command4", "Erwin Rommel",          {"Picture17", base(1200) + 1800, unchanged, "Text17", "Label17", base(2400) + 724}),
            topic("Command5", "Franklin D. Roosevelt", {"Picture3",  base(1200) + 1800, unchanged, "Text3",  "Label3",  base(2400) + 200}),
            topic("Command6", "Hideki Tojo",           {"Picture19", base(1200) + 1400, unchanged, "Text19", "Label19", base(2400) + 724}),
            topic("Command7", "Harry S. Truman",       {"Picture4",  base(1200) + 1800, unchanged, "Text4",  "Label4",  base(2400) + 555}),
            topic("Command8", "Isoroku Yamamoto",      {"Picture10", base(1200) + 1800, unchanged, "Text10", "Label10", base(2400) + 425}),
            topic("Command9", "Georgy Zhukov",         {"Picture12", base(1200) + 1800, unchanged, "Text12", "Label12", base(2400) + 467}),
            crossArea("Command10", "Personalities A-M", WindowKind::frmpera),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7", "Command8", "Command9", "Command10"},
        .pictures = {
            {"Picture16", "perb/Picture16.bmp"},
            {"Picture14", "perb/Picture14.bmp"},
            {"Picture5", "perb/Picture5.bmp"},
            {"Picture17", "perb/Picture17.bmp"},
            {"Picture3", "perb/Picture3.bmp"},
            {"Picture19", "perb/Picture19.bmp"},
            {"Picture4", "perb/Picture4.bmp"},
            {"Picture10", "perb/Picture10.bmp"},
            {"Picture12", "perb/Picture12.bmp"},
        },
        .articles = {
            {"Text16", "perb/Text16.txt"},
            {"Text14", "perb/Text14.txt"},
            {"Text5", "perb/Text5.txt"},
            {"Text17", "perb/Text17.txt"},
            {"Text3", "perb/Text3.txt"},
            {"Text19", "perb/Text19.txt"},
            {"Text4", "perb/Text4.txt"},
            {"Text10", "perb/Text10.txt"},
            {"Text12", "perb/Text12.txt"},
        },
        .headings = {
            {"Label16", "Chester Nimitz"},
            {"Label14", "George S. Patton"},
            {"Label5", "Joseph Stalin"},
            {"Label17", "Erwin Rommel  "}, // the caption and two blanks
            {"Label3", "Franklin D. Roosevelt"},
            {"Label19", "Hideki Tojo"},
            {"Label4", "Harry S. Truman"},
            {"Label10", "Isoroku Yamamoto"},
            {"Label12", "Georgy Zhukov"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
