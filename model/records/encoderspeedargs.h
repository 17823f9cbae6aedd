#pragma once

#include <QObject>
#include <QVector>

// One velocity range (from, to) with the area selected while the measured value lies in it.
// Velocities are 32-bit signed values in cm/s (deg/s for angular ranges). A value type.
class EncoderSpeedArgs : public QObject
{
    Q_OBJECT

public:
    enum { DefaultFromSpeed = -2000, DefaultToSpeed = 2000, DefaultSelectArea = 0 };

    explicit EncoderSpeedArgs(qint32 fromSpeed = DefaultFromSpeed, qint32 toSpeed = DefaultToSpeed,
        int selectArea = DefaultSelectArea, QObject *parent = nullptr);
    // A copy has no parent and carries the same three values.
    EncoderSpeedArgs(const EncoderSpeedArgs &other);
    EncoderSpeedArgs &operator=(const EncoderSpeedArgs &other);
    ~EncoderSpeedArgs() override;

    bool operator==(const EncoderSpeedArgs &other) const;
    bool operator!=(const EncoderSpeedArgs &other) const;

    qint32 fromSpeed = DefaultFromSpeed;
    qint32 toSpeed = DefaultToSpeed;
    int selectArea = DefaultSelectArea;
};

Q_DECLARE_METATYPE(EncoderSpeedArgs)
Q_DECLARE_METATYPE(QVector<EncoderSpeedArgs>)
