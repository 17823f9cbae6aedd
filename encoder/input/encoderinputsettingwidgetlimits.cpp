// The velocity limits the pulse counts set for the Encoder input page's patterns, the area clamp
// and the checks that guard leaving the Function step.
#include "encoder/input/encoderinputsettingwidget.h"

#include "encoder/input/encoderinputsettingwidgetform.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "encoder/speeds/abstractencoderspeedtablechecker.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVector>

#include <memory>

namespace {

// Dividend for the velocity limit: divided by the larger pulse count of an encoder pair it gives
// the highest speed in either direction, for example 100000 / 50 = 2000 and 100000 / 1000 = 100.
constexpr int kPulseSpeedFactor = 100000;

// Both ends belong to the band, so inBand(9, -9, 9) is true and inBand(10, -9, 9) is false.
bool inBand(qint32 value, int low, int high)
{
    return low <= value && value <= high;
}

// A four-input static range inside -limit ... limit, never reversed: as with the two-input
// ranges, the from is raised first and the to follows it, then the to is lowered and the from
// follows it. An ordered range inside the limits is left alone.
void fitStaticRange(EncoderPatternSetting &pattern, qint32 (EncoderPatternSetting::*from)() const,
                    qint32 (EncoderPatternSetting::*to)() const, void (EncoderPatternSetting::*setFrom)(qint32),
                    void (EncoderPatternSetting::*setTo)(qint32), int limit)
{
    (pattern.*setFrom)(qMax((pattern.*from)(), qint32(-limit)));
    (pattern.*setTo)(qMax((pattern.*to)(), (pattern.*from)()));
    (pattern.*setTo)(qMin((pattern.*to)(), qint32(limit)));
    (pattern.*setFrom)(qMin((pattern.*from)(), (pattern.*to)()));
}

} // namespace

// Recomputes both limits, shows them and then forces the stored patterns into them. The labels are
// part of the result, because hasSpeedLimitMismatch reads its limits from there. The editor is
// told last, when the patterns already fit.
void EncoderInputSettingWidget::updateSpeedLimits()
{
    // The encoder with more pulses decides for its pair: 50 and 200 give 100000 / 200 = 500.
    // Integer division rounds down, so 300 gives 333. The inner floor of 1 prevents a division by
    // zero when both counts are 0.
    m_speedLimit12 = kPulseSpeedFactor / qMax(qMax(m_pulses[0], m_pulses[1]), 1);
    m_speedLimit34 = kPulseSpeedFactor / qMax(qMax(m_pulses[2], m_pulses[3]), 1);
    ui->minSpeedValue->setText(QString::number(-m_speedLimit12));
    ui->maxSpeedValue->setText(QString::number(m_speedLimit12));
    ui->minSpeedValue_3_4->setText(QString::number(-m_speedLimit34));
    ui->maxSpeedValue_3_4->setText(QString::number(m_speedLimit34));
    // The minimum goes first because raising a start can push ends upwards, possibly past the
    // maximum; applyMaxSpeed then brings them down again.
    applyMinSpeed(-m_speedLimit12);
    applyMaxSpeed(m_speedLimit12);
    if (m_patternModel) {
        for (int row = 0; row < m_patternModel->rowCount(); ++row)
            fitGridAndStatics4Input(*m_patternModel->pattern(row));
    }
    if (m_patternEditor)
        m_patternEditor->updateEncoderLimitAbsoluteSpeed(m_speedLimit12, m_speedLimit34);
}

