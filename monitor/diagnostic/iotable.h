#pragma once

#include "monitor/diagnostic/iotablerow.h"

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QVector>

class IOTableDelegate;
class IOTableModel;
class SensorInformationData;

namespace SafetyData {
class SafetySensorSettings;
}

// The diagnostic page's table of the scanner's eighteen terminals: wire colour, the signal the
// configuration gives each, input or output, state and recent states.
class IOTable : public QTableView
{
    Q_OBJECT

public:
    static constexpr int historyLength = 100;

    explicit IOTable(QWidget *parent = nullptr);

    // The eighteen terminal names in the table's order.
    static QStringList terminalNames();
    // The signal name of every terminal under a configuration; the terminal names themselves
    // without one.
    static QHash<QString, QString> signalNames(const SafetyData::SafetySensorSettings *settings);

    void createRows();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void updateSignalLabels();
    void setSignalLabel(const QString &terminal, const QString &label);
    void updateStates(const SensorInformationData &data);

    QVector<IOTableRow> rows() const { return m_rows; }
    IOTableModel *tableModel() const { return m_model; }
    IOTableDelegate *tableDelegate() const { return m_delegate; }

protected:
    void changeEvent(QEvent *event) override;

private:
    IOTableModel *m_model;
    IOTableDelegate *m_delegate;
    QVector<IOTableRow> m_rows;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
};
