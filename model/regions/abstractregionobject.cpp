/*
 * Keeps the state common to the regions of an area and builds the brushes they are drawn with. A
 * setter ignores an unchanged value, otherwise stores it and emits its signal; the two range
 * setters call a subclass hook in between. Copying writes the fields directly and so bypasses both
 * hooks and signals. Number tiles come from the application-wide pixmap cache, which Qt allows
 * only on the main thread.
 */
#include "model/regions/abstractregionobject.h"

#include "model/regions/regionpoint.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QtDebug>

AbstractRegionObject::AbstractRegionObject(QObject *parent)
    : QObject(parent)
{
    // Regions are created on every area read and copy: register the types once.
    static const bool registered = [] {
        RegionPoint::registerMetaTypes();
        qRegisterMetaType<QPainterPath>("QPainterPath");
        qRegisterMetaType<RegionType::RegionTypeEnum>("RegionType::RegionTypeEnum");
        return true;
    }();
    Q_UNUSED(registered)
}

AbstractRegionObject::~AbstractRegionObject() = default;

// The range hooks do not run here, so a subclass that derives data from the ranges has to refresh
// it after a copy.
void AbstractRegionObject::copyBaseFields(const AbstractRegionObject &other)
{
    m_color = other.m_color;
    m_minRange = other.m_minRange;
    m_maxRange = other.m_maxRange;
    m_fieldOfView = other.m_fieldOfView;
    m_supportsDetached = other.m_supportsDetached;
    m_continuousOperation = other.m_continuousOperation;
    m_parametersModel = other.m_parametersModel;
}

AbstractRegionObject *AbstractRegionObject::copyFrom(AbstractRegionObject *region)
{
    // A null source or the region itself leaves the fields as they are; the caller gets this
    // region back in either case.
    if (region && region != this)
        copyBaseFields(*region);
    return this;
}

BatchUpdateSupport &AbstractRegionObject::operator=(const BatchUpdateSupport &other)
{
    // The parameter is only the batch interface, so the cast finds out at run time whether a
    // region stands behind it. If not, the fields stay unchanged and a warning is logged.
    const auto *region = dynamic_cast<const AbstractRegionObject *>(&other);
    if (!region) {
        qWarning() << "A region can only take the fields of another region";
        return *this;
    }
    if (region != this)
        copyBaseFields(*region);
    return *this;
}

// An index without a case of its own, such as 7, gets 5300 with the filter on or off. Index 2
// drops from 5300 to 2500 when the filter is on.
double AbstractRegionObject::maxRangeForMinDetectionWidth(int index, bool rainFilter)
{
    if (rainFilter)
        return (index == 2 || index == 3) ? 2500.0 : 5300.0;
    switch (index) {
    case 0:
        return 2100.0;
    case 1:
        return 3300.0;
    case 4:
        return 2800.0;
    default:
        return 5300.0;
    }
}

int AbstractRegionObject::minDetectionWidth() const
{
    return m_minDetectionWidth;
}

void AbstractRegionObject::setMinDetectionWidth(const int &index)
{
    if (index < 0)
        return;
    const RegionType::RegionTypeEnum kind = zoneType();
    // The range is set before the index is compared, so passing the same index again still applies
    // a changed rain filter. With index 2 stored and the filter just switched on, setting 2 again
    // lowers the range to 2500 without announcing a new index.
    if (kind == RegionType::ProtectionRegion)
        setMaxRange(maxRangeForMinDetectionWidth(index, m_rainFilter));
    // Warning regions get past this check and store the index, but their maximum range stays as it
    // was.
    if (kind != RegionType::ProtectionRegion && kind != RegionType::WarningRegion)
        return;
    if (m_minDetectionWidth != index) {
        m_minDetectionWidth = index;
        emit onMinDetectionWidthChanged(index);
    }
}

bool AbstractRegionObject::isRainFilterEnabled() const
{
    return m_rainFilter;
}

void AbstractRegionObject::setRainFilterEnable(bool enable)
{
    if (m_rainFilter == enable)
        return;
    m_rainFilter = enable;
    emit onRainFilterEnableChanged(enable);
}

QBitmap AbstractRegionObject::numberPixmap(qint64 number)
{
    // Every outline's brush asks for its tile whenever the outline changes state, and a tile
    // costs a picture decode and a text drawing: each number is drawn once and then shared.
    const QString key = QStringLiteral("zw.region.number.%1").arg(number);
    QPixmap cached;
    // The cache may drop entries at any time; a miss only means that the tile is drawn and
    // inserted again.
    if (QPixmapCache::find(key, &cached))
        return QBitmap(cached);
    const QBitmap bitmap = drawNumberPixmap(number);
    QPixmapCache::insert(key, bitmap);
    return bitmap;
}

