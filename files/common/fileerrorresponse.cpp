/*
 * Reduces blank messages to a null string and registers the type by name, which queued signal
 * connections need.
 */
#include "files/common/fileerrorresponse.h"

FileErrorResponse::FileErrorResponse(const QString &message, int code)
    : message(message.trimmed().isEmpty() ? QString() : message)
    , code(code)
{
}

void FileErrorResponse::registerMetaType()
{
    qRegisterMetaType<FileErrorResponse>("FileErrorResponse");
}
