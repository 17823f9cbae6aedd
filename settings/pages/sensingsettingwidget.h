/*
 * Presents one settings page that is configured from a JSON block and then read, set and observed
 * through typed getters, slots and signals. Editors are reached through guarded pointers, while
 * the input mode, usage flags and area count are plain members beside them. Both auxiliary outputs
 * go through the same private helpers, which are handed that output's description, editor and
 * memory record on each call. Because the memory can hold a value back, the value a setter
 * received and the one its getter reports may differ for a time.
 */
#pragma once

#include "model/records/sensingsetting.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <QString>
#include <QWidget>

#include <memory>

// Pointer and QPointer members need only these names, so a source file that works with the objects
// must include their headers itself. SensingSetting cannot be declared this way, because its
// nested InputModeType and its PairInputMode value are used below.
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QStateMachine;
class WidgetManager;

namespace Ui {
class SensingSettingWidget;
}

// The Function step's first page: minimum detection width, active areas and their switching
// inputs, area input delay, laser-off mode, operation mode, the display's upside-down
// configuration, the two auxiliary outputs, the contamination warning and the UDP section.
// The sensing block of the version definition builds its run-time editors and picks the
// parts shown.
class SensingSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensingSettingWidget(QWidget *parent = nullptr);
    // Must be defined where Ui::SensingSettingWidget is a complete type, because destroying the
    // unique_ptr member deletes that object. Defaulting the destructor here would instantiate the
    // deletion on an incomplete type.
    ~SensingSettingWidget() override;

    void applyConfiguration(const QJsonObject &block);
    void configureAuxOutput1(bool first, bool second, bool blockSignals);
    void configureAuxOutput2(bool first, bool second, bool blockSignals);
    void setAuxOutputsEnabled(const bool &enabled);

    int minDetectWidth() const;
    bool isMinDetectWidthAbove(int value) const;
    int areaInputDelayIndex() const;
    int auxOutput1() const;
    int auxOutput2() const;
    QString auxOutput1Text() const;
    QString auxOutput2Text() const;
    bool isAuxOutput1Assigned() const;
    bool isAuxOutput2Assigned() const;
    // Reads a flag kept apart from the editor pointer, so the answer is false from construction
    // until that flag is set.
    bool isAuxOutput1Present() const { return m_auxOutput1Present; }
    int contamiWarningValue() const;
    bool isLaserOffMode() const;
    bool isUpsideDownConfig() const;

    // Active areas, input modes and operation mode.
    int definedAreaCount() const;
    // Returned as int, so comparing it with an InputModeType relies on the enum's numeric codes.
    // Before any change it is PairInputMode.
    int inputModeType() const { return m_inputMode; }
    bool isDualProtectChecked() const;

    // UDP section.
    int communicationMode() const;
    int dataType() const;
    int dataInterval() const;
    int portNumber() const;
    QString ipAddress() const;

public slots:
    void setMinDetectWidth(int value);
    // A value missing from the entries on show is kept as pending instead of being lost. If the
    // entries offer 0 and 1 and 5 is set, 5 waits until a later set of entries contains it, so do
    // not expect auxOutput1() to return 5 straight away.
    void setAuxOutput1(int value);
    void setAuxOutput2(int value);
    void setInputDelay(int value);
    void setAreaInputDelayEnabled(bool value);
    void setLaserOffMode(bool state);
    void setUpsideDownConfig(bool state);
    void updateLaserOffModeText(bool state, bool blockSignal);
    // Passes false for blockSignal. It is an overload, not a default argument, so it can be
    // connected to a one-bool signal, but a pointer-to-member connect must then choose the form
    // with qOverload.
    void updateLaserOffModeText(bool state) { updateLaserOffModeText(state, false); }
    void updateUpsidedownText(bool state, bool blockSignal);
    void updateUpsidedownText(bool state) { updateUpsidedownText(state, false); }
    void setContamiWarningValue(int value);
    void setLanguage(const QString &language);
    void setInterlockChecked(bool check, bool block);
    void setMutingChecked(bool check, bool block);
    void setReferenceMonitorChecked(bool check);
    void interlockToggled(bool toggled);
    void mutingToggled(bool toggled);
    void updateInterlockEnabled(bool toggled);
    void updateMutingEnabled(bool toggled);

    void setDefinedArea(int value, bool blockSignal);
    void setDefinedArea(int value) { setDefinedArea(value, false); }
    void areaCountEditingNotifi(int value);
    void inputPairToggled(bool value);
    void inputFixedToggled(bool value);
    void setInputModeType(SensingSetting::InputModeType type);
    void setInputFixedMoeEnabled(bool value);
    void applyEdmUse(bool value);
    void applyMutingUse(bool value);
    void setEncoderInput(bool check);
    void applyDualProtectUse(bool value);
    void applyWarnOutputUse(bool value);
    bool isDualProtection() const { return m_dualProtectionUsed; }
    void resetDualProtection(bool dualProtect);
    void setDualProtectionBlockChecked(bool dualProtect);
    void setDualProtectionEnabled(bool value);
    void setWarnActiveAreasActivated(bool value);
    void setWarnOperationModeActivated(bool value);

    void setCommunicationMode(int mode);
    void setDataType(int type);
    void setDataInterval(int value);
    void setPortNumber(int value);
    void setIpAddress(const QString &text);
    void setGateway(const QString &text);