QBitmap AbstractRegionObject::drawNumberPixmap(qint64 number)
{
    QBitmap bitmap = QBitmap::fromImage(QImage(QStringLiteral(":/AreaWidget/white")));
    if (bitmap.isNull()) {
        // Without the resource the tile is still a cleared 32 x 32 bitmap.
        bitmap = QBitmap(32, 32);
        // A newly created QBitmap has undefined pixels, so it must be cleared before the text is
        // drawn.
        bitmap.clear();
    }
    QPainter painter(&bitmap);
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    painter.setPen(Qt::color1);
    const int quarter = bitmap.width() / 4;
    static const int columnOf[4] = { 3, 0, 1, 2 };
    QRect textRect = bitmap.rect();
    // The double modulo keeps the table index within 0 to 3 even for negative numbers. On a tile
    // 32 wide a quarter is 8: number 1 starts at column 0, number 4 at column 3 (x = 24), and
    // number 5 is back at column 0 but at the bottom.
    textRect.setLeft(textRect.left() + quarter * columnOf[((number % 4) + 4) % 4]);
    const Qt::Alignment alignment = Qt::AlignLeft | (number <= 4 ? Qt::AlignTop : Qt::AlignBottom);
    painter.drawText(textRect, int(alignment), QString::number(number));
    painter.end();
    return bitmap;
}

QBrush AbstractRegionObject::fillBrush() const
{
    QColor color = m_color;
    color.setAlpha(100);
    return QBrush(color, Qt::SolidPattern);
}

QBrush AbstractRegionObject::numberedBrush(const QColor &color) const
{
    if (zoneType() == RegionType::ReferenceRegion)
        return QBrush(color, Qt::SolidPattern);
    // The bitmap acts as a mask: only its set pixels, the digits, take the colour. Widening the id
    // before adding 1 keeps the largest int from overflowing.
    return QBrush(color, numberPixmap(qint64(id()) + 1));
}

QBrush AbstractRegionObject::activeBrush() const
{
    // A factor of 150 divides the brightness by 1.5, so a value of 240 becomes 160. This sets the
    // active outline apart from fillBrush(), which has the same alpha.
    QColor color = m_color.darker(150);
    color.setAlpha(100);
    return numberedBrush(color);
}

QBrush AbstractRegionObject::inactiveBrush() const
{
    QColor color = m_color;
    color.setAlpha(30);
    return numberedBrush(color);
}

void AbstractRegionObject::setColor(QColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(color);
}

void AbstractRegionObject::setMaxRange(double range)
{
    // Returning early also spares the subclass hook, which matters because setMinDetectionWidth()
    // sets the range on each call for a protection region.
    if (m_maxRange == range)
        return;
    m_maxRange = range;
    if (!signalsBlocked())
        maxRangeSet(range);
    emit maxRangeChanged(range);
}

// Both range hooks are empty here, so a subclass overrides only the one it has to react to.
void AbstractRegionObject::maxRangeSet(double)
{
}

void AbstractRegionObject::minRangeSet(double)
{
}

void AbstractRegionObject::setMinRange(double range)
{
    if (m_minRange == range)
        return;
    m_minRange = range;
    if (!signalsBlocked())
        minRangeSet(range);
    emit minRangeChanged(range);
}

void AbstractRegionObject::setFieldOfView(QPainterPath field)
{
    // Paths are compared by their elements, so an equal outline that was built anew causes no
    // signal.
    if (m_fieldOfView == field)
        return;
    m_fieldOfView = field;
    emit fieldOfViewChanged(field);
}

void AbstractRegionObject::setSupportsDetached(bool value)
{
    if (m_supportsDetached == value)
        return;
    m_supportsDetached = value;
    emit supportsDetachedChanged(value);
}

void AbstractRegionObject::setContinuousOperation(bool continuousOperation)
{
    if (m_continuousOperation == continuousOperation)
        return;
    m_continuousOperation = continuousOperation;
    emit continuousOperationChanged(continuousOperation);
}

void AbstractRegionObject::setParametersModel(QJsonArray parametersModel)
{
    if (m_parametersModel == parametersModel)
        return;
    m_parametersModel = parametersModel;
    emit parametersModelChanged(parametersModel);
}
