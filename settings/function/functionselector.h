#pragma once

#include "model/records/protectiontype.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "settings/function/functionselectorform.h"
#include "settings/function/functiontype.h"

#include <QButtonGroup>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;
class QTableWidgetItem;

// The Function step of the configuration editor: the function switches, one stacked page per
// function and the table of the signal each wire of the scanner's cable carries.
class FunctionSelector : public QWidget
{
    Q_OBJECT

public:
    using EncoderInputMaker = FunctionSelectorForm::EncoderInputMaker;
    using AreaSequenceMaker = FunctionSelectorForm::AreaSequenceMaker;

    // The Encoder input and Area sequence pages live in a library above this one; the
    // application registers their makers before the first selector is built.
    static void setEncoderInputMaker(EncoderInputMaker maker);
    static void setAreaSequenceMaker(AreaSequenceMaker maker);

    explicit FunctionSelector(QWidget *parent = nullptr);
    ~FunctionSelector() override;

    bool isModified() const { return m_modified; }
    // The edition hub clears the flag once a configuration is loaded or saved.
    void setModified(bool modified) { m_modified = modified; }
    bool isDualProtectChecked() const;
    QList<int> encoderPulse() const;
    bool isUdpAddressAcceptable();
    // The text of the pin-name map stored under the key; empty for an unknown key.
    QString signalName(const QString &key) const;

    // Combinations of functions the model permits ("isCheckInvalidCombinationSetting").
    struct CombinationFlags
    {
        bool dualProtection_Encoder = false;
        bool dualProtection_MasterSlave = false;
        bool muting_MasterSlave = false;
        bool muting_Encoder = false;
        bool muting_Inerlock = false;
        bool interlock_MasterSlave_SlaveOutputNotUse = false;
        bool encoderEEnable_EDM = false;
        bool encoderAndSlaveOutputEnable_EDM = false;
        bool encoderResetEnable_Interlock = false;
        bool encoderAndSlaveOutputEnable_Interlock = false;
        bool slaveOutputDisable_EDM = false;
        bool slaveOutputDisable_Interlock = false;
        bool slaveOutputDisable_AuxiliaryOutoput = false;
    };
    const CombinationFlags &combinationFlags() const { return m_flags; }

    // Configuration entry points, one per definition block.
    void setSensingModel(const QJsonObject &description);
    void setReferenceMonitorModel(const QJsonObject &description);
    void setEncoderInputModel(const QJsonObject &description);
    void setMasterSlaveModel(const QJsonObject &description);
    void setInterlockModel(const QJsonObject &description);
    void setMutingModel(const QJsonObject &description);
    void setFunctionSelectorModel(const QJsonObject &description);

    void updateFunctionAvailability();
    void setFunctionAvailable(QCheckBox *box, bool enabled);
    bool isInterlock1Active() const;
    QList<int> encoderUsedAreas() const;
    static QString referenceMonitorCautionText();
    bool isSlave() const { return m_isSlave; }

    void setSensingButtonChecked(bool checked);
    void clearHighlights();
    void clearCheckBoxHighlight(QCheckBox *box);

    static const char *const highlightedCheckStyle;
    static const char *const plainCheckStyle;
    static const char *const highlightedFrameStyle;
    static const char *const plainFrameStyle;

signals:
    void selectorMutEnabled(ProtectionType type, bool enabled);
    void selectorEdm1Enabled(bool enabled);
    void selectorEdm2Enabled(bool enabled);
    void selectorInterlock1Enabled(bool enabled);
    void selectorInterlock2Enabled(bool enabled);
    void selectorRefMoniEnabled(bool enabled);
    void selectorAreaSequenceEnabled(bool enabled);
    void selectorMasterSlaveEnabled(bool enabled);
    void selectorCurrentDeviceChanged(int device);
    void selectorSlaveOutputUsed(bool used);
    void selectorRVCompatibleModeChanged(bool enabled);
    void selectorDualProtectEnabled(bool enabled);
    void selectorAreaSwitchingInputModeChanged(SensingSetting::InputModeType type);
    void selectorEncInputEnabled(bool enabled);
    void pinAssignChanged();
    void auxOutputChanged();
    void updateMutingEnable();
    void selectorResponseTimeChanged(ReferenceMonitorSetting::ResponseTimeType type);

public slots:
    void pinAssignTableChanged();
    void makeDefaultHorizonTabColor();
    void setReferenceMonitorChecked(bool value);
    void setMasterSlaveChecked(bool value);
    void changeMutingEnabled(ProtectionType type, bool value);
    void changeInterlockEnabled(ProtectionType type, bool value);
    void changeEDM1Enabled(bool value);
    void changeEDM2Enabled(bool value);
    void updateAuxiliaryOutput(ProtectionType type);
    void updateAuxiliaryOutput1();
    void updateAuxiliaryOutput2();
    void changeMuting1Enabled(bool value);
    void changeMuting2Enabled(bool value);
    void changeInterlock1Enabled(bool value);
    void changeInterlock2Enabled(bool value);
    void setInterlockHWChecked(const QList<bool> &checks);
    void setMutingHWChecked(const QList<bool> &checks);
    void updateEncoderEnabled(bool value);
    void verifyFunctionTypeChange(FunctionType::FuncTypes flag);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void switchToSensingSetting(bool toggled);
    void switchToEDM(bool toggled);
    void switchToInterlock(bool toggled);
    void switchToReference(bool toggled);
    void switchToMuting(bool toggled);
    void switchToAreaSequence(bool toggled);
    void switchToMasterSlave(bool toggled);
    void switchToEncoderInput(bool toggled);
    void switchToTitle();

    void edmSettingChecked(bool state);
    void interlockSettingChecked(bool state);
    void showReferenceMonitorCaution(bool state);
    void mutingSettingChecked(bool state);
    void areaSequenceSettingChecked(bool state);
    void showMasterSlaveCaution(bool state);
    void masterSlaveCheckChanged(bool state);
    void encoderInputSettingChecked(bool state);
    void dualProtectionEnabled(bool state);
    void areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type);
    void setSelectorCurrentDevice(int device);
    void slaveOutputsUsed(bool state);
    void changeRVCompatibleMode(bool isEnable);
    void editingAreaCountNotifi(int value);
    void updateEncoderSequence();
    void showAuxiliaryOutputResetWarning();

private:
    void setupButtonGroup();
    void buildPinTable();
    void connectPages();
    void setModifiedFlag() { m_modified = true; }
    void auxOutputEdited();
    void checkSensingButton();
    bool isOwnOutputsUsedNow() const;
    bool isFixedInput() const;

    std::unique_ptr<FunctionSelectorForm> ui;
    int m_savedCurrentDevice = 0;
    bool m_savedOwnOutputsUsed = true;
    bool m_isSlave = false;
    bool m_savedRVCompatibleMode = false;
    bool m_modified = false;
    WireConnectionDialog m_wireDialog;
    QButtonGroup m_tabGroup;
    QHash<QString, QString> m_pinNames;
    QHash<int, QTableWidgetItem *> m_pinItems;
    int m_sensorModel = -1;
    CombinationFlags m_flags;
};
