#pragma once

#include "model/records/sensortypeinformation.h"

#include <QJsonArray>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class QAction;

namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page: general settings, functions, areas, confirmation and transmission.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    // The area editor's actions (Undo, Redo, Copy, Cut, Paste, Delete, Delete All); none
    // until the area editor exists.
    enum AreaActionKind { Undo, Redo, Copy, Cut, Paste, Delete, DeleteAll };
    QAction *areaAction(AreaActionKind kind) const;

    bool isReadFromSensorEnabled() const { return m_readFromSensorEnabled; }
    void setReadFromSensorEnabled(bool enabled) { m_readFromSensorEnabled = enabled; }

    // What the window's file commands and stored preferences use of the page. Until the
    // editors exist the page keeps the configuration, the areas and the view values itself and
    // logs each step the commands ask for (calls()).
    enum ConfigurationType { General = 1, Function = 2, EditArea = 4, Detailed = 8, Confirm = 16, Transmit = 32 };
    Q_DECLARE_FLAGS(ConfigurationTypes, ConfigurationType)
    Q_FLAG(ConfigurationTypes)

    // Each returns true when it found an error and has shown its warning.
    bool validateUdpSettings();
    bool validateAreaSequence();
    bool validateEncoderAreaUniqueness();
    bool validateEncoderPatterns();
    bool validateEncoderAreas();
    bool validateEncoderVelocities();
    bool validateEncoders34();
    // Stages the refusal of one validation (named as its function) with its warning text, as
    // the Function page will decide it; an empty name refuses none.
    void refuseValidation(const QString &name, const QString &warning);

    bool isEditorDirty() const { return m_dirty; }
    void clearEditorDirtyFlags();
    // An edit in one of the editors.
    void markEdited() { m_dirty = true; }

    void clearUnsupportFlags() { m_unsupportFlags = 0; }
    void accumulateUnsupportFlags();
    int checkUnsupportedSetting();
    int unsupportFlags() const { return m_unsupportFlags; }

    void showGeneralStep(bool silent);
    bool isGeneralStepChecked() const { return m_step == General; }
    bool isFunctionStepChecked() const { return m_step == Function; }
    bool isAreaEditionStepChecked() const { return m_step == EditArea; }
    void selectEditionType(ConfigurationType type);

    void recreateAreas();
    void clearSdCardDeviceList();
    void applyFunctionSettingsToAreaEdition();
    void reloadSettingsToWidgets();
    void applySettingsToWidgets(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *collectSettingsFromWidgets();
    QSharedPointer<AreaTableModel> areaModel() const { return m_areaModel; }
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_areas; }
    QString referenceMonitorHint() const;

    int plotZoomLevel() const { return m_zoomLevel; }
    double plotRotation() const { return m_rotation; }
    bool isPlotFlipped() const { return m_flipped; }

    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    int minDetectionWidth() const { return m_minDetectionWidth; }
    QString date() const { return m_date; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray sensorSettingsModel() const { return m_settingsModel; }
    QJsonArray confirmSettingsModel() const { return m_confirmModel; }
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

public slots:
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setZoomLevel(int value);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setEditMinDetectWidth(int value);
    void setDate(QString text);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void updateSensorSettingsModel(QJsonArray params);
    void updateConfirmSettingsModel(QJsonArray params);

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes type);
    void transmissionFailed();

private:
    bool refuses(const char *name);

    bool m_readFromSensorEnabled = false;
    bool m_dirty = false;
    int m_unsupportFlags = 0;
    ConfigurationType m_step = General;
    SafetyData::SafetySensorSettings *m_settings;
    QSharedPointer<AreaTableModel> m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_zoomLevel = 50;
    double m_rotation = 0;
    bool m_flipped = false;
    int m_onDelay = 9;
    int m_offDelay = 5;
    int m_minDetectionWidth = 2;
    QString m_date;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_settingsModel;
    QJsonArray m_confirmModel;
    QString m_refusedValidation;
    QString m_refusalWarning;
    QStringList m_calls;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorEditionWidget::ConfigurationTypes)
