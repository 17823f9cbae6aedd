/*
 * Checks how the descending and ascending checkers split, clamp, mark and search a list of from/to
 * speed sections. SectionVector is an in-memory section list that the checkers read and write
 * through the EncoderSpeedSections interface, so a test can inspect the values, ranges and flags
 * they leave. Rows of the largest test carry an Operation that grows, splits or adjusts the
 * sections, and the limits must be set on the checker before it runs. Fitting and the outside-band
 * test work on lists of EncoderSpeedArgs instead, without any sections.
 */
#include "encoder/speeds/abstractencoderspeedtablechecker.h"
#include "encoder/speeds/encoderspeedsections.h"
#include "encoder/speeds/encoderspeedtableascendingchecker.h"
#include "encoder/speeds/encoderspeedtabledescendingchecker.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Sections on a plain vector, noting ranges, flags and every announced write.
class SectionVector : public EncoderSpeedSections
{
public:
    // Ranges and flags start at zero or false, so a different value found after a call was written
    // by the checker.
    struct Section
    {
        int from = 0;
        int to = 0;
        QPair<int, int> fromRange{0, 0};
        QPair<int, int> toRange{0, 0};
        bool fromEditable = false;
        bool toEditable = false;
        bool fromError = false;
        bool toError = false;
        // Counts the calls that raise the error, since the flag alone can't tell one mark from
        // two. Calls that clear the error leave the count as it is.
        int toErrorsSet = 0;
    };

    explicit SectionVector(const QList<QPair<int, int>> &values)
    {
        for (const auto &value : values)
            sections.append(Section{value.first, value.second});
    }

    int sectionCount() const override { return sections.size(); }
    int fromSpeed(int i) const override { return sections.at(i).from; }
    int toSpeed(int i) const override { return sections.at(i).to; }
    void setFromSpeed(int i, int value, bool notify) override
    {
        sections[i].from = value;
        // The value is stored in either case; notify only decides whether the write is logged,
        // which lets a test tell silent corrections from reported ones.
        if (notify)
            announced << QStringLiteral("from %1 = %2").arg(i).arg(value);
    }
    void setToSpeed(int i, int value, bool notify) override
    {
        sections[i].to = value;
        if (notify)
            announced << QStringLiteral("to %1 = %2").arg(i).arg(value);
    }
    void setFromRange(int i, int minimum, int maximum) override { sections[i].fromRange = {minimum, maximum}; }
    void setToRange(int i, int minimum, int maximum) override { sections[i].toRange = {minimum, maximum}; }
    void setFromEditable(int i, bool editable) override { sections[i].fromEditable = editable; }
    void setToEditable(int i, bool editable) override { sections[i].toEditable = editable; }
    void setFromError(int i, bool error) override { sections[i].fromError = error; }
    void setToError(int i, bool error) override
    {
        sections[i].toError = error;
        if (error)
            ++sections[i].toErrorsSet;
    }

    // Appends sections as a header does: each new one spans the whole axis.
    void grow(int count, int first, int last)
    {
        // Adds nothing when count is already reached. New sections overlap the old ones until
        // splitSections gives them their own parts.
        while (sections.size() < count)
            sections.append(Section{first, last});
    }

    QString values() const
    {
        // One string for the whole list lets a failed comparison show all sections at once.
        QStringList texts;
        for (const Section &s : sections)
            texts << QStringLiteral("%1..%2").arg(s.from).arg(s.to);
        return texts.join(QStringLiteral(", "));
    }

    QVector<Section> sections;
    QStringList announced;
};

using Pairs = QList<QPair<int, int>>;
using Operation = std::function<void(AbstractEncoderSpeedTableChecker &, SectionVector &)>;

// Grows the sections to count between first and last and splits the new ones.
Operation grown(int count, int first, int last)
{
    // The arguments are captured by copy, because the lambda runs after this call has returned.
    return [=](AbstractEncoderSpeedTableChecker &c, SectionVector &s) {
        // The old count has to be read before growing, as it is also the index of the first new
        // section. Growing one section to three passes 1 to splitSections.
        const int old = s.sectionCount();
        s.grow(count, first, last);
        c.splitSections(s, old);
    };
}

void adjusted(AbstractEncoderSpeedTableChecker &c, SectionVector &s)
{
    c.adjustSections(s, 0);
}

Operation grownAndAdjusted(int count, int first, int last)
{
    return [=](AbstractEncoderSpeedTableChecker &c, SectionVector &s) {
        // Splitting alone may run past the limits, so the adjustment comes second. With a maximum
        // of 360, the section 360..360 grown to two gets 361..361 as its neighbour, and adjusting
        // turns the pair into 359..359 and 360..360.
        grown(count, first, last)(c, s);
        adjusted(c, s);
    };
}

} // namespace

