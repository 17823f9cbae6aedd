#pragma once

#include <QLineEdit>

// A line edit that takes only dotted-decimal IPv4 addresses while the user types: four parts of
// 0 to 255 (leading zeros within three digits allowed). Text set by code is not validated.
class AddressLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit AddressLineEdit(QWidget *parent = nullptr);
    ~AddressLineEdit() override;
};
