#pragma once

#include <QAbstractButton>

// A header button of the region tool box: the title button, painted by the style as a tool box
// tab, and the muting, remove, dead-zone and visibility buttons beside it.
class REzadOdoButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit REzadOdoButton(QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // The page's position in the tool box; -1 until the tool box numbers its pages.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int smallIconSize() const;

    bool m_selected = false;
    int m_index = -1;
};
