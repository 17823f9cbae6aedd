#pragma once

#include <QCoreApplication>

class AreaTeachingForm;
class ControlsTable;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class RegionParametersView;

// The widgets of the region settings page, top to bottom: filter, response-time parameters,
// minimum detection width, the hidden reference parameters, the copy/paste row and the tabs of
// point tables and teaching. Built into the page by setupUi, retitled by retranslateUi.
class RegionViewForm
{
    Q_DECLARE_TR_FUNCTIONS(RegionViewForm)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Widens the teaching tab to the teaching form (its texts depend on style and language).
    void fitTeachingWidth();

    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *filterGroupBox = nullptr;
    QCheckBox *rainFilterCheckBox = nullptr;
    RegionParametersView *parameters = nullptr;
    QGroupBox *minDetectionGroupBox = nullptr;
    QWidget *areaMinDetectionSettingWidget = nullptr;
    QHBoxLayout *minDetectionSettingLayout = nullptr;
    QLabel *areaMinDtectionWarningText = nullptr;
    QWidget *areaMinDetectionWIdget = nullptr;
    QWidget *referenceParameters = nullptr;
    QWidget *toleranceWidget = nullptr;
    QLabel *toleranceLabel = nullptr;
    QSpinBox *tolerance = nullptr;
    QLabel *toleranceUnitLabel = nullptr;
    QLabel *toleranceRangeLabel = nullptr;
    QWidget *responseTimeWidget = nullptr;
    QLabel *responseTimeLabel = nullptr;
    QComboBox *responseTime = nullptr;
    QWidget *widget = nullptr;
    QToolButton *copyButton = nullptr;
    QToolButton *pasteButton = nullptr;
    QTabWidget *controls = nullptr;
    QWidget *coordinatesTab = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *xyTab = nullptr;
    ControlsTable *xyTable = nullptr;
    QWidget *rthTab = nullptr;
    ControlsTable *rthTable = nullptr;
    QWidget *teachingTab = nullptr;
    QScrollArea *teachingScrollArea = nullptr;
    AreaTeachingForm *teachingWidget = nullptr;
};