signals:
    void laserOffCheckToggled(bool state);
    void upsideDownCheckToggled(bool state);
    void actualMinDetWidthChanged(int index);
    void actualAreaInpDelayChanged(int index);
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);
    void auxSettingReseted();
    void languageChanged(QString language);
    void interlockCheckChanged(bool checked);
    void mutingCheckChanged(bool checked);
    void referenceCheckChanged(bool checked);

    void activeAreaCountEditing(int count);
    void activeAreaCountEditFinished(int count);
    void activeAreaMaxChanged();
    void actualDualProtectSelected(bool value);
    void actualInputModeTypeChanged(SensingSetting::InputModeType inputModeType);

    void communicationModeChanged(int mode);
    void dataTypeChanged(int type);
    void intervalChanged(int value);
    void pornNumberChanged(int value);
    void ipAddressChanged(QString text);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setActualMinDetectWidth(int value);
    void setActualActiveAreaMaximum();
    void areaCountEditFinishedNotifi();

private:
    WidgetManager *buildEditor(const QJsonObject &description, QWidget *row, QLabel *label);
    void reloadMinDetectWidth(const QJsonObject &description);
    // What an auxiliary output remembers while a function (interlock, muting) drives it.
    struct AuxOutputMemory {
        // A new record is undriven and both variants below are invalid. An invalid QVariant means
        // that nothing is stored, which stays distinct from a stored 0.
        bool driven = false;
        // The output's own value when a function took it over, given back when the function lets go.
        QVariant given;
        // A value set from outside that the entries shown then did not offer; taken as soon as
        // the entries offer it.
        QVariant pending;
    };

    // One routine can serve both outputs because everything specific to an output is a parameter.
    // The manager is a reference to the QPointer member, so an editor assigned here is seen by the
    // whole page, and the memory is a reference so that it lasts between calls. Pass the
    // description, manager, row, label and memory of the same output.
    void configureAuxOutput(const QJsonObject &description, QPointer<WidgetManager> &manager, QWidget *row,
                            QLabel *label, AuxOutputMemory &memory, bool first, bool second, bool blockSignals);
    // Takes the editor as a plain pointer, so unlike configureAuxOutput it cannot replace the
    // page's editor, only act on it and on the memory.
    void setAuxOutput(const QJsonObject &description, WidgetManager *manager, AuxOutputMemory &memory, int value);
    // The editor of auxiliary output 1 (first) or 2, or null when the version has no such output.
    WidgetManager *auxOutputEditor(bool first) const;
    void applyActiveAreaMaximum(int maximum);
    void refreshInputCounts();
    void buildUdpSection();
    void applyUdpAddressDefaults();
    void udpModeClicked(int id);

    std::unique_ptr<Ui::SensingSettingWidget> ui;
    // QPointer does not own the editor and becomes null when the editor is destroyed, so test it
    // before each use.
    QPointer<WidgetManager> m_minDetectWidthManager;
    QPointer<WidgetManager> m_auxOutput1Manager;
    QPointer<WidgetManager> m_auxOutput2Manager;
    // Own copies, which stay valid after the block given to applyConfiguration is gone.
    // QJsonObject shares its data implicitly, so keeping them is cheap.
    QJsonObject m_auxOutput1Description;
    QJsonObject m_auxOutput2Description;
    bool m_auxOutput1Present = false;
    AuxOutputMemory m_auxOutput1Memory;
    AuxOutputMemory m_auxOutput2Memory;
    QJsonObject m_nanoSegmentDescription;
    int m_savedAreaInputDelayIndex = 0;
    bool m_maxAreaEncoderEnabled = false;

    int m_activeAreaCount = 0;
    int m_inputMode = SensingSetting::PairInputMode;
    bool m_encoderInputUsed = false;
    bool m_edmUsed = false;
    bool m_dualProtectionUsed = false;
    bool m_mutingUsed = false;

    // Null until assigned. Raw pointers delete nothing by themselves, so the lifetime of these
    // objects has to come from a Qt parent or an explicit delete.
    QButtonGroup *m_communicationModeButtons = nullptr;
    QButtonGroup *m_dataTypeButtons = nullptr;
    QStateMachine *m_udpStateMachine = nullptr;
};
