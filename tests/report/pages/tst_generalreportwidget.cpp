// The general report page: product, sensor and Ethernet tables, the rows its profile chooses,
// the box heights that follow the tables and the re-titling on a language change.

#include "reportfixture.h"

#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/safetysensorsettings.h"
#include "report/manager/pdfprojectmanager.h"
#include "report/pages/generalreportwidget.h"
#include "report/project/isafetyprojectreport.h"
#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttableview.h"
#include "textcatalogue.h"

#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QLayout>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Malformed text gives an empty object instead of an error, so a typo in a test's JSON acts like
// the profile {} and leaves each flag at its default.
QJsonObject generalProfile(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// "title=value" of every row of a table.
QStringList generalRows(const ReportTableView *table)
{
    QStringList texts;
    const ReportTableModel *model = table->reportModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->title(row) + QLatin1Char('=') + model->value(row);
    return texts;
}

// The indexes in the helpers below count tables in the order findChildren walks the page's object
// tree. Creating or re-parenting the tables in another order changes which one each helper
// returns.
QList<ReportTableView *> generalTables(const GeneralReportWidget &page)
{
    return page.findChildren<ReportTableView *>();
}

ReportTableView *productTable(const GeneralReportWidget &page)
{
    // value() returns null when the page has too few tables, where operator[] would go out of
    // range.
    return generalTables(page).value(0);
}

ReportTableView *sensorTable(const GeneralReportWidget &page)
{
    return generalTables(page).value(1);
}

ReportTableView *ethernetTable(const GeneralReportWidget &page)
{
    return generalTables(page).value(2);
}

// The tests use index 0 for the product box, 1 for the sensor box and 2 for the Ethernet box. The
// order comes from the object tree, as with the tables.
QGroupBox *generalBox(const GeneralReportWidget &page, int index)
{
    return page.findChildren<QGroupBox *>().value(index);
}

// A catalogue of a handful of marked texts, by context.
class GeneralCatalogue : public TextCatalogue
{
public:
    // Texts left out of the catalogue, such as "Subnet mask", keep their source wording, and the
    // language test expects that mix of translated and untranslated rows.
    GeneralCatalogue()
        : TextCatalogue("GeneralReportWidget", {{QStringLiteral("Product identity"), QStringLiteral("Produktkennung")},
                                                {QStringLiteral("Product name"), QStringLiteral("Produktname")},
                                                {QStringLiteral("IP address"), QStringLiteral("IP-Adresse")},
                                                {QStringLiteral("Product information"), QStringLiteral("Produktinformation")}})
    {
        // The title and the unit of the retransmission row are looked up in the record's context,
        // not the page's, so they need entries of their own.
        add("IPAddressSetting", QStringLiteral("TCP Retransmission time out"), QStringLiteral("TCP-Wiederholung"));
        add("IPAddressSetting", QStringLiteral("s"), QStringLiteral("Sek"));
    }
};

// Of these values the product table shows only the identity, user name, date and the two
// configuration IDs, plus the slave address when the profile asks for it.
GeneralSetting *makeProduct(QObject *parent)
{
    return new GeneralSetting(parent, QStringLiteral("RVA-1"), QStringLiteral("S123"), QStringLiteral("1.1.0"),
                              QString(), QStringLiteral("Line 4"), QStringLiteral("Mia"), QStringLiteral("2026/12/01"),
                              QString(), QStringLiteral("ABCD1234"), QStringLiteral("EF56"), 1);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Each test builds its own page, so
// no profile or record carries over.
class TestGeneralReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void productRowsWaitForTheProfile();
    void productRowsFollowTheSlaveAddressFlag_data();
    void productRowsFollowTheSlaveAddressFlag();
    void ethernetRowsFollowTheRetransmissionFlag_data();
    void ethernetRowsFollowTheRetransmissionFlag();
    void shippedProfilesShowEthernetAsThePdfDoes_data();
    void shippedProfilesShowEthernetAsThePdfDoes();
    void onlyJsonBooleansCount_data();
    void onlyJsonBooleansCount();
    void sensorRowsShowDashesUntilTheVersion();
    void recordsAreReadAgainOnEveryProfile();
    void boxesFollowTheirTables();
    void languageChangeRetitlesAndRebuildsTheEthernetRows();
};

void TestGeneralReportWidget::productRowsWaitForTheProfile()
{
    GeneralReportWidget page;
    GeneralSetting *general = makeProduct(&page);
    IPAddressSetting ethernet(nullptr, QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0"), QString(), 200);
    ethernet.setDefaultGateway(QStringLiteral("10.0.0.1"));

    page.setProductInfo(general);
    page.setEthernetInfo(&ethernet);
    // Setting the record alone adds no product rows and leaves both configuration IDs empty. The
    // Ethernet table differs: it fills as soon as its record is set, without the retransmission
    // row.
    QCOMPARE(productTable(page)->rowCount(), 0);
    QVERIFY(page.configurationID().isEmpty());
    QVERIFY(page.configurationIDNotFull().isEmpty());
    QCOMPARE(generalRows(ethernetTable(page)), QStringList({"IP address=10.0.0.5", "Subnet mask=255.0.0.0",
                                                    "Default gateway=10.0.0.1"}));
}

void TestGeneralReportWidget::productRowsFollowTheSlaveAddressFlag_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("expected");
    // The expected rows are split in two because the slave address row goes between the date and
    // the configuration IDs, not at the end.
    const QStringList head = {"Product identity=Line 4", "User name=Mia", "Date=2026/12/01"};
    const QStringList ids = {"Configuration ID (Complete settings)=ABCD1234",
                             "Configuration ID (Without IP configuration and Date)=EF56"};
    // The record holds address 1 here as well, so it is the flag and not a missing value that
    // keeps the row out.
    QTest::newRow("no FSoE") << QByteArray(R"({"isFSoESlaveAddressVisible": false})") << 1 << head + ids;
    QTest::newRow("FSoE 1") << QByteArray(R"({"isFSoESlaveAddressVisible": true})") << 1
                            << head + QStringList{"FSoE slave address=0x0001"} + ids;
    // 255 is FF in hexadecimal and is padded to four upper-case digits, giving 0x00FF. Address 1
    // alone would not tell hexadecimal from decimal.
    QTest::newRow("FSoE 255") << QByteArray(R"({"isFSoESlaveAddressVisible": true})") << 255
                              << head + QStringList{"FSoE slave address=0x00FF"} + ids;
}

void TestGeneralReportWidget::productRowsFollowTheSlaveAddressFlag()
{
    QFETCH(QByteArray, json);
    QFETCH(int, address);
    QFETCH(QStringList, expected);
    GeneralReportWidget page;
    GeneralSetting *general = makeProduct(&page);
    general->setSlaveAddress(address);
    page.setProductInfo(general);
    // The profile comes last because it is what builds the product rows and fills in the
    // configuration IDs.
    page.applyProfile(generalProfile(json));
    QCOMPARE(generalRows(productTable(page)), expected);
    QCOMPARE(page.configurationID(), QStringLiteral("ABCD1234"));
    QCOMPARE(page.configurationIDNotFull(), QStringLiteral("EF56"));
}

// The time counts in steps of 10 ms: 200 is 2000 ms and shows as "2 s", while 50 is 500 ms and
// stays in milliseconds.
void TestGeneralReportWidget::ethernetRowsFollowTheRetransmissionFlag_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("fourthRow");
    // An empty fourthRow means that the table must end after its three address rows.
    QTest::newRow("hidden") << QByteArray("{}") << 200 << QString();
    QTest::newRow("2 s") << QByteArray(R"({"isTCPRetransmissonTimeVisible": true})") << 200
                         << QStringLiteral("TCP Retransmission time out=2 s");
    QTest::newRow("500 ms") << QByteArray(R"({"isTCPRetransmissonTimeVisible": true})") << 50
                            << QStringLiteral("TCP Retransmission time out=500 ms");
}

