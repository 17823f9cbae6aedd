#pragma once

#include <QPointF>
#include <QWidget>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Numeric input of a circular arc: centre in user coordinates, radius (mm) and the opening
// from a start to an end angle (degrees from user X towards user Y). "Set" snaps both angles
// to the scanner's step grid and sends the arc in canvas coordinates, a hair wider than the
// snapped opening; an opening that is empty after snapping sends nothing and keeps the form
// open. The spin boxes keep what the user typed.
class CircleDrawForm : public QWidget
{
    Q_OBJECT

public:
    explicit CircleDrawForm(QWidget *parent = nullptr);
    ~CircleDrawForm() override;

    // The centre runs from -range to range, the radius up to range; the same range again
    // changes nothing.
    void setMaxRange(int range);
    // The scanner's step count of a full turn, which sets the angle grid (1440: 0.25°).
    void setTotalSteps(int steps);

    // The nearest multiple of 360 / steps, exact halves towards zero. Without a positive step
    // count the angle stays as it is.
    static double snapAngle(double angle, int steps);

signals:
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void okButtonClicked();

private:
    void retranslate();

    int m_maxRange = 20000;
    int m_totalSteps = 1440;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_centerLabel = nullptr;
    QLabel *m_radiusLabel = nullptr;
    QLabel *m_openingLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_startLabel = nullptr;
    QLabel *m_endLabel = nullptr;
    QSpinBox *m_startX = nullptr;
    QSpinBox *m_startY = nullptr;
    QSpinBox *m_radius = nullptr;
    QDoubleSpinBox *m_startDeg = nullptr;
    QDoubleSpinBox *m_endDeg = nullptr;
    QPushButton *m_okButton = nullptr;
};
