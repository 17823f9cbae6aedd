#pragma once

#include <QAbstractState>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStateMachine>
#include <QString>
#include <QStringList>

class AreaTableModel;

// The state of a machine named by its object name; null when there is none.
QAbstractState *namedState(const QStateMachine &machine, const QString &name);
// Whether the machine's configuration holds the named state.
bool inState(const QStateMachine &machine, const QString &name);
// The requests with the measurement polls ("AR00") left out.
QList<QByteArray> withoutScans(const QList<QByteArray> &requests);

// One sensor-information record as the scanner sends it (the reply to "SI00", status
// included), written field by field: output bits OSSD1 (most significant of six) to RES_REQ2,
// input bits RESET1 (most significant of twelve), RESET2, IN_A … IN_E, IN_A(Inv) … IN_E(Inv).
struct SensorInformationScript {
    quint32 outputBits = 0;
    quint32 inputBits = 0;
    int statuses[4] = {0, 0, 0, 0};
    int pattern = 0;
    int pulses[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    int speeds[4] = {0, 0, 0, 0};
    int finalSpeed = 0;
    int angularSpeed = 0;
    int levels[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    quint32 counter = 0;
    QByteArray reply() const;
};

// An area table written out field by field, one line per table value and per row and area
// side (local, remote): compares two tables reached in different ways.
QStringList describeAreaTable(AreaTableModel &table);

// The caption painted into a picture of the given lamp colour (a resource of the I/O strip), as
// a lamp of the strip shows it: for comparison with a lamp's picture.
QImage captionedLamp(const QString &resource, const QString &caption);
