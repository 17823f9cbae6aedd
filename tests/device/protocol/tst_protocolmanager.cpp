/*
 * Checks how ProtocolManager cuts a received byte stream into frames, STX/ETX frames on one signal
 * and '#' frames on another. Most tests push bytes straight into ondataReceived; two attach the
 * manager to a link opened on the scanner emulator and let the event loop deliver them. Each test
 * compares the emitted frame contents, and the bytes still buffered, with what the stream should
 * yield. Frames come from EmulatorFraming, and the last test also takes its expected result from
 * that cutter, so the emulator's framing is the yardstick here.
 */
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/protocol/protocolmanager.h"
#include "emulatorframing.h"
#include "emulatorlink.h"
#include "linktestsupport.h"
#include "scanneremulator.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr char stx = 0x02;
constexpr char etx = 0x03;

// Splits the bytes into pieces of one byte, the hardest split for a cutter, since each marker then
// arrives alone.
QList<QByteArray> bytewise(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    for (char byte : bytes)
        pieces << QByteArray(1, byte);
    return pieces;
}

// Each cut frame as "S:" (STX/ETX) or "#:" ('#') and its content.
QStringList cuts(const QSignalSpy &safety, const QSignalSpy &sharp, const QList<char> &order)
{
    QStringList out;
    int s = 0;
    int h = 0;
    for (char kind : order) {
        // Two spies cannot show how their signals interleaved, so the order list picks the spy and
        // each spy has its own running index. The order "S#S" reads safety 0, sharp 0, safety 1.
        // The list must be recorded from the same signals as the spies, or at() runs out of range.
        const QSignalSpy &spy = kind == 'S' ? safety : sharp;
        const int index = kind == 'S' ? s++ : h++;
        out << QString(QLatin1Char(kind)) + QLatin1Char(':') + QString::fromLatin1(spy.at(index).at(0).toByteArray());
    }
    return out;
}
}

// Qt Test runs the private slots as tests and calls a slot named with the suffix _data first, to
// build the rows for the test it is named after. Renaming one of such a pair means renaming the
// other.
class TestProtocolManager : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data();
    void cutting();
    void cap_data();
    void cap();
    void framesFromRealLinks_data();
    void framesFromRealLinks();
    void attachingEmptiesTheBuffer();
    void anyPiecesCutAsOneStream_data();
    void anyPiecesCutAsOneStream();
};

void TestProtocolManager::cutting_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("frames"); // in the order they must leave
    QTest::addColumn<QByteArray>("kept");

    const QByteArray frame = EmulatorFraming::stxFrame("NM0000");
    // A delivered frame carries neither marker, so the expected content drops the first and the
    // last byte.
    const QByteArray content = frame.mid(1, frame.size() - 2);
    const QByteArray other = EmulatorFraming::stxFrame("SR180012");
    const QByteArray otherContent = other.mid(1, other.size() - 2);
    const QByteArray sharp = EmulatorFraming::sharpFrame("IN00:a,b=c");
    const QByteArray sharpContent = sharp.mid(1, sharp.size() - 2);
    const QString s = QStringLiteral("S:");

    QTest::newRow("byte by byte") << bytewise(frame) << QStringList{s + content} << QByteArray();
    QTest::newRow("two frames in one piece") << QList<QByteArray>{frame + other}
                                             << QStringList{s + content, s + otherContent} << QByteArray();
    QTest::newRow("noise before STX") << QList<QByteArray>{"x\x01y" + frame} << QStringList{s + content}
                                      << QByteArray();
    // A second STX restarts the frame: "ab" is discarded rather than delivered as part of the
    // content.
    QTest::newRow("STX, two bytes, STX")
        << QList<QByteArray>{QByteArray(1, stx) + "ab" + frame} << QStringList{s + content} << QByteArray();
    // The stray ETX goes, but the STX and "abc" stay, so four bytes remain buffered.
    QTest::newRow("ETX then STX and three bytes kept")
        << QList<QByteArray>{QByteArray(1, etx) + stx + "abc"} << QStringList() << QByteArray(1, stx) + "abc";
    QTest::newRow("'#' frame then half an STX frame")
        << QList<QByteArray>{sharp + frame.left(7)} << QStringList{QStringLiteral("#:") + sharpContent}
        << frame.left(7);
    QTest::newRow("half frame completed by the next piece")
        << QList<QByteArray>{sharp + frame.left(7), frame.mid(7)}
        << QStringList{QStringLiteral("#:") + sharpContent, s + content} << QByteArray();
    QTest::newRow("frames of both sets in buffer order")
        << QList<QByteArray>{frame + sharp + other}
        << QStringList{s + content, QStringLiteral("#:") + sharpContent, s + otherContent} << QByteArray();
    // The literal is split because a hex escape takes in every hex digit that follows it;
    // "\x020010" would not be STX and then "0010".
    QTest::newRow("no end marker") << bytewise("\x02" "0010NM00") << QStringList() << QByteArray("\x02" "0010NM00");
    QTest::newRow("end without start dropped")
        << QList<QByteArray>{"garbage\n" + frame} << QStringList{s + content} << QByteArray();
}

