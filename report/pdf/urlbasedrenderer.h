#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QString>

// The network access of a report view. It answers GET requests for its registered pictures
// from memory, each picture encoded once for as long as the table stays, and GET requests
// for the application's resources ("qrc:"). Every other request gets an error reply: a report
// reaches neither the network nor the file system.
class UrlBasedRenderer : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit UrlBasedRenderer(QObject *parent = nullptr);

    // Replaces the picture table (URL text to picture) and forgets earlier encodings.
    void setImages(const QHash<QString, QImage> &images);
    QHash<QString, QImage> images() const { return m_images; }
    // How many pictures have been handed to the encoder since the table was set.
    int encodingCount() const { return m_encodings.size(); }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QHash<QString, QImage> m_images;
    QHash<QString, QFuture<QByteArray>> m_encodings;
};
