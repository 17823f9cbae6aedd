/*
 * Turns a picture into PNG bytes on a pool thread and serves them as a network reply. Both
 * constructors end in start, which fills in the reply and hands the future to the watcher. The
 * watcher's finished signal leads to generateDone, which takes over the bytes and announces them;
 * readData then copies them out from m_position onward.
 */
#include "report/pdf/urlbasedreply.h"

#include <QBuffer>
#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image)
    : QNetworkReply(parent)
{
    start(request, encode(image));
}

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request,
                             const QFuture<QByteArray> &encoding)
    : QNetworkReply(parent)
{
    start(request, encoding);
}

void UrlBasedReply::start(const QNetworkRequest &request, const QFuture<QByteArray> &encoding)
{
    setRequest(request);
    setOperation(QNetworkAccessManager::GetOperation);
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setUrl(request.url());
    // Connected before setFuture, so that the finished signal cannot be missed.
    connect(&m_watcher, &QFutureWatcher<QByteArray>::finished, this, &UrlBasedReply::generateDone);
    // A finished encoding (a picture asked for again) is announced by the watcher as well.
    m_watcher.setFuture(encoding);
}

QFuture<QByteArray> UrlBasedReply::encode(const QImage &image)
{
    return QtConcurrent::run(&UrlBasedReply::pngBytes, image);
}

QByteArray UrlBasedReply::pngBytes(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave some bytes in the buffer; clearing them makes the failure look like
    // a null image.
    if (!image.save(&buffer, "PNG"))
        bytes.clear();
    return bytes;
}

void UrlBasedReply::generateDone()
{
    if (isFinished())
        return;
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    m_position = 0;
    const QFuture<QByteArray> future = m_watcher.future();
    // A task cancelled before it ran leaves no result: the picture is then missing.
    m_body = future.resultCount() > 0 ? future.result() : QByteArray();
    setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
    setFinished(true);
    emit readyRead();
    emit finished();
}

void UrlBasedReply::abort()
{
}

qint64 UrlBasedReply::pos() const
{
    return m_position;
}

qint64 UrlBasedReply::size() const
{
    return m_body.size();
}

bool UrlBasedReply::seek(qint64 position)
{
    // The end itself is refused: in a body of 10 bytes, 9 is the last position accepted.
    if (position < 0 || position >= m_body.size())
        return false;
    m_position = position;
    return true;
}

qint64 UrlBasedReply::bytesAvailable() const
{
    return m_body.size() - m_position;
}

qint64 UrlBasedReply::readData(char *data, qint64 maxSize)
{
    // With 100 bytes asked for and 30 left, 30 are copied and the next call returns 0.
    const qint64 count = qMin(maxSize, bytesAvailable());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_body.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}
