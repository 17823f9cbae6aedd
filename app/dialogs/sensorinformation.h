#pragma once

#include <QByteArrayList>
#include <QDialog>
#include <QString>

class SafetySensor;

namespace Ui {
class SensorInformation;
}

// What the system knows of the connected scanner: product name, serial number, firmware
// version and whether it is connected. The main window feeds it every version read and
// resets it on every disconnection.
class SensorInformation : public QDialog
{
    Q_OBJECT

public:
    explicit SensorInformation(QWidget *parent = nullptr);
    ~SensorInformation() override;

    void setSensor(SafetySensor *sensor);
    void setSdCardStatusVisible(bool visible);

    QString productName() const { return m_productName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString serialNumber() const { return m_serialNumber; }

public slots:
    void onVersionInfoReady(const QByteArrayList &data);
    void disconnectionState();

signals:
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isSensorConnected() const;
    void showValues();

    Ui::SensorInformation *ui;
    SafetySensor *m_sensor = nullptr;
    QString m_productName;
    QString m_firmwareVersion;
    QString m_serialNumber;
};
