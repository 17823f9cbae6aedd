// Area texts of every scanner model read into new areas one after another, as an area table and
// its copies read them, compared with what the reader gave before regions reading the same
// point list began to share the result: the text each area writes back, its region layout,
// every point of every region bit for bit, and the signals of the area and its regions in order.
//
// The expected states in tests/data/model/areas/area-text-reads.txt were recorded once from
// that earlier reader, by running this test with ZW_RECORD_AREA_READS naming the file to write.
// Recording them again from a later build would only compare the reader with itself.

#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontextform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

const QString RecordedFile = QStringLiteral(ZW_TEST_DATA_DIR "/model/areas/area-text-reads.txt");

QString digest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Every field of every point, bit for bit.
QByteArray pointBytes(const QVector<RegionPoint> &points)
{
    QByteArray bytes;
    for (const RegionPoint &point : points) {
        const char flags[2] = {char(point.vertex ? 1 : 0), char(point.derived ? 1 : 0)};
        const double values[3] = {point.angle, point.position.x(), point.position.y()};
        bytes.append(flags, 2);
        bytes.append(reinterpret_cast<const char *>(&point.distance), sizeof point.distance);
        bytes.append(reinterpret_cast<const char *>(values), sizeof values);
    }
    return bytes;
}

// The signals of an area and of the regions it holds before a read, in the order emitted.
class EmissionLog
{
public:
    explicit EmissionLog(AreaObject &area)
    {
        watch(&area, &AreaObject::areaChanged, QStringLiteral("areaChanged"));
        watch(&area, &AreaObject::undoStackChanged, QStringLiteral("undoStackChanged"));
        watch(&area, &AreaObject::enabledChanged, QStringLiteral("enabledChanged"));
        watch(&area, &AreaObject::isValidChanged, QStringLiteral("isValidChanged"));
        watch(&area, &AreaObject::onTotalStepsChanged, QStringLiteral("totalStepsChanged"));
        watch(&area, &AreaObject::onStepsFactorChanged, QStringLiteral("stepsFactorChanged"));
        watch(&area, &AreaObject::onToleranceChanged, QStringLiteral("toleranceChanged"));
        for (int position = 0; position < area.size(); ++position) {
            if (const auto region = area.at(position))
                watch(region.data(), &AbstractRegionObject::regionChanged, QStringLiteral("region%1Changed").arg(position));
        }
    }

    QString text() const { return m_names.join(QLatin1Char(',')); }

private:
    template <typename Object, typename Signal>
    void watch(Object *object, Signal signal, const QString &name)
    {
        m_connections << QObject::connect(object, signal, [this, name] { m_names << name; });
    }

    QStringList m_names;
    QList<QMetaObject::Connection> m_connections;

public:
    ~EmissionLog()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
};

QStringList areaState(const AreaObject &area, const QString &emitted)
{
    const QString text = area.content();
    QStringList state{
        QStringLiteral("first line %1").arg(AreaTestSupport::firstLine(area)),
        QStringLiteral("layout %1").arg(AreaTestSupport::layout(area).join(QLatin1Char(' '))),
        QStringLiteral("written %1 characters, digest %2").arg(text.size()).arg(digest(text.toUtf8())),
    };
    for (int position = 0; position < area.size(); ++position) {
        const auto *region = qobject_cast<const RegionObject *>(area.at(position).data());
        if (!region)
            continue;
        QStringList controls;
        for (int index : region->controlPoints())
            controls << QString::number(index);
        state << QStringLiteral("region %1: %2 points, digest %3, control points %4")
                     .arg(position)
                     .arg(region->points().size())
                     .arg(digest(pointBytes(region->points())))
                     .arg(controls.join(QLatin1Char(',')));
    }
    state << QStringLiteral("emitted %1").arg(emitted);
    return state;
}

QMap<QString, QStringList> recordedStates()
{
    QMap<QString, QStringList> states;
    QFile file(RecordedFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return states;
    QString key;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== ")))
            key = line.mid(3);
        else if (!line.isEmpty() && !key.isEmpty())
            states[key] << line;
    }
    return states;
}

} // namespace

class TestAreaTextRecorded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsRecorded_data();
    void readsAsRecorded();
    void cleanupTestCase();

