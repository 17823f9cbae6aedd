#pragma once

#include "report/pages/abstractfunctionreportsettingwidget.h"

#include <QPointer>
#include <QVector>

class QGroupBox;
class ReportTableView;
class ReportVariableTableView;
namespace SafetyData {
class SafetySensorSettings;
}

// The encoder input section of the function report page: status, encoders 1/2 and 3/4, and one
// box per input pattern with its settings and its speed grid. The widgets it builds sit in the
// host's layout, but the section deletes those still alive when it goes.
class FunctionReportEncoderWidget : public AbstractFunctionReportSettingWidget
{
    Q_OBJECT

public:
    explicit FunctionReportEncoderWidget(QWidget *parent = nullptr);
    ~FunctionReportEncoderWidget() override;

    QWidget *createWidget(QWidget *parent) override;

    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // Shows the rows "Encoder3,4 use" and "Right side encoder" from the next refresh on.
    void setEncoder34UseVisible(bool visible);

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addPatternBox();
    void updateEncoderTables();
    void updatePatternBoxes();
    void retitleBoxes();

    bool m_built = false;
    QPointer<QGroupBox> m_encoderInputBox;
    QPointer<ReportTableView> m_statusTable;
    QPointer<QGroupBox> m_encoder12Box;
    QPointer<ReportTableView> m_encoder12Table;
    QPointer<QGroupBox> m_encoder34Box;
    QPointer<ReportTableView> m_encoder34Table;
    QPointer<QGroupBox> m_patternSettingsBox;
    QVector<QPointer<QGroupBox>> m_patternBoxes;
    QVector<QPointer<ReportTableView>> m_patternTables;
    QVector<QPointer<ReportVariableTableView>> m_patternGrids;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    bool m_encoder34UseVisible = false;
};