// QTest columns store their values as meta types, which a std::function becomes only through this
// declaration. It has to stand at global scope and before addColumn<Operation>. Pairs needs none,
// because Qt covers QList and QPair of int itself.
Q_DECLARE_METATYPE(Operation)

class TestEncoderSpeedTableChecker : public QObject
{
    Q_OBJECT

private slots:
    void create()
    {
        // The caller owns what create returns.
        std::unique_ptr<AbstractEncoderSpeedTableChecker> descending(AbstractEncoderSpeedTableChecker::create(Qt::DescendingOrder));
        std::unique_ptr<AbstractEncoderSpeedTableChecker> ascending(AbstractEncoderSpeedTableChecker::create(Qt::AscendingOrder));
        QVERIFY(qobject_cast<EncoderSpeedTableDescendingChecker *>(descending.get()));
        QVERIFY(qobject_cast<EncoderSpeedTableAscendingChecker *>(ascending.get()));
        int minimum = 0;
        int maximum = 0;
        descending->speedRange(&minimum, &maximum);
        QCOMPARE(minimum, -2000);
        QCOMPARE(maximum, 2000);
        descending->setSpeedRange(-360, 360);
        // A null pointer is accepted for a limit the caller doesn't want.
        descending->speedRange(nullptr, &maximum);
        QCOMPARE(maximum, 360);
    }

    // Kind, limits and sections go through an operation to the values, ranges and flags.
    void sections_data()
    {
        // An empty toRanges makes a row check only the values and expect no announced write, which
        // is how the rows that only split are set up.
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<Pairs>("initial");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("toRanges");
        QTest::addColumn<QString>("firstFromRange");
        const auto grow = &grown;
        // Typed as Operation rather than left as a function pointer, since a value streamed into a
        // row must have the exact type of its column.
        const Operation adjust = &adjusted;
        const auto growAndAdjust = &grownAndAdjusted;
        // The order column is int, so the enum values are converted here for the same reason.
        const int desc = Qt::DescendingOrder;
        const int asc = Qt::AscendingOrder;
        // The middle section gets a single value and the last one takes the rest down to -2000.
        // Each from lies one step past the to before it: -11 is followed by -12, and -12 by -13.
        QTest::newRow("descending grown to three") << desc << -2000 << 2000 << Pairs{{2000, -2000}} << grow(3, 2000, -2000)
                                                   << "2000..-11, -12..-12, -13..-2000" << "" << "";
        QTest::newRow("ascending grown to two") << asc << -360 << 360 << Pairs{{-360, 360}} << grow(2, -360, 360)
                                                << "-360..11, 12..360" << "" << "";
        QTest::newRow("descending grown to two") << desc << -2000 << 2000 << Pairs{{2000, -2000}} << grow(2, 2000, -2000)
                                                 << "2000..-11, -12..-2000" << "" << "";
        QTest::newRow("ascending single value grown") << asc << -360 << 360 << Pairs{{360, 360}} << grow(2, -360, 360)
                                                      << "360..360, 361..361" << "" << "";
        QTest::newRow("ascending single value grown and adjusted") << asc << -360 << 360 << Pairs{{360, 360}}
                                                                  << growAndAdjust(2, -360, 360) << "359..359, 360..360"
                                                                  << "359..359, 360..360" << "-360..359";
        // A section added after others takes the rest of the last one; no boundary moves to zero.
        QTest::newRow("descending third after two") << desc << -2000 << 2000 << Pairs{{2000, 100}, {99, -2000}}
                                                    << grow(3, 2000, -2000) << "2000..100, 99..99, 98..-2000" << "" << "";
        // The first section must leave one value below it for the second, so its from and to stop
        // at -2000 + 1 = -1999. The second to may reach -2000 but can't rise above its own from,
        // 1499.
        QTest::newRow("descending kept") << desc << -2000 << 2000 << Pairs{{2000, 1500}, {1499, -2000}} << adjust
                                         << "2000..1500, 1499..-2000" << "-1999..2000, -2000..1499" << "-1999..2000";
        // Three sections need three different values, so the first from can't go below -2000 + 2 =
        // -1998. Raising it from -1999 pushes the others to -1999 and -2000, and each to is left
        // with one possible value.
        QTest::newRow("descending squeezed at the bottom") << desc << -2000 << 2000
                                                           << Pairs{{-1999, -2000}, {-2000, -2000}, {-2000, -2000}} << adjust
                                                           << "-1998..-1998, -1999..-1999, -2000..-2000"
                                                           << "-1998..-1998, -1999..-1999, -2000..-2000" << "-1998..2000";
        // The to of 1200 lies above its from and falls to 1000. The next from becomes 999 and its
        // to of 500 stays, then the last from becomes 499 and -3000 rises to the limit of -2000.
        QTest::newRow("descending tos follow the froms") << desc << -2000 << 2000 << Pairs{{1000, 1200}, {0, 500}, {-5, -3000}}
                                                         << adjust << "1000..1000, 999..500, 499..-2000"
                                                         << "-1998..1000, -1999..999, -2000..499" << "-1998..2000";
        // Mirrored for ascending order: the first to stops at 360 - 1 = 359 to leave a value for
        // the second section, whose to can't go below its from, 1.
        QTest::newRow("ascending kept") << asc << -360 << 360 << Pairs{{-360, 0}, {1, 360}} << adjust << "-360..0, 1..360"
                                        << "-360..359, 1..360" << "-360..359";
        // The first from drops from 150 to the limit of 100, and this is the one write in the
        // table that is expected to be announced.
        QTest::newRow("descending from above the limit") << desc << -100 << 100 << Pairs{{150, 50}, {49, -100}} << adjust
                                                         << "100..50, 49..-100" << "-99..100, -100..49" << "-99..100";
    }

