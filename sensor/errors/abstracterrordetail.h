#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// A table of scanner error codes (the scanner's error number plus 64) to the text shown for
// them: normally a cause and a remedy joined by a line feed. One subclass per scanner model;
// each translates its texts in its own context.
class AbstractErrorDetail : public QObject
{
    Q_OBJECT

public:
    explicit AbstractErrorDetail(QObject *parent = nullptr);

    // The whole table, built anew on every call.
    virtual QHash<int, QString> errorDetails() const = 0;
    // The scanner model the table serves (SensorTypeInformation::SensorModel), -1 for none.
    virtual int sensorModel() const;
    // The tables do not depend on the firmware: -1.
    virtual int versionType() const;

protected:
    // Sets every code from first to last inclusive to text.
    static void setRange(QHash<int, QString> &table, int first, int last, const QString &text);
    static QString joined(const QString &cause, const QString &remedy);
};
