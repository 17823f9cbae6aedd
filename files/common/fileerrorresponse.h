#pragma once

#include <QMetaType>
#include <QString>

// What went wrong with a project or measurement file: a code and, when it says something, a
// message. Codes: 1 writing failed, 2 reading failed, 3 CRC trailer line missing, 4 file not
// found, 5 file not accessible or already open, 6 file cannot be opened.
class FileErrorResponse
{
public:
    enum Code {
        NoError = 0,
        WriteFailed = 1,
        ReadFailed = 2,
        CrcTrailerMissing = 3,
        FileNotFound = 4,
        FileNotAccessible = 5,
        FileCannotBeOpened = 6,
    };

    // A message made only of white space is not kept; any other is kept unchanged.
    explicit FileErrorResponse(const QString &message = QString(), int code = NoError);

    static void registerMetaType();

    QString message;
    qint32 code = NoError;
};

Q_DECLARE_METATYPE(FileErrorResponse)
