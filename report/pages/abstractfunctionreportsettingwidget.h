#pragma once

#include <QWidget>

// A section of the function report page. The host creates the section, then asks it for the
// widget to place in its own layout.
class AbstractFunctionReportSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractFunctionReportSettingWidget(QWidget *parent = nullptr);
    ~AbstractFunctionReportSettingWidget() override;

    // The section's top widget, built as a child of parent on the first call.
    virtual QWidget *createWidget(QWidget *parent) = 0;
};
