// Every picture the application's forms name is in the resources and loads: a form that
// names a missing resource shows a blank button or label without any message.

#include <QDirIterator>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QtTest>

// Two data-driven checks on the compiled-in resources: one gathers picture paths from the form
// sources at run time, the other compares a fixed list of names with their .svg twins.
class TestFormResources : public QObject
{
    Q_OBJECT

private slots:
    void picturesOfTheFormsLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("icon");
        // Both patterns capture text that starts with a colon, Qt's mark for a resource path, so
        // :/icons/lock.svg is taken while a path on disk gives no row.
        const QRegularExpression iconPath(QStringLiteral("<normaloff>(:[^<]+)</normaloff>"));
        const QRegularExpression pixmapPath(QStringLiteral("<pixmap>(:[^<]+)</pixmap>"));
        QDirIterator forms(QStringLiteral(ZW_SOURCE_DIR "/app"), {QStringLiteral("*.ui")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int count = 0;
        while (forms.hasNext()) {
            const QString form = forms.next();
            QFile file(form);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto &[expression, icon] : {std::pair{&iconPath, true}, std::pair{&pixmapPath, false}}) {
                auto matches = expression->globalMatch(text);
                while (matches.hasNext()) {
                    const QString path = matches.next().captured(1);
                    QTest::addRow("%s %s", qPrintable(QFileInfo(form).fileName()), qPrintable(path)) << path << icon;
                    ++count;
                }
            }
        }
        // With a wrong source folder or patterns that no longer fit the forms, no picture would be
        // checked; this turns that into a failure.
        QVERIFY(count > 0);
    }

    void picturesOfTheFormsLoad()
    {
        QFETCH(QString, path);
        QFETCH(bool, icon);
        // Tested first so that a missing file fails apart from one that exists but can't be
        // decoded.
        QVERIFY(QFile::exists(path));
        // A QIcon made from a missing file isn't null by itself, so a 32 by 32 pixmap is requested
        // to force the loading.
        if (icon)
            QVERIFY(!QIcon(path).pixmap(QSize(32, 32)).isNull());
        else
            QVERIFY(!QPixmap(path).isNull());
    }

    // The forms name their icons with the file's suffix, but the names without it stay: the
    // same pictures are known under both.
    void suffixLessNamesStay_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"new", "open", "save", "saveAs", "home", "exit", "edition", "monitoring", "report",
                                 "connectSenosor", "connect_icon", "disconnect_icon", "information", "rescan_icon",
                                 "lock", "storage", "desktop"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void suffixLessNamesStay()
    {
        QFETCH(QString, name);
        QFile plain(QStringLiteral(":/icons/") + name);
        QFile suffixed(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QVERIFY(suffixed.open(QIODevice::ReadOnly));
        // For lock, :/icons/lock and :/icons/lock.svg must hold the same bytes, not just both
        // exist.
        QCOMPARE(plain.readAll(), suffixed.readAll());
    }
};

QTEST_MAIN(TestFormResources)
#include "tst_formresources.moc"
