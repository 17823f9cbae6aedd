#include "app/welcome/welcomewindowwidget.h"

WelcomeWindowWidget::WelcomeWindowWidget(QWidget *parent)
    : QWidget(parent)
{
}

void WelcomeWindowWidget::updateSensorVersionComboBox(const QJsonObject &)
{
}

void WelcomeWindowWidget::updateSensorModelComboBox(const QJsonObject &)
{
}

void WelcomeWindowWidget::updateTemplateComboBox(const QJsonArray &)
{
}

void WelcomeWindowWidget::setCurrentDevice(bool)
{
}
