#pragma once

#include <QPointer>
#include <QWidget>

#include "sensor/handle/safetysensor.h"

class QButtonGroup;
class QLabel;
class QPushButton;

// The strip of step buttons above the edition page: read, General, Function, Area, Detailed
// Function, Confirm and write. One button is checked at a time; each change of a button's
// checked state is reported through that step's signal after the bar's own enabling rule.
class ArrowProcessWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ArrowProcessWidget(QWidget *parent = nullptr);
    ~ArrowProcessWidget() override;

    // The scanner whose connection state chooses the mode texts after a language change.
    void setSensor(SafetySensor *sensor);

    void setReadFromSensorEnabled(bool enabled);
    bool isReadFromSensorEnabled() const;
    void setEditionEnabled(bool enabled);
    void setDetailedEnabled(bool enabled);
    // Also sets the confirm lock to the opposite of enabled.
    void setConfirmEnabled(bool enabled);
    void setTransmitEnabled(bool enabled);

    void setSensorModeTexts();
    void setFileModeTexts();

    // With silent set, the button's own step does not run; the button the exclusive group
    // unchecks as a consequence still reports its change.
    void setGeneralChecked(bool checked, bool silent);
    void setFunctionChecked(bool checked, bool silent);
    void setEditionChecked(bool checked, bool silent);
    void setDetailedChecked(bool checked, bool silent);
    void setConfirmChecked(bool checked, bool silent);

    bool isGeneralChecked() const;
    bool isFunctionChecked() const;
    bool isEditionChecked() const;
    bool isConfirmChecked() const;
    bool isTransmitChecked() const;

    // Disables Area, Detailed Function, Confirm and write, and sets the confirm lock.
    void lockSteps();
    // Back to the state the bar is built in: General checked (silently), the later steps and the
    // write button disabled, the confirm lock and the function highlight off.
    void reset();

signals:
    void readFromSensorToggled(bool toggled);
    void generalToggled(bool toggled);
    void functionToggled(bool toggled);
    void editionToggled(bool toggled);
    void detailedToggled(bool toggled);
    void confirmToggled(bool toggled);
    void transmitToggled(bool toggled);

public slots:
    void switchToConfirm(bool toggled);
    void setFunctionDirty(bool dirty);
    void setDetailedVisible();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void switchToReadFromSensor(bool toggled);
    void switchToGeneral(bool toggled);
    void switchToFunction(bool toggled);
    void switchToEdition(bool toggled);
    void switchToDetailed(bool toggled);
    void switchToTransmit(bool toggled);

private:
    QPushButton *addStepButton(const char *objectName, int minimumWidth, bool nineSizePoint);
    QLabel *addArrow();
    void retranslateUi();
    static void setCheckedState(QPushButton *button, bool checked, bool silent);

    QPushButton *m_readFromSensorButton = nullptr;
    QPushButton *m_generalButton = nullptr;
    QPushButton *m_functionButton = nullptr;
    QPushButton *m_editionButton = nullptr;
    QPushButton *m_detailedButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_transmitButton = nullptr;
    QLabel *m_detailedArrow = nullptr;
    QButtonGroup *m_group = nullptr;
    QPointer<SafetySensor> m_sensor;
    bool m_confirmLock = false;
};
