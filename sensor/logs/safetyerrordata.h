#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One row of an error-log table as the report prints it: the error number as shown under
// "No.", the details text and the time stamp (empty when the log carries none).
struct SafetyErrorItem
{
    QString number;
    QString details;
    QString timeStamp;

    bool operator==(const SafetyErrorItem &other) const
    {
        return number == other.number && details == other.details && timeStamp == other.timeStamp;
    }
};

// The rows of one error-log table handed to the report, and one further text (the update-time
// line when the rows carry no time stamps) that the report keeps without printing.
class SafetyErrorData
{
public:
    SafetyErrorData() = default;
    SafetyErrorData(const QVector<SafetyErrorItem> &items, const QString &text);

    QVector<SafetyErrorItem> items() const { return m_items; }
    void setItems(const QVector<SafetyErrorItem> &items) { m_items = items; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isEmpty() const { return m_items.isEmpty() && m_text.isEmpty(); }

    bool operator==(const SafetyErrorData &other) const;
    bool operator!=(const SafetyErrorData &other) const { return !(*this == other); }

private:
    QVector<SafetyErrorItem> m_items;
    QString m_text;
};

Q_DECLARE_METATYPE(SafetyErrorData)