void TestProtocolManager::cutting()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, frames);
    QFETCH(QByteArray, kept);

    ProtocolManager manager(nullptr);
    QSignalSpy safety(&manager, &ProtocolManager::onSafetyDataReceived);
    QSignalSpy sharp(&manager, &ProtocolManager::onSharpDataReceived);
    QList<char> order;
    // These connections note the kind of each frame as it leaves, which cuts() needs to merge the
    // two spies into one sequence.
    connect(&manager, &ProtocolManager::onSafetyDataReceived, this, [&order] { order << 'S'; });
    connect(&manager, &ProtocolManager::onSharpDataReceived, this, [&order] { order << '#'; });
    QSignalSpy warnings(&manager, &ProtocolManager::warning);

    for (int i = 0; i < pieces.size(); ++i) {
        manager.ondataReceived(pieces.at(i));
        // Nothing leaves before the piece holding its end marker.
        if (i + 1 < pieces.size() && pieces.size() > 2)
            QCOMPARE(safety.count() + sharp.count(), 0);
    }
    QCOMPARE(cuts(safety, sharp, order), frames);
    QCOMPARE(manager.bufferedSize(), kept.size());
    QCOMPARE(warnings.count(), 0);

    // What was kept is the start of the next frame, not noise: completing it delivers it.
    if (!kept.isEmpty() && kept.at(0) == stx) {
        // The size check alone would not show which bytes were kept. With STX and "abc" kept, the
        // delivered content must be "abc0010NM000000".
        manager.ondataReceived("0010NM000000\x03");
        QCOMPARE(safety.last().at(0).toByteArray(), kept.mid(1) + "0010NM000000");
    }
}

void TestProtocolManager::cap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("dropped");

    QTest::newRow("at the cap kept") << ProtocolManager::maxBufferSize << 4096 << false;
    // Any shorter part of this stream still fits, so it is the last piece that crosses the cap.
    QTest::newRow("one byte past the cap") << ProtocolManager::maxBufferSize + 1 << 4096 << true;
    // A single piece larger than the cap must give one warning, not one for each cap's worth of
    // bytes.
    QTest::newRow("one large piece") << 3 * ProtocolManager::maxBufferSize << 3 * ProtocolManager::maxBufferSize
                                     << true;
}

