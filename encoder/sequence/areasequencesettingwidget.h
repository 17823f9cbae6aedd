#pragma once

#include "settings/function/abstractareasequencesettingwidget.h"

#include <QPointer>

#include <memory>

class AreaSequenceTable;

namespace Ui {
class AreaSequenceSettingWidget;
}

// The Area sequence page of the Function step: "Select all combinations" above the table of
// allowed area transitions. The table holds the destinations; the page passes the function
// page's counts and switches on to it.
class AreaSequenceSettingWidget : public AbstractAreaSequenceSettingWidget
{
    Q_OBJECT
    Q_PROPERTY(int areaMaxCount READ areaMaxCount WRITE setAreaMaxCount)

public:
    explicit AreaSequenceSettingWidget(QWidget *parent = nullptr);
    ~AreaSequenceSettingWidget() override;

    // Makes the Function step build this page.
    static void install();

    void resizeTableRows() override;
    void setEncoderEnabled(bool enabled) override;
    void setStaticAreas(const QList<int> &areas) override;
    QList<int> staticAreas() const override;
    void setActiveAreaCount(int count) override;
    void setSelectAllChecked(bool checked) override;
    // Keeps the rows of the active areas (a page without active areas yet takes its row set from
    // the number of entries, while the encoder is off), then gives every row its entry's
    // destinations, or none when it has no entry; entries of an area that is no row are skipped.
    void setAreaSequence(const QVector<AreaSequenceDestination> &destinations) override;
    QVector<AreaSequenceDestination> actualAreaSequence() const override;
    bool hasDestinationInEveryRow() const override;

    int areaMaxCount() const { return m_areaMaxCount; }
    void setAreaMaxCount(int count);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void changeSelectAllStates(int state);
    void changeSelectAllSequenceState();

private:
    std::unique_ptr<Ui::AreaSequenceSettingWidget> ui;
    QPointer<AreaSequenceTable> m_table;
    int m_areaMaxCount = 0;
};
