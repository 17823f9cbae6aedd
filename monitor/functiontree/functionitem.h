#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

// One node of the function tree: a name (column 0), a value (column 1) and its children in
// display order. A node deletes the children it still holds when it is destroyed.
class FunctionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    FunctionItem(FunctionItem *parentItem = nullptr, const QString &name = QString(),
        const QVariant &value = QVariant(), QObject *parent = nullptr);
    ~FunctionItem() override;

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    FunctionItem *parentItem() const { return m_parentItem; }

    virtual QVariant data(int column, int role) const;

    bool hasChildren() const { return !m_children.isEmpty(); }
    int childCount() const { return m_children.size(); }
    FunctionItem *child(int index) const { return m_children.value(index, nullptr); }
    int row() const;

    void addChild(FunctionItem *item);
    void removeChild(FunctionItem *item);
    void clearChildren();

signals:
    void changed(FunctionItem *item);
    void aboutToRemoveChild(FunctionItem *item, int index);
    void childRemoved(FunctionItem *item);
    void nameChanged(QString name);
    void valueChanged(QVariant value);

public slots:
    void setName(QString name);
    void setValue(QVariant value);

private:
    QVector<FunctionItem *> m_children;
    FunctionItem *m_parentItem;
    QString m_name;
    QVariant m_value;
};