private:
    QMap<QString, QStringList> m_recorded;
    QString m_recording;
    QString m_recordingFile;
};

void TestAreaTextRecorded::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_recordingFile = qEnvironmentVariable("ZW_RECORD_AREA_READS");
    if (m_recordingFile.isEmpty()) {
        m_recorded = recordedStates();
        QVERIFY2(!m_recorded.isEmpty(), qPrintable(RecordedFile + QStringLiteral(" holds no recorded reads")));
    }
}

void TestAreaTextRecorded::cleanupTestCase()
{
    PluginsManager::destroyInstance();
    if (m_recordingFile.isEmpty())
        return;
    QFile file(m_recordingFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(m_recording.toUtf8());
}

void TestAreaTextRecorded::readsAsRecorded_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("regions");
    QTest::addColumn<int>("drawing");

    const QList<QPair<const char *, int>> models{{"RV", SensorTypeInformation::RV},
                                                  {"RVA", SensorTypeInformation::RVA},
                                                  {"MZC", SensorTypeInformation::MZC}};
    for (const auto &model : models) {
        for (int drawing = 0; drawing < 4; ++drawing) {
            QTest::addRow("%s, drawing %d", model.first, drawing) << model.second << 3 << drawing;
        }
    }
}

void TestAreaTextRecorded::readsAsRecorded()
{
    QFETCH(int, model);
    QFETCH(int, regions);
    QFETCH(int, drawing);

    const std::unique_ptr<AbstractRegionFactory> factory(RegionFactory::createForModel(model));
    QVERIFY(factory);
    const auto source = AreaTestSupport::makeArea(factory.get(), 2, regions, SensorTypeInformation::SensorModel(model));
    QVERIFY(source);
    // Nothing drawn; a circle; a circle and a filled region; a circle beyond the range.
    if (auto *region = source->findRegionObject(RegionType::ProtectionRegion, 0)) {
        if (drawing == 1 || drawing == 2)
            region->addCircle(QPointF(0, 0), 1800);
        if (drawing == 3)
            region->addCircle(QPointF(0, 0), 90000);
    }
    if (drawing == 2) {
        for (int position = 1; position < source->size(); ++position)
            AreaTestSupport::fillRegion(*source, position, 1200 + 300 * position);
    }
    const QString text = source->content();

    // Read by new areas in turn, by the first again, and by one whose regions were drawn over.
    const QStringList readers{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
                              QStringLiteral("first again"), QStringLiteral("drawn over")};
    // Read as one hand-over does: later reads of a list take what an earlier read made of it.
    const RegionTextForm::SharedReads shared;
    QVector<QSharedPointer<AreaObject>> areas;
    for (const QString &reader : readers) {
        QSharedPointer<AreaObject> area;
        if (reader == QLatin1String("first again")) {
            area = areas.first();
        } else {
            area = AreaTestSupport::makeArea(factory.get(), 2, regions, SensorTypeInformation::SensorModel(model));
            if (reader == QLatin1String("drawn over")) {
                for (int position = 0; position < area->size(); ++position)
                    AreaTestSupport::fillRegion(*area, position, 700);
            }
            areas << area;
        }
        QVERIFY(area);
        QStringList state;
        {
            EmissionLog log(*area);
            area->setContent(text);
            state = areaState(*area, log.text());
        }
        const QString key = QStringLiteral("%1 / %2").arg(QString::fromLatin1(QTest::currentDataTag()), reader);
        if (!m_recordingFile.isEmpty()) {
            m_recording += QStringLiteral("== ") + key + QLatin1Char('\n') + state.join(QLatin1Char('\n')) + QLatin1Char('\n');
            continue;
        }
        const QStringList expected = m_recorded.value(key);
        QVERIFY2(!expected.isEmpty(), qPrintable(key + QStringLiteral(": nothing recorded")));
        QCOMPARE(state.size(), expected.size());
        for (int aspect = 0; aspect < state.size(); ++aspect) {
            QVERIFY2(state.at(aspect) == expected.at(aspect),
                     qPrintable(QStringLiteral("%1:\n  read     %2\n  recorded %3").arg(key, state.at(aspect), expected.at(aspect))));
        }
    }
}

QTEST_MAIN(TestAreaTextRecorded)
#include "tst_areatextrecorded.moc"
