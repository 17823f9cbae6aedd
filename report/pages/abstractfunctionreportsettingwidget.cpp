/*
 * Defines the construction and destruction that report sections share, leaving both to QWidget.
 */
#include "report/pages/abstractfunctionreportsettingwidget.h"

AbstractFunctionReportSettingWidget::AbstractFunctionReportSettingWidget(QWidget *parent)
    : QWidget(parent)
{
}

AbstractFunctionReportSettingWidget::~AbstractFunctionReportSettingWidget() = default;
