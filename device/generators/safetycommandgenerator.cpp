/*
 * Builds the request payloads that need no settings, plus the fixed-width hexadecimal and text
 * encoders from which larger payloads are assembled. Numbers pass a range check before
 * toFixedHex() encodes them, and texts pass fixedTextField(). A refused field comes back empty and
 * leaves its reason in the shared build error. That error persists until clearBuildError(), so it
 * has to be cleared before a new build if an old reason is not to be taken for a new one.
 */
#include "device/generators/safetycommandgenerator.h"

SafetyCommandGenerator::SafetyCommandGenerator(QObject *parent)
    : QObject(parent)
{
}

// Parts 1 to 8 and 9 to 16 map to the same pattern starts in steps of four: parts 3 and 11 both
// give 8. Parts 1 and 9 reach the final 0, as does a part out of range, so 0 does not prove that
// the part was valid.
int SafetyCommandGenerator::patternIndexOfPart(const int &part)
{
    if (part >= 2 && part <= 8)
        return 4 * (part - 1);
    if (part >= 10 && part <= 16)
        return 4 * (part - 9);
    return 0;
}

QByteArray SafetyCommandGenerator::writeSettingCommand(SensorParamType, SafetyData::SafetySensorSettings *,
                                                       const AreaList &, bool)
{
    // No build error is set here, so callers can tell this empty payload from a refusal.
    return QByteArray();
}

QByteArray SafetyCommandGenerator::flashStartCommand()
{
    return QByteArrayLiteral("FS00");
}

QByteArray SafetyCommandGenerator::sxCommand()
{
    return QByteArrayLiteral("SX04030403");
}

QByteArray SafetyCommandGenerator::readErrorLogCommand()
{
    return QByteArrayLiteral("ER01");
}

QByteArray SafetyCommandGenerator::normalModeCommand() const
{
    return QByteArrayLiteral("NM00");
}

QByteArray SafetyCommandGenerator::contaminationVersionCommand() const
{
    return QByteArrayLiteral("CV00");
}

QByteArray SafetyCommandGenerator::flashEndCommand(int status) const
{
    return QByteArrayLiteral("FE") + toFixedHex(status, 2);
}

QByteArray SafetyCommandGenerator::errorClearCommand() const
{
    return QByteArrayLiteral("EC00");
}

QByteArray SafetyCommandGenerator::crcCalculationCommand() const
{
    return QByteArrayLiteral("CC00");
}

QString SafetyCommandGenerator::buildError() const
{
    return m_buildError;
}

bool SafetyCommandGenerator::hasBuildError() const
{
    return !m_buildError.isEmpty();
}

void SafetyCommandGenerator::clearBuildError()
{
    m_buildError.clear();
}

void SafetyCommandGenerator::setBuildError(const QString &reason)
{
    // A later reason replaces an earlier one, so after several refusals only the last is reported.
    if (!reason.isEmpty())
        m_buildError = reason;
}

QByteArray SafetyCommandGenerator::textField(const QString &text, int width, const QString &fieldName, char fill)
{
    QString reason;
    const QByteArray field = fixedTextField(text, width, fill, &reason);
    if (!reason.isEmpty())
        setBuildError(QStringLiteral("%1: %2").arg(fieldName, reason));
    return field;
}

QByteArray SafetyCommandGenerator::hex(int value, int width)
{
    return toFixedHex(value, width);
}

QByteArray SafetyCommandGenerator::numberField(qint64 value, int width, qint64 low, qint64 high,
                                               const QString &fieldName)
{
    if (value < low || value > high) {
        // clearBuildError() leaves this count alone, so a builder must compare it with the value
        // taken before it started, not with zero.
        ++m_fieldRefusals;
        setBuildError(QStringLiteral("%1: the value %2 does not fit the field (%3 to %4)")
                          .arg(fieldName).arg(value).arg(low).arg(high));
        return QByteArray();
    }
    return toFixedHex(int(value), width);
}

QByteArray SafetyCommandGenerator::unsignedField(qint64 value, int width, const QString &fieldName)
{
    // Width 2 gives an upper limit of 255. Widths beyond 8 digits do not work, since numberField()
    // narrows the value to 32 bits.
    return numberField(value, width, 0, (qint64(1) << (4 * width)) - 1, fieldName);
}

QByteArray SafetyCommandGenerator::speedField(qint64 value, const QString &fieldName)
{
    return numberField(value, 4, -0x8000, 0x7FFF, fieldName);
}

int SafetyCommandGenerator::fieldRefusals() const
{
    return m_fieldRefusals;
}

QByteArray SafetyCommandGenerator::flag(bool value, int width)
{
    return toFixedHex(value ? 1 : 0, width);
}

QByteArray toFixedHex(int value, int width)
{
    // The unsigned cast gives negatives their two's complement digits: -2 becomes FFFFFFFE, which
    // width 4 cuts to FFFE.
    const QByteArray digits = QByteArray::number(quint32(value), 16).toUpper().rightJustified(width, '0');
    // Excess high digits are dropped silently, so 0x123 at width 2 yields 23; range checks belong
    // before this call.
    return digits.right(width);
}

QByteArray justifyRight(const QByteArray &text, int width, char fill)
{
    return text.rightJustified(width, fill);
}

QByteArray fixedTextField(const QString &text, int width, char fill, QString *error)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            if (error)
                *error = QStringLiteral("the character \"%1\" cannot be sent to the scanner").arg(c);
            return QByteArray();
        }
        // Control characters include the frame markers (STX, ETX, line feed): inside a
        // field they would cut the request apart.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            if (error)
                *error = QStringLiteral("the control character 0x%1 cannot be sent to the scanner")
                             .arg(c.unicode(), 2, 16, QLatin1Char('0'));
            return QByteArray();
        }
    }
    // rightJustified() pads but does not shorten here, so an overlong text must be stopped before
    // it.
    if (text.size() > width) {
        if (error)
            *error = QStringLiteral("the text has %1 characters; at most %2 fit").arg(text.size()).arg(width);
        return QByteArray();
    }
    if (error)
        error->clear();
    return justifyRight(text.toLatin1(), width, fill);
}
