#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class WidgetManager;

namespace Ui {
class MutingSettingOnceWidget;
}

// One protection's muting entry: a checkable group with the signal input, input sequence, time
// interval between inputs, maximum muting period and maximum override period, each editor
// built from its field description. Switched off by hand, the entry returns to its defaults.
class MutingSettingOnceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MutingSettingOnceWidget(QWidget *parent = nullptr);
    ~MutingSettingOnceWidget() override;

    void setModel(int index, const QJsonObject &defaults, const QJsonObject &description, bool signalInputUsed);

    bool isChecked() const;
    bool isHWInputChecked() const;
    int inputSequence() const;
    int inputInterval() const;
    int mutingPeriod() const;
    int overridePeriod() const;

signals:
    void languageChanged(QString language);
    void mutingEnabled(bool checked);
    void inputSequenceChanged(int index);
    void inputIntervalChanged(int index);
    void mutingPeriodChanged(int index);
    void overridePeriodChanged(int index);
    void hardwareInputChanged(bool checked);

public slots:
    void setCheckable(bool value);
    void setChecked(bool checked);
    void setInputSequence(int index);
    void setInputInterval(int index);
    void setMutingPeriod(int index);
    void setOverridePeriod(int index);
    void setHWInputCheck(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum Field { InputSequence, InputInterval, MutingPeriod, OverridePeriod, FieldCount };

    void configureValueField(Field field, const QJsonObject &description);
    bool isValueSignalConnected(Field field) const;
    void buildSignalInput(const QJsonObject &description);
    void handSwitched(bool on);
    void refreshTitle();
    static int valueOf(const WidgetManager *editor);

    std::unique_ptr<Ui::MutingSettingOnceWidget> ui;
    QPointer<WidgetManager> m_signalInputEditor;
    QPointer<WidgetManager> m_valueEditors[FieldCount];
    int m_protectionIndex = 0;
};
