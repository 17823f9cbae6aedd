// Configuration writes through the scanner handle of an RVA (version type 2) with one request of
// the write order struck by a fault on the wire, over TCP and the pty (writefaultsupport.h).
#include "writefaultsupport.h"

#include <QtTest>

class TestSafetySensorWriteFaultsRva : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { WriteFaults::clearHandles(); }
    void faultOnOneRequest_data() { WriteFaults::faultOnOneRequestRows(EmulatorModel::RVA, 2, "RVA 2"); }
    void faultOnOneRequest() { WriteFaults::faultOnOneRequest(); }
    void lateCompleteThenSwallowedConfirm_data()
    {
        WriteFaults::lateCompleteThenSwallowedConfirmRows(EmulatorModel::RVA, 2, "RVA 2");
    }
    void lateCompleteThenSwallowedConfirm() { WriteFaults::lateCompleteThenSwallowedConfirm(); }
};

QTEST_GUILESS_MAIN(TestSafetySensorWriteFaultsRva)
#include "tst_safetysensorwritefaultsrva.moc"
