#pragma once

#include "model/regions/regionpoint.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <QVector>

#include <optional>

class RegionObject;

// The lean pieces of a region's one-line text form. A region line carries one point group per
// step (about a thousand), and areas write, copy and compare these lines often, so the point
// list is written into one buffer and read without building a string per part.
class RegionTextForm
{
public:
    // The region's line: its items in order, each followed by the field separator, then
    // "Points=" and the point groups. Empty for a region without kind strategy.
    static QString write(const RegionObject &region);
    // A number of a region or area text item as the texts hold it.
    static QString numberText(double value);
    // The texts QString::number() and numberText() give, appended without a temporary.
    static void appendNumber(QString &out, int value);
    static void appendNumber(QString &out, double value);
    // An item of a text: key (with its '='), the number as appendNumber() writes it, separator.
    static void appendItem(QString &out, QLatin1String key, int value, const QString &separator);
    static void appendItem(QString &out, QLatin1String key, double value, const QString &separator);
    // Appends that line to out, growing out only when its room does not suffice. pointsChars is
    // pointsLength() of the region's points when the caller has it already, else -1.
    static void append(const RegionObject &region, QString &out, int pointsChars = -1);
    // The line's items up to and including "Points=", appended to out; false, with nothing
    // appended, for a region without kind strategy.
    static bool appendItems(const RegionObject &region, QString &out);
    // The number of characters at the start of text that are exactly the point groups
    // appendPoints() writes for the points, or -1 when text does not start with them. Reads
    // the text without writing the groups.
    static qsizetype matchPoints(QStringView text, const QVector<RegionPoint> &points,
                                 const QString &pointSeparator, const QString &valueSeparator);
    // The same for the region's own points and separators.
    static qsizetype matchPoints(QStringView text, const RegionObject &region);
    // pointsLength() of the region's own points and separators.
    static int pointsLength(const RegionObject &region);
    // Room a line of the region takes: exactly its point groups and ItemsRoom characters for
    // its other items, which is room enough unless a value or separator is unusually long (the
    // text then grows as any string does).
    static int lineCapacity(const RegionObject &region);
    static constexpr int ItemsRoom = 256;
    // Characters the point groups of appendPoints() take.
    static int pointsLength(const QVector<RegionPoint> &points, const QString &pointSeparator,
                            const QString &valueSeparator);

    // Reads a region line into the region; the caller holds the region's batch open. Items are
    // taken in the order they appear, except the ranges, the rain filter, the detection width
    // and the points, which are taken at the end in the order written. With "preserve" among
    // the exceptions the id and the kind stay, and so do the ranges. MinRange and MaxRange are
    // taken only after a Type item of a protection or muting kind. Malformed items, values that are
    // no number and unknown keys are skipped.
    static void read(RegionObject &region, QStringView content, const QStringList &exceptions);

    // Walks the non-empty parts of a text split at a separator, without copying them. An empty
    // separator leaves the text whole.
    class PartScanner
    {
    public:
        PartScanner(QStringView text, QStringView separator);
        // The next non-empty part; false when there is none left.
        bool next(QStringView &part);

    private:
        qsizetype findSeparator() const;

        QStringView m_text;
        QStringView m_separator;
        qsizetype m_position = 0;
    };

    // The value of the last well-formed "Points" item of a line, as read() takes it.
    static std::optional<QStringView> strictPoints(QStringView content, QStringView fieldSeparator);

    // Key and value of an item "key=value". False unless the item holds exactly two non-empty
    // parts around "=" (empty parts skipped).
    static bool splitItem(QStringView item, QStringView &key, QStringView &value);

    // Appends, per point, the point separator, the vertex flag (1 or 0), the value separator
    // and the distance in decimal. length is pointsLength() of the same arguments when the
    // caller has it already, else -1.
    static void appendPoints(QString &out, const QVector<RegionPoint> &points,
                             const QString &pointSeparator, const QString &valueSeparator, int length = -1);

    // One point group as read: its distance and flag, or nothing to apply (a group of fewer
    // than two non-empty parts).
    struct PointGroup
    {
        enum State : quint8 { Skip, FlagClear, FlagSet };
        int distance;
        State state;
    };
    // The groups of one line's point list; a line of about a thousand steps needs no allocation.
    using PointGroups = QVarLengthArray<PointGroup, 1088>;

    // Reads every non-empty group of a point list, in order. A group of at least two non-empty
    // parts gives its distance (read as a decimal number and truncated) and whether its first
    // part is "1". True when the list holds a "=" (unless a separator holds one).
    static bool readGroups(QStringView list, QStringView pointSeparator, QStringView valueSeparator,
                           PointGroups &groups);

    // Applies the groups to the points, group i to point i while i is below the point count.
    // A skipped group leaves its point alone. Otherwise a distance of 0 or more is set at the
    // point's own angle, a distance of 0 or below clears the vertex flag, and the flag then
    // becomes true exactly when the group's flag is set and the point's distance is at least 1.
    // Without positions only the distances are stored; the caller derives the positions afterwards.
    static void applyGroups(const PointGroups &groups, QVector<RegionPoint> &points, bool positions = true);

    // A number with or without fraction or exponent, truncated towards zero and held within
    // the range of int; false when the text is no number.
    static bool readNumber(QStringView text, int &number);

    // A decimal number as QString::toDouble reads it (0 when it does not parse), truncated
    // towards zero and held within the range of int.
    static int truncatedDistance(QStringView text);
};

Q_DECLARE_TYPEINFO(RegionTextForm::PointGroup, Q_PRIMITIVE_TYPE);