void TestGeneralReportWidget::ethernetRowsFollowTheRetransmissionFlag()
{
    QFETCH(QByteArray, json);
    QFETCH(int, time);
    QFETCH(QString, fourthRow);
    GeneralReportWidget page;
    IPAddressSetting ethernet(nullptr, QStringLiteral("192.168.1.7"), QStringLiteral("255.255.255.0"), QString(), time);
    // The profile is applied before the record arrives, so the page has to remember the flag and
    // use it when setEthernetInfo() fills the table.
    page.applyProfile(generalProfile(json));
    page.setEthernetInfo(&ethernet);
    QStringList expected = {"IP address=192.168.1.7", "Subnet mask=255.255.255.0", "Default gateway=192.168.0.254"};
    if (!fourthRow.isEmpty())
        expected << fourthRow;
    QCOMPARE(generalRows(ethernetTable(page)), expected);
}

// The model is kept as a plain number, which the test passes to the profile lookup and casts to
// SensorModel for the printed report. RV covers versions 0 to 8, and only 6 and 8 of them expect
// no block.
void TestGeneralReportWidget::shippedProfilesShowEthernetAsThePdfDoes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("shown");
    // The low-cost RV firmware keeps no address of its own in the configuration, and the MZC
    // has no Ethernet settings at all: neither has an Ethernet block in its report.
    for (int version = 0; version <= 8; ++version)
        QTest::addRow("RV version %d", version) << 0 << version << (version != 6 && version != 8);
    QTest::newRow("MZC") << 1 << 1 << false;
    QTest::newRow("RVA version 1") << 2 << 1 << true;
    QTest::newRow("RVA version 2") << 2 << 2 << true;
}

