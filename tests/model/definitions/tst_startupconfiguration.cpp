/*
 * Checks how a configuration text becomes an application name, a version and a software rendering
 * flag. A data-driven test writes each row's text into a temporary folder, reads it back and
 * compares the three values with the row's columns. A second test reads the configuration with no
 * path given and expects the plain name, some version and software rendering off.
 */
#include "definitionfixture.h"

#include "model/definitions/startupconfiguration.h"

#include <QTemporaryDir>
#include <QtTest>

class TestStartupConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void readsIdentity_data();
    void readsIdentity();
    void readsTheShippedFile();
};

void TestStartupConfiguration::readsIdentity_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("softwareRender");
    // An empty text stands for no file at all, since readsIdentity() then writes none. Unusable
    // input gives version 0.0.0, while valid JSON without a text version gives an empty one.
    QTest::newRow("missing file") << QByteArray() << "QVR Zonewright" << "0.0.0" << false;
    QTest::newRow("not json") << QByteArray("{ flavor") << "QVR Zonewright" << "0.0.0" << false;
    QTest::newRow("flavour") << QByteArray(R"({"flavor": "X", "version": "2.1"})") << "QVR Zonewright For X" << "2.1" << false;
    QTest::newRow("empty flavour") << QByteArray(R"({"flavor": "", "version": "2.1"})") << "QVR Zonewright" << "2.1" << false;
    QTest::newRow("flavour not text") << QByteArray(R"({"flavor": 3})") << "QVR Zonewright" << "" << false;
    QTest::newRow("version not text") << QByteArray(R"({"version": 2})") << "QVR Zonewright" << "" << false;
    QTest::newRow("software render") << QByteArray(R"({"software_render": true})") << "QVR Zonewright" << "" << true;
    QTest::newRow("software render as text") << QByteArray(R"({"software_render": "true"})") << "QVR Zonewright" << "" << false;
    // The include is answered by flavor.set in the same folder, which holds "Y", so the name ends
    // in "For Y".
    QTest::newRow("with comment and include") << QByteArray("// shell\n{\"flavor\": include(flavor)}") << "QVR Zonewright For Y" << "" << false;
}

void TestStartupConfiguration::readsIdentity()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeDefinitionFile(dir.filePath("flavor.set"), "\"Y\""));
    if (!text.isEmpty())
        QVERIFY(writeDefinitionFile(dir.filePath("config.set"), text));

    const StartupConfiguration config = StartupConfiguration::read(dir.filePath("config.set"));
    QTEST(config.applicationName(), "name");
    QTEST(config.applicationVersion(), "version");
    QTEST(config.softwareRender(), "softwareRender");
}

void TestStartupConfiguration::readsTheShippedFile()
{
    const StartupConfiguration config = StartupConfiguration::read();
    // The plain name and the false flag are also what an absent file gives, so they alone would
    // not show that something was read.
    QVERIFY(!config.isEmpty());
    QCOMPARE(config.applicationName(), QStringLiteral("QVR Zonewright"));
    QVERIFY(!config.applicationVersion().isEmpty());
    QVERIFY(!config.softwareRender());
}

QTEST_GUILESS_MAIN(TestStartupConfiguration)
#include "tst_startupconfiguration.moc"
