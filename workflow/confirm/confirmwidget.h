#pragma once

#include "files/managers/fileareamanageronfirstuse.h"
#include "model/records/generalsetting.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AreaObject;
class AreaReportWidget;
class FileAreaManager;
class FunctionReportWidget;
class GeneralReportWidget;
class IPAddressSetting;
class QButtonGroup;
class QPushButton;
class QStackedWidget;
class QToolButton;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The Confirm step's page: the configuration to transmit or save, reviewed in three report views
// one after another (General, Function, Area). Reaching the Area view is what the Transmit step
// waits for. The page also writes the configuration as a PDF report.
class ConfirmWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConfirmWidget(QWidget *parent = nullptr);
    ~ConfirmWidget() override;

    // Null changes nothing.
    void setSensor(SafetySensor *sensor);
    // Kept by pointer, not owned; the views show it.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // The same with the areas' texts as they are now, one per area (an empty one for a missing
    // area), taken by the caller.
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas, const QStringList &texts);
    void setVersionType(const int &type, const int &model);
    void setAreaCount(int count);
    void setProtectionCount(int count);
    // General shown, Function and Area not reachable.
    void resetSteps();
    // Function reachable; every area's verified mark cleared.
    void enableFunctionStep();
    bool isAreaStepEnabled() const;
    bool isAllAreasVerified() const;
    QString configurationID() const;
    QString configurationIDNotFull() const;
    // The "ReportModel" profiles of the current model.
    void setConfirmModel(const QJsonArray &params);
    // The pictures of the enabled areas, in list order.
    QVector<QPixmap> areaPictures() const;
    QString productName() const { return m_productName; }

    // Built on first use with what the page was given until then.
    GeneralReportWidget *generalView() const;
    FunctionReportWidget *functionView() const;
    AreaReportWidget *areaView() const;
    FileAreaManager *fileManager() const;

public slots:
    void changeVersionInfo(GeneralSetting arg);
    void resetVersionInfo();
    void setContent(QString content);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

signals:
    void allAreasConfirmed();
    void allAreasConfirmInsufficiency();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void switchToGeneralMode(bool toggled);
    void switchToFunctionMode(bool toggled);
    void switchToAreaMode(bool toggled);
    void outputPDFFile();

private:
    void buildForm();
    void retranslate();
    // Hands a call to the Area view, or keeps it for the view's build.
    void toAreaView(const std::function<void(AreaReportWidget *)> &call);
    // The same for the General view.
    void toGeneralView(const std::function<void(GeneralReportWidget *)> &call);
    // A call for a General view still to be made that reads the records the view would hold:
    // the view reads copies of them as they are now and is then handed the records again.
    std::function<void(GeneralReportWidget *)> withKeptRecords(
        const std::function<void(GeneralReportWidget *)> &call) const;

    QToolButton *m_general = nullptr;
    QToolButton *m_function = nullptr;
    QToolButton *m_areaConfig = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPushButton *m_outputPdf = nullptr;
    // The page is hidden until the Confirm step, and its views cost more to build than the rest of
    // it. The General view, its first step, is built when the page shows on that step or the view
    // or its identifiers are asked for; until then its calls wait in order, with the values they
    // read as they were.
    QPointer<GeneralReportWidget> m_generalView;
    QPointer<QWidget> m_generalPlaceholder;
    std::vector<std::function<void(GeneralReportWidget *)>> m_generalCalls;
    // The records the view was last handed, which it reads again on a profile or language change.
    std::optional<std::pair<GeneralSetting *, IPAddressSetting *>> m_generalRecords;
    // The Function view costs more to build than the rest of the page, which is hidden until
    // the Confirm step: a plain widget holds its place in the stack until the view is first
    // shown or asked for, and the view is then given the latest of what it would have had.
    QPointer<FunctionReportWidget> m_functionView;
    QPointer<QWidget> m_functionPlaceholder;
    std::optional<QJsonObject> m_functionProfile;
    std::optional<std::pair<int, int>> m_functionVersion;
    QPointer<SafetyData::SafetySensorSettings> m_functionSettings;
    std::optional<int> m_functionAreaCount;
    std::optional<int> m_functionProtectionCount;
    // The Area view likewise: until its step, a question to it or areas given, the calls that
    // would reach it wait, in order and with the values as they were, for its build.
    QPointer<AreaReportWidget> m_areaView;
    QPointer<QWidget> m_areaPlaceholder;
    std::vector<std::function<void(AreaReportWidget *)>> m_areaCalls;
    // The report's file manager, made on first use.
    FileAreaManagerOnFirstUse m_fileManager{this};
    int m_versionType = -1;
    int m_model = -1;
    SafetyData::SafetySensorSettings *m_settings;
    QVector<QSharedPointer<AreaObject>> m_areas;
    QString m_productName;
    QButtonGroup *m_steps = nullptr;
    // The record the last report was made from: the kept settings with the scanner texts the
    // General view shows. The file manager holds it until the next report.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_reportSettings;
};
