/*
 * Checks how files of the previous and the current layout are told apart and in which order their
 * contents are announced. Scrambled bytes are built by hand or saved by a manager, written to a
 * shared temporary folder and read back through one load helper that records the signals. The
 * order of those signals shows which path the rwmkt manager took: areas first for the previous
 * layout, settings first for the current one. The marker on the first line decides between them,
 * so the last tests alter just that line. The count of active areas is compared as well, since it
 * has to follow the areas in the file.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "device/link/kcrc16calculator.h"
#include "files/common/linescrambler.h"
#include "files/managers/rwmkprojectmanager.h"
#include "files/managers/rwmktprojectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "projectfilefixture.h"

#include <QTemporaryDir>

#include <memory>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// The newline is added after scrambling, so it stays readable as the line end. Code below relies
// on this when it cuts the first line at the first newline byte.
QByteArray scrambled(const QByteArray &line)
{
    return scrambleLine(lineScramblerKeyBytes(), line) + '\n';
}

// A project of the previous layout with the given number of kept areas, every line scrambled.
QByteArray previousLayout(int areas)
{
    // The file claims 3 active areas whatever number is written below, so a test can tell a count
    // taken from the areas from one taken from this line. There is no marker line and no trailer.
    QByteArray bytes = scrambled("[General]") + scrambled("User Name=Old") + scrambled("[Sensing]")
        + scrambled("ActiveAreas=3") + scrambled("[Areas]");
    for (int i = 0; i < areas; ++i) {
        // Area 0 alone gets Type=1. For i = 1 the line reads "Area=1|Type=2|Enabled=1|Comment=a1|"
        // before it is scrambled.
        bytes += scrambled(QStringLiteral("Area=%1|Type=%2|Enabled=1|Comment=a%1|").arg(i).arg(i == 0 ? 1 : 2).toLatin1());
        bytes += scrambled("ZType=0:Id=1:Enabled=1:Points=1,500|1,600");
    }
    return bytes;
}

// The file with its first line replaced and the trailer's CRC made to match again.
QByteArray withFirstLine(const QByteArray &file, const QByteArray &line)
{
    QByteArray bytes = scrambled(line) + file.mid(file.indexOf('\n') + 1);
    // The last four characters are the old CRC. The new one is computed over everything before
    // them in scrambled form, new first line included; without it the trailer would no longer
    // match the changed file.
    bytes.chop(4);
    KCRC16Calculator calculator;
    return bytes + calculator.calculate(bytes, 4);
}

// What one load announced. The counts start at -1 so that a signal that never came differs from
// one that reported zero.
struct Load
{
    QStringList order;
    int areas = -1;
    int activeAreas = -1;
    QString userName;
    quint64 flags = 0;
};

} // namespace

// SD-card files of either layout (rwmkt) and previous-layout project files (rwmk).
class TestRwmktProjectManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    Load load(ProjectManager &manager, const QString &file, ProjectManager::OperationError expected)
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        manager.setAreaModel(&table);
        Load result;
        // The values are copied out while the signal is being delivered, so the result does not
        // depend on the record or the list afterwards.
        const auto settings = connect(&manager, &ProjectManager::sensorSettingsChanged, this,
            [&](SafetySensorSettings *s) {
                result.order << QStringLiteral("settings");
                result.activeAreas = s->sensingSetting()->activeAreas();
                result.userName = s->generalSetting()->userName();
            });
        const auto areas = connect(&manager, &ProjectManager::allAreasChanged, this,
            [&](const QVector<QSharedPointer<AreaObject>> &list) {
                result.order << QStringLiteral("areas");
                result.areas = list.size();
            });
        quint64 flags = 0;
        const ProjectManager::OperationError error = manager.load(file, &flags);
        result.flags = flags;
        // Both lambdas hold references to the local result, so they have to be disconnected before
        // this function returns; the manager lives on in the caller.
        disconnect(settings);
        disconnect(areas);
        // QCOMPARE leaves its function with a bare return on failure, which does not fit a
        // function returning Load. The lambda gives it a void function; a mismatch still fails the
        // test, but the result is returned all the same.
        [&] { QCOMPARE(error, expected); }();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // With no checker factory set, the corrections seen in these tests come from the load
        // itself.
        UnSupportSettingManager::setCheckerFactory(nullptr);
    }

    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void previousLayout_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("order");

        // The same bytes are loaded for both rows, so the difference in order comes from the
        // manager and not from the file.
        QTest::newRow("rwmkt: areas first") << "rwmkt" << QStringList({ "areas", "settings" });
        QTest::newRow("rwmk: settings first") << "rwmk" << QStringList({ "settings", "areas" });
    }

    void previousLayout()
    {
        QFETCH(QString, suffix);
        QFETCH(QStringList, order);
        const QString file = path(QStringLiteral("old.") + suffix);
        // The leading colons are needed: inside the class the plain name means this test slot,
        // which hides the function that builds the bytes.
        writeBytes(file, ::previousLayout(32));
        std::unique_ptr<ProjectManager> manager;
        if (suffix == QLatin1String("rwmk"))
            manager = std::make_unique<RwmkProjectManager>();
        else
            manager = std::make_unique<RwmktProjectManager>();
        const Load result = load(*manager, file, ProjectManager::NoError);
        QCOMPARE(result.order, order);
        QCOMPARE(result.areas, 32);
        // 32 areas less the reference area make 31; the file's own line says 3 and is overruled.
        QCOMPARE(result.activeAreas, 31);
        // The previous layout's count has always come from its areas: that is no correction.
        QCOMPARE(result.flags, quint64(0));
        QCOMPARE(result.userName, QStringLiteral("Old"));
    }

    void savedRwmktReloadsAsCurrentLayout()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 4);
        SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("New"));
        // Set to 2 on purpose, although a table of 4 holds the reference area and 3 others, so
        // that the reload has a count to correct.
        settings.sensingSetting()->setActiveAreas(2);
        RwmktProjectManager manager;
        manager.setSensorSettings(&settings);
        manager.setAreaModel(&table);
        const QString file = path(QStringLiteral("saved.rwmkt"));
        QCOMPARE(manager.save(file, false), ProjectManager::NoError);
        const QByteArray bytes = readBytes(file);
        // The saved file must open with the marker, for it is what sends the reload below down the
        // current-layout path.
        QCOMPARE(descrambleLine(lineScramblerKeyBytes(), bytes.left(bytes.indexOf('\n'))), QByteArray("[MadeByNewApp]"));

        RwmktProjectManager reader;
        const Load result = load(reader, file, ProjectManager::NoError);
        QCOMPARE(result.order, QStringList({ "settings", "areas" }));
        QCOMPARE(result.areas, 4);
        // A count other than the areas the file holds is taken from the areas, in the current
        // layout as in the previous one.
        QCOMPARE(result.activeAreas, 3);
        // ... and the open says so among its corrections, as for any current-layout project.
        QCOMPARE(result.flags, quint64(AbstractCheckUnSupportSettings::ActiveAreasSet));
        QCOMPARE(result.userName, QStringLiteral("New"));
    }

    void markerLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("order");

        // The marker is matched without regard to case or surrounding blanks, so this file still
        // counts as the current layout.
        QTest::newRow("upper case with blanks around") << QByteArray("  [MADEBYNEWAPP]  ") << QStringList({ "settings", "areas" });
        // The marker's 14 characters and 300 blanks make a line of 314. Trimmed it would match,
        // but its length rules it out, and the file is read as the previous layout without an
        // error.
        QTest::newRow("longer than any marker line") << QByteArray("[MadeByNewApp]" + QByteArray(300, ' '))
                                                     << QStringList({ "areas", "settings" });
    }

    void markerLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, order);
        AreaTableModel table;
        AreaTableFixture::setUp(table, 2);
        SafetySensorSettings settings;
        RwmktProjectManager writer;
        writer.setSensorSettings(&settings);
        writer.setAreaModel(&table);
        const QString file = path(QStringLiteral("marker.rwmkt"));
        QCOMPARE(writer.save(file, false), ProjectManager::NoError);
        writeBytes(file, withFirstLine(readBytes(file), line));

        RwmktProjectManager reader;
        const Load result = load(reader, file, ProjectManager::NoError);
        QCOMPARE(result.order, order);
    }
};

QTEST_MAIN(TestRwmktProjectManager)
#include "tst_rwmktprojectmanager.moc"
