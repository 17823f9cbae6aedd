#include "definitionfixture.h"

#include "model/definitions/responsetimeplugin.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// One file per response type, each with a model naming its type.
QJsonObject fourTypes(bool check60ms)
{
    QJsonArray times;
    for (int type = 0; type < 4; ++type) {
        times.append(QJsonObject{{"ResponseType", type},
                                 {"Files", QJsonArray{QJsonObject{{"skipCount", 0}, {"skipCountFile", QStringLiteral("type%1").arg(type)}}}}});
    }
    return QJsonObject{{"Times", times}, {"MS60msCheck", check60ms}};
}

} // namespace

class TestResponseTimePlugin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void responseTypeFollowsTheConditions_data();
    void responseTypeFollowsTheConditions();
    void readsEachFileOnceAndServesTheCache();
    void unlistedSkipCountReadsNothing();
    void laterEntriesReplaceEarlierOnes();
    void tablesReloadedDuringAReadKeepTheirOwnFile();
    void loadEmptiesTablesAndCache();

private:
    QString folder() const { return m_dir->path(); }
    void write(const QString &name, const QByteArray &text) { QVERIFY(writeDefinitionFile(m_dir->filePath(name), text)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestResponseTimePlugin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (int type = 0; type < 4; ++type)
        write(QStringLiteral("type%1.set").arg(type), QStringLiteral("{\"Data\": [%1]}").arg(type).toUtf8());
}

void TestResponseTimePlugin::responseTypeFollowsTheConditions_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("check60ms");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("slaveOutputs");
    QTest::addColumn<int>("plainType");
    // The rain filter adds 2 to the plain type in every row.
    QTest::newRow("disabled") << false << false << 1 << false << 0;
    QTest::newRow("disabled, 60 ms check") << false << true << 1 << false << 0;
    QTest::newRow("enabled, no check, device 0") << true << false << 0 << true << 1;
    QTest::newRow("enabled, no check, device 2") << true << false << 2 << false << 1;
    QTest::newRow("enabled, check, device 0") << true << true << 0 << false << 0;
    QTest::newRow("enabled, check, device 1, outputs unused") << true << true << 1 << false << 1;
    QTest::newRow("enabled, check, device 1, outputs used") << true << true << 1 << true << 0;
}

void TestResponseTimePlugin::responseTypeFollowsTheConditions()
{
    QFETCH(bool, enabled);
    QFETCH(bool, check60ms);
    QFETCH(int, device);
    QFETCH(bool, slaveOutputs);
    QFETCH(int, plainType);

    ResponseTimePlugin plugin;
    plugin.load(folder(), fourTypes(check60ms));
    plugin.setMasterSlaveEnabled(enabled);
    plugin.setCurrentDevice(device);
    plugin.setSlaveOutputsUsed(slaveOutputs);
    QCOMPARE(plugin.responseType(false), plainType);
    QCOMPARE(plugin.responseType(true), plainType + 2);
    QCOMPARE(plugin.data(0, false), QJsonArray{plainType});
    QCOMPARE(plugin.data(0, true), QJsonArray{plainType + 2});
}

void TestResponseTimePlugin::readsEachFileOnceAndServesTheCache()
{
    ResponseTimePlugin plugin;
    plugin.load(folder(), fourTypes(false));
    QCOMPARE(plugin.data(0, false), QJsonArray{0});
    plugin.setMasterSlaveEnabled(true);
    QCOMPARE(plugin.data(0, false), QJsonArray{1});

    // Gone files are no longer read: both pairs come from the cache.
    for (int type = 0; type < 4; ++type)
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("type%1.set").arg(type))));
    plugin.setMasterSlaveEnabled(false);
    QCOMPARE(plugin.data(0, false), QJsonArray{0});
    plugin.setMasterSlaveEnabled(true);
    QCOMPARE(plugin.data(0, false), QJsonArray{1});
    // A pair never asked for before finds no file, and its empty model is kept as well.
    QCOMPARE(plugin.data(0, true), QJsonArray());
    write("type3.set", "{\"Data\": [3]}");
    QCOMPARE(plugin.data(0, true), QJsonArray());
}

