/*
 * Tests the Sharp reply decoder alone, without a link or an engine. Each table row gives a
 * payload, whether it is accepted and the signals it should cause. The test adds the CRC digits,
 * hands the reply to a new decoder and compares the result with what a recorder collected. A
 * second table checks how measured hex text is read as numbers, also for an index outside the
 * list.
 */
#include "device/sharp/sharpprotocolcommand.h"
#include "emulatorframing.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Empty fields keep their slashes, so the place of a text tells which field it came from:
// "reserved_2//H/" has no value and no suffix.
QString entry(const SharpGeneralData &data)
{
    return QStringList{data.id, data.value, data.name, data.suffix}.join(QLatin1Char('/'));
}

QString entries(const QVector<SharpGeneralData> &list)
{
    QStringList out;
    for (const SharpGeneralData &data : list)
        out << entry(data);
    return out.join(QLatin1Char(' '));
}

// Every signal of the decoder as one line: the reply signals with their records, the
// error reports as "kind(status)".
class DecoderRecorder : public QObject
{
public:
    // The class needs no Q_OBJECT, as it declares no signals or slots and serves only as the
    // context of the lambdas. It has no parent, so its owner must keep it alive while the decoder
    // is in use.
    explicit DecoderRecorder(SharpProtocolCommand *decoder)
    {
        connect(decoder, &SharpProtocolCommand::SharpINReadCommandReady, this,
                [this](const QVector<SharpGeneralData> &list) { lines << QStringLiteral("IN:") + entries(list); });
        connect(decoder, &SharpProtocolCommand::SharpCLReadCommandReady, this,
                [this](const QVector<SharpGeneralData> &list) { lines << QStringLiteral("CL:") + entries(list); });
        connect(decoder, &SharpProtocolCommand::SharpCRReadCommandReady, this,
                [this](const SharpGeneralData &data) { lines << QStringLiteral("CR:") + entry(data); });
        connect(decoder, &SharpProtocolCommand::SharpGTReadCommandReady, this, [this](const SharpGTData &gt) {
            QStringList pairs;
            // Walks the first values and looks up the partner with value(), which gives an empty
            // text if the second list is shorter, where at() would be out of range.
            for (int i = 0; i < gt.firstValues.size(); ++i)
                pairs << gt.firstValues.at(i) + QLatin1Char(',') + gt.secondValues.value(i);
            lines << QStringLiteral("GT:%1/%2/%3").arg(gt.firstText, gt.secondText, pairs.join(QLatin1Char(';')));
        });
        connect(decoder, &SharpProtocolCommand::SharpPDReadCommandDone, this, [this] { lines << QStringLiteral("PD"); });
        connect(decoder, &SharpProtocolCommand::SharpPEReadCommandDone, this, [this] { lines << QStringLiteral("PE"); });
        connect(decoder, &SharpProtocolCommand::SharpCWReadCommandDone, this, [this] { lines << QStringLiteral("CW"); });
        connect(decoder, &AbstractProtocolCommand::errorDetected, this,
                [this](AbstractProtocolCommand::CommandErrorType error, const ReceivedEventArgs &reply,
                       const QByteArray &status) {
                    lines << AbstractProtocolCommand::errorName(error) + QLatin1Char('(') + QString::fromLatin1(status)
                                 + QLatin1Char(')');
                    replies << reply.data;
                });
    }

    QStringList lines;
    // One complete reply for each error report; reply signals add nothing here.
    QList<QByteArray> replies;
};
}

class TestSharpProtocolCommand : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void hexValues_data();
    void hexValues();
};

