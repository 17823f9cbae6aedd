#pragma once

#include <QDialog>
#include <QPixmap>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Converts between the wheel speeds of a vehicle with differential drive and its velocity and
// angular velocity: forward from the left and right wheel speeds, backward from a velocity
// pair. Shows the vehicle with an arrow of its motion, and "Set" asks for the current grid
// cell to take the chosen area. Non-modal; closing only hides it.
class AngularVelocityCalculator : public QDialog
{
    Q_OBJECT

public:
    enum RightEncoder {
        ENCODER_12_RIGHT = 0,
        ENCODER_34_RIGHT = 1,
    };
    Q_ENUM(RightEncoder)

    explicit AngularVelocityCalculator(QWidget *parent = nullptr);
    ~AngularVelocityCalculator() override;

    // The stored velocity (cm/s) and angular velocity (deg/s).
    void velocity(int *velocity, int *angularVelocity) const;
    // Backward: the wheel speeds for a velocity pair, silently; the displays keep the pair.
    void setVelocity(const int &velocity, const int &angularVelocity);
    // The vehicle width in cm; the forward computation runs again.
    void setBaseLine(const int &width);
    void setAreaCount(const int &count);
    void setRightEncoder(RightEncoder rightEncoder);

    // Halves and every other fraction away from zero; whole numbers stay. Clamped to int.
    static int roundAwayFromZero(double value);
    // The arrow of the motion for the wheel speeds; a null pixmap when both stand still.
    static QPixmap directionPixmap(int left, int right);

signals:
    void parameterChanged(int value);
    void updateVelosity();
    void setSelectArea(int velocity, int angleVelocity, int selectArea);

public slots:
    void selectAreaButtonPressed(bool clicked);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void updateVelocity();

private:
    void buildWidgets();
    void retranslate();
    void updateVehiclePicture();
    void updateEncoderLabels();
    void updateAreaList();

    RightEncoder m_rightEncoder = ENCODER_12_RIGHT;
    int m_baseLine = 100;
    int m_velocity = 0;
    int m_angularVelocity = 0;
    int m_areaCount = 1;

    QDoubleSpinBox *m_velocityDisplay = nullptr;
    QDoubleSpinBox *m_angularVelocityDisplay = nullptr;
    QLabel *m_velocityLabel = nullptr;
    QLabel *m_angularVelocityLabel = nullptr;
    QLabel *m_velocityUnit = nullptr;
    QLabel *m_angularVelocityUnit = nullptr;
    QComboBox *m_areaList = nullptr;
    QPushButton *m_setButton = nullptr;
    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    QSpinBox *m_leftSpeed = nullptr;
    QSpinBox *m_rightSpeed = nullptr;
    QLabel *m_leftRange = nullptr;
    QLabel *m_rightRange = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_widthTitle = nullptr;
    QLabel *m_baseLineLabel = nullptr;
    QLabel *m_widthUnit = nullptr;
};