void TestResponseTimePlugin::unlistedSkipCountReadsNothing()
{
    ResponseTimePlugin plugin;
    plugin.load(folder(), fourTypes(false));
    int reads = 0;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&reads] { ++reads; });
    timer.start();
    QCOMPARE(plugin.data(5, false), QJsonArray());
    QCOMPARE(reads, 0); // no file read, so no events processed
    QCOMPARE(plugin.data(0, false), QJsonArray{0});
    QCOMPARE(reads, 1);

    ResponseTimePlugin empty;
    QCOMPARE(empty.data(0, false), QJsonArray());
}

void TestResponseTimePlugin::laterEntriesReplaceEarlierOnes()
{
    ResponseTimePlugin plugin;
    // A first Times element without a type counts as type 0.
    plugin.load(folder(), parse(R"({"Times": [{"Files": [{"skipCount": 0, "skipCountFile": "type1"}]}]})"));
    QCOMPARE(plugin.data(0, false), QJsonArray{1});

    // The second element keeps type 2 and replaces the first one's entry.
    plugin.load(folder(), parse(R"({"Times": [
        {"ResponseType": 2, "Files": [{"skipCount": 0, "skipCountFile": "type0"}]},
        {"Files": [{"skipCount": 1, "skipCountFile": "type1"}, {"skipCount": 1, "skipCountFile": "type3"},
                   {"skipCountFile": "type0"}, {"skipCount": 4}, 17]}
    ]})"));
    QCOMPARE(plugin.data(1, true), QJsonArray{3});
    QCOMPARE(plugin.data(0, true), QJsonArray());
    QCOMPARE(plugin.data(4, true), QJsonArray());

    // Only an element with both a skip count and a file takes a skip count's place: one that
    // names no file leaves the earlier file in force, and one without a skip count (or with
    // the count -1) is dropped rather than filed under a count of its own.
    plugin.load(folder(), parse(R"({"Times": [{"ResponseType": 0, "Files": [
        {"skipCount": 1, "skipCountFile": "type2"}, {"skipCount": 1},
        {"skipCountFile": "type3"}, {"skipCount": -1, "skipCountFile": "type1"}]}]})"));
    QCOMPARE(plugin.data(1, false), QJsonArray{2});
    for (int skip : {-2, -1, 0})
        QCOMPARE(plugin.data(skip, false), QJsonArray());
}

void TestResponseTimePlugin::tablesReloadedDuringAReadKeepTheirOwnFile()
{
    ResponseTimePlugin plugin;
    plugin.load(folder(), fourTypes(false));
    // Reading a file lets events run: a handler loads another version's tables, which give
    // skip count 0 of the plain type another file. The model read for the old tables must not
    // be kept for the new ones.
    const QJsonObject other = parse(R"({"Times": [{"ResponseType": 0, "Files": [{"skipCount": 0, "skipCountFile": "type1"}]}]})");
    bool reloaded = false;
    QTimer::singleShot(0, this, [&] {
        if (!reloaded) {
            reloaded = true;
            plugin.load(folder(), other);
        }
    });
    QCOMPARE(plugin.data(0, false), QJsonArray{0});
    QVERIFY(reloaded);
    QCOMPARE(plugin.data(0, false), QJsonArray{1});
}

void TestResponseTimePlugin::loadEmptiesTablesAndCache()
{
    ResponseTimePlugin plugin;
    plugin.load(folder(), fourTypes(true));
    QCOMPARE(plugin.data(0, false), QJsonArray{0});
    write("type0.set", "{\"Data\": [\"new\"]}");
    plugin.load(folder(), fourTypes(true));
    QCOMPARE(plugin.data(0, false), QJsonArray{"new"});

    // The 60 ms check falls back to off when the next object lacks it.
    QJsonObject withoutCheck = fourTypes(true);
    withoutCheck.remove("MS60msCheck");
    plugin.setMasterSlaveEnabled(true);
    plugin.load(folder(), withoutCheck);
    QCOMPARE(plugin.responseType(false), 1);

    plugin.load(folder(), QJsonObject());
    QCOMPARE(plugin.data(0, false), QJsonArray());
}

QTEST_GUILESS_MAIN(TestResponseTimePlugin)
#include "tst_responsetimeplugin.moc"
