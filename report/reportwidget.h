#pragma once

#include "files/managers/fileareamanageronfirstuse.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"
#include "sensor/logs/safetyerrordata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QTabWidget>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AreaObject;
class AreaReportWidget;
class AreaSequenceSetting;
class DetectionLogReportWidget;
class EncoderInputSetting;
class ErrorLogModel;
class FileAreaManager;
class FunctionReportWidget;
class GeneralReportWidget;
class GeneralSetting;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class SafetySensor;
class SensingSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The page of the report mode: the configuration as a project report (General, Function and
// Area views), the scanner's error log and its detection log, each tab able to write the whole
// as one PDF "Sensor Report". The page reads the records its host passes and never writes them.
class ReportWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

    void showGeneralPage();
    // A null scanner is ignored: the page keeps the one it has.
    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const { return m_sensor; }
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setVersionInfo(GeneralSetting *information);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setProtectionCount(int count);
    // Shows the General view and reads both logs again.
    void refreshReport();
    // The "ReportModel" section of the model's definitions.
    void applyWidgetProfiles(const QJsonArray &profiles);

    // What the PDF report receives of the two error tables and the areas.
    SafetyErrorData ramErrorData() const;
    SafetyErrorData flashErrorData() const;
    QVector<QPixmap> areaImages() const;

    // The record on show: the host's, or the page's own defaults until the host passes one.
    SafetyData::SafetySensorSettings *sensorSettings() const;
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_areas; }
    QVector<DetectionLogData> detectionLogs() const { return m_detectionLogs; }
    QDateTime errorLogUpdateTime() const { return m_errorLogUpdateTime; }
    QDateTime detectionLogUpdateTime() const { return m_detectionLogUpdateTime; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    FileAreaManager *fileAreaManager() const;
    // Built on first use with what the page was given until then.
    GeneralReportWidget *generalReport() const;
    FunctionReportWidget *functionReport() const;
    AreaReportWidget *areaReport() const;
    DetectionLogReportWidget *detectionLogReport() const;
    ErrorLogModel *ramErrorModel() const;
    ErrorLogModel *flashErrorModel() const;

    // How long a refresh button stays locked after a clearing; tests shorten it.
    void setRefreshLockInterval(int milliseconds) { m_refreshLockInterval = milliseconds; }

public slots:
    void updateErrorLog(ErrorLogData data);
    void clearErrorLog();
    void updateDetectionLog(QVector<DetectionLogData> logs);
    void clearDetectionLog();
    void onEncoderInputSet(EncoderInputSetting *arg);
    void onAreaSequenceSet(AreaSequenceSetting *arg);
    void onSensingSet(SensingSetting *arg);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

signals:
    // An error for the main window to report.
    void error(QString header, QString message);
    void encoderInputChanged(EncoderInputSetting *arg);
    void areaSequenceChanged(AreaSequenceSetting *arg);
    void sensingChanged(SensingSetting *arg);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void clearErrorLogClicked();
    void readErrorLogClicked();
    void clearDetectLogClicked();
    void readDetectLogClicked();
    void outputPDFFile();
    void currentIndexChanged(int index);
    void showGeneralInfo(bool toggled);
    void showFunctionInfo(bool toggled);
    void showAreaConfigration(bool toggled);

private:
    struct Form;

    void buildForm();
    void retranslateForm();
    // Both error tables take the scanner's texts of its current model.
    void reloadErrorDetails();
    void resetSettings();
    void applyErrorLogProfile(const QJsonObject &profile);
    void applyDetectionLogProfile(const QJsonObject &profile);
    void showErrorUpdateTime();
    // Shows the rows of both error tables once the log has been read, hides them before.
    void showErrorRows();
    // Back to logs never read: the error and detection logs held are another scanner's.
    void forgetLogs();
    void warnRefused(const QString &text);
    bool isClearAllowed(bool etherClearFlag) const;
    void lockRefresh(QPushButton *button);
    // Builds the General or Function view when its place in the stack is on show.
    void buildShownView();
    void swapPlaceholder(QPointer<QWidget> &placeholder, QWidget *view) const;
    // Hands a call to the Area or detection-log view, or keeps it for the view's build.
    void toAreaReport(std::function<void(AreaReportWidget *)> call);
    void toDetectionLogReport(std::function<void(DetectionLogReportWidget *)> call);
    // Calls the view at once when it is built and nothing waits for it; otherwise keeps the call
    // for its replay, and builds the view once too many calls wait.
    template <typename View>
    void callOrKeep(View *view, std::vector<std::function<void(View *)>> &calls, std::function<void(View *)> call,
                    View *(ReportWidget::*build)() const);

    std::unique_ptr<Form> ui;
    QPointer<ErrorLogModel> m_ramErrorModel;
    QPointer<ErrorLogModel> m_flashErrorModel;
    QDateTime m_errorLogUpdateTime;
    // Set once the scanner has answered a read or a clearing of its error log: until then the
    // tables claim nothing, not even that the log is empty.
    bool m_errorLogRead = false;
    SafetySensor *m_sensor = nullptr;
    // The host's record is not owned; should it go, the page falls back on its own.
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    FileAreaManagerOnFirstUse m_fileManager;
    // The Area and detection-log views wait unbuilt until they are first shown or asked for, a
    // plain widget in the place of each. Until then each call meant for a view is kept, in the
    // order made, with what the view would have read of the records, areas and scanner at the
    // time; the view is built and told all of it in that order.
    QPointer<DetectionLogReportWidget> m_detectionLogReport;
    QPointer<QWidget> m_detectionLogPlaceholder;
    std::vector<std::function<void(DetectionLogReportWidget *)>> m_detectionLogCalls;
    QPointer<QWidget> m_areaPlaceholder;
    std::vector<std::function<void(AreaReportWidget *)>> m_areaCalls;
    // The scanner the detection-log view was given last.
    QPointer<SafetySensor> m_detectionLogSensor;
    // The plots' zoom as stored when the page was made.
    int m_storedZoom = 0;
    // The General and Function views wait hidden until report mode: a plain widget holds each
    // one's place in the stack until the view is first shown or asked for, and the view is then
    // given the latest of what it would have had.
    QPointer<GeneralReportWidget> m_generalReport;
    QPointer<QWidget> m_generalPlaceholder;
    std::optional<QJsonObject> m_generalProfile;
    // The scanner's model name, firmware version and serial number.
    std::optional<std::array<QString, 3>> m_generalVersionInfo;
    QPointer<FunctionReportWidget> m_functionReport;
    QPointer<QWidget> m_functionPlaceholder;
    std::optional<QJsonObject> m_functionProfile;
    std::optional<std::pair<int, SensorTypeInformation::SensorModel>> m_functionVersion;
    std::optional<int> m_functionAreaCount;
    std::optional<int> m_functionProtectionCount;
    QPointer<AreaReportWidget> m_areaReport;
    QPointer<QButtonGroup> m_buttonGroup;
    EncoderInputSetting *m_encoderInput = nullptr;
    AreaSequenceSetting *m_areaSequence = nullptr;
    SensingSetting *m_sensing = nullptr;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    QVector<QSharedPointer<AreaObject>> m_areas;
    bool m_detectionClearByEthernet = false;
    bool m_errorClearByEthernet = false;
    int m_versionType = -1;
    int m_model = -1;
    double m_rotation = 0;
    bool m_flipped = false;
    int m_refreshLockInterval = 1000;
    // The copy of the settings a PDF report prints, with the texts the General view shows.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_reportSettings;
};