// Fits the four-input data of one pattern, which is stored apart from the two-input speeds handled
// by applyMinSpeedTo and applyMaxSpeedTo.
void EncoderInputSettingWidget::fitGridAndStatics4Input(EncoderPatternSetting &pattern) const
{
    // The grid ranges and the static range for encoders 1 to 4 concern both pairs, so the stricter
    // limit counts: with 2000 and 500 they must stay inside -500 ... 500. The independent ranges
    // below use the limit of their own pair.
    const int common = qMin(m_speedLimit12, m_speedLimit34);
    std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(AbstractEncoderSpeedTableChecker::create(1));
    checker->setSpeedRange(-common, common);
    QVector<EncoderSpeedArgs> ranges = pattern.speeds4Input();
    checker->fitSpeeds(ranges, 0);
    if (ranges != pattern.speeds4Input())
        pattern.setSpeeds4Input(ranges);
    fitStaticRange(pattern, &EncoderPatternSetting::static1234_FromSpeed_4Input,
                   &EncoderPatternSetting::static1234_ToSpeed_4Input,
                   &EncoderPatternSetting::setStatic1234_FromSpeed_4Input,
                   &EncoderPatternSetting::setStatic1234_ToSpeed_4Input, common);
    fitStaticRange(pattern, &EncoderPatternSetting::independ1_FromSpeed_4Input,
                   &EncoderPatternSetting::independ1_ToSpeed_4Input,
                   &EncoderPatternSetting::setIndepend1_FromSpeed_4Input,
                   &EncoderPatternSetting::setIndepend1_ToSpeed_4Input, m_speedLimit12);
    fitStaticRange(pattern, &EncoderPatternSetting::independ2_FromSpeed_4Input,
                   &EncoderPatternSetting::independ2_ToSpeed_4Input,
                   &EncoderPatternSetting::setIndepend2_FromSpeed_4Input,
                   &EncoderPatternSetting::setIndepend2_ToSpeed_4Input, m_speedLimit12);
    // From here on the limit of encoders 3 and 4 applies instead of that of encoders 1 and 2.
    fitStaticRange(pattern, &EncoderPatternSetting::independ3_FromSpeed_4Input,
                   &EncoderPatternSetting::independ3_ToSpeed_4Input,
                   &EncoderPatternSetting::setIndepend3_FromSpeed_4Input,
                   &EncoderPatternSetting::setIndepend3_ToSpeed_4Input, m_speedLimit34);
    fitStaticRange(pattern, &EncoderPatternSetting::independ4_FromSpeed_4Input,
                   &EncoderPatternSetting::independ4_ToSpeed_4Input,
                   &EncoderPatternSetting::setIndepend4_FromSpeed_4Input,
                   &EncoderPatternSetting::setIndepend4_ToSpeed_4Input, m_speedLimit34);
}

// Gives the rows from firstRow to the end the same treatment as updateSpeedLimits, without
// touching earlier patterns. A negative firstRow starts at 0, and one past the last row does
// nothing. The limits must have been computed before.
void EncoderInputSettingWidget::fitNewPatterns(int firstRow)
{
    if (!m_patternModel)
        return;
    for (int row = qMax(0, firstRow); row < m_patternModel->rowCount(); ++row) {
        EncoderPatternSetting &pattern = *m_patternModel->pattern(row);
        // Same order as in updateSpeedLimits: minimum, then maximum, then the four-input data.
        applyMinSpeedTo(pattern, -m_speedLimit12);
        applyMaxSpeedTo(pattern, m_speedLimit12);
        fitGridAndStatics4Input(pattern);
    }
}

void EncoderInputSettingWidget::applyMinSpeed(int velocity)
{
    if (!m_patternModel)
        return;
    for (int row = 0; row < m_patternModel->rowCount(); ++row)
        applyMinSpeedTo(*m_patternModel->pattern(row), velocity);
}

// Walks the ranges once from low to high. With velocity -500 the ranges -2000 ... -1000, -999 ...
// 0 and 1 ... 2000 become -500 ... -500, -499 ... 0 and 1 ... 2000. One pass is enough because
// each range is built on a predecessor that is already final.
void EncoderInputSettingWidget::applyMinSpeedTo(EncoderPatternSetting &pattern, int velocity) const
{
    QVector<EncoderSpeedArgs> speeds = pattern.speeds();
    for (int j = 0; j < speeds.size(); ++j) {
        EncoderSpeedArgs &range = speeds[j];
        if (j == 0) {
            // With the low end disabled the first range has to start exactly at the limit, so a
            // start above it is moved down as well; otherwise only a start below the limit is
            // corrected.
            if (range.fromSpeed < velocity || !m_minSpeedLowEnabled)
                range.fromSpeed = velocity;
        } else if (range.fromSpeed != speeds.at(j - 1).toSpeed + 1) {
            // Each range starts right after the one before: overlaps and gaps are closed.
            range.fromSpeed = speeds.at(j - 1).toSpeed + 1;
        }
        // A range overtaken by its new start shrinks to a single value instead of being reversed;
        // its raised end then moves the start of the next range.
        if (range.toSpeed < range.fromSpeed)
            range.toSpeed = range.fromSpeed;
    }
    if (speeds != pattern.speeds())
        pattern.setSpeeds(speeds);
    // The two-input static ranges only move upwards here: the start is raised first and the end
    // follows if it now lies below.
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(qMax(pattern.independ1_or_Static12_FromSpeed_2Input(), qint32(velocity)));
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(
        qMax(pattern.independ1_or_Static12_ToSpeed_2Input(), pattern.independ1_or_Static12_FromSpeed_2Input()));
    pattern.setIndepend2_FromSpeed_2Input(qMax(pattern.independ2_FromSpeed_2Input(), qint32(velocity)));
    pattern.setIndepend2_ToSpeed_2Input(qMax(pattern.independ2_ToSpeed_2Input(), pattern.independ2_FromSpeed_2Input()));
}