void TestGeneralReportWidget::shippedProfilesShowEthernetAsThePdfDoes()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, shown);
    // The named local keeps the shipped profile alive for as long as the reference below is used.
    const ReportFixture::ShippedReportProfile shipped(model, version, QStringLiteral("generalmodel"));
    const QJsonObject &profile = shipped.profile();
    // An empty profile leaves the Ethernet box visible, so without this check a profile that
    // failed to load would still pass the page check in the rows that expect the box.
    QVERIFY(!profile.isEmpty());

    GeneralReportWidget page;
    page.resize(600, 600);
    page.applyProfile(profile);
    // isVisible() is true only when the ancestors are shown too, so on an unshown page the check
    // below would be false for each profile.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QGroupBox *ethernet = nullptr;
    for (QGroupBox *box : page.findChildren<QGroupBox *>()) {
        if (box->title() == QLatin1String("Ethernet information"))
            ethernet = box;
    }
    // A hidden box is still found by findChildren, so a null here means that the title did not
    // match, not that the profile hid the box.
    QVERIFY(ethernet);
    QCOMPARE(ethernet->isVisible(), shown);

    // The printed report of the same model and firmware has the block exactly then.
    PdfProjectManager manager;
    // createReport() takes no arguments, so the version and model must be set on the manager
    // first. Their order here is the reverse of the one ShippedReportProfile takes.
    manager.setVersionType(version, SensorTypeInformation::SensorModel(model));
    // The unique_ptr takes ownership of the created report and deletes it before the manager goes
    // out of scope.
    std::unique_ptr<ISafetyProjectReport> report(manager.createReport());
    QVERIFY(report);
    SafetyData::SafetySensorSettings settings;
    report->setSensorSettings(&settings);
    // contains() on a string list compares whole entries, so this text must match the report's row
    // letter for letter.
    QCOMPARE(ReportFixture::rowTexts(report->generalSettingsTable()).contains(QStringLiteral("H Ethernet infomation")),
             shown);
}

