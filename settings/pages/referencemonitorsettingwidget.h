#pragma once

#include "model/records/referencemonitorsetting.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class WidgetManager;

namespace Ui {
class ReferenceMonitorSettingWidget;
}

// The reference monitor function page: the tolerance (100 to 10000 mm) and the response time
// built from the version's reference monitor block, with the scan-skip warning the block asks
// for.
class ReferenceMonitorSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReferenceMonitorSettingWidget(QWidget *parent = nullptr);
    ~ReferenceMonitorSettingWidget() override;

    void setModel(const QJsonObject &block);
    int tolerance() const;
    ReferenceMonitorSetting::ResponseTimeType responseTime() const;
    int responseTimeValue() const;

signals:
    void actualToleranceChanged(int value);
    void responseTimeChanged(ReferenceMonitorSetting::ResponseTimeType type);
    void languageChanged(QString language);

public slots:
    void setTolerance(int value);
    void setResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    void setLanguage(const QString &language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void configureResponseTime(const QJsonObject &description);
    void buildWarningText();

    std::unique_ptr<Ui::ReferenceMonitorSettingWidget> ui;
    QPointer<WidgetManager> responseTimeEditor;
};
