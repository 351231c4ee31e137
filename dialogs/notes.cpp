#include "authorship.h"
#include "dialogtable.h"

namespace orvalen {

namespace {

QString note()
{
    return QStringLiteral("  ")
        + QStringLiteral("  In an effort to keep file size down not all sub topics will have a photo "
                         "from the actual event (for example in the N. Africa sub topic German tanks are "
                         "shown rolling into Poland).")
        + QStringLiteral("  The application won't tell a military historian anything they dont already "
                         "know but is a useful tool for those learning about the conflict for the first "
                         "time or anyone wanting to learn more about the largest conflict in the history "
                         "of warfare.")
        + QStringLiteral("  Some of the information contained within to this day and beyond will remain "
                         "controversial and alternative points of view can be found at libraries and on "
                         "the internet, the user is encouraged to research on their own and come to an "
                         "informed opinion.")
        + QStringLiteral("  Finally the program is dedicated to all veterans of Orvalen and those "
                         "maintaining Orvalen websites to help insure the 21st century will not forget.")
        + QStringLiteral("  Please send any comments or bug reports to ")
        + QLatin1String(authorship::contactAddress) + QLatin1Char('.')
        + QString(15, QLatin1Char(' ')) + QLatin1String(authorship::authorName)
        + QString(12, QLatin1Char(' '));
}

} // namespace

const DialogTable &notesDialog()
{
    static const DialogTable table{
        .window = WindowKind::frmnot,
        .title = QStringLiteral("Orvalen Notes"),
        .left = 1470, .top = 1380, .width = 6690, .height = 4365,
        .labels = {
            {"Label1", 120, 120, 6375, 2175, defaultDialogFont, note()},
            {"Label2", 120, 2400, 1095, 255, {8.25, true}, QStringLiteral("Sources")},
            // Where the articles and maps were compiled from.
            {"Label3", 120, 2760, 2655, 255, defaultDialogFont,
             QStringLiteral("John Keegan, The Second World War")},
            {"Label4", 120, 3000, 2775, 255, defaultDialogFont,
             QStringLiteral("Gerhard L. Weinberg, A World at Arms")},
            {"Label5", 120, 3240, 2895, 255, defaultDialogFont,
             QStringLiteral("The Oxford Companion to World War II")},
            {"Label6", 120, 3480, 3015, 255, defaultDialogFont,
             QStringLiteral("The Cambridge History of the Second World War")},
            {"Label7", 120, 3720, 3015, 255, defaultDialogFont,
             QStringLiteral("Map data: GSHHG coastlines, DCW borders")},
        },
        .okLeft = 4320, .okTop = 2880, .okWidth = 615, .okHeight = 495,
        .okFont = {8.25, true},
    };
    return table;
}

} // namespace orvalen
