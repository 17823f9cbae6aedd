// The network access of a report: its registered pictures and the application's resources,
// nothing else, and nothing on the network.

#include "connectionwatch.h"
#include "report/pdf/urlbasedrenderer.h"
#include "report/pdf/urlbasedreply.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

namespace {

QImage filledImage(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QHash<QString, QImage> pictures()
{
    return {{QStringLiteral("sensor://logo.png"), filledImage(120, 40, Qt::blue)},
            {QStringLiteral("area://area1.png"), filledImage(250, 250, Qt::red)},
            {QStringLiteral("area://reference.png"), QImage()}};
}

bool waitFinished(QNetworkReply *reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(TestWaits::eventMs);
}

QNetworkReply *send(QNetworkAccessManager &manager, const QString &operation, const QUrl &url, QBuffer *data)
{
    const QNetworkRequest request(url);
    if (operation == QLatin1String("GET"))
        return manager.get(request);
    if (operation == QLatin1String("HEAD"))
        return manager.head(request);
    if (operation == QLatin1String("POST"))
        return manager.post(request, data);
    if (operation == QLatin1String("PUT"))
        return manager.put(request, data);
    if (operation == QLatin1String("DELETE"))
        return manager.deleteResource(request);
    return manager.sendCustomRequest(request, operation.toLatin1(), data);
}

} // namespace

class TestUrlBasedRenderer : public QObject
{
    Q_OBJECT

private slots:
    void servesRegisteredPictures_data();
    void servesRegisteredPictures();
    void encodesEachPictureOncePerTable();
    void servesApplicationResources();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void watchCountsEarlierConnections();
};

void TestUrlBasedRenderer::servesRegisteredPictures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo") << QStringLiteral("sensor://logo.png") << QSize(120, 40);
    QTest::newRow("area picture") << QStringLiteral("area://area1.png") << QSize(250, 250);
    QTest::newRow("null reference: empty body") << QStringLiteral("area://reference.png") << QSize();
}

void TestUrlBasedRenderer::servesRegisteredPictures()
{
    QFETCH(QString, url);
    QFETCH(QSize, size);

    UrlBasedRenderer renderer;
    renderer.setImages(pictures());
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl(url)));
    QVERIFY(qobject_cast<UrlBasedReply *>(reply));
    QCOMPARE(reply->parent(), &renderer);
    QVERIFY(waitFinished(reply));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QByteArray body = reply->readAll();
    if (!size.isValid()) {
        QVERIFY(body.isEmpty());
        return;
    }
    QImage decoded;
    QVERIFY(decoded.loadFromData(body, "PNG"));
    QCOMPARE(decoded.size(), size);
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), pictures().value(url));
}

void TestUrlBasedRenderer::encodesEachPictureOncePerTable()
{
    UrlBasedRenderer renderer;
    renderer.setImages(pictures());
    QCOMPARE(renderer.encodingCount(), 0);

    QList<QNetworkReply *> replies;
    for (int page = 0; page < 5; ++page)
        replies << renderer.get(QNetworkRequest(QUrl(QStringLiteral("sensor://logo.png"))));
    replies << renderer.get(QNetworkRequest(QUrl(QStringLiteral("area://area1.png"))));
    QCOMPARE(renderer.encodingCount(), 2);
    QByteArray logo;
    for (int index = 0; index < 5; ++index) {
        QVERIFY(waitFinished(replies.at(index)));
        const QByteArray body = replies.at(index)->readAll();
        QVERIFY(!body.isEmpty());
        if (index > 0)
            QCOMPARE(body, logo);
        logo = body;
    }
    QVERIFY(waitFinished(replies.last()));

    // A new table: pictures are encoded afresh.
    QHash<QString, QImage> other;
    other.insert(QStringLiteral("sensor://logo.png"), filledImage(10, 10, Qt::green));
    renderer.setImages(other);
    QCOMPARE(renderer.encodingCount(), 0);
    QNetworkReply *fresh = renderer.get(QNetworkRequest(QUrl(QStringLiteral("sensor://logo.png"))));
    QVERIFY(waitFinished(fresh));
    QImage decoded;
    QVERIFY(decoded.loadFromData(fresh->readAll(), "PNG"));
    QCOMPARE(decoded.size(), QSize(10, 10));
    // The earlier picture is gone with its table.
    QNetworkReply *gone = renderer.get(QNetworkRequest(QUrl(QStringLiteral("area://area1.png"))));
    QVERIFY(waitFinished(gone));
    QVERIFY(gone->error() != QNetworkReply::NoError);
}