// Each row applies two profiles in turn, and the expected values describe the page after the
// second. Five product rows and three Ethernet rows mean that both optional rows are off.
void TestGeneralReportWidget::onlyJsonBooleansCount_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("productRows");
    QTest::addColumn<int>("ethernetRows");
    QTest::addColumn<bool>("ethernetHidden");
    QTest::newRow("string true") << QByteArray("{}")
                                 << QByteArray(R"({"isFSoESlaveAddressVisible": "true", "isTCPRetransmissonTimeVisible": "true"})")
                                 << 5 << 3 << false;
    QTest::newRow("number 1") << QByteArray("{}")
                              << QByteArray(R"({"isFSoESlaveAddressVisible": 1, "isTCPRetransmissonTimeVisible": 1})")
                              << 5 << 3 << false;
    // An absent flag goes back to its default instead of keeping the earlier value: the box
    // becomes visible again, and in the last row both optional table rows disappear.
    QTest::newRow("hidden then absent") << QByteArray(R"({"isEthernetInformationVisible": false})") << QByteArray("{}")
                                        << 5 << 3 << false;
    // The string "false" counts as absent, so the box is shown again although the text seems to
    // ask for hiding.
    QTest::newRow("hidden then string") << QByteArray(R"({"isEthernetInformationVisible": false})")
                                        << QByteArray(R"({"isEthernetInformationVisible": "false"})") << 5 << 3 << false;
    QTest::newRow("hidden") << QByteArray("{}") << QByteArray(R"({"isEthernetInformationVisible": false})") << 5 << 3
                            << true;
    QTest::newRow("flags on then absent")
        << QByteArray(R"({"isFSoESlaveAddressVisible": true, "isTCPRetransmissonTimeVisible": true})")
        << QByteArray("{}") << 5 << 3 << false;
}

void TestGeneralReportWidget::onlyJsonBooleansCount()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    GeneralReportWidget page;
    page.show();
    page.applyProfile(generalProfile(first));
    page.applyProfile(generalProfile(second));
    // QTEST compares with the data column of the given name, which is why these three columns are
    // not fetched above. No records are set, so the counts come from the page's own.
    QTEST(productTable(page)->rowCount(), "productRows");
    QTEST(ethernetTable(page)->rowCount(), "ethernetRows");
    QTEST(generalBox(page, 2)->isHidden(), "ethernetHidden");
}

void TestGeneralReportWidget::sensorRowsShowDashesUntilTheVersion()
{
    GeneralReportWidget page;
    // The sensor table has its three rows from the start and needs no profile, unlike the product
    // table.
    QCOMPARE(generalRows(sensorTable(page)), QStringList({"Product name=--", "Firmware version=--", "Serial number=--"}));
    QCOMPARE(page.sensorModelText(), QStringLiteral("--"));

    GeneralSetting scanner;
    scanner.setSensorModel(QStringLiteral("RV-15"));
    scanner.setFirmwareVersion(QStringLiteral("2.4.1"));
    scanner.setSerialNumber(QStringLiteral("70001234"));
    page.setVersionInfo(scanner);
    // The page takes the texts during setVersionInfo(), so a later change to the scanner must not
    // reach the table or the getters.
    scanner.setSerialNumber(QStringLiteral("changed later"));
    QCOMPARE(generalRows(sensorTable(page)),
             QStringList({"Product name=RV-15", "Firmware version=2.4.1", "Serial number=70001234"}));
    QCOMPARE(page.sensorModelText(), QStringLiteral("RV-15"));
    QCOMPARE(page.firmwareVersionText(), QStringLiteral("2.4.1"));
    QCOMPARE(page.serialNumberText(), QStringLiteral("70001234"));
}

void TestGeneralReportWidget::recordsAreReadAgainOnEveryProfile()
{
    GeneralReportWidget page;
    // Before a record arrives the page shows its own.
    page.applyProfile(QJsonObject());
    QCOMPARE(generalRows(productTable(page)).mid(0, 2), QStringList({"Product identity=Undefined", "User name=Undefined"}));
    QCOMPARE(generalRows(ethernetTable(page)).value(0), QStringLiteral("IP address=192.168.0.10"));

    GeneralSetting *general = makeProduct(&page);
    IPAddressSetting ethernet(nullptr, QStringLiteral("10.1.1.1"), QStringLiteral("255.0.0.0"), QString(), 200);
    page.setProductInfo(general);
    page.setEthernetInfo(&ethernet);
    // The spies start after the records are handed over, so they count only what happens from here
    // on.
    QSignalSpy productChanges(general, &GeneralSetting::productIDChanged);
    QSignalSpy addressChanges(&ethernet, &IPAddressSetting::ipAddressChanged);

    general->setProductID(QStringLiteral("Line 9"));
    ethernet.setIpAddress(QStringLiteral("10.9.9.9"));
    // The setters above are not expected to update the tables by themselves; applying a profile
    // reads both records again.
    page.applyProfile(generalProfile(R"({"isTCPRetransmissonTimeVisible": true})"));
    QCOMPARE(generalRows(productTable(page)).value(0), QStringLiteral("Product identity=Line 9"));
    QCOMPARE(generalRows(ethernetTable(page)).value(0), QStringLiteral("IP address=10.9.9.9"));
    // Read, never written.
    QCOMPARE(productChanges.count(), 1);
    QCOMPARE(addressChanges.count(), 1);
}

