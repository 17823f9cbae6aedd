/*
 * Disconnects an owner's descendants, at any depth, from that owner alone.
 */
#include "settings/shared/childconnections.h"

#include <QObject>

void ChildConnections::cut(QObject *owner)
{
    for (QObject *child : owner->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, owner, nullptr);
}