void EncoderInputSettingWidget::applyMaxSpeed(int velocity)
{
    if (!m_patternModel)
        return;
    for (int row = 0; row < m_patternModel->rowCount(); ++row)
        applyMaxSpeedTo(*m_patternModel->pattern(row), velocity);
}

// Lowers the ranges under the maximum and expects them ordered and gapless, as applyMinSpeedTo
// leaves them. The static ranges are treated as the mirror image of that method: the end is
// lowered first and the start follows.
void EncoderInputSettingWidget::applyMaxSpeedTo(EncoderPatternSetting &pattern, int velocity) const
{
    QVector<EncoderSpeedArgs> speeds = pattern.speeds();
    const int last = speeds.size() - 1;
    if (!speeds.isEmpty() && speeds.at(last).toSpeed > velocity) {
        for (int j = 0; j <= last; ++j) {
            EncoderSpeedArgs &range = speeds[j];
            // Leaves at least one value for each later range. With velocity 500 and three ranges
            // the bounds are 498, 499 and 500, so -500 ... 100, 101 ... 900 and 901 ... 2000
            // become -500 ... 100, 101 ... 499 and 500 ... 500, still without gaps or overlaps.
            const qint32 bound = velocity - (last - j);
            if (range.toSpeed > bound)
                range.toSpeed = bound;
            if (range.toSpeed < range.fromSpeed)
                range.fromSpeed = range.toSpeed;
        }
    }
    // With the high end disabled the last range must reach the limit exactly, so an end below it
    // is stretched upwards. The empty check matters because last is -1 for an empty list.
    if (!m_maxSpeedHighEnabled && !speeds.isEmpty())
        speeds[last].toSpeed = velocity;
    if (speeds != pattern.speeds())
        pattern.setSpeeds(speeds);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(qMin(pattern.independ1_or_Static12_ToSpeed_2Input(), qint32(velocity)));
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(
        qMin(pattern.independ1_or_Static12_FromSpeed_2Input(), pattern.independ1_or_Static12_ToSpeed_2Input()));
    pattern.setIndepend2_ToSpeed_2Input(qMin(pattern.independ2_ToSpeed_2Input(), qint32(velocity)));
    pattern.setIndepend2_FromSpeed_2Input(qMin(pattern.independ2_FromSpeed_2Input(), pattern.independ2_ToSpeed_2Input()));
}

// Switching the low end off pulls the first range of every pattern to the minimum at once;
// switching it on only lifts that rule and changes no stored speed.
void EncoderInputSettingWidget::setMinSpeedLowEnabled(bool enabled)
{
    // Has to be stored before applyMinSpeed runs, since applyMinSpeedTo reads it.
    m_minSpeedLowEnabled = enabled;
    if (m_patternEditor)
        m_patternEditor->setMinSpeedLowEnabled(enabled);
    if (!enabled) {
        applyMinSpeed(-m_speedLimit12);
        if (m_patternEditor)
            m_patternEditor->updateMinSpeed(-m_speedLimit12);
    }
}

// Counterpart of setMinSpeedLowEnabled for the end of the last range; here too the flag must be
// set before applyMaxSpeed uses it.
void EncoderInputSettingWidget::setMaxSpeedHighEnabled(bool enabled)
{
    m_maxSpeedHighEnabled = enabled;
    if (m_patternEditor)
        m_patternEditor->setMaxSpeedHighEnabled(enabled);
    if (!enabled) {
        applyMaxSpeed(m_speedLimit12);
        if (m_patternEditor)
            m_patternEditor->updateMaxSpeed(m_speedLimit12);
    }
}

