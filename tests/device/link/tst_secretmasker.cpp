/*
 * Checks that passwords in scanner traffic come out as asterisks while the bytes around them stay
 * as they are. maskText feeds whole texts to the static maskSecrets, one table row at a time, and
 * compares the result. streamSplitAnywhere instead sends a stream through one SecretMasker object
 * in three pieces, whose mask calls must run in stream order because a secret may begin in one
 * piece and end in the next. Masking keeps the length, so eight digits give eight asterisks.
 */
#include "device/link/secretmasker.h"
#include "emulatorframing.h"

#include <QtTest>

class TestSecretMasker : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a slot by the suffix _data, so a slot and its data function have
    // to be renamed together.
    void maskText_data();
    void maskText();
    void streamSplitAnywhere_data();
    void streamSplitAnywhere();
};

namespace {
// Only the third item between commas, 87654321, is hidden; the items around it must survive.
const QByteArray versionPayload = "VR3100VT7N-H05RV,02.04.00,87654321,0,1,SN0042";
const QByteArray maskedVersionPayload = "VR3100VT7N-H05RV,02.04.00,********,0,1,SN0042";
}

void TestSecretMasker::maskText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("masked");

    QTest::newRow("setting mode payload") << QByteArray("SM12345678") << QByteArray("SM********");
    QTest::newRow("password change payload") << QByteArray("UW0012345678") << QByteArray("UW00********");
    QTest::newRow("setting mode reply payload") << QByteArray("SM1234567800") << QByteArray("SM********00");
    QTest::newRow("password change reply payload") << QByteArray("UW001234567800")
                                                   << QByteArray("UW00********00");
    QTest::newRow("version reply payload") << versionPayload << maskedVersionPayload;
    QTest::newRow("version request") << QByteArray("VR31") << QByteArray("VR31");
    QTest::newRow("version list with two items") << QByteArray("VR3100RV,02") << QByteArray("VR3100RV,02");
    // Shaped like the UW payload, but the command is a different one, so the digits stay readable.
    QTest::newRow("other command") << QByteArray("SW0012345678") << QByteArray("SW0012345678");
    QTest::newRow("hex-led payload") << QByteArray("FE0212345678") << QByteArray("FE0212345678");
    QTest::newRow("frame content") << QByteArray("0014SM12345678ABCD") << QByteArray("0014SM********ABCD");
    // The expected frame is built from the real password and masked afterwards; framing a masked
    // payload would give other check digits.
    QTest::newRow("whole frame") << EmulatorFraming::stxFrame("SM12345678")
                                 << EmulatorFraming::stxFrame("SM12345678").replace("12345678", "********");
    QTest::newRow("two frames") << EmulatorFraming::stxFrame("NM00") + EmulatorFraming::stxFrame(versionPayload)
                                << EmulatorFraming::stxFrame("NM00")
                                       + EmulatorFraming::stxFrame(versionPayload).replace("87654321", "********");
    QTest::newRow("two version replies")
        << EmulatorFraming::stxFrame(versionPayload) + EmulatorFraming::stxFrame(versionPayload)
        << EmulatorFraming::stxFrame(versionPayload).replace("87654321", "********")
               + EmulatorFraming::stxFrame(versionPayload).replace("87654321", "********");
    QTest::newRow("version list with an empty model") << QByteArray("VR3100,02.04.00,87654321,0")
                                                      << QByteArray("VR3100,02.04.00,********,0");
    QTest::newRow("cut-off password") << QByteArray("SM1234") << QByteArray("SM****");
}

void TestSecretMasker::maskText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, masked);
    QCOMPARE(SecretMasker::maskSecrets(text), masked);
}

void TestSecretMasker::streamSplitAnywhere_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray sm = EmulatorFraming::stxFrame("SM12345678");
    const QByteArray uw = EmulatorFraming::stxFrame("UW0012345678");
    const QByteArray vr = EmulatorFraming::stxFrame(versionPayload);
    const QByteArray nm = EmulatorFraming::stxFrame("NM0000");
    // The leading 12345678 stands outside the frames and stays readable, though the same digits
    // are masked inside sm and uw.
    QTest::newRow("noise and three secrets")
        << QByteArray("12345678" + sm + nm + uw + vr)
        << QByteArray("12345678" + QByteArray(sm).replace("12345678", "********") + nm
                      + QByteArray(uw).replace("12345678", "********")
                      + QByteArray(vr).replace("87654321", "********"));
    // A frame broken off by a new start marker restarts the secret tracking.
    QTest::newRow("restarted frame") << QByteArray("\x02" "00" + vr) << QByteArray("\x02" "00" + vr).replace("87654321", "********");
}

void TestSecretMasker::streamSplitAnywhere()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, expected);
    for (int cut1 = 0; cut1 <= stream.size(); ++cut1) {
        // cut2 starts at cut1, so empty pieces are covered too; with cut1 at 3 it takes 3, 10, 17
        // and so on.
        for (int cut2 = cut1; cut2 <= stream.size(); cut2 += 7) {
            // A fresh masker for each split, since mask carries state from one call to the next.
            SecretMasker masker;
            QByteArray out = masker.mask(stream.left(cut1));
            out += masker.mask(stream.mid(cut1, cut2 - cut1));
            out += masker.mask(stream.mid(cut2));
            QCOMPARE(out, expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestSecretMasker)
#include "tst_secretmasker.moc"
