#pragma once

#include "areas/points/controlstablemodel.h"

#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QVector>

#include "model/regions/regionobject.h"
#include "areas/points/spinboxdelegate.h"

// The table of a region's control points with its own model and cell editor. Copies the points
// to the system clipboard as tab-separated lines and pastes such lists back; the selected row
// survives the model resets that every region change causes.
class ControlsTable : public QTableView
{
    Q_OBJECT

public:
    explicit ControlsTable(QWidget *parent = nullptr);
    ~ControlsTable() override;

    void setRegion(RegionObject *region);
    RegionObject *region() const { return m_region.data(); }
    void setCoordinateType(ControlsTableModel::CoordinateType type);

    ControlsTableModel *controlsModel() const { return m_model.data(); }
    SpinBoxDelegate *spinBoxDelegate() const { return m_delegate.data(); }

    // The copied text: per row, the values of the two number columns joined by a tab, each
    // line ended by a line feed.
    QString tableText() const;

public slots:
    void setRotation(double rotation);
    void setFlipped(bool flipped);
    void setMinSensorRange(double range);
    void copy();
    // Replaces the outline by the points of the clipboard's text. The outline stays when the
    // text holds no point that can be added; the result is then false.
    bool paste();
    bool pasteContent(const QString &text);

signals:
    // Named as the view's own virtual rowsInserted, which it deliberately does not replace.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void rowsInserted(int first, int last);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    void cellActivated(int row, int column);
    void keyPressed(Qt::Key key);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;

protected slots:
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void rememberCurrentRow();
    void restoreCurrentRow();
    void regionDestroyed();

    // The cell editor whose value is being written, with what closing it needs once the write
    // has reset the model and taken the editor down with it.
    struct Commit
    {
        QPointer<QWidget> editor;
        int row = -1;
        int column = -1;
        bool hadFocus = false;
        QVector<int> stepsBefore;
    };
    int rowAfterCommit(const Commit &commit) const;

    QPointer<SpinBoxDelegate> m_delegate;
    QPointer<ControlsTableModel> m_model;
    QPointer<RegionObject> m_region;
    QVector<QMetaObject::Connection> m_regionConnections;
    int m_currentRow = -1;
    Commit m_commit;
};
