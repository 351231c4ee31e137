// The built-in content: every article and picture compiled into the
// program against the form it must have, and the names in the two
// Personalities areas.
#include "testsupport.h"

#include "areas/areawindow.h"
#include "shell/content.h"
#include "shell/controls.h"
#include "shell/windows1252.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextLayout>
#include <QRegularExpression>
#include <QtEndian>

using namespace orvalen;

namespace {

// Rows of a form table in content/: file, then numbers; "-" leaves a
// measure free (-1 here).
QList<QStringList> formTable(const char *name)
{
    QFile file(QStringLiteral(ORVALEN_SOURCE_DIR "/content/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    QList<QStringList> rows;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            rows.append(QString::fromLatin1(line).split(QLatin1Char('\t')));
    return rows;
}

int measure(const QString &field) { return field == QLatin1String("-") ? -1 : field.toInt(); }

struct ArticleForm {
    int chars = 0, lines = 0, paragraphs = 0, longest = 0, nonAscii = 0;
    bool endsWithLineEnd = false, strayBreak = false, tab = false, undefinedByte = false;
    QStringList badParagraphStarts;
};

ArticleForm formOf(const QByteArray &bytes)
{
    ArticleForm form;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        form.undefinedByte |= b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        form.tab |= b == '\t';
    }
    const QString text = decodeWindows1252(bytes);
    form.chars = text.size();
    form.endsWithLineEnd = text.endsWith(QLatin1String("\r\n"));
    const QStringList lines = text.chopped(form.endsWithLineEnd ? 2 : 0).split(QStringLiteral("\r\n"));
    form.lines = lines.size();
    bool previousBlank = true;
    for (const QString &line : lines) {
        form.strayBreak |= line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
        form.longest = qMax(form.longest, int(line.size()));
        const bool blank = line.trimmed().isEmpty();
        if (!blank && previousBlank) {
            ++form.paragraphs;
            const bool indented = line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1String("   "));
            if (!indented)
                form.badParagraphStarts << line.left(20);
        }
        previousBlank = blank;
    }
    for (QChar c : text)
        form.nonAscii += c.unicode() > 127;
    return form;
}

// The few fields of a bitmap file that the form speaks of, read from the
// file itself: Qt's reader does not tell the compression.
struct BitmapHeader {
    bool ok = false;
    quint32 fileSize = 0, offBits = 0, infoSize = 0, compression = 0, sizeImage = 0, colorsUsed = 0;
    qint32 width = 0, height = 0;
    quint16 planes = 0, bits = 0;
};

BitmapHeader headerOf(const QByteArray &data)
{
    BitmapHeader h;
    if (data.size() < 54 || !data.startsWith("BM"))
        return h;
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    h.fileSize = u32(2);
    h.offBits = u32(10);
    h.infoSize = u32(14);
    h.width = qint32(u32(18));
    h.height = qint32(u32(22));
    h.planes = u16(26);
    h.bits = u16(28);
    h.compression = u32(30);
    h.sizeImage = u32(34);
    h.colorsUsed = u32(46);
    h.ok = true;
    return h;
}

// Walks an RLE8 stream: every row must be encoded at exactly the image
// width and closed by an end-of-line code, the bitmap by end-of-bitmap.
QString rle8Fault(const QByteArray &stream, int width, int height)
{
    int x = 0, y = 0, i = 0;
    auto byte = [&](int at) { return static_cast<unsigned char>(stream.at(at)); };
    while (i + 1 < stream.size()) {
        const int count = byte(i), value = byte(i + 1);
        i += 2;
        if (count > 0) {
            x += count;
        } else if (value == 0) { // end of line
            if (x != width)
                return QStringLiteral("row %1 holds %2 pixels").arg(y).arg(x);
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            if (y != height || x != 0)
                return QStringLiteral("ends at row %1 of %2").arg(y).arg(height);
            return i == stream.size() ? QString() : QStringLiteral("data after the end of the bitmap");
        } else if (value == 2) {
            return QStringLiteral("delta codes are not used");
        } else { // absolute run, padded to an even length
            x += value;
            i += value + (value & 1);
        }
        if (x > width)
            return QStringLiteral("row %1 runs past the width").arg(y);
    }
    return QStringLiteral("no end-of-bitmap code");
}

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::quietPlatformWarnings(); }
    void cleanup() { test::closeAll(); }

    void articleForm_data();
    void articleForm();
    void articleLinesFitTheReadingPane_data() { articleForm_data(); }
    void articleLinesFitTheReadingPane();
    void readingPaneWrapsAnOverlongLine();
    void pictureForm_data();
    void pictureForm();
    void everyContentFileHasAForm();
    void personalitiesNames_data();
    void personalitiesNames();
};

