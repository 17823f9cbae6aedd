/*
 * Renders a laser area as a small picture: a grey cross with the enabled regions' outlines over
 * it, or a line of text when there is no area or its laser is off. Changes to the area, rotation
 * or mirroring do not draw anything; they mark the picture dirty and announce it. The drawing
 * happens when image() is next called, and the result is cached until the picture is dirty again
 * or another size is asked for.
 */
#include "areas/areapreview.h"

#include "model/regions/abstractregionobject.h"
#include "model/areas/areaobject.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

AreaPreview::AreaPreview(const QSharedPointer<AreaObject> &area, QWidget *parent)
    : QWidget(parent)
    , m_disabledCondition([](AreaObject *a) { return a && a->isNoLaserArea(); })
{
    qRegisterMetaType<AreaPreview *>("AreaPreview *");
    setArea(area);
}

AreaPreview::~AreaPreview() = default;

void AreaPreview::installAsAreaTablePreview()
{
    qRegisterMetaType<AreaPreview *>("AreaPreview *");
    // The preview is created without a parent, so whoever calls the factory has to take ownership
    // of it.
    AbstractAreaPreview::setFactory(
        [](const QSharedPointer<AreaObject> &area) -> AbstractAreaPreview * { return new AreaPreview(area, nullptr); });
}

void AreaPreview::setArea(const QSharedPointer<AreaObject> &area)
{
    if (area == m_area)
        return;
    // Without this, changes to the former area would go on marking the preview dirty.
    if (m_area)
        disconnect(m_area.data(), nullptr, this, nullptr);
    m_area = area;
    if (m_area) {
        connect(m_area.data(), &AreaObject::areaChanged, this, [this]() { setDirty(true); });
        setDirty(true);
    }
}

QSharedPointer<AreaObject> AreaPreview::area() const
{
    return m_area;
}

double AreaPreview::rotationOffset() const
{
    return m_rotationOffset;
}

bool AreaPreview::isMirrored() const
{
    return m_isMirrored;
}

bool AreaPreview::isDirty() const
{
    return m_isDirty;
}

QMetaObject::Connection AreaPreview::connectPreviewChanged(QObject *context, std::function<void()> handler)
{
    return connect(this, &AreaPreview::previewChanged, context, std::move(handler));
}

QVariant AreaPreview::toVariant()
{
    // The variant holds a plain pointer and does not keep the preview alive.
    return QVariant::fromValue(this);
}

void AreaPreview::setRotationOffset(double offset)
{
    if (offset == m_rotationOffset)
        return;
    m_rotationOffset = offset;
    emit rotationOffsetChanged(offset);
    setDirty(true);
}

void AreaPreview::setMirrored(bool state)
{
    if (state == m_isMirrored)
        return;
    m_isMirrored = state;
    emit isMirroredChanged(state);
    setDirty(true);
}

// The flag's own signal is sent on a change of state, but previewChanged on each call that leaves
// the preview dirty. Two area changes before the next image() give one isDirtyChanged and two
// previewChanged.
void AreaPreview::setDirty(bool state)
{
    if (state != m_isDirty) {
        m_isDirty = state;
        emit isDirtyChanged(state);
    }
    if (m_isDirty)
        emit previewChanged();
}

void AreaPreview::setDisabledCondition(std::function<bool(AreaObject *)> func)
{
    m_disabledCondition = std::move(func);
    emit previewChanged();
}

void AreaPreview::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_area)
        m_area->updateTranslation();
}

QImage AreaPreview::image(const QSize &size)
{
    if (m_isDirty || size.width() != m_cachedWidth || size.height() != m_cachedHeight) {
        m_image = render(size);
        m_cachedWidth = size.width();
        m_cachedHeight = size.height();
        // Clearing the flag does not emit previewChanged, so a listener that answers that signal
        // by calling image() does not set off another round.
        if (m_isDirty) {
            m_isDirty = false;
            emit isDirtyChanged(false);
        }
    }
    // A deep copy, so a caller that draws on its picture leaves the cache untouched.
    return m_image.copy();
}

