#pragma once

#include <QPointer>
#include <QTableView>

class AreaActionMenu;
class AreaTableViewStyle;

// The table of a configuration's areas, one per row, or, when the model is transposed, one
// per column. It sizes itself to its content across the areas, reports the current area by
// number, lets its owner select and hide areas by number and pops up the area action menu,
// without undo and redo, on a right click.
class AreaTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool isVirgin READ isVirgin WRITE setVirgin NOTIFY isVirginChanged)

public:
    explicit AreaTableView(QWidget *parent = nullptr);
    ~AreaTableView() override;

    bool isVirgin() const { return m_isVirgin; }
    int currentSelectedIndex() const;
    int itemCount() const;
    bool isItemHidden(int index) const;
    void resizeToContents();
    void setActionMenu(AreaActionMenu *menu);
    AreaActionMenu *actionMenu() const;
    // Areas in rows (the model answers Qt::Vertical for its orientation).
    bool isVertical() const;

signals:
    void currentSelectionChanged(int index);
    void isVirginChanged(bool state);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id);

public slots:
    void setModel(QAbstractItemModel *model) override;
    void setCurrentSelectedIndex(int current);
    void setItemVisible(int index, bool visible);
    void setVirgin(bool state);
    void setDraggable(bool state);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void recalculateSeizes();
    void resizeColumns(const QModelIndex &parent, int first, int last);
    void resizeHeaders(Qt::Orientation orientation, int first, int last);
    void resizeRows(const QModelIndex &parent, int first, int last);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showContextMenu(const QPoint &pos);
    void setColumnWidthFromModel(int column);
    void setRowHeightFromModel(int row);
    static bool isVerticalIndex(const QModelIndex &index);

    bool m_isVirgin = true;
    bool m_firstItemVisible = true;
    QPointer<AreaActionMenu> m_menu;
    // Made over the style the view had at construction and owned by the view; the style
    // beneath is the application's or another widget's and is never deleted here.
    AreaTableViewStyle *m_style = nullptr;
};
