#include "sensor/handle/safetysensor.h"

#include "device/link/kcrc16calculator.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <QFile>
#include <QLineF>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QSaveFile>
#include <QVector>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// One line or curve of a path as a cubic Bézier (a line as the curve through its thirds), with
// its length and the length of the path before it.
struct PathPiece
{
    QPointF points[4];
    qreal length = 0;
    qreal before = 0;
    qreal upTo = 0;
    bool last = false;

    QPointF pointAt(qreal t) const
    {
        const qreal rest = 1. - t;
        const auto along = [t, rest](qreal p1, qreal p2, qreal p3, qreal p4) {
            qreal a = p1 * rest + p2 * t;
            qreal b = p2 * rest + p3 * t;
            const qreal c = p3 * rest + p4 * t;
            a = a * rest + b * t;
            b = b * rest + c * t;
            return a * rest + b * t;
        };
        return QPointF(along(points[0].x(), points[1].x(), points[2].x(), points[3].x()),
                       along(points[0].y(), points[1].y(), points[2].y(), points[3].y()));
    }
};

// The points at fractions of a path's length, as QPainterPath::pointAtPercent finds them, which
// measures the whole path again for every point: here each piece is measured once. The pieces,
// the sums and the arithmetic are pointAtPercent's, so the points are the same to the bit.
class PathWalk
{
public:
    explicit PathWalk(const QPainterPath &path)
        : m_path(path)
        , m_total(path.length())
    {
        const int last = path.elementCount() - 1;
        qreal sum = 0;
        for (int i = 0; i <= last; ++i) {
            const QPainterPath::Element &element = path.elementAt(i);
            if (element.type == QPainterPath::LineToElement) {
                const QPointF a = path.elementAt(i - 1);
                const QPointF e = element;
                const QPointF delta = e - a;
                PathPiece piece{{a, a + delta / 3, a + 2 * delta / 3, e}};
                piece.length = QLineF(a, e).length();
                piece.last = i == last;
                add(piece, &sum);
            } else if (element.type == QPainterPath::CurveToElement) {
                PathPiece piece{{path.elementAt(i - 1), element, path.elementAt(i + 1), path.elementAt(i + 2)}};
                QPainterPath curve(piece.points[0]);
                curve.cubicTo(piece.points[1], piece.points[2], piece.points[3]);
                piece.length = curve.length();
                piece.last = i + 2 == last;
                add(piece, &sum);
                i += 2;
            }
        }
    }

    QPointF pointAtPercent(qreal t) const
    {
        if (m_pieces.isEmpty() || t < 0 || t > 1)
            return m_path.pointAtPercent(t);
        for (const PathPiece &piece : m_pieces) {
            if (piece.last || piece.upTo / m_total >= t)
                return piece.pointAt(qBound(qreal(0), (m_total * t - piece.before) / piece.length, qreal(1)));
        }
        return m_path.pointAtPercent(t);
    }

private:
    void add(PathPiece piece, qreal *sum)
    {
        piece.before = *sum;
        *sum += piece.length;
        piece.upTo = *sum;
        m_pieces.append(piece);
    }

    const QPainterPath &m_path;
    const qreal m_total;
    QVector<PathPiece> m_pieces;
};

// The path as a polygon of the points at every thousandth of its length, closed.
QPainterPath flattenedPath(const QPainterPath &path)
{
    const PathWalk walk(path);
    QPainterPath polygon;
    polygon.moveTo(walk.pointAtPercent(0));
    for (qreal t = 0; t < 1; t += 0.001)
        polygon.lineTo(walk.pointAtPercent(t));
    polygon.closeSubpath();
    return polygon;
}

// From the origin along the arc of the circle of that radius, closed back to the origin.
QPainterPath arcPath(qreal radius, qreal startAngle, qreal sweep)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle, sweep);
    path.closeSubpath();
    return flattenedPath(path);
}

} // namespace

SafetySensor::AreaVector SafetySensor::areas()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areas(AreaTableItem::RemoteAreaType) : AreaVector();
}

int SafetySensor::areaCount()
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaRowCount() : 0;
}

QSharedPointer<AreaObject> SafetySensor::area(int index)
{
    SafetyProtocol *protocol = currentProtocol();
    return protocol ? protocol->remoteArea(index) : QSharedPointer<AreaObject>();
}

