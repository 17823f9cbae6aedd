// The scanner state at one scan: defaults as the meta-type system creates them, and the
// field order of the full constructor.

#include "sensor/scan/safetyoperatingstatus.h"

#include <QtTest>

#include <memory>

class TestSafetyOperatingStatus : public QObject
{
    Q_OBJECT

private slots:
    void metaTypeDefaultsAreTheStatusDefaults();
    void constructorFillsEveryField();
};

namespace {

// Shared by both ways of creating a status, so that they are held to the same values.
void verifyDefaults(const SafetyData::SafetyOperatingStatus &status)
{
    QCOMPARE(status.operationMode, 0);
    QCOMPARE(status.areaNumber, 0);
    QVERIFY(!status.errorStatus);
    QCOMPARE(status.lastErrorNumber, 0);
    QVERIFY(!status.lockoutStatus);
    QVERIFY(status.ossdStatus1.isEmpty() && status.ossdStatus2.isEmpty());
    QVERIFY(status.warningStatus1.isEmpty() && status.warningStatus2.isEmpty());
    QVERIFY(status.mutingStateOssd.isEmpty() && status.resetRequest.isEmpty());
    QCOMPARE(status.encoderSpeed, 0);
    QCOMPARE(status.encoderAngleVelocity, 0);
    // With `auxValue3` and the detection steps, one of the defaults that is not zero: a status
    // made of zeroed memory would fail here.
    QCOMPARE(status.patternNumber, -1);
    QCOMPARE(status.auxValue1, 0);
    QCOMPARE(status.auxValue2, 0);
    QVERIFY(!status.contaminationStatus);
    QVERIFY(status.auxText.isEmpty());
    QCOMPARE(status.statusCounter, 0);
    QVERIFY(!status.auxFlag);
    QVERIFY(!status.laserOff);
    QCOMPARE(status.auxValue3, 1);
    QCOMPARE(status.detectionStep, (std::array<int, 8>{{65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535}}));
}

} // namespace

void TestSafetyOperatingStatus::metaTypeDefaultsAreTheStatusDefaults()
{
    verifyDefaults(SafetyData::SafetyOperatingStatus());

    const int type = QMetaType::type("SafetyData::SafetyOperatingStatus");
    QVERIFY(type != QMetaType::UnknownType);
    // The object comes from QMetaType::create, so it has to go back through QMetaType::destroy and
    // not through delete. The deleter is a plain function pointer, which a lambda can become only
    // without captures; it therefore looks the type up again instead of using `type`.
    std::unique_ptr<SafetyData::SafetyOperatingStatus, void (*)(SafetyData::SafetyOperatingStatus *)> created(
        static_cast<SafetyData::SafetyOperatingStatus *>(QMetaType::create(type)),
        [](SafetyData::SafetyOperatingStatus *status) {
            QMetaType::destroy(QMetaType::type("SafetyData::SafetyOperatingStatus"), status);
        });
    verifyDefaults(*created);
}

void TestSafetyOperatingStatus::constructorFillsEveryField()
{
    const std::array<int, 8> steps{{1, 2, 3, 4, 5, 6, 7, 8}};
    // The numbers and lists all differ, so two swapped arguments of the same type show up. The
    // single flags are all true and reveal only a flag that was not stored. The angle velocity, 9,
    // comes near the end, after `auxValue3`, and not beside the encoder speed, 4.
    const SafetyData::SafetyOperatingStatus status(1, 2, true, 3, true, {true}, {false, true}, {true, true, false}, {false},
                                       {true, false, false, true}, {false, false, true}, 4, 5, 6, 7, true,
                                       "text", 0x1122334455LL, true, true, 8, 9, steps);
    QCOMPARE(status.operationMode, 1);
    QCOMPARE(status.areaNumber, 2);
    QVERIFY(status.errorStatus);
    QCOMPARE(status.lastErrorNumber, 3);
    QVERIFY(status.lockoutStatus);
    QCOMPARE(status.ossdStatus1, QList<bool>{true});
    // A list with a comma needs the extra parentheses: the preprocessor does not treat braces as
    // grouping and would split QCOMPARE's arguments there.
    QCOMPARE(status.ossdStatus2, (QList<bool>{false, true}));
    QCOMPARE(status.warningStatus1, (QList<bool>{true, true, false}));
    QCOMPARE(status.warningStatus2, QList<bool>{false});
    QCOMPARE(status.mutingStateOssd, (QList<bool>{true, false, false, true}));
    QCOMPARE(status.resetRequest, (QList<bool>{false, false, true}));
    QCOMPARE(status.encoderSpeed, 4);
    QCOMPARE(status.patternNumber, 5);
    QCOMPARE(status.auxValue1, 6);
    QCOMPARE(status.auxValue2, 7);
    QVERIFY(status.contaminationStatus);
    QCOMPARE(status.auxText, "text");
    // The value needs more than 32 bits; a counter cut to 32 would come back as 0x22334455.
    QCOMPARE(status.statusCounter, 0x1122334455LL);
    QVERIFY(status.auxFlag);
    QVERIFY(status.laserOff);
    QCOMPARE(status.auxValue3, 8);
    QCOMPARE(status.encoderAngleVelocity, 9);
    QCOMPARE(status.detectionStep, steps);
}

QTEST_GUILESS_MAIN(TestSafetyOperatingStatus)
#include "tst_safetyoperatingstatus.moc"
