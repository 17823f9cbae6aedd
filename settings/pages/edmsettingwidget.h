#pragma once

#include "model/records/protectiontype.h"

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class EDMSettingWidget;
}

// The EDM function page: on and off delays of external device monitoring for the first
// protection, and for the second one with dual protection. With two protections one EDM
// always stays switched on.
class EDMSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EDMSettingWidget(QWidget *parent = nullptr);
    ~EDMSettingWidget() override;

    void setEdmChecked(ProtectionType type, bool value);
    bool isEdm1Checked() const;
    bool isEdm2Checked() const;
    int onDelay(ProtectionType type) const;
    int offDelay(ProtectionType type) const;

signals:
    void actualEdm1Enabled(bool value);
    void actualEdm2Enabled(bool value);
    void actualEdm1OnDelayChanged(int value);
    void actualEdm1OffDelayChanged(int value);
    void actualEdm2OnDelayChanged(int value);
    void actualEdm2OffDelayChanged(int value);

public slots:
    void requestDualProtection(bool toggled);
    void setOnDelay1(int value);
    void setOffDelay1(int value);
    void setOnDelay2(int value);
    void setOffDelay2(int value);
    void edm1Checked(bool value);
    void edm2Checked(bool value);
    void setActualEdmChecked(bool value);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString protectionTitle(int protection, bool enabled) const;
    void applySingleLook();

    std::unique_ptr<Ui::EDMSettingWidget> ui;
    bool m_dualProtection = false;
    bool m_actualEdmChecked = false;
    std::array<int, 4> m_savedIndex{};
};
