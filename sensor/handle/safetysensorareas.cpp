#include "sensor/handle/safetysensor.h"

#include "device/link/kcrc16calculator.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The path as a polygon of the points at every thousandth of its length, closed.
QPainterPath flattenedPath(const QPainterPath &path)
{
    QPainterPath polygon;
    polygon.moveTo(path.pointAtPercent(0));
    for (qreal t = 0; t < 1; t += 0.001)
        polygon.lineTo(path.pointAtPercent(t));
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

// The flattened range takes a thousand length measurements of the arc and every page showing
// areas asks for it whenever it is handed the scanner; a scanner's record holds one of a few
// ranges, so each is built once per process. Keys compare bit for bit.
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
    if (content.isEmpty() || file.write(content) != content.size()) {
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