void TestProtocolManager::cap()
{
    QFETCH(int, size);
    QFETCH(int, pieceSize);
    QFETCH(bool, dropped);

    ProtocolManager manager(nullptr);
    QSignalSpy warnings(&manager, &ProtocolManager::warning);
    QSignalSpy safety(&manager, &ProtocolManager::onSafetyDataReceived);
    // A frame start and then a peer that never ends it.
    QByteArray stream = QByteArray(1, stx) + QByteArray(size - 1, 'A');
    for (int at = 0; at < stream.size(); at += pieceSize)
        manager.ondataReceived(stream.mid(at, pieceSize));

    QVERIFY(manager.bufferedSize() <= ProtocolManager::maxBufferSize);
    QCOMPARE(warnings.count(), dropped ? 1 : 0);
    if (dropped) {
        QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Receive buffer"));
        // The warning text must state the full number of bytes, counting the piece that went over
        // the cap.
        QVERIFY(warnings.at(0).at(1).toString().contains(QString::number(size)));
    }

    // The stream recovers: the next whole frame is delivered on its own.
    const QByteArray frame = EmulatorFraming::stxFrame("NM0000");
    // The leading ETX tells the two outcomes apart. If the buffer was kept, it ends the long run
    // of 'A' and two frames arrive; if it was dropped, the ETX has no start and only the new frame
    // arrives.
    manager.ondataReceived(QByteArray(1, etx) + frame);
    QCOMPARE(safety.count(), dropped ? 1 : 2);
    QCOMPARE(safety.last().at(0).toByteArray(), frame.mid(1, frame.size() - 2));
}

void TestProtocolManager::framesFromRealLinks_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

void TestProtocolManager::framesFromRealLinks()
{
    QFETCH(bool, serial);
    std::unique_ptr<ScannerEmulator> emulator = startEmulator();
    QVERIFY(emulator);
    std::unique_ptr<KConnection> link = openEmulatorLink(*emulator, serial);
    QVERIFY(link);
    // The client side can be connected before the emulator has accepted it, and bytes sent before
    // then would have no client to go to.
    if (!serial)
        QTRY_COMPARE(emulator->tcpClientCount(), 1);

    ProtocolManager manager(nullptr);
    manager.setConnection(link.get());
    QSignalSpy safety(&manager, &ProtocolManager::onSafetyDataReceived);
    QSignalSpy sharp(&manager, &ProtocolManager::onSharpDataReceived);

    // Builds 1081 values of four hex digits, for example step 10 as "000A" and step 1080 as
    // "0438". With prefix and suffix that is 4331 characters, long enough that a link may deliver
    // the frame in several reads.
    QByteArray region = "PR000";
    for (int step = 0; step < 1081; ++step)
        region += QByteArray::number(step, 16).toUpper().rightJustified(4, '0');
    const QByteArray big = EmulatorFraming::stxFrame(region + "00");
    const QByteArray hash = EmulatorFraming::sharpFrame("GT00:x:y:0001000200030004");
    emulator->sendRaw("noise" + big + hash + big);

    // The second big frame is sent last, so once it has arrived the '#' frame before it must be
    // there too, and the remaining checks need no waiting.
    QTRY_COMPARE(safety.count(), 2);
    QCOMPARE(sharp.count(), 1);
    QCOMPARE(safety.at(0).at(0).toByteArray(), big.mid(1, big.size() - 2));
    QCOMPARE(safety.at(1).at(0).toByteArray(), big.mid(1, big.size() - 2));
    QCOMPARE(sharp.at(0).at(0).toByteArray(), hash.mid(1, hash.size() - 2));
    QCOMPARE(manager.bufferedSize(), 0);
    link->close();
}

void TestProtocolManager::attachingEmptiesTheBuffer()
{
    std::unique_ptr<ScannerEmulator> emulator = startEmulator();
    QVERIFY(emulator);
    KEthernetConnection link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), emulator->tcpPort()));
    QTRY_COMPARE(emulator->tcpClientCount(), 1);

    ProtocolManager manager(nullptr);
    QSignalSpy safety(&manager, &ProtocolManager::onSafetyDataReceived);
    // Leaves seven bytes of an unfinished frame in the buffer before any link is attached.
    manager.ondataReceived("\x02" "0010NM");
    manager.setConnection(&link);
    QCOMPARE(manager.bufferedSize(), 0);
    // The half frame from before is gone: the rest of it is an end without a start.
    emulator->sendRaw("0000\x03" + EmulatorFraming::stxFrame("FS0000"));
    QTRY_COMPARE(safety.count(), 1);
    QCOMPARE(safety.at(0).at(0).toByteArray(), EmulatorFraming::stxFrame("FS0000").mid(1, 14));

    manager.setConnection(nullptr);
    emulator->sendRaw(EmulatorFraming::stxFrame("EC0000"));
    QSignalSpy linkBytes(&link, &KConnection::dataReceived);
    // Waiting for the link's own signal proves that the bytes came in. Without it, the unchanged
    // count below could just mean that nothing had arrived yet.
    QVERIFY(linkBytes.wait(TestWaits::eventMs));
    QCOMPARE(safety.count(), 1);
    QCOMPARE(manager.bufferedSize(), 0);
}


