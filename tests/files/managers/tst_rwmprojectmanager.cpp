/*
 * Runs project managers of five kinds through saving and loading, with most weight on what a
 * failure must leave untouched. A factory picks the manager by suffix, so one test body can serve
 * several kinds from its data rows. Most projects are written from a settings record and an area
 * table shared by the whole class, then read into a fresh manager and a separate table. Global
 * state, namely the checker factory and the plugins manager, is reset around each test. Failed
 * loads are judged by three things: the returned error, the signals that must not come, and the
 * caller's table.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "files/managers/rwmkprojectmanager.h"
#include "files/managers/rwmktprojectmanager.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/managers/rwtprojectmanager.h"
#include "files/managers/tplprojectmanager.h"
#include "files/project/safetyprojectfile05.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "projectfilefixture.h"
#include "emulatorframing.h"

#include <QTemporaryDir>

#include <memory>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// An unknown kind ends up as an rwmkt manager instead of failing, so a misspelt data row would
// quietly test the wrong class.
std::unique_ptr<ProjectManager> makeManager(const QString &kind)
{
    if (kind == QLatin1String("rwm"))
        return std::make_unique<RwmProjectManager>();
    if (kind == QLatin1String("rwt"))
        return std::make_unique<RwtProjectManager>();
    if (kind == QLatin1String("tpl"))
        return std::make_unique<TplProjectManager>();
    if (kind == QLatin1String("rwmk"))
        return std::make_unique<RwmkProjectManager>();
    return std::make_unique<RwmktProjectManager>();
}

} // namespace

// Project files of the current layout: rwm, and rwt and tpl, which load and save like it.
class TestRwmProjectManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by the tests as the source of what is saved. Loads go into tables of their own,
    // because a successful load replaces the rows of the table it is given.
    AreaTableModel m_table;
    SafetySensorSettings m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes m_settings and m_table through a manager of the kind.
    void saveProject(const QString &kind, const QString &file)
    {
        std::unique_ptr<ProjectManager> writer = makeManager(kind);
        writer->setSensorSettings(&m_settings);
        writer->setAreaModel(&m_table);
        // A failed comparison only leaves this helper. The calling test runs on unless it asks
        // QTest::currentTestFailed() itself.
        QCOMPARE(writer->save(file, false), ProjectManager::NoError);
    }

    // Loads a file that cannot be read: the load fails as unreadable and announces neither
    // settings nor areas.
    void expectUnreadable(ProjectManager &manager, const QString &file)
    {
        QSignalSpy settings(&manager, &ProjectManager::sensorSettingsChanged);
        // The counter is a local captured by reference, hence the disconnect right after the load:
        // the manager belongs to the caller and outlives this function.
        int areas = 0;
        const QMetaObject::Connection counting =
            connect(&manager, &ProjectManager::allAreasChanged, this, [&areas] { ++areas; });
        QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
        quint64 flags = 0;
        const ProjectManager::OperationError result = manager.load(file, &flags);
        disconnect(counting);
        QCOMPARE(result, ProjectManager::FileAccessError);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(areas, 0);
        // The codes are gathered from every reported error and searched, so further errors beside
        // the expected one are accepted here. failedLoads is stricter and compares the whole list.
        QList<int> reported;
        for (const QList<QVariant> &error : qAsConst(errors))
            reported << error.at(0).value<FileErrorResponse>().code;
        QVERIFY(reported.contains(FileErrorResponse::FileCannotBeOpened));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AreaTableFixture::setUp(m_table, 3);
        // The reference area and two numbered areas.
        m_settings.sensingSetting()->setActiveAreas(2);
        m_settings.generalSetting()->setUserName(QStringLiteral("Grace"));
    }

    void init()
    {
        // Undoes what loadIsCorrected may have left behind: an installed checker factory and input
        // E switched on in the shared record. Without this, later tests could see corrections they
        // do not expect.
        UnSupportSettingManager::setCheckerFactory(nullptr);
        m_settings.encoderInputSetting()->setInputEEnabled(false);
    }

    void cleanup()
    {
        // The plugins manager is a singleton that keeps the model and version set by a test, so it
        // is dropped after each one.
        PluginsManager::destroyInstance();
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("description");

        QTest::newRow("rwm") << "rwm" << -1 << "Project File";
        QTest::newRow("rwmk") << "rwmk" << -1 << "Project File";
        QTest::newRow("tpl") << "tpl" << -1 << "Template file";
        // The rwt description depends on the sensor model: 1 gives "FoE File", 0 and 2 give "SD
        // card File". The rwmkt row uses model 1 as well, to show that its text does not change
        // with it.
        QTest::newRow("rwt, RV") << "rwt" << 0 << "SD card File";
        QTest::newRow("rwt, MZC") << "rwt" << 1 << "FoE File";
        QTest::newRow("rwt, RVA") << "rwt" << 2 << "SD card File";
        QTest::newRow("rwmkt") << "rwmkt" << 1 << "SD card File";
    }

    void descriptions()
    {
        QFETCH(QString, kind);
        QFETCH(int, model);
        QFETCH(QString, description);
        std::unique_ptr<ProjectManager> manager = makeManager(kind);
        QCOMPARE(manager->suffix(), kind);
        // A model of -1 in the data means that the version type is left unset, so those
        // descriptions must hold without one.
        if (model != -1)
            manager->setVersionType(1, SensorTypeInformation::SensorModel(model));
        QCOMPARE(manager->description(), description);
    }

    void savedProjectLoads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rwm") << "rwm";
        QTest::newRow("rwt") << "rwt";
        QTest::newRow("tpl") << "tpl";
    }

    void savedProjectLoads()
    {
        QFETCH(QString, kind);
        const QString file = path(QStringLiteral("saved.") + kind);
        saveProject(kind, file);

        AreaTableModel table;
        // Starts with a single area while the file holds 3, so a table that was never filled
        // cannot pass the comparison of row 2 below.
        AreaTableFixture::setUp(table, 1);
        std::unique_ptr<ProjectManager> reader = makeManager(kind);
        reader->setAreaModel(&table);
        QStringList order;
        QString userName;
        int areaCount = -1;
        // Both lambdas append to the same list, which turns the order of the two signals into
        // something that can be compared. Settings have to come before areas.
        connect(reader.get(), &ProjectManager::sensorSettingsChanged, this, [&](SafetySensorSettings *settings) {
            order << QStringLiteral("settings");
            userName = settings->generalSetting()->userName();
        });
        connect(reader.get(), &ProjectManager::allAreasChanged, this,
            [&](const QVector<QSharedPointer<AreaObject>> &areas) {
                order << QStringLiteral("areas");
                areaCount = areas.size();
            });
        quint64 flags = 0;
        QCOMPARE(reader->load(file, &flags), ProjectManager::NoError);
        QCOMPARE(order, QStringList({ "settings", "areas" }));
        QCOMPARE(userName, QStringLiteral("Grace"));
        QCOMPARE(areaCount, 3);
        QCOMPARE(table.localAreaContent(2), m_table.localAreaContent(2));
        // No correction is due: the record says 2 active areas, and the 3 saved areas less the
        // reference area give the same number.
        QCOMPARE(flags, 0);
    }

    void loadIsCorrected_data()
    {
        QTest::addColumn<bool>("checkers");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("inputE");

        // Firmware 2.2X takes no input E; the caller's bits are kept.
        QTest::newRow("checker of RV 2.2X") << true << 0x201 << false;
        // The counterpart of the row above: with no checker, input E stays on after the load and
        // the flags keep just the caller's bit.
        QTest::newRow("no checker registered") << false << 0x1 << true;
    }

    void loadIsCorrected()
    {
        QFETCH(bool, checkers);
        QFETCH(int, flags);
        QFETCH(bool, inputE);
        if (checkers)
            UnSupportCheckerFactory::install();
        // Has to be set before the load, since the correction expected in the first row belongs to
        // one particular model and version.
        PluginsManager::instance()->setModelAndVersion(0, 4);

        // This changes the record shared by the class; init() switches the input off again before
        // the next test.
        m_settings.encoderInputSetting()->setInputEEnabled(true);
        const QString file = path(QStringLiteral("inputE.rwm"));
        saveProject(QStringLiteral("rwm"), file);

        RwmProjectManager reader;
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        reader.setAreaModel(&table);
        bool announced = false;
        // Read inside the signal, because what matters is the value listeners are given: a
        // correction made after the announcement would come too late for them.
        connect(&reader, &ProjectManager::sensorSettingsChanged, this, [&](SafetySensorSettings *settings) {
            announced = settings->encoderInputSetting()->inputEEnabled();
        });
        // The caller's bit 0x1 is set beforehand. With the checker the load adds 0x200, and 0x1 |
        // 0x200 gives the expected 0x201; a load that assigned its flags would lose the first bit.
        quint64 result = 0x1;
        QCOMPARE(reader.load(file, &result), ProjectManager::NoError);
        QCOMPARE(result, flags);
        QCOMPARE(announced, inputE);
    }

    void failedLoads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("codes");

        // For rwm and rwmk a missing file is told by the return value alone, and the empty list
        // demands that no error signal is sent.
        QTest::newRow("missing rwm") << "rwm" << "missing.rwm" << false << int(ProjectManager::FileNotFoundError)
                                     << QList<int>();
        QTest::newRow("missing rwmk") << "rwmk" << "missing.rwmk" << false << int(ProjectManager::FileNotFoundError)
                                      << QList<int>();
        // An rwmkt manager treats the same situation differently: the load returns FileAccessError
        // and also reports one error with code 6.
        QTest::newRow("missing rwmkt") << "rwmkt" << "missing.rwmkt" << false << int(ProjectManager::FileAccessError)
                                       << QList<int>{ 6 };
        // The path exists, so the file does not count as missing, but a folder cannot be read as a
        // file and the load ends as an access error.
        QTest::newRow("folder named like an rwm") << "rwm" << "folder.rwm" << true
                                                  << int(ProjectManager::FileAccessError) << QList<int>{ 6 };
    }

    void failedLoads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, result);
        QFETCH(QList<int>, codes);
        // A folder of its own for each row guarantees that the missing names really are missing,
        // whatever other tests have saved.
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir(name));
        std::unique_ptr<ProjectManager> manager = makeManager(kind);
        AreaTableModel table;
        manager->setAreaModel(&table);
        QSignalSpy settings(manager.get(), &ProjectManager::sensorSettingsChanged);
        QSignalSpy errors(manager.get(), &ProjectManager::projectFileErrorDetected);
        quint64 flags = 0;
        QCOMPARE(int(manager->load(file, &flags)), result);
        QCOMPARE(settings.count(), 0);
        QList<int> reported;
        for (const QList<QVariant> &error : qAsConst(errors))
            reported << error.at(0).value<FileErrorResponse>().code;
        // Compares the complete list, so an extra or repeated error fails the row just as a
        // missing one does.
        QCOMPARE(reported, codes);
        // Applies to the missing rwmkt file alone, the one row without a folder that expects a
        // code; its error carries no message text.
        if (!folder && !codes.isEmpty())
            QVERIFY(errors.at(0).at(0).value<FileErrorResponse>().message.isEmpty());
        QCOMPARE(flags, 0);
    }

    // The kinds that may lack a trailer read their "[General]" section to judge the file; a line
    // there too long to read leaves the file unread, and the load fails instead of announcing
    // a project of defaults.
    void unreadableLegacyFileIsNoProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rwmk") << "rwmk";
        QTest::newRow("rwt") << "rwt";
        QTest::newRow("rwmkt") << "rwmkt";
    }

    void unreadableLegacyFileIsNoProject()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("long-line.") + kind);
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("[General]\nUser Name=");
            // "User Name=" has 10 characters, so with MaxLineLength + 10 more the line runs 20
            // past the limit.
            out.write(QByteArray(int(SafetyProjectFile05::MaxLineLength) + 10, 'x'));
            // Well-formed lines follow the long one, which shows that readable content further
            // down does not rescue the load.
            out.write("\nApplication Version=App:Ver_1.2\n[Sensing]\nActiveAreas=4\n");
        }
        std::unique_ptr<ProjectManager> manager = makeManager(kind);
        // The bytes above are plain text, while a manager expects scrambled lines unless told
        // otherwise.
        manager->setScrambled(false);
        AreaTableModel table;
        AreaTableFixture::setUp(table, 2);
        manager->setAreaModel(&table);
        expectUnreadable(*manager, file);
        // A failed check inside expectUnreadable returns only from that helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(table.rowCount(), 2);
    }

    // A line of the areas too long to read fails the load after the settings were read whole;
    // the caller's table keeps every row it had, as it does for any load that fails.
    void longAreaLineLeavesTheTableAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("trailer");
        // The rows differ in layout and in whether a trailer is present, because the long line has
        // to fail the load on each of these reading paths.
        QTest::newRow("rwm, current layout") << "rwm" << true;
        QTest::newRow("rwt, current layout without trailer") << "rwt" << false;
        QTest::newRow("rwmk, previous layout") << "rwmk" << false;
    }

    void longAreaLineLeavesTheTableAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, trailer);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("long-area.") + kind);
        // Every settings section is there, so that the settings are read before the long line.
        QByteArray content = "[General]\nUser Name=Eve\nApplication Version=App:Ver_1.2\n";
        for (const char *header : { "[EDM]", "[Sensing]", "[Address]", "[NanoSegDisplay]", "[Interlock]", "[Muting]",
                 "[ReferenceMonitor]", "[Auxiliary]", "[LaserOffMode]", "[EncoderInput]", "[AreaSequence]" })
            content += QByteArray(header) + '\n';
        // Two good areas stand before the bad one. A load that changed the table while reading
        // would have altered it by the time it reached the long line.
        content += "[FRAM]\n\n[MasterSlave]\n[Areas]\nArea=0|Type=1|Enabled=1|\nArea=1|Type=2|Enabled=1|\n";
        content += "Area=2|Type=2|Enabled=1|Comment=" + QByteArray(int(SafetyProjectFile05::MaxLineLength) + 10, 'x')
            + "|\n";
        if (trailer) {
            content += "[CRC]\n";
            // The CRC covers the content up to and including the "[CRC]" line, and is written as
            // four upper-case hex digits padded with zeros: 0x3f would become "003F". With a
            // matching trailer the long line is left as the reason for the failure.
            content += QByteArray::number(EmulatorFraming::crc16Kermit(content), 16).toUpper().rightJustified(4, '0');
        }
        writeBytes(file, content);

        std::unique_ptr<ProjectManager> manager = makeManager(kind);
        manager->setScrambled(false);
        AreaTableModel table;
        // Five rows against three areas in the file, so a load that did replace the table would
        // show in the row count too.
        AreaTableFixture::setUp(table, 5);
        // The comments make rows 1 to 4 differ from a freshly set up table; otherwise rows reset
        // to their defaults could pass for untouched ones.
        for (int row = 1; row < 5; ++row)
            QVERIFY(table.localArea(row)->setComment(QStringLiteral("edited %1").arg(row)));
        QStringList before;
        // Local and remote contents are both recorded, since a change to either side would break
        // the promise.
        for (int row = 0; row < table.rowCount(); ++row)
            before << table.localAreaContent(row) << table.remoteAreaContent(row);
        manager->setAreaModel(&table);
        expectUnreadable(*manager, file);
        if (QTest::currentTestFailed())
            return;
        QStringList after;
        for (int row = 0; row < table.rowCount(); ++row)
            after << table.localAreaContent(row) << table.remoteAreaContent(row);
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(after, before);
    }

    // A save writes the caller's record and keeps nothing of it: a later load fills the
    // manager's own record, never the one saved from, which may even be gone by then.
    void loadAfterSaveLeavesTheSavedRecordAlone()
    {
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.rwm"));
        {
            // The record and the writer end with this block, leaving only the file for the loads
            // below.
            SafetySensorSettings heidi;
            heidi.generalSetting()->setUserName(QStringLiteral("Heidi"));
            RwmProjectManager writer;
            writer.setSensorSettings(&heidi);
            writer.setAreaModel(&m_table);
            QCOMPARE(writer.save(other, false), ProjectManager::NoError);
        }

        RwmProjectManager manager;
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        manager.setAreaModel(&table);
        auto saved = std::make_unique<SafetySensorSettings>();
        saved->generalSetting()->setUserName(QStringLiteral("Ivan"));
        // This makes the record the manager's current one, which is exactly the one a careless
        // load would fill. The names differ, "Ivan" in memory and "Heidi" in the file, so an
        // overwrite would show.
        manager.setSensorSettings(saved.get());
        QCOMPARE(manager.save(dir.filePath(QStringLiteral("ivan.rwm")), false), ProjectManager::NoError);

        QString announced;
        connect(&manager, &ProjectManager::sensorSettingsChanged, this,
            [&announced](SafetySensorSettings *settings) { announced = settings->generalSetting()->userName(); });
        quint64 flags = 0;
        QCOMPARE(manager.load(other, &flags), ProjectManager::NoError);
        QCOMPARE(announced, QStringLiteral("Heidi"));
        QCOMPARE(saved->generalSetting()->userName(), QStringLiteral("Ivan"));

        // The record saved from goes; the manager's file object still loads.
        QCOMPARE(manager.save(dir.filePath(QStringLiteral("ivan.rwm")), false), ProjectManager::NoError);
        // The manager has just saved from this record again, so a pointer kept from that save
        // would now lead to freed memory during the next load.
        saved.reset();
        // Cleared so that the name left by the first load cannot satisfy the check after the
        // second.
        announced.clear();
        QCOMPARE(manager.load(other, &flags), ProjectManager::NoError);
        QCOMPARE(announced, QStringLiteral("Heidi"));
    }

    void refusedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kept.rwm"));
        saveProject(QStringLiteral("rwm"), file);
        const QByteArray previous = readBytes(file);

        SafetySensorSettings settings;
        // The name starts with U+03A9, a character outside Latin-1, and the save is expected to
        // refuse the project because of it.
        settings.generalSetting()->setUserName(QStringLiteral("\u03a9mega"));
        RwmProjectManager manager;
        manager.setSensorSettings(&settings);
        manager.setAreaModel(&m_table);
        QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
        // The target already holds a good project, so the refusal must come before the old file is
        // given up.
        QCOMPARE(manager.save(file, false), ProjectManager::ExtensionNotSupportedError);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(readBytes(file), previous);
        // The folder must hold the old file and nothing else, so a refused save may not leave a
        // partial or temporary file behind.
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.rwm") }));
    }

    void saveIntoAMissingFolder()
    {
        RwmProjectManager manager;
        manager.setSensorSettings(&m_settings);
        manager.setAreaModel(&m_table);
        QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
        const QString file = path(QStringLiteral("no/such/folder/p.rwm"));
        // The save does not create the folders on the way: it fails with an access error, reports
        // it exactly once and leaves no file.
        QCOMPARE(manager.save(file, false), ProjectManager::FileAccessError);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestRwmProjectManager)
#include "tst_rwmprojectmanager.moc"
