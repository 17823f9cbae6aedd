#pragma once

#include <QImage>
#include <QSharedPointer>
#include <QSize>
#include <QWidget>

#include <functional>

#include "model/areas/abstractareapreview.h"

class AreaObject;
class QPainter;

// The thumbnail of one area: the outlines of its enabled regions filled in their colours,
// scaled to the protection (or reference) range, turned by the sensor rotation and mirrored
// when the sensor is flipped; or a centred "Laser OFF" / "No Area" text. It is never shown; it
// renders into a cached image that the area table's delegate paints.
class AreaPreview : public QWidget, public AbstractAreaPreview
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isDirty READ isDirty WRITE setDirty NOTIFY isDirtyChanged)

public:
    explicit AreaPreview(const QSharedPointer<AreaObject> &area, QWidget *parent = nullptr);
    ~AreaPreview() override;

    // Makes every area table create its thumbnails as AreaPreview widgets.
    static void installAsAreaTablePreview();

    void setArea(const QSharedPointer<AreaObject> &area);
    QSharedPointer<AreaObject> area() const;

    // The thumbnail for the size; rendered again only when dirty or for another size.
    QImage image(const QSize &size);

    double rotationOffset() const override;
    bool isMirrored() const override;
    bool isDirty() const override;
    QMetaObject::Connection connectPreviewChanged(QObject *context, std::function<void()> handler) override;
    QVariant toVariant() override;

signals:
    void previewChanged();
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void isDirtyChanged(bool state);

public slots:
    void setRotationOffset(double offset) override;
    void setMirrored(bool state) override;
    void setDirty(bool state);
    void setDisabledCondition(std::function<bool(AreaObject *)> func) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QImage render(const QSize &size) const;
    void drawArea(QPainter &painter, int width, int height) const;
    static void drawFittedText(QPainter &painter, const QString &text, int width, int height);

    QSharedPointer<AreaObject> m_area;
    QImage m_image;
    bool m_isDirty = true;
    int m_cachedWidth = -1;
    int m_cachedHeight = -1;
    double m_rotationOffset = 0.0;
    bool m_isMirrored = false;
    std::function<bool(AreaObject *)> m_disabledCondition;
};

Q_DECLARE_METATYPE(AreaPreview *)
