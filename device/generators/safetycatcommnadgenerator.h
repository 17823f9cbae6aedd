#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"

// Request generator of the MZC model: up to 176 areas, 32 encoder patterns, 8 interlock and
// muting entries, per-area comments in six parts, and blocks of its own for the area counts,
// UDP and the slave address. Regions are read region by region; they are not written with
// area requests. It carries the meta-object of the 2.4.X generator.
class SafetyCatCommnadGenerator : public SafetyCommandGenerator_t05_Ver2_4_X
{
public:
    explicit SafetyCatCommnadGenerator(QObject *parent = nullptr);

    QByteArray writeSettingBlock(SensorParamType type, Settings *settings, const RequestAreaList &areas,
                                 bool readBack) override;
    QByteArray readSettingCommand(SensorParamType type) override;
    QByteArray referenceAreaWrite(const RequestRegion &region, ReferenceAreaType &type, bool readBack) override;
    QByteArray sensingBlock(Settings *settings, const RequestAreaList &areas, bool readBack) override;
    QByteArray readWarningAreaCommand(int regionSlot, int areaIndex) override;
    QByteArray readProtectionAreaCommand(int regionSlot, int areaIndex) override;
    QByteArray readMutingAreaCommand(int regionSlot, int areaIndex) override;
    QByteArray writeWarningAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                       bool readBack) override;
    QByteArray writeMutingAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                      bool readBack) override;
    QByteArray writeProtectionAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                          bool readBack) override;
    QByteArray encoderInputCommand(Settings *settings, int partIndex, bool readBack) override;
    QByteArray stepsFactorCode(int stepsFactor) override;
    QByteArray areaSequenceCommand(Settings *settings, int areaOffset, bool readBack) override;
    QByteArray interlockCommand(Settings *settings, bool readBack) override;
    QByteArray mutingCommand(Settings *settings, bool readBack) override;
    void appendInterlockData(QByteArray &payload, const InterlockSetting *entry) override;
    QByteArray areaSequenceSubCode(int areaOffset) override;
    QByteArray encoderSubCode(int partIndex) override;
    QByteArray projectHeaderCommand(Settings *settings, bool readBack) override;
    QByteArray slaveAddressCommand(Settings *settings, bool readBack) override;
    QByteArray commentCommand(const RequestAreaList &areas, int areaOffset, bool readBack) override;
    QByteArray areaCountCommand(const RequestAreaList &areas, bool readBack) override;
    QByteArray udpCommand(Settings *settings, bool readBack) override;

    // Operations this generator adds, in slot order.
    virtual QByteArray slaveAddressSubCode();
    virtual QByteArray projectInfoSubCode();
    virtual QByteArray commentSubCode(int &areaOffset);

    QByteArray mutingSubCode();

private:
    QByteArray regionRead(const QByteArray &code, int regionSlot);
    QByteArray encoderBasicPart(const EncoderInputSetting *encoder);
};
