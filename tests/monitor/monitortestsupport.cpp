#include "monitortestsupport.h"

QAbstractState *namedState(const QStateMachine &machine, const QString &name)
{
    return machine.findChild<QAbstractState *>(name, Qt::FindDirectChildrenOnly);
}

bool inState(const QStateMachine &machine, const QString &name)
{
    QAbstractState *state = namedState(machine, name);
    return state && machine.configuration().contains(state);
}

QList<QByteArray> withoutScans(const QList<QByteArray> &requests)
{
    QList<QByteArray> result;
    for (const QByteArray &request : requests) {
        if (request != "AR00")
            result.append(request);
    }
    return result;
}
