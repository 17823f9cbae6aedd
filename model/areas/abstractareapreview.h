#pragma once

#include <QMetaObject>
#include <QSharedPointer>
#include <QVariant>

#include <functional>

class AreaObject;
class QObject;

// What an area table row needs of the thumbnail of one of its areas. The thumbnail itself is a
// widget of the area-editing library; that library installs a factory here, so that the data
// model creates thumbnails without depending on widgets. Without a factory (tools and headless
// tests) rows simply have no thumbnail.
class AbstractAreaPreview
{
public:
    using Factory = std::function<AbstractAreaPreview *(const QSharedPointer<AreaObject> &area)>;

    virtual ~AbstractAreaPreview();

    virtual double rotationOffset() const = 0;
    virtual bool isMirrored() const = 0;
    virtual bool isDirty() const = 0;
    virtual void setRotationOffset(double offset) = 0;
    virtual void setMirrored(bool state) = 0;
    virtual void setDisabledCondition(std::function<bool(AreaObject *)> func) = 0;

    // Calls handler, in the thread of context, whenever the thumbnail has to be painted again.
    virtual QMetaObject::Connection connectPreviewChanged(QObject *context, std::function<void()> handler) = 0;

    // The value handed to views under the preview role (a registered pointer type).
    virtual QVariant toVariant() = 0;

    // Installs the factory used by create(); an empty factory switches thumbnails off.
    static void setFactory(Factory factory);
    static bool hasFactory();
    // A new thumbnail of the area without a parent, or null when no factory is installed.
    static QSharedPointer<AbstractAreaPreview> create(const QSharedPointer<AreaObject> &area);
};