// Area numbers count from 0, so with four active areas 0 to 3 are valid and a stored 4 falls back
// to 0. Call it after m_activeAreaCount has changed. Two ranges can end up sharing area 0 this
// way, which hasDuplicateAreas then reports.
void EncoderInputSettingWidget::clampPatternAreas()
{
    if (!m_patternModel)
        return;
    const int count = m_activeAreaCount;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        EncoderPatternSetting *pattern = m_patternModel->pattern(row).data();
        QVector<EncoderSpeedArgs> speeds = pattern->speeds();
        for (EncoderSpeedArgs &range : speeds) {
            if (range.selectArea >= count)
                range.selectArea = 0;
        }
        if (speeds != pattern->speeds())
            pattern->setSpeeds(speeds);
        // The grid cells follow the rule of the editor: an area that is gone becomes area 1, a
        // cell without an area keeps none. The editor clamps only the pattern it shows.
        EncoderPatternSetting::AreaGrid grid = pattern->selectAreas4InputList();
        // Records whether a cell was changed, so an untouched grid is not written back.
        bool gridChanged = false;
        for (QVector<EncoderSpeedArgs> &column : grid) {
            for (EncoderSpeedArgs &cell : column) {
                if (cell.selectArea >= count && cell.selectArea != EncoderPatternSetting::NoArea) {
                    cell.selectArea = 0;
                    gridChanged = true;
                }
            }
        }
        if (gridChanged)
            pattern->setSelectAreas4InputList(grid);
        if (pattern->staticArea() >= count)
            pattern->setStaticArea(0);
    }
}

// Returns a combination of error flags, 0 when nothing is wrong or the table is empty. A table
// with a single range has both its start and its end checked against -9 ... 9.
int EncoderInputSettingWidget::checkSpeeds2Input(const QVector<EncoderSpeedArgs> &speeds)
{
    int flags = 0;
    const int rows = speeds.size();
    for (int i = 0; i < rows; ++i) {
        const EncoderSpeedArgs &range = speeds.at(i);
        // The ends of the table may not come near zero; every inner boundary must stay out of
        // -10 ... 9 (the next range starts one above it).
        if (i == 0 && inBand(range.fromSpeed, -9, 9))
            flags |= FromMinus9ToPlus9Error;
        if (i == rows - 1) {
            if (inBand(range.toSpeed, -9, 9))
                flags |= FromMinus9ToPlus9Error;
        } else if (inBand(range.toSpeed, -10, 9)) {
            // An inner end of -10 is refused because the next range would start at -9, while -11
            // passes since that start is -10. The loop stops here, but a flag already set for the
            // start of the table is kept.
            flags |= FromMinus10ToPlus9Error;
            break;
        }
    }
    return flags;
}

// The four-input table has one band for everything, so the result is either 0 or
// FromMinus9ToPlus9Error.
int EncoderInputSettingWidget::checkSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds)
{
    std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(AbstractEncoderSpeedTableChecker::create(1));
    return checker->isOutsideBand(speeds, -9, 9) ? 0 : int(FromMinus9ToPlus9Error);
}

// Collects the error flags over the patterns. Static patterns have their range ends tested, the
// independent ones only if checkIndepend is set; encoder patterns go to the table check that fits
// the mode. Other types are skipped, and no model means no error.
int EncoderInputSettingWidget::speedRangeError() const
{
    int flags = 0;
    if (!m_patternModel)
        return flags;
    const bool fourInputs = ui->EncoderGroup_2->isChecked();
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const EncoderPatternSetting *pattern = m_patternModel->pattern(row).data();
        if (pattern->type() == StaticInput) {
            QList<qint32> values;
            if (fourInputs) {
                values << pattern->static1234_FromSpeed_4Input() << pattern->static1234_ToSpeed_4Input();
                if (pattern->checkIndepend()) {
                    values << pattern->independ1_FromSpeed_4Input() << pattern->independ1_ToSpeed_4Input()
                           << pattern->independ2_FromSpeed_4Input() << pattern->independ2_ToSpeed_4Input()
                           << pattern->independ3_FromSpeed_4Input() << pattern->independ3_ToSpeed_4Input()
                           << pattern->independ4_FromSpeed_4Input() << pattern->independ4_ToSpeed_4Input();
                }
            } else {
                values << pattern->independ1_or_Static12_FromSpeed_2Input()
                       << pattern->independ1_or_Static12_ToSpeed_2Input();
                if (pattern->checkIndepend())
                    values << pattern->independ2_FromSpeed_2Input() << pattern->independ2_ToSpeed_2Input();
            }
            for (qint32 value : values) {
                if (flags == 0 && inBand(value, -10, 9))
                    flags |= FromMinus10ToPlus9Error;
            }
        } else if (pattern->type() == EncoderInput) {
            flags |= fourInputs ? checkSpeeds4Input(pattern->speeds4Input()) : checkSpeeds2Input(pattern->speeds());
        }
        // FromMinus10ToPlus9Error ends the search, whereas after FromMinus9ToPlus9Error later
        // encoder patterns are still examined.
        if (flags & FromMinus10ToPlus9Error)
            break;
    }
    return flags;
}

