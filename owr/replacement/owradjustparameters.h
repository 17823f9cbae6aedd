#pragma once

#include "owr/machines/reboottype.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

class SharpGeneralData;

// What the replacement procedure knows of the connected scanner, and the tables one step hands
// to a later one. Model type 0 is served by the RV command set, 1 by the RVA set, 3 by none.
class OWR_AdjustParameters : public QObject
{
    Q_OBJECT

public:
    static OWR_AdjustParameters *instance();

    static int modelTypeFromProductName(const QString &name);
    // The parameter name of an information entry: the text before the field's ',' (the record's
    // id). The record's name is the entry's kind letter, never its parameter name.
    static QString informationName(const SharpGeneralData &entry);

    void setInformation(const QVector<SharpGeneralData> &information);
    int modelType() const { return m_modelType; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString fpgaVersion() const { return m_fpgaVersion; }
    void clear();

    void setContamiIncomplete(bool incomplete) { m_contamiIncomplete = incomplete; }
    bool contamiIncomplete() const { return m_contamiIncomplete; }
    void setContamiVersion(const QByteArray &data);
    QString cpuContamiVersion() const { return m_cpuContamiVersion; }
    QString fpgaContamiVersion() const { return m_fpgaContamiVersion; }
    void setContamiTableLength(int length) { m_contamiTableLength = length; }
    int contamiTableLength() const { return m_contamiTableLength; }

    void setRecoveryTable(const QVector<int> &table, RebootType rebootType);
    void clearRecoveryTable();
    bool hasRecoveryTable() const { return m_hasRecoveryTable; }
    QVector<int> recoveryTable() const { return m_recoveryTable; }
    RebootType recoveryRebootType() const { return RebootType(m_recoveryRebootType); }

private:
    OWR_AdjustParameters();

    int m_modelType = 3;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_fpgaVersion;
    bool m_contamiIncomplete = false;
    int m_contamiTableLength = 0;
    bool m_hasRecoveryTable = false;
    QVector<int> m_recoveryTable;
    int m_recoveryRebootType = ConfirmReboot;
    QString m_cpuContamiVersion;
    QString m_fpgaContamiVersion;
};
