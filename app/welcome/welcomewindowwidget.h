#pragma once

#include "model/records/sensortypeinformation.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

namespace Ui {
class WelcomeWindowWidget;
}

// The start page: New (with the template menu), Open, Connect over the page's own serial and
// Ethernet panels, and Quit, beside the model and version selectors and the model's picture.
// It only requests; the main window carries the requests out.
class WelcomeWindowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeWindowWidget(QWidget *parent = nullptr);
    ~WelcomeWindowWidget() override;

    QString languageCode() const { return m_languageCode; }

public slots:
    void setupWelcomeWindowLogs();
    void updateSensorPicture();
    void updateTemplateComboBox(const QJsonArray &model);
    void updateSensorVersionComboBox(const QJsonObject &model);
    void updateSensorModelComboBox(const QJsonObject &model);
    void setCurrentDevice(bool isSerial);
    void rescanPressed();
    void setVersionType(int type);
    void setSensorModel(SensorTypeInformation::SensorModel model);

signals:
    void openProject();
    void templateFileOpened(QJsonObject param);
    void connectToSerialSensor(QString port, long baud);
    void connectToEthernetSensor(QString address, ushort port);
    void newButtonClicked();
    void versionTypeChanged(int type);
    void modelSelectionChanged(SensorTypeInformation::SensorModel model);
    void ipAddressError();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateNewMenu();
    void quitButtonClicked();
    void connectButtonClicked();
    void serialConnectRequest(bool status, const QString &port, long baud);
    void ethernetConnectRequest(bool status, const QString &address, ushort port);

private:
    void keepConnectionBlockWidth();
    void rememberConnectionType(const QString &type);

    Ui::WelcomeWindowWidget *ui;
    QHash<QString, QStringList> m_templateTitles;
    QString m_languageCode = QStringLiteral("en");
};
