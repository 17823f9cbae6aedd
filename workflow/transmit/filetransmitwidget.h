#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/protocol/sdcardsettings.h"

#include <QByteArrayList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class AreaTableModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class SafetySensor;
class SerialNumberWidget;

namespace SafetyData {
class SafetySensorSettings;
}

// The Transmit step's file output: the configuration written for up to 100 target devices,
// named by serial number and 8-digit password, as SD-card files or, for the MZC model, as FoE
// files. The scanner handle writes the device settings file and a file manager the project
// file; the page names the files, keeps the old pair until the new one is complete and fills
// the device table by hand, from the clipboard or from an SD card's device list.
class FileTransmitWidget : public QWidget
{
    Q_OBJECT

public:
    enum { MaxDevices = 100 };

    explicit FileTransmitWidget(QWidget *parent = nullptr);
    ~FileTransmitWidget() override;

    void setSensor(SafetySensor *sensor);
    void setTransmitData(SafetyData::SafetySensorSettings *settings, AreaTableModel *areas);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    // Back to one empty row, IP settings included, Save disabled.
    void resetDeviceTable();

    bool isDeviceTableComplete() const;
    // One record per row: serial number (padded with blanks to 16 characters in serial-plus
    // type) followed by the password, Latin-1.
    QByteArrayList deviceRecords() const;
    bool isSerialPlusType() const { return m_serialPlus; }
    bool isOutputFoeType() const { return m_foe; }

    // The kept characters and the caret after them: the caret before filtering less the
    // characters removed.
    static QPair<QString, int> filterDigits(const QString &text, int caret);
    static QPair<QString, int> filterAlphanumeric(const QString &text, int caret);

signals:
    void sdCardSaveSucceeded();

public slots:
    void setSDCardSerialNumber(SDCardSettings settings);
    void setIPAddressVisible(bool visible);
    void setSerialPlusType(bool isPlusType);
    void setOutputFoeType(bool isFoeType);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void changeDeviceTableItem(int rowCount);
    void updateSaveButtonEnable(QString text);
    void saveOutputFileInfo();
    void pasteFromClipBoard();
    void copyToClipboard();

private:
    struct OutputKind {
        QString folderTitle;
        QString scannerFile;
        QString projectFile;
        QString scannerSuffix;
        QString projectSuffix;
        QString failure;
    };

    void buildForm();
    void retranslate();
    void insertDeviceRow(int row);
    void serialNumberEdited(QLineEdit *edit, const QString &text);
    void passwordEdited(QLineEdit *edit, const QString &text);
    // The note and the title for the serial and output types.
    void retranslateTypeTexts();
    // Those texts, and every row adapted to the serial type.
    void updateTypeTexts();
    SerialNumberWidget *serialCell(int row) const;
    QLineEdit *passwordCell(int row) const;
    void saveSdCardFiles();
    void saveFoeFiles();
    void saveFiles(const OutputKind &kind);
    // Writes the pair under temporary names and replaces the old pair only when both are
    // complete.
    bool writeFilePair(const QString &scannerPath, const QString &projectPath);

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_deviceCountLabel = nullptr;
    QLabel *m_targetDevicesLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QSpinBox *m_deviceCount = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QTableWidget *m_deviceTable = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_ipLabel = nullptr;
    QCheckBox *m_excludeIp = nullptr;
    QPushButton *m_saveButton = nullptr;

    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_placeholderSettings = nullptr;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_areaModel;
    bool m_serialPlus = false;
    bool m_foe = false;
    int m_versionType = -1;
    int m_modelCode = -1;
};
