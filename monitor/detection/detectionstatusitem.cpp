/*
 * Compares table rows, plain fields before the history, and makes the row types known to Qt's
 * meta-type system.
 */
#include "monitor/detection/detectionstatusitem.h"

bool DetectionStatusItem::operator==(const DetectionStatusItem &other) const
{
    if (type != other.type || number != other.number || status != other.status)
        return false;
    // The same shared list, or the same values in order.
    return history == other.history;
}

void DetectionStatusItem::registerMetaTypes()
{
    // A function-local static is initialised once, so the model and the delegate can each call
    // this from their constructors.
    static const bool registered = [] {
        qRegisterMetaType<QQueue<qint64>>("QQueue<qlonglong>");
        qRegisterMetaType<DetectionStatusItem>("DetectionStatusItem");
        qRegisterMetaType<QVector<DetectionStatusItem>>("QVector<DetectionStatusItem>");
        return true;
    }();
    Q_UNUSED(registered)
}
