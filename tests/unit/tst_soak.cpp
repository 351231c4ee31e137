// Placeholder until the soak test lands.
#include "testsupport.h"
class SoakTest : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
ORVALEN_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
