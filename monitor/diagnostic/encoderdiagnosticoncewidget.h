#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

// One group of the encoder panel: a titled box of four titled value cells.
class EncoderDiagnosticOnceWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CellCount = 4;

    explicit EncoderDiagnosticOnceWidget(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setItemTitle(int cell, const QString &title);
    void setItemValue(int cell, const QString &value);
    void setItemVisible(int cell, bool visible);

    QString title() const;
    QString itemTitle(int cell) const;
    QString itemValue(int cell) const;

private:
    // Lets the box grow past its compact height when its titles and values need the room.
    void fitHeight();

    QGroupBox *m_groupBox = nullptr;
    QWidget *m_cells[CellCount] = {};
    QLabel *m_titles[CellCount] = {};
    QLabel *m_values[CellCount] = {};
};
