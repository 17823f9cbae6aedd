#pragma once

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QNetworkReply>

class QImage;

// The reply to a request for a report picture: the picture as PNG bytes. The encoding runs on
// the global thread pool; the body stays empty until it has finished, then the reply announces
// its data and finishes.
class UrlBasedReply : public QNetworkReply
{
    Q_OBJECT

public:
    // Starts encoding a copy of the image.
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image);
    // Serves an encoding already started (one per picture and document, shared by its replies).
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QFuture<QByteArray> &encoding);

    // Starts encoding a copy of the image to PNG on the global thread pool.
    static QFuture<QByteArray> encode(const QImage &image);
    // The image as PNG bytes; empty when it cannot be encoded (a null image).
    static QByteArray pngBytes(const QImage &image);

    qint64 pos() const override;
    qint64 size() const override;
    bool seek(qint64 position) override;
    qint64 bytesAvailable() const override;

public slots:
    void generateDone();
    void abort() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void start(const QNetworkRequest &request, const QFuture<QByteArray> &encoding);

    QFutureWatcher<QByteArray> m_watcher;
    QByteArray m_body;
    qint64 m_position = 0;
};