void ContentTest::articleForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("want"); // chars, lines, paragraphs, longest, non-ASCII
    for (const QStringList &row : formTable("article-forms.tsv"))
        QTest::newRow(qPrintable(row[0])) << row[0]
                                          << QList<int>{measure(row[1]), measure(row[2]), measure(row[3]),
                                                        measure(row[4]), measure(row[5])};
}

void ContentTest::articleForm()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, want);
    const QByteArray bytes = content::bytes(file);
    QVERIFY2(!bytes.isEmpty(), "not built into the program");
    const ArticleForm form = formOf(bytes);
    QVERIFY(form.endsWithLineEnd);
    QVERIFY2(!form.strayBreak, "a CR or LF stands alone");
    QVERIFY(!form.tab);
    QVERIFY2(!form.undefinedByte, "a byte that Windows-1252 leaves undefined");
    QVERIFY2(form.badParagraphStarts.isEmpty(), qPrintable(form.badParagraphStarts.join(QLatin1String(" | "))));
    const int got[] = {form.chars, form.lines, form.paragraphs, form.longest, form.nonAscii};
    const char *names[] = {"characters", "lines", "paragraphs", "longest line", "characters outside ASCII"};
    for (int i = 0; i < 5; ++i)
        if (want[i] >= 0)
            QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("%1: %2, wants %3").arg(names[i]).arg(got[i]).arg(want[i])));
}

void ContentTest::articleLinesFitTheReadingPane()
{
    QFETCH(QString, file);
    // Only this article's two long lines are meant to wrap.
    if (file == QLatin1String("perb/Text16.txt"))
        QSKIP("its long lines wrap by design");
    QWidget window;
    window.resize(600, 500);
    ReadingPane pane(&window, 0, 3960, 8415, 1935, ReadingPane::VerticalScrollBar);
    window.show();
    const QString article = content::article(file);
    QVERIFY2(!article.isEmpty(), "not built into the program");
    pane.showArticle(article);
    QAbstractTextDocumentLayout *layout = pane.document()->documentLayout();
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        QVERIFY2(block.layout()->lineCount() <= 1,
                 qPrintable(QStringLiteral("wraps: \"%1\"").arg(block.text())));
    }
}

// The check above counts the lines that the pane lays a paragraph out in:
// a line too long for the pane must come out as more than one.
void ContentTest::readingPaneWrapsAnOverlongLine()
{
    QWidget window;
    window.resize(600, 500);
    ReadingPane pane(&window, 0, 3960, 8415, 1935, ReadingPane::VerticalScrollBar);
    window.show();
    pane.showArticle(QString(80, QLatin1Char('W')) + QStringLiteral(" short\r\n"));
    QTextBlock block = pane.document()->begin();
    pane.document()->documentLayout()->blockBoundingRect(block);
    QCOMPARE(block.layout()->lineCount(), 2);
}

void ContentTest::pictureForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("rle8");
    QTest::addColumn<int>("dataBytes");
    for (const QStringList &row : formTable("picture-forms.tsv"))
        QTest::newRow(qPrintable(row[0])) << row[0] << row[1].toInt() << row[2].toInt() << row[3].toInt()
                                          << (row[4] == QLatin1String("rle8")) << measure(row[5]);
}

