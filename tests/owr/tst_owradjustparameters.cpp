/*
 * Checks how OWR_AdjustParameters turns device replies into stored values and when those values
 * survive or are reset. Each test feeds the shared instance through its setters and reads the
 * result back through the getters. A recurring rule is that a reply lacking a field, or too short
 * to hold it, leaves the earlier value alone, while clear() discards what was stored. Since the
 * instance is a singleton, the expected starting values depend on the reset that runs before each
 * test and each data row.
 */
#include "device/sharp/sharpgeneraldata.h"
#include "owr/replacement/owradjustparameters.h"
#include "owrtestsupport.h"

#include <QtTest>

class TestOwrAdjustParameters : public QObject
{
    Q_OBJECT

private slots:
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    void modelTypeFromProductName_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<int>("modelType");
        // The whole name decides the type and letter case is ignored: "vt7n-ha05rv" and
        // "Vt7N-hA05Rv" both give 1. The name is not trimmed or matched by prefix, so one trailing
        // blank or a missing "RV" already leads to 3, the result for a name that is not
        // recognised.
        QTest::newRow("RV") << "VT7N-H05RV" << 0;
        QTest::newRow("RVA") << "vt7n-ha05rv" << 1;
        QTest::newRow("RVA mixed case") << "Vt7N-hA05Rv" << 1;
        QTest::newRow("trailing blank") << "VT7N-HA05RV " << 3;
        QTest::newRow("prefix only") << "VT7N-H05" << 3;
        QTest::newRow("empty") << "" << 3;
    }
    void modelTypeFromProductName()
    {
        QFETCH(QString, productName);
        QFETCH(int, modelType);
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->setInformation({OwrTest::informationEntry("product_name", productName)});
        QCOMPARE(parameters->modelType(), modelType);
    }

    void readsTheInformationReply()
    {
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        // Entries are looked up by name. The device_state entry has no counterpart among the
        // checks below; it shows that an additional entry does not disturb the others.
        parameters->setInformation({OwrTest::informationEntry("product_name", "VT7N-HA05RV"),
                                    OwrTest::informationEntry("serial_number", "SN77"),
                                    OwrTest::informationEntry("firmware_version", "2.04"),
                                    OwrTest::informationEntry("fpga_version", "1.00"),
                                    OwrTest::informationEntry("device_state", "3", "d")});
        QCOMPARE(parameters->modelType(), 1);
        QCOMPARE(parameters->serialNumber(), QStringLiteral("SN77"));
        QCOMPARE(parameters->firmwareVersion(), QStringLiteral("2.04"));
        QCOMPARE(parameters->fpgaVersion(), QStringLiteral("1.00"));

        // A reply without "product_name" keeps the type; unnamed fields keep their values.
        parameters->setInformation({OwrTest::informationEntry("serial_number", "SN78")});
        QCOMPARE(parameters->modelType(), 1);
        QCOMPARE(parameters->serialNumber(), QStringLiteral("SN78"));
        QCOMPARE(parameters->firmwareVersion(), QStringLiteral("2.04"));

        // After clear() the type is 3 again, and a reply without a product name cannot change
        // that. Before clear() the same kind of reply left the type at 1.
        parameters->clear();
        parameters->setInformation({OwrTest::informationEntry("serial_number", "SN79")});
        QCOMPARE(parameters->modelType(), 3);
    }

    void contaminationVersion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("fpga");
        // The first two characters are the CPU version and the next two the FPGA version; whatever
        // follows is ignored, so "0A0B99" gives "0A" and "0B".
        QTest::newRow("four bytes") << QByteArray("0102") << "01" << "02";
        QTest::newRow("longer") << QByteArray("0A0B99") << "0A" << "0B";
        // Fewer than four characters are not split at all, not even into a CPU part. The getters
        // then still return the blank texts left by the reset.
        QTest::newRow("three bytes") << QByteArray("010") << "" << "";
        QTest::newRow("empty") << QByteArray() << "" << "";
    }
    void contaminationVersion()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, cpu);
        QFETCH(QString, fpga);
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->setContamiVersion(reply);
        QCOMPARE(parameters->cpuContamiVersion(), cpu);
        QCOMPARE(parameters->fpgaContamiVersion(), fpga);
    }

    void shortVersionKeepsThePrevious()
    {
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->setContamiVersion("0304");
        // Three characters are too few, so both parts stay at "03" and "04"; the reply is never
        // applied by halves.
        parameters->setContamiVersion("999");
        QCOMPARE(parameters->cpuContamiVersion(), QStringLiteral("03"));
        QCOMPARE(parameters->fpgaContamiVersion(), QStringLiteral("04"));
    }

    void recoveryTable()
    {
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        QVERIFY(!parameters->hasRecoveryTable());
        // An empty table still counts as present. Whether a table was set is therefore tracked
        // apart from its content, and callers must ask hasRecoveryTable() instead of testing for
        // an empty vector.
        parameters->setRecoveryTable({}, WithOutReboot);
        QVERIFY(parameters->hasRecoveryTable());
        QCOMPARE(parameters->recoveryRebootType(), WithOutReboot);
        parameters->setRecoveryTable({1, 2}, NotConnectReboot);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(parameters->recoveryTable(), (QVector<int>{1, 2}));
        parameters->clearRecoveryTable();
        QVERIFY(!parameters->hasRecoveryTable());
        QVERIFY(parameters->recoveryTable().isEmpty());
        // Clearing the table also puts the reboot type back to ConfirmReboot, so a type set with
        // an old table cannot carry over to the next.
        QCOMPARE(parameters->recoveryRebootType(), ConfirmReboot);

        parameters->setContamiIncomplete(true);
        parameters->setContamiTableLength(16);
        parameters->setRecoveryTable({3}, WithOutReboot);
        // clear() covers the recovery table as well as the incomplete flag and the table length,
        // so no separate clearRecoveryTable() call is needed.
        parameters->clear();
        QVERIFY(!parameters->contamiIncomplete());
        QCOMPARE(parameters->contamiTableLength(), 0);
        QVERIFY(!parameters->hasRecoveryTable());
    }
};

QTEST_MAIN(TestOwrAdjustParameters)
#include "tst_owradjustparameters.moc"
