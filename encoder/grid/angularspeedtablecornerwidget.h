#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AngularSpeedTableCornerWidget;
}

// The "Velocity Range" label in the corner between the grid's two headers.
class AngularSpeedTableCornerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AngularSpeedTableCornerWidget(QWidget *parent = nullptr);
    ~AngularSpeedTableCornerWidget() override;

    void setCornerSize(int width, int height);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::AngularSpeedTableCornerWidget> ui;
};
