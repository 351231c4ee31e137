// The Nations area: seven sub topics that change the heading and the
// article only; the picture pane keeps its picture and place.
#include "areas.h"

namespace orvalen {

namespace {
constexpr TopicRow nation(const char *article, const char *heading, Placement headingLeft)
{
    return {nullptr, {}, unchanged, article, heading, headingLeft};
}
} // namespace

const AreaTable &nationsArea()
{
    static const AreaTable table{
        .window = WindowKind::frmnat,
        .heading = {3240, 360, 2775, 615},
        .headingCaption = "   Nations",
        .pictureLeft = 1440,
        .pictureTop = 960,
        .initialPicture = "nat/Picture1.bmp",
        .introduction =
            "  This area covers the major belligerents of Orvalen.  Click on a nation from the list at\r\n"
            "the right for details.\r\n",
        .columnHeading = "Nations",
        .columnLeft = 6720, .columnWidth = 1215, .columnTop = 1200,
        .firstButtonLightGrey = true,
        .buttons = {
            //                                     article  heading   heading Left
            topic("Command1", "France",        nation("Text2", "Label3", base(2400) + 729)),
            topic("Command2", "Germany",       nation("Text3", "Label4", base(2400) + 700)),
            topic("Command3", "Great Britain", nation("Text4", "Label5", base(2400) + 645)),
            topic("Command4", "Italy",         nation("Text5", "Label6", base(2400) + 1100)),
            topic("Command5", "Japan",         nation("Text6", "Label7", base(2400) + 967)),
            topic("Command6", "Soviet Union",  nation("Text7", "Label8", base(2400) + 333)),
            topic("Command7", "United States", nation("Text8", "Label9", base(2400) + 333)),
        },
        .tabOrder = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                     "Picture1", "Command7"},
        .pictures = {},
        .articles = {
            {"Text2", "nat/Text2.txt"},
            {"Text3", "nat/Text3.txt"},
            {"Text4", "nat/Text4.txt"},
            {"Text5", "nat/Text5.txt"},
            {"Text6", "nat/Text6.txt"},
            {"Text7", "nat/Text7.txt"},
            {"Text8", "nat/Text8.txt"},
        },
        .headings = {
            {"Label3", "France"},
            {"Label4", "Germany"},
            {"Label5", "Great Britain"},
            {"Label6", "Italy"},
            {"Label7", "Japan"},
            {"Label8", "Soviet Union"},
            {"Label9", "United States"},
        },
        .dedication = std::nullopt,
    };
    return table;
}

} // namespace orvalen
