// The Personalities A-M area: nine persons in the alphabetical order of
// their surnames (a particle sorts under the main word) and the cross-area
// button to N-Z. No row sets the picture's Top, which stays 600.
#include "areas.h"
#include "introductions.h"

namespace orvalen {

const AreaTable &personalitiesAMArea()
{
    static const AreaTable table{
        .window = WindowKind::frmpera,
        .heading = {2400, 120, 3615, 375},
        .headingCaption = "       Personalities",
        .pictureLeft = 2040,
        .pictureTop = 600,
        .initialPicture = "pera/Picture1.bmp",
        .introduction = personalitiesIntroduction,
        .columnHeading = nullptr,
        .columnLeft = 6480, .columnWidth = 1815, .columnTop = 840,
        .firstButtonLightGrey = false,
        .buttons = {
            //                                     picture      picture Left       picture Top article   heading    heading Left
            topic("Command1", "Winston Churchill",    {"Picture6",  base(1200) + 1800, unchanged, "Text6",  "Label6",  base(2400) + 500}),
            topic("Command2", "Dwight D. Eisenhower", {"Picture15", base(1200) + 1800, unchanged, "Text15", "Label15", base(2400) + 270}),
            topic("Command3", "Charles de Gaulle",    {"Picture9",  base(1200) + 1550, unchanged, "Text9",  "Label9",  base(2400) + 500}),
            topic("Command4", "Hermann Goering",      {"Picture18", base(1200) + 1800, unchanged, "Text18", "Label18", base(2400) + 500}),
            topic("Command5", "Emperor Hirohito",     {"Picture8",  base(1200) + 1800, unchanged, "Text8",  "Label8",  base(2400) + 600}),
            topic("Command6", "Ivan S. Konev",        {"Picture2",  base(1200) + 1800, unchanged, "Text2",  "Label2",  base(2400) + 750}),
            topic("Command7", "Douglas MacArthur",    {"Picture13", base(1200) + 1800, unchanged, "Text13", "Label13", base(2400) + 311}),
            topic("Command8", "Bernard Montgomery",   {"Picture11", base(1200) + 1800, unchanged, "Text11", "Label11", base(2400) + 333}),
            topic("Command9", "Benito Mussolini",     {"Picture7",  base(1200) + 1800, unchanged, "Text7",  "Label7",  base(2400) + 600}),
            crossArea("Command10", "Personalities N-Z", WindowKind::frmperb),
        },
        .tabOrder = {"Picture1", "Command1", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7", "Command8", "Command9", "Command10"},
        .pictures = {
            {"Picture6", "pera/Picture6.bmp"},
            {"Picture15", "pera/Picture15.bmp"},
            {"Picture9", "pera/Picture9.bmp"},
            {"Picture18", "pera/Picture18.bmp"},
            {"Picture8", "pera/Picture8.bmp"},
            {"Picture2", "pera/Picture2.bmp"},
            {"Picture13", "pera/Picture13.bmp"},
            {"Picture11", "pera/Picture11.bmp"},
            {"Picture7", "pera/Picture7.bmp"},
        },
        .articles = {
            {"Text6", "pera/Text6.txt"},
            {"Text15", "pera/Text15.txt"},
            {"Text9", "pera/Text9.txt"},
            {"Text18", "pera/Text18.txt"},
            {"Text8", "pera/Text8.txt"},
            {"Text2", "pera/Text2.txt"},
            {"Text13", "pera/Text13.txt"},
            {"Text11", "pera/Text11.txt"},
            {"Text7", "pera/Text7.txt"},
        },
        .headings = {
            {"Label6", "Winston Churchill"},
            {"Label15", "Dwight D.Eisenhower"}, // no blank after the initial's full stop
            {"Label9", "Charles de Gaulle"},
            {"Label18", "Hermann Goering"},
            {"Label8", "Emperor Hirohito"},
            {"Label2", "Ivan S. Konev"},
            {"Label13", "Douglas MacArthur"},
            {"Label11", "Bernard Montgomery"},
            {"Label7", "Benito Mussolini"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