void TestUrlBasedRenderer::servesApplicationResources()
{
    UrlBasedRenderer renderer;
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl(QStringLiteral("qrc:/pdf/main.css"))));
    QVERIFY(waitFinished(reply));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QFile sheet(QStringLiteral(":/pdf/main.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QByteArray expected = sheet.readAll();
    QVERIFY(expected.contains("page-break-before: always"));
    QCOMPARE(reply->readAll(), expected);
}

void TestUrlBasedRenderer::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("url");

    // "{server}" stands for the loopback server that watches for connections.
    QTest::newRow("HEAD of a registered picture") << QStringLiteral("HEAD") << QStringLiteral("area://area1.png");
    QTest::newRow("POST to a registered picture") << QStringLiteral("POST") << QStringLiteral("area://area1.png");
    QTest::newRow("PUT to a registered picture") << QStringLiteral("PUT") << QStringLiteral("sensor://logo.png");
    QTest::newRow("DELETE of a registered picture") << QStringLiteral("DELETE") << QStringLiteral("sensor://logo.png");
    QTest::newRow("custom verb") << QStringLiteral("PATCH") << QStringLiteral("area://area1.png");
    QTest::newRow("unregistered picture of the scheme") << QStringLiteral("GET") << QStringLiteral("area://area2.png");
    QTest::newRow("registered picture with a query") << QStringLiteral("GET") << QStringLiteral("area://area1.png?page=2");
    QTest::newRow("http on the loopback server") << QStringLiteral("GET") << QStringLiteral("http://{server}/x.png");
    QTest::newRow("https on the loopback server") << QStringLiteral("GET") << QStringLiteral("https://{server}/x.css");
    QTest::newRow("ftp on the loopback server") << QStringLiteral("GET") << QStringLiteral("ftp://{server}/x");
    QTest::newRow("POST to the loopback server") << QStringLiteral("POST") << QStringLiteral("http://{server}/form");
    QTest::newRow("local file") << QStringLiteral("GET") << QStringLiteral("file:///etc/hostname");
    QTest::newRow("data URL") << QStringLiteral("GET") << QStringLiteral("data:text/plain,hello");
    QTest::newRow("resource written to") << QStringLiteral("PUT") << QStringLiteral("qrc:/pdf/main.css");
}

void TestUrlBasedRenderer::refusesEverythingElse()
{
    QFETCH(QString, operation);
    QFETCH(QString, url);

    ConnectionWatch watch;
    QVERIFY(watch.isListening());
    url.replace(QStringLiteral("{server}"), QStringLiteral("127.0.0.1:%1").arg(watch.port()));

    UrlBasedRenderer renderer;
    renderer.setImages(pictures());
    QBuffer data;
    data.setData("payload");
    data.open(QIODevice::ReadOnly);
    QNetworkReply *reply = send(renderer, operation, QUrl(url), &data);
    QVERIFY(reply);
    QVERIFY(!qobject_cast<UrlBasedReply *>(reply));
    QSignalSpy errors(reply, &QNetworkReply::errorOccurred);
    QVERIFY(waitFinished(reply));
    QCOMPARE(reply->error(), QNetworkReply::ContentAccessDenied);
    QCOMPARE(errors.count(), 1);
    QVERIFY(reply->readAll().isEmpty());
    QCOMPARE(renderer.encodingCount(), 0);
    QCOMPARE(watch.connectionsBeforeControl(), 0);
}

// The watch counts a connection made before its own.
void TestUrlBasedRenderer::watchCountsEarlierConnections()
{
    ConnectionWatch watch;
    QVERIFY(watch.isListening());
    QTcpSocket earlier;
    earlier.connectToHost(QHostAddress::LocalHost, watch.port());
    QVERIFY(earlier.waitForConnected(TestWaits::eventMs));
    QCOMPARE(watch.connectionsBeforeControl(), 1);
    QCOMPARE(watch.connectionsBeforeControl(), 0);
}

QTEST_MAIN(TestUrlBasedRenderer)
#include "tst_urlbasedrenderer.moc"
