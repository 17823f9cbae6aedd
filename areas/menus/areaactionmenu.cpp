/*
 * Builds the menu's actions, keeps their enabled states in step with the model and passes each
 * trigger on to it, with the current index where one area is meant. The states are worked out in
 * refreshActions() alone, reached from a new index, a changed edit permission, the first
 * initialisation or a model change that touches the current row. Setting a model does not
 * recompute them, so one of these has to follow.
 */
#include "areas/menus/areaactionmenu.h"

#include "model/areas/abstractareatablemodel.h"
#include "settings/shared/resourceicon.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>

AreaActionMenu::AreaActionMenu(QWidget *parent)
    : QMenu(parent)
{
    connect(addAreaAction(UndoAction, QStringLiteral(":/icons/undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, &AreaActionMenu::undo);
    connect(addAreaAction(RedoAction, QStringLiteral(":/icons/redo"), QKeySequence(Qt::CTRL | Qt::Key_Y)),
            &QAction::triggered, this, &AreaActionMenu::redo);
    connect(addAreaAction(CopyAction, QStringLiteral(":/icons/copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &AreaActionMenu::copy);
    connect(addAreaAction(CutAction, QStringLiteral(":/icons/cut"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &AreaActionMenu::cut);
    connect(addAreaAction(PasteAction, QStringLiteral(":/icons/paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &AreaActionMenu::paste);
    addSeparator();
    connect(addAreaAction(DeleteAction, QStringLiteral(":/icons/delete"), QKeySequence(Qt::Key_Delete)),
            &QAction::triggered, this, &AreaActionMenu::deleteArea);
    connect(addAreaAction(DeleteAllAction, QStringLiteral(":/icons/delete"), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
            &QAction::triggered, this, &AreaActionMenu::deleteAll);
    // Comes last because it finds the actions through the hash that the calls above fill.
    retranslate();
}

// Creates an action without text and disabled. It stays so until retranslate() names it and
// refreshActions() finds that it applies.
QAction *AreaActionMenu::addAreaAction(AreaAction key, const QString &icon, const QKeySequence &shortcut)
{
    auto *action = new QAction(ResourceIcon::get(icon), QString(), this);
    action->setShortcut(shortcut);
    action->setEnabled(false);
    addAction(action);
    m_actions.insert(key, action);
    return action;
}

void AreaActionMenu::retranslate()
{
    const auto set = [this](AreaAction key, const QString &text, const QString &toolTip) {
        if (QAction *a = m_actions.value(key)) {
            a->setText(text);
            a->setToolTip(toolTip);
        }
    };
    set(UndoAction, tr("Undo"), tr("Undo changes"));
    set(RedoAction, tr("Redo"), tr("Redo changes"));
    set(CopyAction, tr("Copy"), tr("Copy the current Area"));
    set(CutAction, tr("Cut"), tr("Cut the current Area"));
    set(PasteAction, tr("Paste"), tr("Paste into the current Area"));
    set(DeleteAction, tr("Delete"), tr("Delete the current Area"));
    set(DeleteAllAction, tr("Delete All"), tr("Delete All Areas"));
}

QAction *AreaActionMenu::action(AreaAction key) const
{
    return m_actions.value(key, nullptr);
}

void AreaActionMenu::setModel(AbstractAreaTableModel *model)
{
    if (m_model == model)
        return;
    // Cuts every connection from the old model, which would otherwise go on refreshing the states
    // for rows that are no longer shown.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model)
        connect(model, &AbstractAreaTableModel::actionStateChanged, this, &AreaActionMenu::updateActions);
}

// Refreshes even when the index is unchanged, so repeating the current index after setModel()
// brings the states up to date.
void AreaActionMenu::setCurrentIndex(int index)
{
    m_currentIndex = index;
    refreshActions();
}

void AreaActionMenu::setActionsEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    refreshActions();
}

void AreaActionMenu::initializeActions()
{
    if (m_initialized)
        return;
    m_initialized = true;
    refreshActions();
}

// The count is passed on and not kept here: a call made before a model is set is lost.
void AreaActionMenu::setRestRegions(int count)
{
    if (m_model)
        m_model->setRestRegions(count);
}

void AreaActionMenu::updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Both ends of the row range are included. A change of rows 2 to 4 refreshes a current index
    // of 3 but not one of 5, and an invalid corner is ignored.
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.row() <= m_currentIndex
        && m_currentIndex <= bottomRight.row())
        refreshActions();
}

void AreaActionMenu::refreshActions()
{
    const int i = m_currentIndex;
    // The model is tested first, so a null one ends the expression before it is asked. A true
    // result thus proves the model exists, which the paste and delete lines below rely on.
    const bool ok = m_model && m_model->isAreaEditable(i) && m_enabled;
    const auto enable = [this](AreaAction key, bool enabled) {
        if (QAction *a = m_actions.value(key))
            a->setEnabled(enabled);
    };
    enable(UndoAction, ok);
    enable(RedoAction, ok);
    enable(CopyAction, ok);
    enable(CutAction, ok);
    enable(PasteAction, ok && !m_model->isCopyBufferEmpty());
    enable(DeleteAction, ok && !m_model->isAreaEmpty(i));
    // Does not depend on the current area: with index -1 it is still enabled when editing is
    // allowed and some area is not empty.
    enable(DeleteAllAction, m_enabled && m_model && !m_model->areAllAreasEmpty());
}

void AreaActionMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    // Texts set through tr() are plain strings that do not follow a new translator, so they are
    // set again here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AreaActionMenu::undo()
{
    // The pointer turns null when the model is destroyed, but nothing recomputes the actions then.
    // A trigger can still arrive, and this check, like those in the slots below, makes it do
    // nothing.
    if (m_model)
        m_model->undo(m_currentIndex);
}

void AreaActionMenu::redo()
{
    if (m_model)
        m_model->redo(m_currentIndex);
}

void AreaActionMenu::copy()
{
    if (m_model)
        m_model->copyArea(m_currentIndex);
}

void AreaActionMenu::cut()
{
    if (m_model)
        m_model->cutArea(m_currentIndex);
}

void AreaActionMenu::paste()
{
    if (m_model)
        m_model->pasteArea(m_currentIndex);
}

void AreaActionMenu::deleteArea()
{
    if (m_model)
        m_model->deleteLocalArea(m_currentIndex);
}

void AreaActionMenu::deleteAll()
{
    if (m_model)
        m_model->deleteLocalAreas();
}
