#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSpinBox;

// One speed range of an encoder pattern: a title and a from and a to box side by side. The
// boxes keep from <= to by limiting each other. While the band check is on, a box whose value
// lies in the band (both ends included) shows its text in red.
class EncoderFromToInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EncoderFromToInputWidget(QWidget *parent = nullptr);
    ~EncoderFromToInputWidget() override;

    // Takes effect with the next value change.
    void setBandCheck(bool on, const int &low, const int &high);
    void setContentText(const QString &text);
    void setFromLabelText(const QString &text);
    void setToLabelText(const QString &text);
    // With block, the box changes silently: no limit of the other box, colour or signal follows.
    // The value is clamped to the box's current range either way.
    void setFromSpeed(const int &value, const bool &block);
    void setToSpeed(const int &value, const bool &block);
    // The lowest from value and the highest to value.
    void setSpeedLimits(const int &minimum, const int &maximum);

signals:
    void fromSpeedChanged(int fromSpeed);
    void toSpeedChanged(int toSpeed);

private slots:
    void fromSpinBoxValueChanged(int value);
    void toSpinBoxValueChanged(int value);

private:
    void updateSpinBoxColor(QSpinBox *box);

    bool m_bandCheck = false;
    int m_bandLow = 0;
    int m_bandHigh = 0;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QSpinBox *m_fromSpinBox = nullptr;
    QSpinBox *m_toSpinBox = nullptr;
};
