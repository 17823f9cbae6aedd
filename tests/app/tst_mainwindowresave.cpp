#include "app/mainwindow/mainwindow.h"
#include "files/project/safetyprojectfile05.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

QString resaveFixture(const QString &name)
{
    return QStringLiteral(ZW_TEST_DATA_DIR "/app/resave/") + name;
}

// The lines of a written project but the date of the save, which is today's, and the CRC of the
// last line, which covers that date: a file saved on another day than its fixture differs there.
// The CRC is checked apart (savedAsBefore); here only its form, four hexadecimal digits.
QStringList linesButDate(const QString &path)
{
    // An area is stored as one line holding its regions on lines of their own: they are
    // compared one by one.
    QStringList lines;
    for (const QString &stored : projectLines(path))
        lines << stored.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("Date=")))
            line = QStringLiteral("Date=(the day of the save)");
    }
    static const QRegularExpression crc(QStringLiteral("^[0-9A-F]{4}$"));
    if (!lines.isEmpty() && crc.match(lines.constLast()).hasMatch())
        lines.last() = QStringLiteral("(the CRC of the file)");
    return lines;
}

} // namespace

// A project opened through the window and saved again is written as it was: every setting and
// every point of every area comes back, for projects of each model and of older layouts.
class TestMainWindowResave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    void savedAsBefore_data()
    {
        // The project opened, and the file the application wrote from it when it was saved again.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Whether the source is the plain text of an older project, which is stored as the
        // previous application stored its projects (scrambled, no trailer) and then opened.
        QTest::addColumn<bool>("storedAsPrevious");
        const QString files = QStringLiteral(ZW_TEST_DATA_DIR "/files/");
        QTest::newRow("RV 2.2X, 5 areas") << resaveFixture("rv-7.rwm") << resaveFixture("rv-7-saved.rwm") << false;
        QTest::newRow("RV 1.X, 5 areas") << resaveFixture("rv-2.rwm") << resaveFixture("rv-2-saved.rwm") << false;
        QTest::newRow("RVA 1.1, 5 areas") << resaveFixture("rva-2.rwm") << resaveFixture("rva-2-saved.rwm") << false;
        QTest::newRow("MZC 1.0, 10 areas") << resaveFixture("mzc-1.rwm") << resaveFixture("mzc-1-saved.rwm") << false;
        QTest::newRow("scrambled rwm") << files + "alice-scrambled.rwm" << resaveFixture("alice-scrambled-saved.rwm") << false;
        QTest::newRow("rwmk quirks") << files + "settings-quirks.rwmk" << resaveFixture("settings-quirks-saved.rwm") << true;
        QTest::newRow("previous layout") << files + "previous-layout.rwmk" << resaveFixture("previous-layout-saved.rwm") << true;
    }

    void savedAsBefore()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QFETCH(bool, storedAsPrevious);
        QVERIFY(QFileInfo::exists(source));
        QVERIFY(QFileInfo::exists(expected));
        const QStringList before = linesButDate(expected);
        QVERIFY(before.size() > 20);

        if (storedAsPrevious) {
            QFile plain(source);
            QVERIFY(plain.open(QIODevice::ReadOnly));
            source = m_dir.filePath(QFileInfo(source).fileName());
            QVERIFY(writePreviousLayout(source, plain.readAll()));
        }

        Window w;
        w.open(source);
        QCOMPARE(w.window.currentProjectFile(), source);
        const QString saved = m_dir.filePath(QFileInfo(expected).fileName());
        QVERIFY(w.saveAs(saved));
        const QStringList after = linesButDate(saved);
        for (int i = 0; i < qMin(before.size(), after.size()); ++i)
            QCOMPARE(after.at(i), before.at(i));
        QCOMPARE(after.size(), before.size());
        // The CRC the save wrote covers what it wrote: the file opens again.
        SafetyProjectFile05 reread(SafetyProjectFile05::ReadMode);
        QVERIFY(reread.open(saved, true));
    }
};

QTEST_MAIN(TestMainWindowResave)
#include "tst_mainwindowresave.moc"