void TestGeneralReportWidget::boxesFollowTheirTables()
{
    GeneralReportWidget page;
    page.resize(600, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QGroupBox *productBox = generalBox(page, 0);
    QGroupBox *sensorBox = generalBox(page, 1);
    // A box holds its whole table between its title and its frame, whatever room the style's
    // title and frame take.
    const auto holdsItsTable = [](QGroupBox *box, ReportTableView *table) {
        // Pending layout requests of all objects are delivered first, so the geometry compared
        // below is not left over from before the rows changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Both rectangles are in the box's coordinates as long as the table is a direct child of
        // the box. The height check adds that the table is not squeezed below its limit.
        return box->layout()->contentsRect().contains(table->geometry()) && table->height() == table->maximumHeight();
    };
    QTRY_VERIFY(holdsItsTable(sensorBox, sensorTable(page)));

    // The spy must exist before the profile is applied, and the plain QVERIFY after it requires
    // the signal to be sent within that call.
    QSignalSpy resized(productTable(page), &ReportTableView::rowsResized);
    page.applyProfile(generalProfile(R"({"isFSoESlaveAddressVisible": false})"));
    QVERIFY(!resized.isEmpty());
    QTRY_VERIFY(holdsItsTable(productBox, productTable(page)));
    // This height, taken once the layout has settled, is the baseline: the slave address adds a
    // sixth row, so the box must grow beyond it.
    const int fiveRows = productBox->height();
    page.applyProfile(generalProfile(R"({"isFSoESlaveAddressVisible": true})"));
    QTRY_VERIFY(holdsItsTable(productBox, productTable(page)));
    QVERIFY(productBox->height() > fiveRows);
    // The larger product box must not take its extra height from the sensor table.
    QVERIFY(holdsItsTable(sensorBox, sensorTable(page)));
}

void TestGeneralReportWidget::languageChangeRetitlesAndRebuildsTheEthernetRows()
{
    GeneralReportWidget page;
    IPAddressSetting ethernet(nullptr, QStringLiteral("192.168.1.7"), QStringLiteral("255.255.255.0"), QString(), 300);
    page.applyProfile(generalProfile(R"({"isTCPRetransmissonTimeVisible": true})"));
    page.setEthernetInfo(&ethernet);
    QSignalSpy changed(&page, &GeneralReportWidget::languageChanged);

    GeneralCatalogue catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QEvent change(QEvent::LanguageChange);
    // Sending the event directly makes the page handle it before the call returns, while the
    // catalogue is still installed.
    QCoreApplication::sendEvent(&page, &change);
    // The checks below read texts the page has already stored. They run without returning to the
    // event loop, so a change event queued by this removal cannot restore the source texts first.
    QCoreApplication::removeTranslator(&catalogue);

    QVERIFY(!changed.isEmpty());
    QCOMPARE(generalBox(page, 0)->title(), QStringLiteral("Produktinformation"));
    QCOMPARE(productTable(page)->reportModel()->title(0), QStringLiteral("Produktkennung"));
    QCOMPARE(sensorTable(page)->reportModel()->title(0), QStringLiteral("Produktname"));
    // The time of 300 is 3000 ms, so 3 s. "Sek" is part of the value, which shows that the rows
    // were built anew and not just given new titles.
    QCOMPARE(generalRows(ethernetTable(page)),
             QStringList({"IP-Adresse=192.168.1.7", "Subnet mask=255.255.255.0", "Default gateway=192.168.0.254",
                          "TCP-Wiederholung=3 Sek"}));
    // The FSoE row stays absent: updating a title of a key the table lacks adds nothing.
    QCOMPARE(productTable(page)->rowCount(), 5);
}

// QTEST_MAIN supplies the main function and the application object that widgets need. The moc file
// is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGeneralReportWidget)
#include "tst_generalreportwidget.moc"
