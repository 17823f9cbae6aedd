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

namespace {

QByteArray hexField(qint64 value, int digits)
{
    const quint64 mask = digits >= 16 ? ~quint64(0) : (quint64(1) << (4 * digits)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(digits, '0');
}

} // namespace

QByteArray SensorInformationScript::reply() const
{
    QByteArray info = "1" "00" "0" "00" "0" "0" "00";
    info += hexField(outputBits, 4) + hexField(inputBits, 4) + hexField(0, 4);
    for (int status : statuses)
        info += hexField(status, 1);
    info += hexField(pattern, 1);
    for (int pulse : pulses)
        info += hexField(pulse, 4);
    for (int speed : speeds)
        info += hexField(speed, 4);
    info += hexField(finalSpeed, 4) + hexField(angularSpeed, 4);
    for (int level : levels)
        info += hexField(level, 2);
    info += hexField(counter, 8);
    return "SI00" "00" + info;
}
