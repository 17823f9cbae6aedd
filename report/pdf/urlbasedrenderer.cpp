/*
 * Answers the web view's requests from a picture table, looked up by the full URL text, and starts
 * a picture's PNG encoding on the first request for it.
 */
#include "report/pdf/urlbasedrenderer.h"

#include "report/pdf/refusedreply.h"
#include "report/pdf/urlbasedreply.h"
#include "report/reportlogging.h"

#include <QNetworkRequest>

UrlBasedRenderer::UrlBasedRenderer(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

void UrlBasedRenderer::setImages(const QHash<QString, QImage> &images)
{
    m_images = images;
    // Encodings are keyed by URL alone, so one kept from the old table would serve the old picture
    // under a reused URL.
    m_encodings.clear();
}

QNetworkReply *UrlBasedRenderer::createRequest(Operation operation, const QNetworkRequest &request,
                                               QIODevice *outgoingData)
{
    const QUrl url = request.url();
    if (operation == GetOperation) {
        const QString key = url.toString();
        const auto image = m_images.constFind(key);
        if (image != m_images.constEnd()) {
            auto encoding = m_encodings.find(key);
            if (encoding == m_encodings.end())
                encoding = m_encodings.insert(key, UrlBasedReply::encode(image.value()));
            // The future is shared: a second request during the encoding waits on the same task.
            return new UrlBasedReply(this, request, encoding.value());
        }
        if (url.scheme() == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }
    qCDebug(lcReport) << "report request refused:" << operation << url.toString(QUrl::RemoveUserInfo);
    return new RefusedReply(this, operation, request);
}
