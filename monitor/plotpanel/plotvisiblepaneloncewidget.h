#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

class ColorButton;
class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

// One row of the plot layer panel: the row's colour (a label, or a button to change it), a
// visibility switch (a labelled check box, or a label beside an eye button) and a dead-zone
// switch.
class PlotVisiblePanelOnceWidget : public QWidget
{
    Q_OBJECT

public:
    // Display mode bits of setDisplayMode.
    enum DisplayMode {
        ColorChangeable = 1,   // the colour button instead of the colour label
        VisibleButton = 2,     // label and eye button instead of the check box
        DeadZoneButton = 4     // the dead-zone switch shown
    };

    PlotVisiblePanelOnceWidget(QWidget *parent, bool visible);

    // Names the row, shows its colour and chooses its parts.
    void setRow(const QString &name, const QColor &color, int mode);
    void setDisplayMode(int mode);
    // The colour label's background.
    void setColor(const QColor &color);
    bool isVisibleChecked() const;
    void retranslate();

signals:
    void visibleCheckChanged(bool checked);
    void deadZoneCheckChanged(bool checked);
    void colorChanged(QColor color);

private slots:
    void visibleChanged(bool checked);
    void deadZoneChanged(bool checked);

private:
    void setupForm();

    QFrame *m_frame = nullptr;
    QLabel *m_colorLabel = nullptr;
    ColorButton *m_colorButton = nullptr;
    QCheckBox *m_visibleCheckBox = nullptr;
    QLabel *m_visibleLabel = nullptr;
    QToolButton *m_visibleButton = nullptr;
    QToolButton *m_deadZoneButton = nullptr;
    QIcon m_onIcon;
    QIcon m_offIcon;
    QIcon m_deadZoneOnIcon;
    QIcon m_deadZoneOffIcon;
};