    void sections()
    {
        QFETCH(int, order);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(Pairs, initial);
        QFETCH(Operation, operation);
        QFETCH(QString, values);
        QFETCH(QString, toRanges);
        QFETCH(QString, firstFromRange);
        std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(AbstractEncoderSpeedTableChecker::create(order));
        // The limits come before the operation, since the clamped values are worked out from them.
        checker->setSpeedRange(minimum, maximum);
        SectionVector s(initial);
        operation(*checker, s);
        QCOMPARE(s.values(), values);
        if (!toRanges.isEmpty()) {
            QStringList ranges;
            for (const auto &section : s.sections)
                ranges << QStringLiteral("%1..%2").arg(section.toRange.first).arg(section.toRange.second);
            QCOMPARE(ranges.join(QStringLiteral(", ")), toRanges);
            const auto first = s.sections.first().fromRange;
            QCOMPARE(QStringLiteral("%1..%2").arg(first.first).arg(first.second), firstFromRange);
        }
        // Only a first from beyond the limits is announced.
        const bool firstOutside = order ? initial.first().first > maximum : initial.first().first < minimum;
        QCOMPARE(s.announced.size(), firstOutside && !toRanges.isEmpty() ? 1 : 0);
    }

    void fitSpeeds_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<Pairs>("ranges");
        QTest::addColumn<Pairs>("fitted");
        // No limits are set in this test, so the defaults of -2000 and 2000 apply. 2500 drops to
        // 2000 and -3000 rises to -2000, while the second from moves from 50 to 99 to close the
        // gap below 100.
        QTest::newRow("descending beyond both limits") << int(Qt::DescendingOrder) << Pairs{{2500, 100}, {50, -3000}}
                                                       << Pairs{{2000, 100}, {99, -2000}};
        // Two ranges follow the first, so its from rises to -2000 + 2 = -1998 and its to comes
        // along. The later ranges get one value each, whatever they held before.
        QTest::newRow("descending, room for the later ranges") << int(Qt::DescendingOrder) << Pairs{{-1999, -2000}, {5, 9}, {0, 0}}
                                                              << Pairs{{-1998, -1998}, {-1999, -1999}, {-2000, -2000}};
        QTest::newRow("ascending mirror") << int(Qt::AscendingOrder) << Pairs{{-2500, -100}, {-50, 3000}}
                                          << Pairs{{-2000, -100}, {-99, 2000}};
        QTest::newRow("empty") << int(Qt::DescendingOrder) << Pairs{} << Pairs{};
    }

    void fitSpeeds()
    {
        QFETCH(int, order);
        QFETCH(Pairs, ranges);
        QFETCH(Pairs, fitted);
        std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(AbstractEncoderSpeedTableChecker::create(order));
        QVector<EncoderSpeedArgs> speeds;
        // The third argument ends up in selectArea, which fitting must leave alone.
        for (const auto &range : ranges)
            speeds << EncoderSpeedArgs(range.first, range.second, 3);
        checker->fitSpeeds(speeds, 0);
        Pairs result;
        for (const EncoderSpeedArgs &range : speeds) {
            // qMakePair deduces its type from the arguments, so the casts make the pair fit Pairs.
            result << qMakePair(int(range.fromSpeed), int(range.toSpeed));
            QCOMPARE(range.selectArea, 3);
        }
        QCOMPARE(result, fitted);
    }

    void bands()
    {
        EncoderSpeedTableDescendingChecker checker;
        SectionVector s(Pairs{{2000, 5}, {4, -2000}});
        // Errors set beforehand show that marking also clears flags, not just raises them.
        s.sections[1].fromError = true;
        s.sections[1].toError = true;
        checker.markBandErrors(s, -9, 9);
        // Both 5 and the following from, 4, lie within -9..9. Two marks are expected on the first
        // to, and none on the second section's from.
        QCOMPARE(s.sections.at(0).toErrorsSet, 2);
        QVERIFY(s.sections.at(0).toError);
        QVERIFY(!s.sections.at(0).fromError);
        QVERIFY(!s.sections.at(1).toError);
        QVERIFY(!s.sections.at(1).fromError);
        // A first from has no earlier to that could carry its mark, so it is flagged itself. The
        // value 9 also shows that the edge belongs to the band.
        SectionVector first(Pairs{{9, -2000}});
        checker.markBandErrors(first, -9, 9);
        QVERIFY(first.sections.at(0).fromError);

        // Only the ends of a range count, not what it spans: 10 to -10 crosses the band and still
        // passes, while an end at 9 or -9 fails. An empty list counts as outside.
        QVERIFY(checker.isOutsideBand({}, -9, 9));
        QVERIFY(checker.isOutsideBand({EncoderSpeedArgs(10, -10)}, -9, 9));
        QVERIFY(!checker.isOutsideBand({EncoderSpeedArgs(9, -10)}, -9, 9));
        QVERIFY(!checker.isOutsideBand({EncoderSpeedArgs(100, 20), EncoderSpeedArgs(19, -9)}, -9, 9));
    }

    void sectionOf_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<Pairs>("ranges");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("section");
        const Pairs down = {{2000, 100}, {99, 0}, {-1, -2000}};
        const Pairs up = {{-360, -1}, {0, 99}, {100, 360}};
        // Both ends belong to a section, so 100 is found in section 0 and 99 in section 1. A speed
        // that no section holds gives -1.
        QTest::newRow("descending top") << int(Qt::DescendingOrder) << down << 2000 << 0;
        QTest::newRow("descending boundary to") << int(Qt::DescendingOrder) << down << 100 << 0;
        QTest::newRow("descending boundary from") << int(Qt::DescendingOrder) << down << 99 << 1;
        QTest::newRow("descending bottom") << int(Qt::DescendingOrder) << down << -2000 << 2;
        QTest::newRow("descending outside") << int(Qt::DescendingOrder) << down << 2001 << -1;
        QTest::newRow("ascending boundary") << int(Qt::AscendingOrder) << up << -1 << 0;
        QTest::newRow("ascending next") << int(Qt::AscendingOrder) << up << 0 << 1;
        QTest::newRow("ascending outside") << int(Qt::AscendingOrder) << up << -361 << -1;
        // An ascending section holds a speed from its from up to its to. 50 would have to be at
        // least 99 and at most 0 for the second section here, so nothing matches.
        QTest::newRow("ascending order on descending ranges") << int(Qt::AscendingOrder) << down << 50 << -1;
    }

    void sectionOf()
    {
        QFETCH(int, order);
        QFETCH(Pairs, ranges);
        QFETCH(int, speed);
        QFETCH(int, section);
        std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(AbstractEncoderSpeedTableChecker::create(order));
        SectionVector s(ranges);
        QCOMPARE(checker->sectionOf(s, speed), section);
    }

    void editableCells()
    {
        EncoderSpeedTableAscendingChecker checker;
        SectionVector s(Pairs{{-360, 0}, {1, 100}, {101, 360}});
        // Set beforehand so that the test sees the later froms being cleared; toEditable starts
        // false and has to be raised.
        for (auto &section : s.sections)
            section.fromEditable = true;
        checker.updateEditableCells(s);
        QCOMPARE(s.sections.at(0).fromEditable, true);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(s.sections.at(i).toEditable);
            QCOMPARE(s.sections.at(i).fromEditable, i == 0);
        }
        // Nothing is compared here: the calls only have to return without reaching for an element
        // of the empty list.
        SectionVector none(Pairs{});
        checker.updateEditableCells(none);
        checker.adjustSections(none, 0);
        checker.splitSections(none, 0);
    }
};

// The test class is defined in this source file, so its moc code is included below, after the
// definition.
QTEST_MAIN(TestEncoderSpeedTableChecker)
#include "tst_encoderspeedtablechecker.moc"
