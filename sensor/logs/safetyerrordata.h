#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One row of an error-log table as the report prints it: the entry number, the details text
// and the time stamp (empty when the scanner gave none).
struct SafetyErrorItem
{
    SafetyErrorItem() = default;
    SafetyErrorItem(const QString &number, const QString &details, const QString &timestamp = QString())
        : number(number)
        , details(details)
        , timestamp(timestamp)
    {
    }
    bool operator==(const SafetyErrorItem &other) const
    {
        return number == other.number && details == other.details && timestamp == other.timestamp;
    }

    QString number;
    QString details;
    QString timestamp;
};

// The error list of one error-log table handed to the report: its rows in table order and one
// further text that travels with them (the update-time line when the rows carry no time
// stamps); the report keeps that text and does not print it.
class SafetyErrorData
{
public:
    SafetyErrorData();
    explicit SafetyErrorData(const QVector<SafetyErrorItem> &items, const QString &text = QString());

    static void registerMetaType();

    QVector<SafetyErrorItem> items() const { return m_items; }
    void setItems(const QVector<SafetyErrorItem> &items);
    void append(const SafetyErrorItem &item);
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // The row at the index; an empty row for an index outside the list.
    SafetyErrorItem at(int index) const { return m_items.value(index); }

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool operator==(const SafetyErrorData &other) const
    {
        return m_items == other.m_items && m_text == other.m_text;
    }

private:
    QVector<SafetyErrorItem> m_items;
    QString m_text;
};

Q_DECLARE_METATYPE(SafetyErrorData)
