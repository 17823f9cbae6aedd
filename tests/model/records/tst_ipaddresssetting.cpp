// The Ethernet record: its fixed gateway, its factory defaults and the retransmission text.

#include "model/records/ipaddresssetting.h"
#include "model/records/safetysensorsettings.h"

#include <QTranslator>
#include <QtTest>

// Checks one record built standalone with a null parent and others taken from a settings
// aggregate, which starts at the factory addresses. The three addresses and the TCP retransmission
// time follow different rules: the addresses take part in the comparison with the defaults, in the
// restore and in the signals, while the time takes part in none of these.
class TestIPAddressSetting : public QObject
{
    Q_OBJECT

private slots:
    void gatewayStartsAtFactoryDefault();
    void defaultsComparisonAndRestore();
    void restoreDefaultsPutsBackEveryAddress();
    void retransmissionTimeNeverSignals();
    void delayText_data();
    void delayText();
    void delayTextInEnglish_data();
    void delayTextInEnglish();
};

void TestIPAddressSetting::gatewayStartsAtFactoryDefault()
{
    const IPAddressSetting setting(nullptr, "10.0.0.5", "255.0.0.0", "10.0.0.1", 50);
    QCOMPARE(setting.ipAddress(), QString("10.0.0.5"));
    QCOMPARE(setting.subnetMask(), QString("255.0.0.0"));
    QCOMPARE(setting.defaultGateway(), QString("192.168.0.254"));
    QCOMPARE(setting.tcpReTransmissonTime(), 50);
}

void TestIPAddressSetting::defaultsComparisonAndRestore()
{
    SafetyData::SafetySensorSettings settings;
    IPAddressSetting *setting = settings.ipAddressSetting();
    // 50 differs from the time's default of 200, yet differsFromDefaults must still answer false,
    // because the time is not weighed.
    setting->setTCPReTransmissonTime(50);
    QVERIFY(!setting->differsFromDefaults());

    setting->setSubnetMask("255.255.0.0");
    QVERIFY(setting->differsFromDefaults());

    QSignalSpy address(setting, &IPAddressSetting::ipAddressChanged);
    QSignalSpy mask(setting, &IPAddressSetting::subnetMaskChanged);
    QSignalSpy gateway(setting, &IPAddressSetting::defaultGatewayChanged);
    // The mask is the one address that was changed, so it alone may signal. The time still reads
    // 50 afterwards, which shows that the restore does not touch it.
    setting->restoreDefaults();
    QCOMPARE(address.count(), 0);
    QCOMPARE(mask.count(), 1);
    QCOMPARE(gateway.count(), 0);
    QVERIFY(!setting->differsFromDefaults());
    QCOMPARE(setting->tcpReTransmissonTime(), 50);
}

void TestIPAddressSetting::restoreDefaultsPutsBackEveryAddress()
{
    SafetyData::SafetySensorSettings settings;
    IPAddressSetting *setting = settings.ipAddressSetting();
    setting->setIpAddress("10.1.2.3");
    setting->setSubnetMask("255.0.0.0");
    setting->setDefaultGateway("10.1.2.254");
    // The spies are attached after the three setters, so the counts of 1 below come from the
    // restore alone.
    QSignalSpy address(setting, &IPAddressSetting::ipAddressChanged);
    QSignalSpy mask(setting, &IPAddressSetting::subnetMaskChanged);
    QSignalSpy gateway(setting, &IPAddressSetting::defaultGatewayChanged);

    setting->restoreDefaults();
    QCOMPARE(setting->ipAddress(), QString("192.168.0.10"));
    QCOMPARE(setting->subnetMask(), QString("255.255.255.0"));
    QCOMPARE(setting->defaultGateway(), QString("192.168.0.254"));
    QCOMPARE(address.count(), 1);
    QCOMPARE(mask.count(), 1);
    QCOMPARE(gateway.count(), 1);
    QVERIFY(!setting->differsFromDefaults());
}

void TestIPAddressSetting::retransmissionTimeNeverSignals()
{
    IPAddressSetting setting(nullptr, IPAddressSetting::initialIpAddress(), IPAddressSetting::initialSubnetMask(),
        QString(), 200);
    QSignalSpy address(&setting, &IPAddressSetting::ipAddressChanged);
    QSignalSpy mask(&setting, &IPAddressSetting::subnetMaskChanged);
    QSignalSpy gateway(&setting, &IPAddressSetting::defaultGatewayChanged);
    setting.setTCPReTransmissonTime(20);
    QCOMPARE(setting.tcpReTransmissonTime(), 20);
    QCOMPARE(address.count() + mask.count() + gateway.count(), 0);
}

void TestIPAddressSetting::delayText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The value counts steps of 10 ms. Below 100 it is shown as value * 10 in ms, from 100 on as
    // value / 100 in whole seconds with the rest cut off, so 150 and 199 both give 1 s.
    QTest::newRow("0") << 0 << "0 ms";
    QTest::newRow("5") << 5 << "50 ms";
    QTest::newRow("99") << 99 << "990 ms";
    QTest::newRow("100") << 100 << "1 s";
    QTest::newRow("150") << 150 << "1 s";
    QTest::newRow("199") << 199 << "1 s";
    QTest::newRow("200") << 200 << "2 s";
    // The largest int: 2147483647 / 100 is 21474836. Multiplying by 10 before choosing the unit
    // would overflow here.
    QTest::newRow("large") << 2147483647 << "21474836 s";
}

void TestIPAddressSetting::delayText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IPAddressSetting::delayText(value), text);
}

// The shipped English catalogue writes the seconds unit out as "sec"; milliseconds stay "ms".
void TestIPAddressSetting::delayTextInEnglish_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("99") << 99 << "990 ms";
    QTest::newRow("100") << 100 << "1 sec";
    QTest::newRow("200") << 200 << "2 sec";
}

void TestIPAddressSetting::delayTextInEnglish()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations_tavo/en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    const QString shown = IPAddressSetting::delayText(value);
    // The catalogue is taken out before the comparison, because QCOMPARE leaves the function on
    // failure. The text has to be fetched while the translator is still installed.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, text);
}

QTEST_GUILESS_MAIN(TestIPAddressSetting)
#include "tst_ipaddresssetting.moc"
