#pragma once

#include <QAbstractState>
#include <QByteArray>
#include <QList>
#include <QStateMachine>
#include <QString>

// The state of a machine named by its object name; null when there is none.
QAbstractState *namedState(const QStateMachine &machine, const QString &name);
// Whether the machine's configuration holds the named state.
bool inState(const QStateMachine &machine, const QString &name);
// The requests with the measurement polls ("AR00") left out.
QList<QByteArray> withoutScans(const QList<QByteArray> &requests);
