#pragma once

#include <QPointF>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Numeric input of a line: start and end point in user coordinates (mm). "Set" sends the
// line in canvas coordinates, the same way the line tool reports a line drawn with the mouse,
// and closes the form; the values stay for the next opening.
class LineDrawForm : public QWidget
{
    Q_OBJECT

public:
    explicit LineDrawForm(QWidget *parent = nullptr);
    ~LineDrawForm() override;

    // The fields run from -range to range; the same range again changes nothing.
    void setMaxRange(int range);

signals:
    void lineReady(QPointF start, QPointF end);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void okButtonClicked();

private:
    void retranslate();

    int m_maxRange = 20000;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QSpinBox *m_startX = nullptr;
    QSpinBox *m_startY = nullptr;
    QSpinBox *m_endX = nullptr;
    QSpinBox *m_endY = nullptr;
    QPushButton *m_okButton = nullptr;
};
