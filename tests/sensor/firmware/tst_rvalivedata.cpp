#include "machinetestsupport.h"
#include "sensor/information/sensorinformationdata.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QtTest>

namespace {

constexpr int statusWidth = 71;
constexpr int scanSteps = 1081;

int field(const QByteArray &text, int at, int width)
{
    return text.mid(at, width).toInt(nullptr, 16);
}

} // namespace

// What an RVA scanner reports while it runs, polled over the wire by the protocol object of
// its version type: the scan with its 71 status characters, and the sensor information.
class TestRvaLiveData : public QObject
{
    Q_OBJECT

private slots:
    void scansOnTheWire_data();
    void scansOnTheWire();
    void sensorInformationOnTheWire_data();
    void sensorInformationOnTheWire();
};

void TestRvaLiveData::scansOnTheWire_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::newRow("type 1, tcp") << 1 << false;
    QTest::newRow("type 2, pty") << 2 << true;
}

// The scanner's schedule brings scans with and without a detection; each status is read at
// the positions the scanner sends it, the detection steps of a clear scan as 65535.
void TestRvaLiveData::scansOnTheWire()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    EmulatedScanner scanner(versionType, serial, EmulatorModel::RVA);
    QVERIFY(scanner.ready);
    QVector<int> distances(scanSteps);
    for (int i = 0; i < scanSteps; ++i)
        distances[i] = 100 + 7 * i;
    scanner.emulator->liveData().setScanDistances(distances);
    QList<MeasurementResponse> scans;
    QList<SafetyData::SafetyOperatingStatus> statuses;
    connect(scanner.protocol.get(), &SafetyProtocol::sensorDataReady, this,
            [&](const MeasurementResponse &scan, const SafetyData::SafetyOperatingStatus &status) {
                scans << scan;
                statuses << status;
            });

    bool detected = false;
    bool clear = false;
    for (int n = 0; n < 32 && !(detected && clear); ++n) {
        QVERIFY(scanner.protocol->getMeasurementdata());
        QTRY_COMPARE(statuses.size(), n + 1);
        const QByteArray sent = scanner.emulator->liveData().scanStatus(n);
        QCOMPARE(sent.size(), statusWidth);
        const SafetyData::SafetyOperatingStatus &status = statuses.last();
        QCOMPARE(status.areaNumber, field(sent, 1, 2));
        QCOMPARE(status.encoderAngleVelocity, int(qint16(field(sent, 34, 4))));
        for (int step = 0; step < 8; ++step)
            QCOMPARE(status.detectionStep[step], field(sent, 39 + 4 * step, 4));
        // Protection outputs that are off come as set entries: both pairs while a scan
        // carries detection steps, and the warning pair with them.
        const bool detecting = sent.mid(39, 4) != "FFFF";
        QCOMPARE(status.ossdStatus1, (QList<bool>{detecting, detecting}));
        QCOMPARE(status.ossdStatus2, (QList<bool>{detecting, detecting}));
        if (detecting)
            QCOMPARE(status.warningStatus1, (QList<bool>{true, true}));
        detected = detected || detecting;
        clear = clear || status.detectionStep[0] == 65535;
        QCOMPARE(scans.last().distances, distances);
    }
    QVERIFY(detected);
    QVERIFY(clear);
    scanner.protocol->detachConnection();
}

void TestRvaLiveData::sensorInformationOnTheWire_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::newRow("type 1, pty") << 1 << true;
    QTest::newRow("type 2, tcp") << 2 << false;
}

// A record whose every part differs from its neighbours, so that a part read at the wrong
// place or in the wrong bit order shows.
void TestRvaLiveData::sensorInformationOnTheWire()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    EmulatedScanner scanner(versionType, serial, EmulatorModel::RVA);
    QVERIFY(scanner.ready);
    const QByteArray information = "1" "7F" "1" "1E" "0" "1" "01" // status values, flags
                                   "0012" "0A01" "0804"          // outputs, inputs, second inputs
                                   "2102" "9"                    // encoder directions, value
                                   "0010" "0020" "0030" "FFFF"   // pulse counts
                                   "0064" "FF9C" "7FFF" "8000"   // encoder speeds
                                   "00C8" "FFF6"                 // speed, angular speed
                                   "0A141E28323C4650"            // contamination levels
                                   "89ABCDEF";                   // counter
    QCOMPARE(information.size(), 91);
    scanner.emulator->setHandler("SI", [&](const QByteArray &) {
        return QList<QByteArray>{"SI00" "00" + information};
    });
    QList<SensorInformationData> records;
    connect(scanner.protocol.get(), &SafetyProtocol::sensorInformationDataReady, this,
            [&](const SensorInformationData &record) { records << record; });

    QVERIFY(scanner.protocol->requestSensorInformation());
    QTRY_COMPARE(records.size(), 1);
    QCOMPARE(scanner.requests(), QList<QByteArray>{"SI00"});
    const SensorInformationData &info = records.first();
    QCOMPARE(info.statusValues, (std::array<int, 4>{{1, 127, 1, 0x1E}}));
    QCOMPARE(info.flags, (std::array<bool, 4>{{false, true, false, true}}));
    // Bit 5 first: 0x12 is OSSD2 and RES_REQ1.
    QCOMPARE(info.outputStates, (std::array<bool, 6>{{false, true, false, false, true, false}}));
    // Bit 11 first: 0xA01 is bits 11, 9 and 0; 0x804 bits 11 and 2.
    QCOMPARE(info.inputStates,
             (std::array<bool, 12>{{true, false, true, false, false, false, false, false, false, false, false, true}}));
    QCOMPARE(info.secondInputStates,
             (std::array<bool, 12>{{true, false, false, false, false, false, false, false, false, true, false, false}}));
    QCOMPARE(info.encoderDirections, (std::array<int, 4>{{2, 1, 0, 2}}));
    QCOMPARE(info.encoderValue, 9);
    QCOMPARE(info.encoderPulseCounts, (std::array<int, 4>{{16, 32, 48, SensorInformationData::NotAvailable}}));
    QCOMPARE(info.encoderSpeeds, (std::array<int, 4>{{100, -100, 32767, -32768}}));
    QCOMPARE(info.speed, 200);
    QCOMPARE(info.angularSpeed, -10);
    QCOMPARE(info.contaminationLevels, (std::array<int, 8>{{10, 20, 30, 40, 50, 60, 70, 80}}));
    QCOMPARE(info.counter, qint64(0x89ABCDEF));
    scanner.protocol->detachConnection();
}

QTEST_GUILESS_MAIN(TestRvaLiveData)
#include "tst_rvalivedata.moc"
