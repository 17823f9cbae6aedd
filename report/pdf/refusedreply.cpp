/*
 * Builds a network reply that carries an access error from the start and announces its end once,
 * from a zero timer or earlier through abort.
 */
#include "report/pdf/refusedreply.h"

#include <QTimer>

RefusedReply::RefusedReply(QObject *parent, QNetworkAccessManager::Operation operation,
                           const QNetworkRequest &request)
    : QNetworkReply(parent)
{
    setRequest(request);
    setOperation(operation);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(QNetworkReply::ContentAccessDenied, QStringLiteral("The report serves no such content"));
    // The caller connects to the reply after it has been returned.
    QTimer::singleShot(0, this, &RefusedReply::announce);
}

void RefusedReply::announce()
{
    // The timer and abort both lead here; whichever comes second finds the reply finished and
    // emits nothing.
    if (isFinished())
        return;
    setFinished(true);
    emit errorOccurred(error());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    emit QNetworkReply::error(error());
    QT_WARNING_POP
    emit finished();
}

void RefusedReply::abort()
{
    announce();
}

qint64 RefusedReply::bytesAvailable() const
{
    return 0;
}

qint64 RefusedReply::readData(char *, qint64)
{
    // Minus one tells QIODevice that no data will follow.
    return -1;
}
