#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"

// Request generator of RV firmware 2.3.X: error log "ER02" and the encoder input block "0B"
// with input E and 8 patterns.
class SafetyCommandGenerator_t05_Ver2_3_X : public SafetyCommandGenerator_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent = nullptr);

    QByteArray readErrorLogCommand() override;
    QByteArray encoderInputCommand(Settings *settings, int patternOffset, bool readBack) override;
    QByteArray readEncoderInputCommand(int patternOffset) override;
};
