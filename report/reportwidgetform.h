/*
 * Bundles plain pointers to widgets into one struct nested in ReportWidget. Each pointer starts
 * null, and the struct neither creates nor deletes a widget, so a member has to be set before it
 * is dereferenced and its lifetime is managed elsewhere.
 */
#pragma once

#include "report/reportwidget.h"

// Forward declarations are enough for pointer members; code that calls a widget's methods must
// include its Qt header itself.
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

// The widgets of the report page's form that the page drives.
struct ReportWidget::Form {
    QWidget *tab1 = nullptr;
    QWidget *tab2 = nullptr;
    QWidget *tab3 = nullptr;
    QToolButton *general = nullptr;
    QToolButton *function = nullptr;
    QToolButton *areaConfig = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *outputPDF = nullptr;
    QLabel *recentErrorLabel = nullptr;
    QGroupBox *ramBox = nullptr;
    QGroupBox *flashBox = nullptr;
    QLabel *updateTimeLabel = nullptr;
    QTableView *ramErrorTable = nullptr;
    QTableView *flashErrorTable = nullptr;
    QLabel *errorClearDisabledMessage = nullptr;
    QPushButton *clearErrorLog = nullptr;
    QPushButton *refreshErrorLog = nullptr;
    QPushButton *outputErrorPDF = nullptr;
    QWidget *detectionLogReport = nullptr;
    QLabel *detectionClearDisabledMessage = nullptr;
    QPushButton *clearDetectionLog = nullptr;
    QPushButton *refreshDetectionLog = nullptr;
    QPushButton *outputDetectionPDF = nullptr;
};