void ContentTest::pictureForm()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(bool, rle8);
    QFETCH(int, dataBytes);
    const QByteArray data = content::bytes(file);
    QVERIFY2(!data.isEmpty(), "not built into the program");
    const BitmapHeader h = headerOf(data);
    QVERIFY(h.ok);
    QCOMPARE(h.fileSize, quint32(data.size()));
    QCOMPARE(h.infoSize, 40u);
    QCOMPARE(h.width, width);
    QCOMPARE(h.height, height); // positive: rows bottom-up
    QCOMPARE(h.planes, quint16(1));
    QCOMPARE(int(h.bits), bits);
    QCOMPARE(h.compression, rle8 ? 1u : 0u);
    const quint32 paletteBytes = bits <= 8 ? 4u << bits : 0;
    QVERIFY(h.colorsUsed == 0 || h.colorsUsed == (bits <= 8 ? 1u << bits : 0u));
    QCOMPARE(h.offBits, 14 + 40 + paletteBytes);
    const quint32 pixelBytes = quint32(data.size()) - h.offBits;
    if (rle8) {
        QCOMPARE(h.sizeImage, pixelBytes);
        const QString fault = rle8Fault(data.mid(h.offBits), width, height);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        const quint32 stride = ((quint32(width) * bits + 31) / 32) * 4;
        QCOMPARE(pixelBytes, stride * quint32(height));
    }
    if (dataBytes >= 0)
        QCOMPARE(pixelBytes, quint32(dataBytes));

    const QImage image = QImage::fromData(data, "BMP");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(width, height));
    // Never a blank picture: more than a handful of colours in use.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 4, "looks blank");
}

void ContentTest::everyContentFileHasAForm()
{
    QSet<QString> listed;
    for (const QStringList &row : formTable("article-forms.tsv"))
        listed.insert(row[0]);
    for (const QStringList &row : formTable("picture-forms.tsv"))
        listed.insert(row[0]);
    listed.insert(QStringLiteral("main/orvalen.ico"));
    QDirIterator it(QStringLiteral(":/content"), QDirIterator::Subdirectories);
    QStringList unlisted;
    while (it.hasNext()) {
        const QString path = it.next().mid(QStringLiteral(":/content/").size());
        if (it.fileInfo().isFile() && !listed.contains(path))
            unlisted << path;
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1String(", "))));
}

void ContentTest::personalitiesNames_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("A-M") << WindowKind::frmpera << QList<int>{17, 20, 17, 15, 16, 13, 17, 18, 16};
    QTest::newRow("N-Z") << WindowKind::frmperb << QList<int>{14, 16, 13, 12, 21, 11, 15, 16, 13};
}

void ContentTest::personalitiesNames()
{
    QFETCH(WindowKind, window);
    QFETCH(QList<int>, lengths);
    auto *area = test::open<AreaWindow>(window);
    const AreaTable &table = area->table();
    QStringList surnames, captions, headings;
    for (int slot = 0; slot < 9; ++slot) {
        const ColumnButton &button = table.buttons[slot];
        QVERIFY(button.topic);
        captions << QString::fromLatin1(button.caption);
        headings << area->storedHeading(button.topic->heading);
        // The main word of the surname is the last word ("de Gaulle"
        // sorts under Gaulle).
        surnames << captions.back().section(QLatin1Char(' '), -1);
        QCOMPARE(int(captions.back().size()), lengths[slot]);
    }
    const bool am = window == WindowKind::frmpera;
    const QString firstLetters = am ? QStringLiteral("ABCDEFGHIJKLM") : QStringLiteral("NOPQRSTUVWXYZ");
    for (const QString &surname : surnames)
        QVERIFY2(firstLetters.contains(surname.front()), qPrintable(surname));
    // Alphabetical from the top; in N-Z slot 3 stands out of place, after 4 and 5.
    QList<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (!am)
        order = {0, 1, 3, 4, 2, 5, 6, 7, 8};
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(surnames[order[i - 1]] < surnames[order[i]],
                 qPrintable(surnames[order[i - 1]] + QLatin1String(" / ") + surnames[order[i]]));
    if (!am) {
        QVERIFY(surnames[2] > surnames[3] && surnames[2] > surnames[4]);
    }
    for (int slot = 0; slot < 9; ++slot) {
        QString want = captions[slot];
        if (am && slot == 1) // the blank after the middle initial's full stop goes
            want.remove(QRegularExpression(QStringLiteral("(?<= [A-Z]\\.) ")));
        if (!am && slot == 3)
            want += QLatin1String("  ");
        QCOMPARE(headings[slot], want);
    }
    if (am) {
        QVERIFY(QRegularExpression(QStringLiteral(" [A-Z]\\. ")).match(captions[1]).hasMatch());
        QCOMPARE(headings[1].size(), 19);
    } else {
        QCOMPARE(headings[3].size(), 14);
    }
}

ORVALEN_TEST_MAIN(ContentTest)
#include "tst_content.moc"