int SafetySensor::maxProtectionRegionCount()
{
    const AreaVector all = areas();
    int most = 1;
    // The first area is the reference area.
    for (int i = 1; i < all.size(); ++i) {
        if (all.at(i))
            most = qMax(most, all.at(i)->regionCount(RegionType::ProtectionRegion));
    }
    return most;
}

namespace {

// A pie slice slightly wider than the field of view, less the disc inside the minimum range.
QPainterPath rangePath(qreal outer, qreal inner, qreal field)
{
    QPainterPath range = arcPath(outer, field / 2 + 0.01, -(field + 0.02));
    if (inner > 0)
        range = range.subtracted(arcPath(inner, 0, 360));
    return range;
}

// The flattened range takes a thousand points of the arc and, with a hole, a subtraction of two
// polygons, and every page showing areas asks for it whenever it is handed the scanner; a
// scanner's record holds one of a few ranges, so each is built once per process. Keys compare
// bit for bit.
QPainterPath cachedRangePath(qreal outer, qreal inner, qreal field)
{
    using Key = std::array<qreal, 3>;
    static QMutex mutex;
    static std::vector<std::pair<Key, QPainterPath>> built;
    const Key key{outer, inner, field};
    {
        const QMutexLocker lock(&mutex);
        for (const auto &entry : built) {
            if (std::memcmp(entry.first.data(), key.data(), sizeof(Key)) == 0)
                return entry.second;
        }
    }
    const QPainterPath range = rangePath(outer, inner, field);
    const QMutexLocker lock(&mutex);
    if (built.size() >= 16)
        built.erase(built.begin());
    built.emplace_back(key, range);
    return range;
}

} // namespace

QPainterPath SafetySensor::areaRangePath()
{
    return areaRangePath(m_information.areaMaxRange(), m_information.minRange(), m_information.fieldOfView());
}

QPainterPath SafetySensor::areaRangePath(qint32 areaMaxRange, qint32 minRange, int fieldOfView)
{
    return cachedRangePath(areaMaxRange, minRange, fieldOfView);
}

QByteArray SafetySensor::framedRequests(const QList<QByteArray> &payloads) const
{
    SafetyProtocol *protocol = settingsFileProtocol();
    QByteArray stream;
    if (!protocol)
        return stream;
    for (const QByteArray &payload : payloads)
        stream += protocol->encode(payload);
    return stream;
}

QPair<QString, QString> SafetySensor::configurationIds(SafetyData::SafetySensorSettings *settings,
                                                        AreaVector areas)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol)
        return {};
    const SafetyProtocol::Joiner joiner = [this](const QList<QByteArray> &payloads) {
        return framedRequests(payloads);
    };
    const QByteArray full =
        protocol->parametersData(joiner, settings, &areas) + protocol->areaWriteData(joiner, settings, &areas);
    const QByteArray reduced = SafetyProtocolHelpers::reduceIdentifierStream(full);
    return {SafetyProtocolHelpers::configurationIdentifier(full),
            SafetyProtocolHelpers::configurationIdentifier(reduced)};
}

bool SafetySensor::readSdCardInfoFile(QString path)
{
    SafetyProtocol *protocol = settingsFileProtocol();
    QFile file(path);
    if (!protocol || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    const SDCardSettings settings = protocol->parseSdCardSettings(content);
    if (!settings.valid)
        return false;
    emit sdCardInfoReady(settings);
    return true;
}

bool SafetySensor::writeSettingsFile(QString path, bool excludeIpAddress)
{
    // Written beside the target and moved over it only when complete: a failed write leaves
    // the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = buildSettingsFileData(excludeIpAddress);
    // A small set waits in the file's buffer, and commit() would put a cut file in place even
    // when writing it fails: it is flushed and checked first.
    if (content.isEmpty() || file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray SafetySensor::buildSettingsFileData(bool flag)
{
    SafetyProtocol *protocol = settingsFileProtocol();
    if (!protocol)
        return QByteArray();
    const SafetyProtocol::Joiner headerJoiner = [](const QList<QByteArray> &records) {
        KCRC16Calculator crc;
        QByteArray joined;
        for (const QByteArray &record : records)
            joined += record + crc.calculate(record, 4);
        return joined;
    };
    const SafetyProtocol::Joiner requestJoiner = [this](const QList<QByteArray> &payloads) {
        return framedRequests(payloads);
    };
    return protocol->settingsFileContent(headerJoiner, requestJoiner, flag);
}
