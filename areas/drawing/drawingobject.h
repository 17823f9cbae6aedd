#pragma once

#include <QObject>
#include <QPointF>

class QGraphicsItem;

// A mouse tool of the area canvas. The canvas scene hands every mouse event to each tool
// whose `enabled` property is true; the tool shows the shape being dragged in its preview
// item and reports the finished shape in scene coordinates. Nothing is validated: a shape
// of zero size is reported like any other.
class DrawingObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY onEnabledChanged)

public:
    explicit DrawingObject(QObject *parent = nullptr);
    ~DrawingObject() override;

    bool isEnabled() const;

    // The scene calls these in this order of declaration; pos is the scene position.
    virtual void mouseDoubleClick(QPointF pos, Qt::MouseButton button);
    virtual void mousePress(QPointF pos, Qt::MouseButton button) = 0;
    virtual void mouseMove(QPointF pos, Qt::MouseButton button) = 0;
    virtual void mouseRelease(QPointF pos, Qt::MouseButton button) = 0;
    virtual void cancel() = 0;
    // The rubber band; owned by the tool, never null.
    virtual QGraphicsItem *graphicsItem() = 0;

    // Both coordinates within 1e-12 of zero.
    static bool isNullPoint(const QPointF &point);

public slots:
    // Stores the value and announces it, also when it did not change; the preview, the drag
    // in progress and the start point stay as they are.
    void setEnabled(bool value);

signals:
    // A line, circle or rectangle was finished (start and end point), or the tool was
    // cancelled (two null points).
    void onDrawingReady(QPointF startPoint, QPointF endPoint);
    void onEnabledChanged(bool value);

protected:
    bool m_active = false;
    QPointF m_start;

private:
    bool m_enabled = false;
};
