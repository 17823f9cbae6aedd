#pragma once

#include <QPointF>
#include <QVector>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Numeric input of a rectangle: centre in user coordinates, width along user X and height
// along user Y (mm). "Set" sends the closed outline of five canvas points, as the rectangle
// tool does, and closes the form; the values stay for the next opening.
class SquareDrawForm : public QWidget
{
    Q_OBJECT

public:
    explicit SquareDrawForm(QWidget *parent = nullptr);
    ~SquareDrawForm() override;

    // The centre runs from -range to range, width and height up to 2 * range; the same range
    // again changes nothing.
    void setMaxRange(int range);

signals:
    void squareReady(QVector<QPointF> points);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void okButtonClicked();

private:
    void retranslate();

    int m_maxRange = 20000;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_centerLabel = nullptr;
    QLabel *m_dimensionLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    QSpinBox *m_startX = nullptr;
    QSpinBox *m_startY = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QPushButton *m_okButton = nullptr;
};
