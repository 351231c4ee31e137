#include "testsupport.h"

#include "shell/windows1252.h"
#include "shell/twips.h"

using namespace orvalen;

class ShellTest : public QObject
{
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
};

void ShellTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window left") << 765 << 51;
    QTest::newRow("one twip right of a pixel") << 2401 << 160;
    QTest::newRow("seven twips: down") << 2407 << 160;
    QTest::newRow("eight twips: up") << 2408 << 161;
    QTest::newRow("fourteen twips: up") << 2414 << 161;
    QTest::newRow("one twip left of a pixel") << 2399 << 160;
    QTest::newRow("zero") << 0 << 0;
}

void ShellTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(px(twips), pixels);
}

ORVALEN_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