// Rows are grouped by command. An expected empty list of lines means that no signal may come at
// all, while "IN:" means a signal with an empty record list.
void TestSharpProtocolCommand::decode_data()
{
    QTest::addColumn<QByteArray>("payload"); // the reply without its CRC digits
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("signalLines");

    // A reply of the wrong shape has no status to report, so the parentheses stay empty.
    const QStringList length{"CommandLengthError()"};
    auto row = [](const char *name, const QByteArray &payload, bool accepted, const QStringList &lines) {
        QTest::newRow(name) << payload << accepted << lines;
    };
    // Information list: status at the end of the first field; the CRC digits are no value.
    row("IN two entries", "IN00:a,b=c:d,e=f", true, {"IN:a/c/b/ d/f/e/"});
    // Only the first ',' and the first '=' divide an entry; the rest, "1.2,b=3", belongs to the
    // value.
    row("IN value with ',' and '='", "IN00:firmware_version,s=1.2,b=3", true, {"IN:firmware_version/1.2,b=3/s/"});
    // Fields without both separators are passed over, and the reply is still accepted.
    row("IN fields without entries", "IN00:serial:x,y", true, {"IN:"});
    row("IN status in the first field", "IN60:a,b=c", false, {"StatusError(60)"});
    row("IN without ':'", "IN00a,b=c", false, length);
    row("IN '=' before the ','", "IN00:a=b,c", false, length);
    // The '=' must stand in the piece right after the first ','; here that piece is just "b".
    row("IN '=' in the third piece", "IN00:a,b,c=d", false, length);
    row("IN too short", "IN0", false, length);
    // Configuration list.
    row("CL entries", "CL00:reserved_1,H04:reserved_2,H", true, {"CL:reserved_1//H/04 reserved_2//H/"});
    row("CL status", "CL66:p1,Axy", false, {"StatusError(66)"});
    row("CL without ':'", "CL00p1,Axy", false, length);
    // Single configuration entry.
    row("CR alpha beta", "CR00:alpha=beta", true, {"CR:alpha/beta//"});
    row("CR value with '='", "CR00:key=a=b", true, {"CR:key/a=b//"});
    // The '=' is looked for after the ':', so one that stands before it does not count.
    row("CR '=' before the ':'", "CR00=x:abc", false, length);
    row("CR without ':'", "CR00alpha=b", false, length);
    // There is no ':' here either, but the status is checked first and decides which error is
    // reported.
    row("CR status before shape", "CR60abc", false, {"StatusError(60)"});
    // Contamination measurement.
    row("GT two pairs", "GT00:t1:t2:0001000200030004", true, {"GT:t1/t2/0001,0002;0003,0004"});
    // A measurement with no pairs is valid as long as the field for them is there.
    row("GT no pairs", "GT00:t1:t2:", true, {"GT:t1/t2/"});
    row("GT three fields", "GT00:t1:t2", false, length);
    // Values come in whole pairs before the CRC digits: a pair cut short is no measurement, and
    // its second value would be read from the CRC digits.
    row("GT pair cut in its second value", "GT00:t1:t2:000100", false, length);
    row("GT second value missing", "GT00:t1:t2:000100020003", false, length);
    // The second ':' leaves the fourth field empty, so it cannot even hold the CRC digits; the hex
    // digits behind it are in a fifth field.
    row("GT value field shorter than the CRC", "GT00:t1:t2::00010002", false, length);
    row("GT status", "GT67:t1:t2:00010002", false, {"StatusError(67)"});
    // Mode changes and the entry write.
    row("PD", "PD00", true, {"PD"});
    row("PD status", "PD66", false, {"StatusError(66)"});
    row("PD 7 characters", "PD0", false, length);
    row("PE", "PE00", true, {"PE"});
    row("CW 00", "CW00", true, {"CW"});
    row("CW 66", "CW66", true, {"CW"});
    // For the entry write, 66 and 67 count as done just like 00, and text after the status does no
    // harm; 60 is still an error.
    row("CW 67", "CW67:x", true, {"CW"});
    row("CW 60", "CW60", false, {"StatusError(60)"});
    // A command outside the set is refused without a report.
    row("unknown command", "XX00:a,b=c", false, {});
    // Has the shape of an accepted IN reply, so only the case of the letters makes it unknown.
    row("lower-case command", "in00:a,b=c", false, {});
}

void TestSharpProtocolCommand::decode()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    QFETCH(QStringList, signalLines);

    SharpProtocolCommand decoder;
    DecoderRecorder recorder(&decoder);
    // The CRC covers the leading '#', but the decoder gets the reply without it.
    const QByteArray content = payload + EmulatorFraming::crcText("#" + payload);
    QCOMPARE(decoder.decodeReply(ReceivedEventArgs(content.left(2), content)), accepted);
    // The signals are delivered directly within decodeReply(), so the lines are complete without
    // running an event loop.
    QCOMPARE(recorder.lines, signalLines);
    // A rejection carries the whole reply.
    for (const QByteArray &reply : recorder.replies)
        QCOMPARE(reply, content);
}

// The payload used below holds two pairs, so 0 and 1 are the valid indexes; any other index must
// give 0.
void TestSharpProtocolCommand::hexValues_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("0") << 0 << 0x00FF << 0xabcd;
    QTest::newRow("1") << 1 << 0xFFFF << 0x0000;
    QTest::newRow("past the end") << 2 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
}

void TestSharpProtocolCommand::hexValues()
{
    QFETCH(int, index);
    QFETCH(int, first);
    QFETCH(int, second);
    SharpProtocolCommand decoder;
    SharpGTData measurement;
    connect(&decoder, &SharpProtocolCommand::SharpGTReadCommandReady, this,
            [&measurement](const SharpGTData &data) { measurement = data; });
    // Splits into 00FF,abcd and FFFF,0000. Lower-case digits are read as well: abcd is 43981.
    const QByteArray payload = "GT00:a:b:00FFabcdFFFF0000";
    QVERIFY(decoder.decodeReply(ReceivedEventArgs("GT", payload + EmulatorFraming::crcText("#" + payload))));
    QCOMPARE(measurement.firstHexValueAt(index), first);
    QCOMPARE(measurement.secondHexValueAt(index), second);
}

// No GUI is needed, as the decoder is called directly.
QTEST_GUILESS_MAIN(TestSharpProtocolCommand)
#include "tst_sharpprotocolcommand.moc"
