#pragma once

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QVector>

// The scanner's error log as read at one time: a RAM list and a flash list of entries, and
// the local date and time of the read.
class ErrorLogData
{
public:
    enum ListKey {
        RamList = 0,
        FlashList = 1,
    };

    // One entry: the error code (the scanner's error number plus 64, the key of the error-code
    // tables) and its age in seconds before the read, -1 when the reply carries none.
    struct ErrorLog
    {
        ErrorLog() = default;
        ErrorLog(int errorCode, qint64 age)
            : errorCode(errorCode)
            , age(age)
        {
        }
        bool operator==(const ErrorLog &other) const { return errorCode == other.errorCode && age == other.age; }

        int errorCode = -1;
        qint64 age = -1;
    };

    ErrorLogData();

    static void registerMetaType();

    // The list of a key, empty for a key the log does not hold.
    QVector<ErrorLog> errorList(int key) const;
    QHash<int, QVector<ErrorLog>> errorLists() const { return m_errorLists; }
    void setErrorList(int key, const QVector<ErrorLog> &list);

    QDateTime updateTime() const { return m_updateTime; }
    void setUpdateTime(const QDateTime &time);

private:
    QHash<int, QVector<ErrorLog>> m_errorLists;
    QDateTime m_updateTime;
};

Q_DECLARE_METATYPE(ErrorLogData)
