// The leak check of the test programs, checked itself. A test's application object is built with
// the check paused (TestProgram::ApplicationStart), so that what Qt keeps of its own start-up is
// never reported; everything after it must still be. Run with no suppressions at all,
// nothingLeaks passes, and leaksABlock fails with the check's report naming the block it leaked.
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <memory>

class TestLeakCheck : public QObject
{
    Q_OBJECT

private slots:
    void nothingLeaks()
    {
        auto widget = std::make_unique<QWidget>();
        QPointer<QObject> child = new QObject(widget.get());
        widget.reset();
        QVERIFY(child.isNull());
        QVERIFY(qApp != nullptr);
    }

    // Kept only by a pointer that goes out of scope: after the test the block is unreachable.
    void leaksABlock()
    {
        char *block = new char[4242];
        std::memset(block, 'x', 4242);
        QCOMPARE(block[4241], 'x');
    }
};

QTEST_MAIN(TestLeakCheck)
#include "leakcheck.moc"
