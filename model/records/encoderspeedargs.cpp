/*
 * Holds one speed range with its area as three plain public fields, so equality and copying work
 * on exactly those fields, and writing one emits nothing. The QObject base cannot be copied, which
 * is why both copy operations are written by hand.
 */
#include "model/records/encoderspeedargs.h"

EncoderSpeedArgs::EncoderSpeedArgs(qint32 fromSpeed, qint32 toSpeed, int selectArea, QObject *parent)
    : QObject(parent)
    , fromSpeed(fromSpeed)
    , toSpeed(toSpeed)
    , selectArea(selectArea)
{
    // The static's initialiser runs once, on the first construction; later constructions only pass
    // over it.
    static const bool registered = [] {
        qRegisterMetaType<EncoderSpeedArgs>("EncoderSpeedArgs");
        qRegisterMetaType<QVector<EncoderSpeedArgs>>("QVector<EncoderSpeedArgs>");
        return true;
    }();
    Q_UNUSED(registered)
}

EncoderSpeedArgs::EncoderSpeedArgs(const EncoderSpeedArgs &other)
    : QObject(nullptr)
    , fromSpeed(other.fromSpeed)
    , toSpeed(other.toSpeed)
    , selectArea(other.selectArea)
{
}

EncoderSpeedArgs &EncoderSpeedArgs::operator=(const EncoderSpeedArgs &other)
{
    // The parent of the assigned object stays as it was.
    fromSpeed = other.fromSpeed;
    toSpeed = other.toSpeed;
    selectArea = other.selectArea;
    return *this;
}

EncoderSpeedArgs::~EncoderSpeedArgs() = default;

bool EncoderSpeedArgs::operator==(const EncoderSpeedArgs &other) const
{
    return fromSpeed == other.fromSpeed && toSpeed == other.toSpeed && selectArea == other.selectArea;
}

bool EncoderSpeedArgs::operator!=(const EncoderSpeedArgs &other) const
{
    return !(*this == other);
}