// An area may occur once per pattern with two inputs and once per line of the grid with four. The
// same area in another pattern or another line is no duplicate, which is why the marks are cleared
// each time.
bool EncoderInputSettingWidget::hasDuplicateAreas() const
{
    if (!m_patternModel)
        return false;
    // A negative count must not reach the vector's size; with 0 there are no marks and nothing can
    // be a duplicate.
    const int count = qMax(0, m_activeAreaCount);
    // Marks exist for the active areas only: 255 (no area) and areas beyond the count take no
    // part.
    QVector<bool> used(count, false);
    // Marks the area and tells whether it was marked before: for the areas 0, 2, 0 the third call
    // returns true. The marks are captured by reference, so clearing them outside takes effect
    // here.
    const auto seen = [&used, count](int area) {
        if (area < 0 || area >= count)
            return false;
        if (used.at(area))
            return true;
        used[area] = true;
        return false;
    };
    const bool fourInputs = ui->EncoderGroup_2->isChecked();
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const EncoderPatternSetting *pattern = m_patternModel->pattern(row).data();
        if (pattern->type() != EncoderInput)
            continue;
        if (fourInputs) {
            for (const QVector<EncoderSpeedArgs> &line : pattern->selectAreas4InputList()) {
                used.fill(false);
                for (const EncoderSpeedArgs &cell : line) {
                    if (cell.selectArea != EncoderPatternSetting::NoArea && seen(cell.selectArea))
                        return true;
                }
            }
        } else {
            used.fill(false);
            for (const EncoderSpeedArgs &range : pattern->speeds()) {
                if (seen(range.selectArea))
                    return true;
            }
        }
    }
    return false;
}

bool EncoderInputSettingWidget::hasEncoderInputPattern() const
{
    if (!m_patternModel)
        return false;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        if (m_patternModel->pattern(row)->type() == EncoderInput)
            return true;
    }
    return false;
}

// Returns true when the question does not apply, that is with two inputs or without a model.
// Otherwise the first encoder pattern whose grid has no area at all, an empty grid included, makes
// it false.
bool EncoderInputSettingWidget::hasAreaIn4InputPatterns() const
{
    if (!ui->EncoderGroup_2->isChecked() || !m_patternModel)
        return true;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const EncoderPatternSetting *pattern = m_patternModel->pattern(row).data();
        if (pattern->type() != EncoderInput)
            continue;
        bool anyArea = false;
        for (const QVector<EncoderSpeedArgs> &line : pattern->selectAreas4InputList()) {
            for (const EncoderSpeedArgs &cell : line)
                anyArea = anyArea || cell.selectArea != EncoderPatternSetting::NoArea;
        }
        if (!anyArea)
            return false;
    }
    return true;
}

// Rows count from 0, so the loop begins with the fifth pattern; with four patterns or fewer the
// answer is false.
bool EncoderInputSettingWidget::hasEncoderInputPatternWithout4InputGrid() const
{
    if (!ui->EncoderGroup_2->isChecked() || !m_patternModel)
        return false;
    // The scanner takes the grids of patterns 1 to 4; a later pattern travels without its grid.
    for (int row = 4; row < m_patternModel->rowCount(); ++row) {
        if (m_patternModel->pattern(row)->type() == EncoderInput)
            return true;
    }
    return false;
}

// Checks that the two-input tables cover the full velocity span: the first range must start at the
// shown minimum and the last must end at the shown maximum. An equal span is required, so a table
// that lies inside the limits but stops short also counts as a mismatch.
bool EncoderInputSettingWidget::hasSpeedLimitMismatch() const
{
    if (!m_patternModel)
        return false;
    // Without input E only the first four patterns are compared, or fewer if the model has fewer.
    const int rows = isInputEEnabled() ? m_patternModel->rowCount() : qMin(4, m_patternModel->rowCount());
    QList<qint32> firsts;
    QList<qint32> lasts;
    for (int row = 0; row < rows; ++row) {
        const EncoderPatternSetting *pattern = m_patternModel->pattern(row).data();
        // Empty tables are skipped because first() and last() need at least one range.
        if (pattern->type() != EncoderInput || pattern->speeds().isEmpty())
            continue;
        firsts << pattern->speeds().first().fromSpeed;
        lasts << pattern->speeds().last().toSpeed;
    }
    // Read from the labels, so updateSpeedLimits must have run for the current pulse counts. A
    // text that is not a number would be taken as 0.
    const qint32 minimum = ui->minSpeedValue->text().toInt();
    const qint32 maximum = ui->maxSpeedValue->text().toInt();
    for (qint32 first : firsts) {
        if (first != minimum)
            return true;
    }
    for (qint32 last : lasts) {
        if (last != maximum)
            return true;
    }
    return false;
}
