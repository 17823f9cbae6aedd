#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

// The answer to a request a report document may not make (anything but its own pictures and
// the application's resources): no data, an access error, finished once control returns to
// the event loop. Nothing reaches the network or the file system.
class RefusedReply : public QNetworkReply
{
    Q_OBJECT

public:
    RefusedReply(QObject *parent, QNetworkAccessManager::Operation operation, const QNetworkRequest &request);

    void abort() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void announce();
};
