/*
 * Checks how the start-up configuration and the command line set up the application. Each case of
 * the first two tests turns a JSON text into a StartupConfiguration, passes it to
 * setupApplication() and reads the result back from Qt's application-wide settings. The command
 * line cases call two free functions directly and change no such state.
 */
#include "app/startup/applicationsetup.h"
#include "model/definitions/startupconfiguration.h"

#include <QJsonDocument>
#include <QtTest>

class TestApplicationSetup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The attribute belongs to the process and init() runs before each data row, so a row that
        // switches it on cannot decide the next one.
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, false);
    }

    void identity_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        // An empty text parses to an empty object, and only then is the version "0.0.0". The rows
        // below have a configuration without a usable version, which gives an empty one.
        QTest::newRow("no config.set") << QByteArray() << "QVR Zonewright" << "0.0.0";
        QTest::newRow("empty flavour") << QByteArray(R"({"flavor":""})") << "QVR Zonewright" << "";
        QTest::newRow("flavour not a string") << QByteArray(R"({"flavor":5})") << "QVR Zonewright" << "";
        QTest::newRow("flavour and version")
            << QByteArray(R"({"flavor":"X","version":"1.2.3"})") << "QVR Zonewright For X" << "1.2.3";
        QTest::newRow("version not a string") << QByteArray(R"({"version":2})") << "QVR Zonewright" << "";
    }

    void identity()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, name);
        QFETCH(QString, version);
        setupApplication(StartupConfiguration(QJsonDocument::fromJson(config).object()));
        QCOMPARE(QCoreApplication::applicationName(), name);
        QCOMPARE(QCoreApplication::applicationVersion(), version);
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("TAVO Corporation"));
        QVERIFY(QCoreApplication::organizationDomain().isEmpty());
        QVERIFY(!QGuiApplication::windowIcon().isNull());
    }

    void softwareRender_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("software");
        QTest::newRow("boolean true") << QByteArray(R"({"software_render":true})") << true;
        // Only the JSON boolean switches software rendering on; the string "true" does not.
        QTest::newRow("string true") << QByteArray(R"({"software_render":"true"})") << false;
        QTest::newRow("false") << QByteArray(R"({"software_render":false})") << false;
        QTest::newRow("absent") << QByteArray(R"({"version":"1"})") << false;
    }

    void softwareRender()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, software);
        setupApplication(StartupConfiguration(QJsonDocument::fromJson(config).object()));
        QCOMPARE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL), software);
    }

    void softwareSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("software");
        QTest::newRow("first") << QStringList{"zw", "-d"} << true;
        QTest::newRow("after a file") << QStringList{"zw", "a.rwm", "-d"} << true;
        QTest::newRow("upper case") << QStringList{"zw", "-D"} << false;
        QTest::newRow("two dashes") << QStringList{"zw", "--d"} << false;
        // The first entry is the program's name and is not searched for the switch.
        QTest::newRow("program name only counts as name") << QStringList{"-d"} << false;
        QTest::newRow("none") << QStringList{"zw"} << false;
    }

    void softwareSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, software);
        QList<QByteArray> bytes;
        QVector<const char *> argv;
        // All the byte arrays are stored before a pointer is taken: argv only points into them, so
        // they must stay alive and unchanged until the call.
        for (const QString &argument : arguments)
            bytes.append(argument.toLocal8Bit());
        for (const QByteArray &b : bytes)
            argv.append(b.constData());
        // The array has no null entry at its end, so the function has to go by the count.
        QCOMPARE(softwareOpenGlRequested(argv.size(), argv.constData()), software);
    }

    void commandLineFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("one file") << QStringList{"zw", "/tmp/demo.rwm"} << "/tmp/demo.rwm";
        // A file is taken only when exactly one argument follows the program name, whatever it
        // looks like. With "-d" and "demo.rwm" there are two, and the result is empty.
        QTest::newRow("-d alone is a file name") << QStringList{"zw", "-d"} << "-d";
        QTest::newRow("-d and a file") << QStringList{"zw", "-d", "demo.rwm"} << "";
        QTest::newRow("no argument") << QStringList{"zw"} << "";
    }

    void commandLineFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // The "::" is needed: inside the class the plain name means this test slot.
        QCOMPARE(::commandLineFile(arguments), file);
    }
};

QTEST_MAIN(TestApplicationSetup)
#include "tst_applicationsetup.moc"
