/*
 * Checks how the program makes itself known to a Linux desktop as the one that opens its files.
 * registerFileAssociation() takes a display name, the path of the executable and the suffixes, and
 * writes a desktop entry and a MIME package below XDG_DATA_HOME, both named after the executable.
 * The tests point that variable at a temporary folder, register, and compare the files byte for
 * byte or by their telling lines. The last one lets the main window do the registering when it is
 * built.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/startup/fileassociation.h"

#include "filesizelimit.h"
#include "scriptedprompts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened gives "<missing>", so it is not mistaken for an empty one when
// contents are compared.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The usual association with only the path left open. The suffixes carry their dot, as in ".rwm",
// which becomes "x-zonewright-rwm" and "*.rwm" in the files.
FileAssociation zonewright(const QString &path)
{
    return {QStringLiteral("QVR Zonewright"), path, {QStringLiteral(".rwm"), QStringLiteral(".nvb")}};
}

} // namespace

class TestFileAssociation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Where the two files are expected; init() sets both paths anew.
    QString m_entry;
    QString m_package;

private slots:
    void init()
    {
        QVERIFY(m_data.isValid());
        // Removes the folder itself as well, so it is made again on the next line. One temporary
        // folder serves all tests, and this keeps them independent.
        QDir(m_data.path()).removeRecursively();
        QDir().mkpath(m_data.path());
        // Must be set before a registration, or the files would go to the user's own data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_entry = m_data.path() + QStringLiteral("/applications/zonewright.desktop");
        m_package = m_data.path() + QStringLiteral("/mime/packages/zonewright.xml");
    }

    void writesTheDesktopEntryAndTheMimePackage()
    {
        // The space in the path is deliberate: the Exec line must put the path in quotes, with the
        // field code %f outside them.
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/opt/qvr zone/bin/zonewright"))));
        QCOMPARE(contentOf(m_entry), QByteArray("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=QVR Zonewright\n"
                                                "Exec=\"/opt/qvr zone/bin/zonewright\" %f\n"
                                                "MimeType=application/x-zonewright-rwm;application/x-zonewright-nvb;\n"
                                                "NoDisplay=true\n"
                                                "Terminal=false\n"));
        QCOMPARE(contentOf(m_package),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"application/x-zonewright-rwm\">\n"
                            "    <comment>QVR Zonewright file (*.rwm)</comment>\n"
                            "    <glob pattern=\"*.rwm\"/>\n"
                            "  </mime-type>\n"
                            "  <mime-type type=\"application/x-zonewright-nvb\">\n"
                            "    <comment>QVR Zonewright file (*.nvb)</comment>\n"
                            "    <glob pattern=\"*.nvb\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n"));
    }

    // Characters the desktop would read as shell syntax, an escape or a field code stay part of
    // the path; markup in the display name stays text.
    void quotesEveryCharacterOfThePath()
    {
        // Two layers of escaping add up in the Exec line. Quoting puts a backslash before the
        // dollar sign, backtick, double quote and backslash; the entry's string rules then double
        // every backslash. So the dollar sign ends up after two backslashes, and a single
        // backslash becomes four. The percent sign is doubled instead, so that "%f" inside the
        // path is not taken for a field code.
        FileAssociation association = zonewright(QStringLiteral("/tmp/a$HOME`x`\"b\\c%f/zonewright"));
        association.displayName = QStringLiteral("Q<&>\nZ");
        QVERIFY(registerFileAssociation(association));
        const QByteArray entry = contentOf(m_entry);
        QVERIFY2(entry.contains("\nExec=\"/tmp/a\\\\$HOME\\\\`x\\\\`\\\\\"b\\\\\\\\c%%f/zonewright\" %f\n"),
                 entry.constData());
        // The line break in the name is written as backslash and n, since a raw one would end the
        // key. Markup signs need no escape in this file.
        QVERIFY2(entry.contains("\nName=Q<&>\\nZ\n"), entry.constData());
        // In XML it is the other way round: the markup signs are escaped and the line break stays.
        QVERIFY(contentOf(m_package).contains("<comment>Q&lt;&amp;&gt;\nZ file (*.rwm)</comment>"));
    }

    void leavesUnchangedFilesUntouched()
    {
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright"))));
        // The files are dated back by thirty days, so any rewriting would show as a fresh time
        // even if the content were the same.
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
        for (const QString &path : {m_entry, m_package}) {
            QFile file(path);
            // ReadWrite keeps the content, where WriteOnly alone would empty the file; the time
            // can be set only on an open file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright"))));
        // Compared in whole seconds, because a file system may not keep the finer part.
        QCOMPARE(QFileInfo(m_entry).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        QCOMPARE(QFileInfo(m_package).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    }

    void followsAMovedExecutable()
    {
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright"))));
        const QByteArray package = contentOf(m_package);
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/home/me/new place/zonewright"))));
        QVERIFY(contentOf(m_entry).contains("\nExec=\"/home/me/new place/zonewright\" %f\n"));
        QVERIFY(!contentOf(m_entry).contains("/opt/zw"));
        // The package names types and patterns but not the path, so a move leaves it as it was.
        QCOMPARE(contentOf(m_package), package);
    }

    void writesNothingIntoTheWorkingFolder()
    {
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        // The result is kept and checked only after the working folder is restored; a failing
        // QVERIFY here would return at once and leave the process in the temporary folder.
        const bool written = registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright")));
        const QStringList left = QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QDir::setCurrent(previous);
        QVERIFY(written);
        QCOMPARE(left, QStringList());
    }

    void aFolderThatCannotBeWrittenFailsQuietly()
    {
        // A plain file sits where the folder should be, so the folder cannot be made. Unlike
        // removed permissions, this also stops a privileged user.
        QFile blocker(m_data.path() + QStringLiteral("/applications"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright"))));
        // The other file is written all the same.
        QVERIFY(QFile::exists(m_package));
    }

    // A device that fills up while a moved executable's files are written: the registration
    // fails, and the files of the earlier registration stay whole, with nothing left beside them.
    void aFullDeviceKeepsTheEarlierFiles_data()
    {
        QTest::addColumn<int>("limit");
        // The limit is in bytes. At 0 the first write fails; at 40 a write starts and breaks off,
        // as both files are longer.
        QTest::newRow("no byte fits") << 0;
        QTest::newRow("a part fits") << 40;
    }

    void aFullDeviceKeepsTheEarlierFiles()
    {
        QFETCH(int, limit);
        QVERIFY(registerFileAssociation(zonewright(QStringLiteral("/opt/zw/zonewright"))));
        const QByteArray entry = contentOf(m_entry);
        const QByteArray package = contentOf(m_package);
        // Starts as true, so the check below passes only if the registration itself has reported a
        // failure.
        bool registered = true;
        {
            // The inner block ends the guard's life before the checks, so the limit covers the
            // second registration alone.
            const FileSizeLimit full{rlim_t(limit)};
            if (!full.isActive())
                QSKIP("The file size limit cannot be lowered here.");
            FileAssociation moved = zonewright(QStringLiteral("/home/me/new place/zonewright"));
            // The new path alters only the desktop entry. The added suffix alters the package too,
            // so that both files have to be written under the limit.
            moved.suffixes << QStringLiteral(".rwmkt");
            registered = registerFileAssociation(moved);
        }
        QVERIFY(!registered);
        QCOMPARE(contentOf(m_entry), entry);
        QCOMPARE(contentOf(m_package), package);
        // Hidden files are listed as well, so a temporary file left behind would show up.
        QCOMPARE(QDir(m_data.path() + QStringLiteral("/applications")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("zonewright.desktop")});
        QCOMPARE(QDir(m_data.path() + QStringLiteral("/mime/packages")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("zonewright.xml")});
    }

    void theMainWindowRegistersProjectAndMeasurementFilesAtStart()
    {
        ScriptedPrompts prompts;
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        // The files take their name from the running executable, which here is the test program
        // and not zonewright.
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        {
            // Building the window is enough; it is neither shown nor used.
            MainWindow window;
        }
        QDir::setCurrent(previous);
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        const QByteArray entry = contentOf(m_data.path() + QStringLiteral("/applications/%1.desktop").arg(name));
        QVERIFY2(entry.contains("\nExec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\" %f\n"),
                 entry.constData());
        const QByteArray package = contentOf(m_data.path() + QStringLiteral("/mime/packages/%1.xml").arg(name));
        QVERIFY(package.contains("<glob pattern=\"*.rwm\"/>"));
        QVERIFY(package.contains("<glob pattern=\"*.nvb\"/>"));
    }
};

// The last test builds a real window, so a full widget application is needed.
QTEST_MAIN(TestFileAssociation)
#include "tst_fileassociation.moc"
