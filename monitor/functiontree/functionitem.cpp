/*
 * Holds a tree node's name, value and ordered child list. A child's position in the list is its
 * row number, and taking a child out unlinks it without deleting it, so the caller then has to.
 */
#include "monitor/functiontree/functionitem.h"

FunctionItem::FunctionItem(FunctionItem *parentItem, const QString &name, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_parentItem(parentItem)
    , m_name(name)
    , m_value(value)
{
}

FunctionItem::~FunctionItem()
{
    const QVector<FunctionItem *> children = m_children;
    // Emptied before the children are deleted, so the list never holds a dangling pointer.
    m_children.clear();
    qDeleteAll(children);
}

QVariant FunctionItem::data(int column, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (column == 0)
        return QVariant(m_name);
    if (column == 1)
        return m_value;
    return QVariant();
}

int FunctionItem::row() const
{
    if (!m_parentItem)
        return 0;
    return m_parentItem->m_children.indexOf(const_cast<FunctionItem *>(this));
}

void FunctionItem::addChild(FunctionItem *item)
{
    if (item)
        m_children.append(item);
}

void FunctionItem::removeChild(FunctionItem *item)
{
    const int index = m_children.indexOf(item);
    if (index < 0)
        return;
    // Sent while the child is still in place, so a receiver can look it up by index.
    emit aboutToRemoveChild(this, index);
    m_children.remove(index);
    disconnect(item, nullptr, this, nullptr);
    emit childRemoved(this);
}

void FunctionItem::clearChildren()
{
    // Taking the last one first spares moving the rest.
    while (!m_children.isEmpty())
        removeChild(m_children.last());
}

void FunctionItem::setName(QString name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(m_name);
    emit changed(this);
}

void FunctionItem::setValue(QVariant value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}
