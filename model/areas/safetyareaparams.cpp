/*
 * Stores an area's comment, delays and scan skip count, and emits paramsChanged() from a setter
 * only when the stored value really changes.
 */
#include "model/areas/safetyareaparams.h"

SafetyAreaParams::SafetyAreaParams(QObject *parent)
    : QObject(parent)
{
}

QString SafetyAreaParams::comment() const
{
    return m_comment;
}

int SafetyAreaParams::onDelay() const
{
    return m_onDelay;
}

int SafetyAreaParams::offDelay() const
{
    return m_offDelay;
}

int SafetyAreaParams::scanSkipCount() const
{
    return m_scanSkipCount;
}

bool SafetyAreaParams::isCommentAcceptable(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('=') || c == QLatin1Char('|') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r')) {
            return false;
        }
    }
    return true;
}

// The text is checked before anything is stored, so a refused comment leaves the old one in place.
// True means accepted, not changed: setting the same text again returns true without a signal. An
// empty text passes the check.
bool SafetyAreaParams::setComment(QString text)
{
    if (!isCommentAcceptable(text)) {
        return false;
    }
    if (m_comment != text) {
        m_comment = text;
        emit paramsChanged();
    }
    return true;
}

void SafetyAreaParams::setOnDelay(int delay)
{
    if (m_onDelay != delay) {
        m_onDelay = delay;
        emit paramsChanged();
    }
}

void SafetyAreaParams::setOffDelay(int delay)
{
    if (m_offDelay != delay) {
        m_offDelay = delay;
        emit paramsChanged();
    }
}

void SafetyAreaParams::setScanSkipCount(int count)
{
    if (m_scanSkipCount != count) {
        m_scanSkipCount = count;
        emit paramsChanged();
    }
}
