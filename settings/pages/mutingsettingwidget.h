#pragma once

#include "model/records/protectiontype.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class MutingSettingOnceWidget;

namespace Ui {
class MutingSettingWidget;
}

// The muting function page: one entry per protection, built from the version's muting block,
// as many shown as the scanner has protections. With two or more protections one entry always
// stays switched on. Every change of an entry is relayed with its protection.
class MutingSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MutingSettingWidget(QWidget *parent = nullptr);
    ~MutingSettingWidget() override;

    void setModel(const QJsonObject &block);

    bool isChecked(ProtectionType type) const;
    bool isHWInputChecked(ProtectionType type) const;
    int inputSequence(ProtectionType type) const;
    int inputInterval(ProtectionType type) const;
    int mutingPeriod(ProtectionType type) const;
    int overridePeriod(ProtectionType type) const;

signals:
    void mutingEnabled(ProtectionType type, bool checked);
    void inputSequenceChanged(ProtectionType type, int index);
    void inputIntervalChanged(ProtectionType type, int index);
    void mutingPeriodChanged(ProtectionType type, int index);
    void overridePeriodChanged(ProtectionType type, int index);
    void hardwareInputChanged(ProtectionType type, bool checked);

public slots:
    void setCheckable(ProtectionType type, bool value);
    void setHWInputCheck(ProtectionType type, bool checked);
    void setChecked(bool checked);
    void setChecked(ProtectionType type, bool checked);
    void setInputSequence(ProtectionType type, int index);
    void setInputInterval(ProtectionType type, int index);
    void setMutingPeriod(ProtectionType type, int index);
    void setOverridePeriod(ProtectionType type, int index);
    void setProtectionCount(int count);

private:
    MutingSettingOnceWidget *entry(int type) const;
    void connectEntry(MutingSettingOnceWidget *page, ProtectionType type);
    void entrySwitched(ProtectionType type, bool on);
    void showEntries();
    // Applies the protection count to the entries listed, and hides and switches off those beyond it.
    void showEntries(const QList<int> &refreshed);

    std::unique_ptr<Ui::MutingSettingWidget> ui;
    QHash<int, QPointer<MutingSettingOnceWidget>> pages;
    int protectionCount = 1;
};
