#pragma once

#include <QHash>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>

#include "model/areas/abstractareatablemodel.h"
class QAction;

// The menu of whole-area actions of the area editor: Undo, Redo, Copy, Cut, Paste, Delete and
// Delete All on the current area of the area table model. Each action is enabled exactly where
// it applies: an editable current area, something to paste or to delete, and the page's
// permission to edit.
class AreaActionMenu : public QMenu
{
    Q_OBJECT

public:
    enum AreaAction {
        UndoAction = 0,
        RedoAction = 1,
        CopyAction = 2,
        CutAction = 3,
        PasteAction = 4,
        DeleteAction = 5,
        DeleteAllAction = 6,
    };
    Q_ENUM(AreaAction)

    explicit AreaActionMenu(QWidget *parent = nullptr);

    void setModel(AbstractAreaTableModel *model);
    AbstractAreaTableModel *model() const { return m_model.data(); }
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    void setActionsEnabled(bool enabled);
    bool actionsEnabled() const { return m_enabled; }
    // Computes the action states the first time; later calls do nothing.
    void initializeActions();
    QAction *action(AreaAction key) const;

public slots:
    void setRestRegions(int count);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    QAction *addAreaAction(AreaAction key, const QString &icon, const QKeySequence &shortcut);
    void retranslate();
    void refreshActions();
    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    void deleteArea();
    void deleteAll();

    QHash<int, QAction *> m_actions;
    int m_currentIndex = -1;
    bool m_enabled = true;
    bool m_initialized = false;
    QPointer<AbstractAreaTableModel> m_model;
};
