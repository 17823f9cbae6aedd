#pragma once

#include <QColor>
#include <QPushButton>

// A push button that shows a colour as its icon and lets the user pick another one.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Shows the colour as a 16 x 12 icon whose outermost pixels are transparent.
    void setColor(const QColor &color);

signals:
    void changed();
    void colorChanged(QColor color);

protected slots:
    // Opens the colour dialog on the current colour; a cancelled dialog changes nothing.
    void clickedSLOT();

private:
    QColor m_color = QColor(Qt::white);
};
