// Group box titles are drawn whole: once the application is set up, the room its style gives a
// title holds the text as it is laid out, bold and long German titles too.
#include "app/startup/applicationsetup.h"
#include "model/definitions/startupconfiguration.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// A group box that tells the room its style gives the title.
class RoomTellingGroupBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

    QRect titleRoom() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    }

    QRect checkBoxRoom() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
    }
};

} // namespace

class TestGroupBoxTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(StartupConfiguration()); }

    void titleHasItsRoom_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("alignment");
        QTest::newRow("German encoder input page")
            << QString::fromUtf8("Encodereingangseinstellungen (aktiviert)") << true << false << int(Qt::AlignLeft);
        QTest::newRow("German interlock page")
            << QString::fromUtf8("Schutz 1 - Verriegelungseinstellungen (Aktiviert)") << true << false
            << int(Qt::AlignLeft);
        QTest::newRow("German encoder group") << QString::fromUtf8("Einstellungen Encodereingang 1,2") << true << false
                                              << int(Qt::AlignLeft);
        QTest::newRow("English encoder input page")
            << QStringLiteral("Encoder input settings (Enabled)") << true << false << int(Qt::AlignLeft);
        QTest::newRow("German confirm view, checkable")
            << QString::fromUtf8("Master-Slave-Einstellungen") << true << true << int(Qt::AlignLeft);
        QTest::newRow("German, centred") << QString::fromUtf8("Muting-Einstellungen") << true << false
                                         << int(Qt::AlignHCenter);
        QTest::newRow("German, right") << QString::fromUtf8("Encoder-Eingangseinstellungen") << true << false
                                       << int(Qt::AlignRight);
        QTest::newRow("German, plain") << QString::fromUtf8("Produktinformationen") << false << false
                                       << int(Qt::AlignLeft);
    }

    void titleHasItsRoom()
    {
        QFETCH(QString, title);
        QFETCH(bool, bold);
        QFETCH(bool, checkable);
        QFETCH(int, alignment);
        QWidget window;
        auto *box = new RoomTellingGroupBox(title, &window);
        QFont font = box->font();
        font.setBold(bold);
        box->setFont(font);
        box->setCheckable(checkable);
        box->setAlignment(alignment);
        box->setGeometry(10, 10, 700, 80);
        window.resize(720, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The style draws the title from the room's left edge (its right edge, its middle) and
        // clips it to the room: the room must hold the text's whole advance.
        const QRect room = box->titleRoom();
        const qreal needed = QFontMetricsF(box->font()).horizontalAdvance(title);
        QVERIFY2(room.width() >= needed,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(title).arg(needed).arg(room.width())));
        QVERIFY(box->rect().contains(room));
        // The room stays where the alignment puts it.
        if (alignment == Qt::AlignLeft)
            QVERIFY(room.left() < box->width() / 4);
        else if (alignment == Qt::AlignRight)
            QVERIFY(room.right() > box->width() * 3 / 4);
        else
            QVERIFY(qAbs(room.center().x() - box->rect().center().x()) <= 2);
        // A check box keeps its place in front of the title.
        if (checkable)
            QVERIFY(box->checkBoxRoom().right() < room.left());
    }
};

QTEST_MAIN(TestGroupBoxTitles)
#include "tst_groupboxtitles.moc"