QImage AreaPreview::render(const QSize &size) const
{
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(0);
    // An empty size gives a null image, on which a painter cannot be started.
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    drawArea(painter, size.width(), size.height());
    painter.restore();
    return result;
}

void AreaPreview::drawArea(QPainter &painter, int width, int height) const
{
    if (!m_area) {
        drawFittedText(painter, tr("No Area"), width, height);
        return;
    }
    if (m_disabledCondition && m_disabledCondition(m_area.data())) {
        drawFittedText(painter, tr("Laser OFF"), width, height);
        return;
    }

    // The cross is drawn before the painter is transformed, in plain pixels, so it stays upright
    // whatever the rotation offset is.
    const int half = qMin(width, height) / 2;
    QPen axisPen(QBrush(Qt::lightGray, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    axisPen.setCosmetic(true);
    painter.setPen(axisPen);
    painter.drawLine(QPointF(width / 2, 0), QPointF(width / 2, height));
    painter.drawLine(QPointF(0, height / 2), QPointF(width, height / 2));

    const int scalingKind = m_area->isReferenceArea() ? 2 : 3;
    QVector<QPainterPath> outlines;
    QVector<QColor> colors;
    double scaleRange = 0.0;
    for (const QSharedPointer<AbstractRegionObject> &region : *m_area) {
        if (!region)
            continue;
        if (region->isEnabled()) {
            outlines.append(region->regionPath());
            colors.append(region->color());
        }
        // The scale comes from the region of this kind even if it is disabled and not drawn; with
        // several of them the last one counts.
        if (int(region->zoneType()) == scalingKind)
            scaleRange = region->maxRange();
    }
    // Without a range to scale to there is nothing sensible to draw but the cross.
    if (scaleRange <= 0.0)
        return;

    painter.rotate(90);
    // Moves the origin to the centre, in axes already turned by 90 degrees: at 200 x 100 the shift
    // (50, -100) lands on pixel (100, 50).
    painter.translate(height / 2, -width / 2);
    // Pixels per unit of range: a half size of 50 and a range of 10 give 5, so the full range just
    // reaches the nearer edge.
    const double s = half / scaleRange;
    if (m_isMirrored) {
        painter.scale(-s, -s);
        // At offset 0 a region's x axis points up, and its y axis left, or right when mirrored.
        // Mirroring also reverses the sense of rotation, so the offset is negated here: an offset
        // of 90 turns the x axis to the left in both cases.
        painter.rotate(360 - m_rotationOffset);
    } else {
        painter.scale(-s, s);
        painter.rotate(m_rotationOffset);
    }
    for (int i = 0; i < outlines.size(); ++i) {
        QColor fill = colors.at(i);
        // Partly transparent, so that regions drawn earlier show through those drawn over them.
        fill.setAlpha(100);
        painter.setBrush(QBrush(fill, Qt::SolidPattern));
        painter.setPen(QPen(colors.at(i).darker(200)));
        painter.drawPath(outlines.at(i));
    }
}

void AreaPreview::drawFittedText(QPainter &painter, const QString &text, int width, int height)
{
    QFont font = painter.font();
    font.setWeight(75);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    if (textWidth <= 0)
        return;
    // Aims at 80 percent of the width: a text 100 wide in a width of 200 gives 1.6 and is enlarged
    // to about 160. Factors from 1 to 1.25, a text filling 64 to 80 percent, leave the size as it
    // is.
    const float factor = float(width / textWidth * 0.8);
    if (factor < 1.0f || factor > 1.25f) {
        // The point size is -1 for a font set in pixels, which is then scaled by its pixel size,
        // kept to at least 1.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(qMax(1, int(font.pixelSize() * factor)));
        painter.setFont(font);
    }
    const qreal fittedWidth = QFontMetricsF(font).horizontalAdvance(text);
    painter.drawText(QPointF((width - fittedWidth) / 2, height / 2), text);
}
