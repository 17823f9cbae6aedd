#pragma once

#include "report/tables/scannertablevalues.h"
#include "report/logs/detectionitemplotter.h"
#include "sensor/logs/detectionlogdata.h"

#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <optional>
#include <vector>

class AreaObject;
class AreaTableModel;
class AreaView;
class DetectionLogView;
class MasterSlaveSetting;
class PlotAreaForm;
class QLabel;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Detection log report" tab: when the log was read, the table of its entries and a plot
// with the selected entry's area and one marker per protection at its minimum distance. The
// page keeps copies of the configuration's areas in an area table of its own, sized for a
// scanner handed over when the table is first needed, not while the page waits hidden.
class DetectionLogReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionLogReportWidget(QWidget *parent = nullptr);
    ~DetectionLogReportWidget() override;

    void setSensor(SafetySensor *sensor);
    // What setSensor takes of a scanner: the scanner and its record's values, if it had one.
    void setSensor(SafetySensor *sensor, const std::optional<ScannerTableValues> &scanner);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // What setSensorSettings takes of a record and of the scanner's range when it is called.
    struct TableSettings
    {
        double warningRange = 0;
        double protectionRange = 0;
        bool muting = false;
        int activeAreas = 0;
        bool monitoring = false;
        std::optional<int> tolerance;
    };
    static TableSettings tableSettings(const SafetyData::SafetySensorSettings &settings, SafetySensor *sensor);
    void setTableSettings(const TableSettings &values);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // What setAllAreas takes of the areas: each one's text, none for a missing area.
    static std::vector<std::optional<QString>> areaContents(const QVector<QSharedPointer<AreaObject>> &areas);
    void setAreaContents(const std::vector<std::optional<QString>> &contents);
    void selectFirstLog();
    // Back to a log never read: no time, no rows and no plot of an entry, until the next read.
    void forgetLog();

    DetectionLogView *logView() const;
    AreaTableModel *areaTable() const;
    PlotAreaForm *plot() const;
    AreaView *areaView() const;
    const DetectionItemPlotter &markers() const { return m_plotter; }
    DetectionLogData selectedLog() const { return m_selectedLog; }
    QString updateTimeText() const;
    // The reference area text put aside while an entry of area 0 is shown.
    QString stashedReferenceArea() const { return m_referenceAreaContent; }

    // Where the marker of a protection's minimum distance lies, from the scanner's step geometry.
    static QPointF markerPosition(const DetectionLogData &log, int protection, SafetySensor *sensor);
    // Radius (whole millimetres) and angle (degrees, 0 straight ahead, steps of 0.25) of a plot
    // position; with wrap, angles above 270 become negative.
    static QPair<double, double> polarPosition(QPointF position, bool wrap);

public slots:
    void setUpdateTimeText(QDateTime time);
    void setDetectionDataLogs(QVector<DetectionLogData> logs);
    void setSlaveIOVisible(bool visible);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);
    void setProtectionCount(int count);
    void setAreaVisible(bool visible);
    void clear();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setAreaContent(QString content);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void updateDetectionLogArea(DetectionLogData log);

private:

    // Gives the area table the scanner handed over last, if it has not had it yet.
    void applyScannerTable() const;
    void plotDetections();
    // Shows the table's rows once a log has been read, hides them before.
    void showLogRows();

    QPointer<QLabel> m_updateTime;
    QPointer<DetectionLogView> m_view;
    QPointer<AreaTableModel> m_areaTable;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_areaView;
    QPointer<SafetySensor> m_sensor;
    DetectionItemPlotter m_plotter;
    QString m_referenceAreaContent;
    int m_protectionCount = 1;
    DetectionLogData m_selectedLog;
    // Set once the entries of a read or the time of a read or a clearing of the log are given:
    // until then the table claims nothing, not even that the log is empty.
    bool m_logRead = false;
    mutable std::optional<ScannerTableValues> m_pendingScanner;
};
