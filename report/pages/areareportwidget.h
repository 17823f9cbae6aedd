#pragma once

#include "report/tables/scannertablevalues.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/sensortypeinformation.h"

#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class AreaItemDelegate;
class AreaObject;
class AreaTableModel;
class AreaTableView;
class AreaView;
class InverterProxyModel;
class LaserOffModeSetting;
class MutingSetting;
class PlotAreaForm;
class QLabel;
class QStackedWidget;
class QToolButton;
class ReferenceMonitorSetting;
class RegionObject;
class ReportTableView;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The read-only area page of the report and confirm steps: a strip of area previews with back
// and next buttons, the settings of the selected area, a warning about protection regions
// without muting, a colour legend and the selected area on a plot. The page keeps its own
// copy of the areas, loaded from their text form. Every area the user has seen counts as
// verified until the verification is restarted. A scanner handed over sizes the area table
// when the table is first needed (the page shown, the table asked for, areas or settings given),
// not while the page waits hidden; areas handed over to a hidden page are read when the table
// is first needed too.
class AreaReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AreaReportWidget(QWidget *parent = nullptr);
    ~AreaReportWidget() override;

    // The "areamodel" profile: each flag is false unless its key holds a JSON bool.
    void applyProfile(const QJsonObject &profile);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    // Hands the stored muting flags to the area model; hosts call it after setAllAreas.
    void applyMutingItems();
    // False while an enabled, valid area has not been shown since the last reset.
    bool isAllAreasVerified() const;
    // Starts the verification again from the first enabled area.
    void resetConfirmation();

    PlotAreaForm *plot() const;
    AreaTableView *areaTableView() const;
    AreaTableModel *areaTableModel() const;
    ReportTableView *settingsTable() const;
    QLabel *mutingWarning() const;
    QStackedWidget *legend() const;
    QToolButton *backButton() const;
    QToolButton *nextButton() const;
    AreaView *areaView() const;

    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_sensorModel; }
    int protectionCount() const { return m_protectionCount; }
    bool isEncoderInput() const { return m_encoderInput; }
    QVector<EncoderPatternSetting> encoderPatterns() const { return m_encoderPatterns; }
    ReferenceMonitorSetting *referenceMonitor() const { return m_referenceMonitor; }

public slots:
    void setMutingSettings(QList<MutingSetting *> mutings);
    void setReferenceMonitor(ReferenceMonitorSetting *referenceSetting);
    void setEncoderInput(bool value);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    // The areas as setAllAreas takes them, by their texts (an empty one for a missing area).
    void setAreaTexts(const QStringList &texts);
    // The areas as setAllAreas takes them: their number and their texts, each followed by an
    // empty line (the legend stays as it is).
    void setAreasContent(int count, const QString &content);
    // The text setAreasContent takes: each area's text (none for a missing area) and an empty line.
    static QString areasContent(const std::vector<std::optional<QString>> &contents);
    // The legend's page for the current model.
    static int legendIndex();
    // A call that gives a view the muting, reference-monitor, encoder and laser-off values of a
    // settings record as they are at this call, for a view told them now or later.
    static std::function<void(AreaReportWidget *)> settingsCall(const SafetyData::SafetySensorSettings &settings);
    void setContent(QString content);
    void setEncoderPatterns(QVector<EncoderPatternSetting> patterns);
    void setLaserOffModeSetting(const LaserOffModeSetting *laserOffSetting);
    void setSensor(SafetySensor *sensor);
    // What setSensor takes of a scanner's record.
    void setScanner(const ScannerTableValues &scanner);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);
    void setAreaCount(int count);

signals:
    void languageChanged();
    void selectReset();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateArea(int index);
    void nextButtonClicked();
    void backButtonClicked();

private:
    enum class TableRows { Scanner, None };

    // Gives the area table the scanner handed over last, if it has not had it yet: with the
    // scanner's rows, or with none where the caller empties the table next anyway; then the
    // areas handed over while the page was hidden.
    void applyScannerTable(TableRows rows = TableRows::Scanner) const;
    void applyScanner(TableRows rows) const;

    enum LegendText { ProtectionText, MutingText, WarningText, ReferenceText, Warning1Text, Warning2Text };

    QWidget *buildStrip();
    QWidget *buildLegendPage(bool twoWarnings);
    QLabel *legendSwatch(const QColor &colour);
    void retranslateLegend();
    void updateMutingWarning();
    void updateButtons(int index);
    void showReferenceArea(const AreaObject &area);
    void showNormalArea(int index, const AreaObject &area);
    QString responseTimeText(const RegionObject &region) const;
    int delayMilliseconds(int scans) const;
    static QString widthText(int index, bool rainFilter);
    static QString wrappedComment(const QString &comment);

    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaTableView> m_areaTableView;
    QPointer<AreaItemDelegate> m_delegate;
    QPointer<AreaTableModel> m_areaTable;
    QPointer<InverterProxyModel> m_proxy;
    QPointer<AreaView> m_areaView;
    QPointer<ReportTableView> m_settingsTable;
    QPointer<QLabel> m_mutingWarning;
    QPointer<QToolButton> m_backButton;
    QPointer<QToolButton> m_nextButton;
    QVector<EncoderPatternSetting> m_encoderPatterns;
    ReferenceMonitorSetting *m_referenceMonitor = nullptr;
    bool m_encoderInput = false;
    QVector<bool> m_mutingFlags;
    int m_protectionCount = 0;
    int m_versionType = -1;
    int m_sensorModel = -1;
    bool isWarningResponseVisible = false;
    bool isScanSkipCountVisible = false;
    bool isMinDetectionWidthVisible = false;
    bool isReferenceSettingToArea = false;
    bool RainFilterVisible = false;
    QPointer<QStackedWidget> m_legend;
    // The text labels of both legend pages, for re-translation.
    QList<QPair<QLabel *, LegendText>> m_legendLabels;
    mutable std::optional<ScannerTableValues> m_pendingScanner;
    // A laser-off area number given while the scanner's rows were still waiting.
    mutable std::optional<int> m_pendingNoLaserAreaNumber;

    // The areas' texts as handed over: one text per area, or all of them in one text.
    using AreaTexts = std::variant<QStringList, QString>;
    // Areas handed over while the page waited hidden, read into the table when it is first
    // needed: their texts as they were at the hand-over, and what the hosts applied to them since.
    struct PendingAreas
    {
        int count = 0;
        AreaTexts texts;
        std::optional<QVector<bool>> mutingFlags;
        std::optional<int> noLaserAreaNumber;
    };
    mutable std::optional<PendingAreas> m_pendingAreas;
    void takeAreas(int count, const AreaTexts &texts);
    void loadAreas(int count, const AreaTexts &texts) const;
    // Records the muting items on every row, each region staying switched as the row holds it.
    void applyMutingFlags(const QVector<bool> &flags) const;
};
