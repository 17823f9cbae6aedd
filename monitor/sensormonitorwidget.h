#pragma once

#include "model/records/sensortypeinformation.h"

#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class AreaTableModel;
class QDockWidget;
class QMainWindow;
class QMenu;

namespace SafetyData {
class SafetySensorSettings;
}

// The live view of a connected scanner and the player of recorded measurements.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    // Creates the page's dock widgets on the window and lists their toggles in the menu.
    void setupWindowMenu(QMainWindow *window, QMenu *menu);
    // The four docks ("treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock") in the
    // window's right dock area, closed; the window's saved state names them.
    void createDocks(QMainWindow *window, QWidget *menu);

    int zoomLevel() const { return m_zoomLevel; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    // The scanner's area model; none until a scanner is attached.
    AreaTableModel *areaModel() const { return nullptr; }
    SafetyData::SafetySensorSettings *currentSensorSettings() const { return m_settings; }
    void enableLogFileOpen() { m_logFileOpenEnabled = true; }
    bool isLogFileOpenEnabled() const { return m_logFileOpenEnabled; }
    // Opens a measurement file in the player; false when it cannot be read.
    bool openLogFile(const QString &path);
    QString logFile() const { return m_logFile; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray widgetProfiles() const { return m_profiles; }

public slots:
    void setZoomLevel(int value) { m_zoomLevel = value; }
    void setSensorRotation(double value) { m_rotation = value; }
    void setSensorFlipped(bool state) { m_flipped = state; }
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void applyWidgetProfiles(QJsonArray profiles) { m_profiles = profiles; }

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void measFileOpened();
    // What the player's file names: the scanner model and firmware of the recording.
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeNameChanged(QString name);
    void sensorModelNameChanged(QString name);
    void serialNumberChanged(QString number);

private:
    int m_zoomLevel = 50;
    double m_rotation = 0;
    bool m_flipped = false;
    bool m_logFileOpenEnabled = true;
    QString m_logFile;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_profiles;
    SafetyData::SafetySensorSettings *m_settings;
    QVector<QPointer<QDockWidget>> m_docks;
};
