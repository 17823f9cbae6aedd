// A picture reply: PNG bytes encoded on the thread pool, read, re-read and sought as a
// network reply.

#include "report/pdf/urlbasedreply.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

namespace {

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256, 150));
    return image;
}

QNetworkRequest requestFor(const char *url)
{
    return QNetworkRequest(QUrl(QString::fromLatin1(url)));
}

bool waitFinished(QNetworkReply &reply)
{
    if (reply.isFinished())
        return true;
    QSignalSpy finished(&reply, &QNetworkReply::finished);
    return finished.wait(TestWaits::eventMs);
}

} // namespace

class TestUrlBasedReply : public QObject
{
    Q_OBJECT

private slots:
    void servesPngOfThePicture_data();
    void servesPngOfThePicture();
    void announcesDataThenFinishes();
    void seekStaysInsideTheBody();
    void readHandsOutOnlyWhatIsLeft();
    void nullPictureGivesEmptyBodyAndFinishes();
    void abortChangesNothing();
    void sharedEncodingServesEveryReply();
};

void TestUrlBasedReply::servesPngOfThePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("area picture at half size") << QSize(250, 250);
    QTest::newRow("logo, wide") << QSize(400, 120);
    QTest::newRow("one pixel") << QSize(1, 1);
}

void TestUrlBasedReply::servesPngOfThePicture()
{
    QFETCH(QSize, size);
    const QImage picture = testPicture(size.width(), size.height());

    UrlBasedReply reply(nullptr, requestFor("area://area1.png"), picture);
    QCOMPARE(reply.url(), QUrl(QStringLiteral("area://area1.png")));
    QCOMPARE(reply.operation(), QNetworkAccessManager::GetOperation);
    QVERIFY(waitFinished(reply));

    QCOMPARE(reply.error(), QNetworkReply::NoError);
    QCOMPARE(reply.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
    const QByteArray body = reply.readAll();
    QVERIFY(body.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(body, "PNG"));
    QCOMPARE(decoded.size(), size);
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), picture);
}

void TestUrlBasedReply::announcesDataThenFinishes()
{
    UrlBasedReply reply(nullptr, requestFor("area://reference.png"), testPicture(64, 32));
    QStringList order;
    connect(&reply, &QIODevice::readyRead, this, [&]() { order << QStringLiteral("readyRead:%1").arg(reply.bytesAvailable()); });
    connect(&reply, &QNetworkReply::finished, this, [&]() { order << QStringLiteral("finished"); });
    // Nothing before the encoding has finished.
    QCOMPARE(reply.size(), 0);
    QCOMPARE(reply.bytesAvailable(), 0);
    QVERIFY(waitFinished(reply));
    QCOMPARE(order.size(), 2);
    QVERIFY(order.at(0).startsWith(QLatin1String("readyRead:")));
    QVERIFY(order.at(0) != QLatin1String("readyRead:0"));
    QCOMPARE(order.at(1), QStringLiteral("finished"));
    QVERIFY(reply.isFinished());
}

void TestUrlBasedReply::seekStaysInsideTheBody()
{
    UrlBasedReply reply(nullptr, requestFor("area://area3.png"), testPicture(40, 40));
    QVERIFY(waitFinished(reply));
    const qint64 size = reply.size();
    QVERIFY(size > 16);

    const QByteArray head = reply.read(16);
    QCOMPARE(head.size(), 16);
    QCOMPARE(reply.pos(), 16);

    QVERIFY(!reply.seek(size));
    QCOMPARE(reply.pos(), 16);
    QVERIFY(!reply.seek(-1));
    QCOMPARE(reply.pos(), 16);
    QVERIFY(reply.seek(size - 1));
    QCOMPARE(reply.pos(), size - 1);
    QCOMPARE(reply.bytesAvailable(), 1);

    QVERIFY(reply.seek(0));
    QCOMPARE(reply.pos(), 0);
    const QByteArray whole = reply.readAll();
    QCOMPARE(whole.size(), int(size));
    QVERIFY(whole.startsWith(head));
}

void TestUrlBasedReply::readHandsOutOnlyWhatIsLeft()
{
    UrlBasedReply reply(nullptr, requestFor("area://area1.png"), testPicture(30, 30));
    QVERIFY(waitFinished(reply));
    const qint64 size = reply.size();
    QVERIFY(size > 10);

    QByteArray buffer(int(size) + 100, '\0');
    QCOMPARE(reply.read(buffer.data(), 10), 10);
    QCOMPARE(reply.bytesAvailable(), size - 10);
    QCOMPARE(reply.read(buffer.data() + 10, size + 90), size - 10);
    QCOMPARE(reply.bytesAvailable(), 0);
    QCOMPARE(reply.pos(), size);
    QCOMPARE(reply.read(buffer.data(), 10), 0);
    buffer.truncate(int(size));
    QImage decoded;
    QVERIFY(decoded.loadFromData(buffer, "PNG"));
    QCOMPARE(decoded.size(), QSize(30, 30));
}

void TestUrlBasedReply::nullPictureGivesEmptyBodyAndFinishes()
{
    UrlBasedReply reply(nullptr, requestFor("area://reference.png"), QImage());
    QSignalSpy readyRead(&reply, &QIODevice::readyRead);
    QVERIFY(waitFinished(reply));
    QCOMPARE(readyRead.count(), 1);
    QCOMPARE(reply.error(), QNetworkReply::NoError);
    QCOMPARE(reply.size(), 0);
    QCOMPARE(reply.bytesAvailable(), 0);
    QVERIFY(reply.readAll().isEmpty());
    QVERIFY(!reply.seek(0));
}

void TestUrlBasedReply::abortChangesNothing()
{
    UrlBasedReply reply(nullptr, requestFor("sensor://logo.png"), testPicture(20, 10));
    reply.abort();
    QVERIFY(waitFinished(reply));
    QCOMPARE(reply.error(), QNetworkReply::NoError);
    QImage decoded;
    QVERIFY(decoded.loadFromData(reply.readAll(), "PNG"));
    QCOMPARE(decoded.size(), QSize(20, 10));
}

void TestUrlBasedReply::sharedEncodingServesEveryReply()
{
    const QFuture<QByteArray> encoding = UrlBasedReply::encode(testPicture(50, 20));
    UrlBasedReply first(nullptr, requestFor("sensor://logo.png"), encoding);
    QVERIFY(waitFinished(first));
    // Asked again once the encoding is done: still announced and finished.
    UrlBasedReply second(nullptr, requestFor("sensor://logo.png"), encoding);
    QSignalSpy finished(&second, &QNetworkReply::finished);
    QVERIFY(waitFinished(second));
    QCOMPARE(first.readAll(), second.readAll());
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestUrlBasedReply)
#include "tst_urlbasedreply.moc"