// A long stream of frames of both sets mixed with line noise, stray end markers and broken
// frames, cut the same however the link splits it: every frame as the scanner's own cutter finds
// it in the whole stream at once, in order, and the same bytes left over.
void TestProtocolManager::anyPiecesCutAsOneStream_data()
{
    QTest::addColumn<int>("piece");
    // The value 0 stands for the whole stream in one piece.
    for (int piece : {1, 2, 3, 7, 64, 1460, 65536, 0})
        QTest::addRow("pieces of %d", piece) << piece;
}

void TestProtocolManager::anyPiecesCutAsOneStream()
{
    QFETCH(int, piece);

    // The fixed seed gives every row the same stream, so rows differ only in how it is split and a
    // failure can be repeated.
    QRandomGenerator random(4711);
    QByteArray stream;
    for (int i = 0; i < 400; ++i) {
        QByteArray text;
        // The characters run from '0' to 'Z', which leaves out '#', newline, STX and ETX, so the
        // text cannot add a marker by accident. It may also be empty.
        for (int n = int(random.bounded(40)); n > 0; --n)
            text += char('0' + random.bounded(43)); // digits, punctuation, upper case
        switch (random.bounded(6)) {
        case 0:
            stream += EmulatorFraming::sharpFrame("IN" + text);
            break;
        case 1:
            stream += text; // noise
            break;
        case 2:
            stream += text + (random.bounded(2) ? char(etx) : '\n'); // an end without its start
            break;
        case 3:
            stream += QByteArray(1, random.bounded(2) ? stx : '#') + text; // a frame broken off
            break;
        // Takes two of the six values, so STX frames are twice as common as each other kind.
        default:
            stream += EmulatorFraming::stxFrame("NM" + text);
            break;
        }
    }
    stream += QByteArray(1, stx) + "0010NM"; // a frame still arriving

    // The expected frames cannot simply be noted while building, because a stray end may close a
    // frame broken off before it. The cutter works on a copy and leaves the unconsumed bytes in
    // it, which the last check compares with the manager's buffer.
    QByteArray whole = stream;
    QStringList expected;
    for (const EmulatorFraming::Cut &cut : EmulatorFraming::cutFrames(whole))
        expected << QString(QLatin1Char(cut.kind == EmulatorFraming::Kind::StxEtx ? 'S' : '#')) + QLatin1Char(':')
                        + QString::fromLatin1(cut.content);
    // Guards against a stream with too few frames to prove much. Half of the cases add a complete
    // frame, about 200 in 400 rounds, so a new seed or mix can move the count across this limit.
    QVERIFY(expected.size() > 200);

    ProtocolManager manager(nullptr);
    QSignalSpy safety(&manager, &ProtocolManager::onSafetyDataReceived);
    QSignalSpy sharp(&manager, &ProtocolManager::onSharpDataReceived);
    QList<char> order;
    connect(&manager, &ProtocolManager::onSafetyDataReceived, this, [&order] { order << 'S'; });
    connect(&manager, &ProtocolManager::onSharpDataReceived, this, [&order] { order << '#'; });
    const int size = piece > 0 ? piece : stream.size();
    for (int at = 0; at < stream.size(); at += size)
        manager.ondataReceived(stream.mid(at, size));

    QCOMPARE(cuts(safety, sharp, order), expected);
    QCOMPARE(manager.bufferedSize(), whole.size());
}

// The links and the waits need an event loop but no display, so a core application is enough. The
// moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProtocolManager)
#include "tst_protocolmanager.moc"
