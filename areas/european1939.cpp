// The European 1939-1943 area: eight sub topics, the cross-area button to
// 1943-1945 and the hidden dedication button that Battle of the Atlantic
// shows.
#include "areas.h"
#include "introductions.h"
#include "../dialogs/authorship.h"

namespace orvalen {

const AreaTable &european1939Area()
{
    using D = Dedication;
    static const AreaTable table{
        .window = WindowKind::frmeur,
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
            //                                       picture      picture Left      picture Top article   heading    heading Left     dedication
            topic("Command1", "Poland",                 {"Picture16", base(960) + 480,  unchanged, "Text16", "Label16", base(2400) + 1,   D::Hidden}),
            topic("Command2", "Scandinavia",            {"Picture16", base(960) + 480,  unchanged, "Text14", "Label14", base(2400) - 385, D::Hidden}),
            topic("Command3", "Western Europe",         {"Picture5",  base(960) + 1500, unchanged, "Text5",  "Label5",  base(2400) - 400, D::Hidden}),
            topic("Command4", "Battle of Britain",      {"Picture17", base(1200) + 0,   unchanged, "Text17", "Label17", base(2400) + 0,   D::Hidden}),
            topic("Command5", "Battle of the Atlantic", {"Picture3",  base(1200) + 200, unchanged, "Text3",  "Label3",  base(2400) + 0,   D::Shown}),
            topic("Command6", "Balkans and N. Africa",  {"Picture16", base(960) + 480,  unchanged, "Text4",  "Label4",  base(2400) - 350, D::Hidden}),
            topic("Command7", "Barbarossa",             {"Picture19", base(1200) + 0,   unchanged, "Text19", "Label19", base(2400) - 350, D::Hidden}),
            topic("Command8", "Stalingrad",             {"Picture19", base(1200) + 0,   unchanged, "Text10", "Label10", base(2400) + 290, D::Hidden}),
            crossArea("Command9", "1943-1945", WindowKind::frmeura),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7", "Command8", "Command9", "Command11"},
        .pictures = {
            {"Picture16", "eur/Picture16.bmp"},
            {"Picture5", "eur/Picture5.bmp"},
            {"Picture17", "eur/Picture17.bmp"},
            {"Picture3", "eur/Picture3.bmp"},
            {"Picture19", "eur/Picture19.bmp"},
        },
        .articles = {
            {"Text16", "eur/Text16.txt"},
            {"Text14", "eur/Text14.txt"},
            {"Text5", "eur/Text5.txt"},
            {"Text17", "eur/Text17.txt"},
            {"Text3", "eur/Text3.txt"},
            {"Text4", "eur/Text4.txt"},
            {"Text19", "eur/Text19.txt"},
            {"Text10", "eur/Text10.txt"},
        },
        .headings = {
            {"Label16", "Invasion of Poland"},
            {"Label14", "Invasion of Scandinavia"},
            {"Label5", "Invasion of Western Europe"},
            {"Label17", "Battle of Britain"},
            {"Label3", "Battle of the Atlantic"},
            {"Label4", "Balkans and North Africa"},
            {"Label19", "Opetation Barbarossa"},
            {"Label10", "Stalingrad"},
        },
        // Its caption is the name of the ship that the dedication speaks of.
        .dedication = DedicationButton{authorship::dedicationShip, {2640, 3240, 1815, 375}},
    };
    return table;
}

} // namespace orvalen
