/*
 * Checks how a set of correction flags, packed into one 64-bit number, is turned into message
 * lines. Each data row gives the flags and the exact lines expected, and the test compares text,
 * count and order. The order is a fixed reading order that the flags themselves do not carry, so
 * most rows combine a few flags to pin down which message follows which.
 */
#include "model/definitions/abstractcheckunsupportsettings.h"

#include <QtTest>

// The messages a checker gives for the corrections it made.
class TestAbstractCheckUnSupportSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this by its name and runs it before messages(), which is then called once for
    // each row.
    void messages_data();
    void messages();
};

// Many rows take up a flag that came last in an earlier row and add one that must follow it.
// Together they fix a chain of positions, so a message put in a new place can break several rows.
void TestAbstractCheckUnSupportSettings::messages_data()
{
    // The column type must match the type fetched in messages(), which is why the rows below wrap
    // their flags in quint64.
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("no correction") << quint64(0) << QStringList();
    QTest::newRow("one correction") << quint64(AbstractCheckUnSupportSettings::ScanSkipCountOff)
                                    << QStringList({ "  - Scan skip count function is disabled." });
    // The flags are joined as scan skip, width, dual protection, TCP, but the lines must come as
    // dual protection, width, scan skip, TCP.
    QTest::newRow("reading order, not bit order")
        << quint64(AbstractCheckUnSupportSettings::ScanSkipCountOff | AbstractCheckUnSupportSettings::MinDetectionWidth70
                   | AbstractCheckUnSupportSettings::DualProtectionMasterSlaveOff
                   | AbstractCheckUnSupportSettings::TcpReTransmissionReset)
        << QStringList({ "  - Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.",
                         "  - Minimum detection width is modified to 70mm.",
                         "  - Scan skip count function is disabled.",
                         "  - TCP re-transmission initial time is reset to default." });
    // TCP re-transmission closed the row above; here the EDM delay has to come after it.
    QTest::newRow("EDM delay after the others")
        << quint64(AbstractCheckUnSupportSettings::EdmDelayReset | AbstractCheckUnSupportSettings::TcpReTransmissionReset)
        << QStringList({ "  - TCP re-transmission initial time is reset to default.",
                         "  - Unsupported EDM delay is reset to default." });
    // ScanSkipCountReset is a flag of its own with its own text, apart from ScanSkipCountOff
    // above, which reports the function as disabled.
    QTest::newRow("delays and scan skip count after the EDM delay")
        << quint64(AbstractCheckUnSupportSettings::ScanSkipCountReset | AbstractCheckUnSupportSettings::InterlockDelayReset
                   | AbstractCheckUnSupportSettings::AreaInputDelayReset | AbstractCheckUnSupportSettings::EdmDelayReset)
        << QStringList({ "  - Unsupported EDM delay is reset to default.",
                         "  - Unsupported area input delay is reset to default.",
                         "  - Unsupported interlock delay is reset to default.",
                         "  - Unsupported scan skip count is reset to default." });
    QTest::newRow("muting setting last")
        << quint64(AbstractCheckUnSupportSettings::MutingSettingReset | AbstractCheckUnSupportSettings::EncoderUseTypeReset)
        << QStringList({ "  - Unsupported encoder pattern use type is reset to default.",
                         "  - Unsupported muting setting is reset to default." });
    // The flags are written in exactly the reverse of the expected lines. The width reset is also
    // separate from MinDetectionWidth70, which has a different message.
    QTest::newRow("start/restart, master/slave and width last")
        << quint64(AbstractCheckUnSupportSettings::MinDetectionWidthReset | AbstractCheckUnSupportSettings::MasterSlaveSettingReset
                   | AbstractCheckUnSupportSettings::StartRestartModeReset | AbstractCheckUnSupportSettings::MutingSettingReset)
        << QStringList({ "  - Unsupported muting setting is reset to default.",
                         "  - Unsupported start/restart mode is reset to default.",
                         "  - Unsupported master slave setting is reset to default.",
                         "  - Unsupported minimum detection width is reset to default." });
    // EdmOff and EdmDelayReset are different corrections with different lines; this row uses the
    // first.
    QTest::newRow("areas' operation mode last")
        << quint64(AbstractCheckUnSupportSettings::AreaOperationModeSet | AbstractCheckUnSupportSettings::EdmOff)
        << QStringList({ "  - EDM is disabled.",
                         "  - Regions of the areas are modified to the current operation mode." });
    // The muting flag ties this row to the earlier chain: muting, then the areas' operation mode,
    // then the slave address.
    QTest::newRow("FSoE slave address after the areas' operation mode")
        << quint64(AbstractCheckUnSupportSettings::SlaveAddressReset | AbstractCheckUnSupportSettings::AreaOperationModeSet
                   | AbstractCheckUnSupportSettings::MutingSettingReset)
        << QStringList({ "  - Unsupported muting setting is reset to default.",
                         "  - Regions of the areas are modified to the current operation mode.",
                         "  - Unsupported FSoE slave address is reset to default." });
    QTest::newRow("reference monitor tolerance last")
        << quint64(AbstractCheckUnSupportSettings::ReferenceToleranceReset | AbstractCheckUnSupportSettings::SlaveAddressReset)
        << QStringList({ "  - Unsupported FSoE slave address is reset to default.",
                         "  - Unsupported reference monitor tolerance is reset to default." });
    // EncoderSettingReset concerns the input setting and comes near the end, while
    // EncoderUseTypeReset concerns the pattern use type and comes before muting.
    QTest::newRow("encoder input setting last")
        << quint64(AbstractCheckUnSupportSettings::EncoderSettingReset | AbstractCheckUnSupportSettings::ReferenceToleranceReset)
        << QStringList({ "  - Unsupported reference monitor tolerance is reset to default.",
                         "  - Unsupported encoder input setting is reset to default." });
    QTest::newRow("active area count last")
        << quint64(AbstractCheckUnSupportSettings::ActiveAreasSet | AbstractCheckUnSupportSettings::EncoderSettingReset)
        << QStringList({ "  - Unsupported encoder input setting is reset to default.",
                         "  - Active area count is modified to the number of areas in the file." });
    // Both corrections can be reported together: the count is first set from the file, then
    // reduced to the maximum.
    QTest::newRow("areas cut after the count")
        << quint64(AbstractCheckUnSupportSettings::ActiveAreasReduced | AbstractCheckUnSupportSettings::ActiveAreasSet)
        << QStringList({ "  - Active area count is modified to the number of areas in the file.",
                         "  - Active area count is reduced to the maximum of the current settings; the areas beyond it are removed." });
    // The top bit has no message. It must add no line, not even an empty one, and must not disturb
    // the line for EdmOff.
    QTest::newRow("bits without a message") << quint64(0x8000000000000000ULL | AbstractCheckUnSupportSettings::EdmOff)
                                            << QStringList({ "  - EDM is disabled." });
}

// With all 64 bits set, exactly 37 lines must come back, so that number has to change whenever a
// message is added or removed. The check hangs on the row with flags 0 and therefore runs just
// once.
void TestAbstractCheckUnSupportSettings::messages()
{
    QFETCH(quint64, flags);
    QFETCH(QStringList, lines);
    const AbstractCheckUnSupportSettings checker;
    QCOMPARE(checker.messages(flags), lines);
    // Every correction has its own line.
    if (flags == 0)
        QCOMPARE(checker.messages(~quint64(0)).size(), 37);
}

// The messages are plain text, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAbstractCheckUnSupportSettings)
#include "tst_abstractcheckunsupportsettings.moc"
