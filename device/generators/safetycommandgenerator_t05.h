#pragma once

#include "device/generators/safetycommandgenerator.h"
#include "device/generators/requestarealist.h"
#include "device/generators/requestregion.h"
#include "model/regions/regiontype.h"

#include <QByteArray>
#include <functional>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QVector>

class AbstractRegionObject;
class AreaObject;
class AreaSequenceDestination;
class EncoderInputSetting;
class EncoderPatternSetting;
class InterlockSetting;
class EDMSetting;
class GeneralSetting;
class MutingSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// Request generator of the "t05" command set: the settings blocks, region and reference-area
// writes, detection-log and correction-data requests that every RV firmware understands. The
// firmware-specific generators derive from it and redefine only what their firmware changes.
//
// Every builder returns an empty payload when it cannot build its block exactly: a missing
// record, a text wider than its fixed field, an address that does not fit its digits. The
// scanner must never receive a block whose fields are shifted.
class SafetyCommandGenerator_t05 : public SafetyCommandGenerator
{
    Q_OBJECT

public:
    using Settings = SafetyData::SafetySensorSettings;

    explicit SafetyCommandGenerator_t05(QObject *parent = nullptr);

    // Operations of the generator base.
    QByteArray writeSettingCommand(SensorParamType type, Settings *settings, const AreaList &areas,
                                   bool readBack) override;
    QByteArray writeAreaCommand(int regionSlot, int areaIndex, const RegionPointer &region,
                                bool readBack) override;
    QByteArray readAreaCommand(int first, int areaIndex, RegionType::RegionTypeEnum &kind, int blockCount) override;
    QByteArray writeReferenceAreaCommand(const RegionPointer &region, ReferenceAreaType &type,
                                         bool readBack) override;
    QByteArray readReferenceAreaCommand(ReferenceAreaType &type) override;
    QByteArray clearDetectionLogCommand() override;
    QByteArray readDetectionLogCommand(DetectionLogType &type) override;
    QByteArray sensingCommand(Settings *settings, const AreaList &areas, bool readBack) override;
    int convertInputDelay(int value, Direction direction) override;
    int convertEdmOnDelay(int value, Direction direction) override;
    int convertEdmOffDelay(int value, Direction direction) override;
    int convertAreaOnDelay(int value, Direction direction) override;
    int convertAreaOffDelay(int value, Direction direction) override;
    int convertInterlockDelay(int value, Direction direction) override;
    int convertMutingInputTime(int value, Direction direction) override;
    int convertMaxMutingPeriod(int value, Direction direction) override;
    int convertMaxOverridePeriod(int value, Direction direction) override;
    QByteArray writeCorrectionDataCommand(const QByteArray &subCode, const QVector<int> &values) override;

    // Operations this generator adds, in slot order.
    virtual QByteArray readWarningAreaCommand(int regionSlot, int areaIndex);
    virtual QByteArray readProtectionAreaCommand(int regionSlot, int areaIndex);
    virtual QByteArray readMutingAreaCommand(int regionSlot, int areaIndex);
    virtual QByteArray writeWarningAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                               bool readBack);
    virtual QByteArray warningAreaCode(bool read);
    virtual QByteArray warningAreaData(const RequestRegion &region);
    virtual QByteArray writeMutingAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                              bool readBack);
    virtual QByteArray mutingAreaCode(bool read);
    virtual QByteArray mutingAreaData(const RequestRegion &region);
    virtual QByteArray writeProtectionAreaCommand(const RequestRegion &region, int regionSlot, int areaIndex,
                                                  bool readBack);
    virtual QByteArray protectionAreaCode(bool read);
    virtual QByteArray protectionAreaData(const RequestRegion &region);
    virtual QByteArray referenceAreaCode(bool read);
    virtual QByteArray referenceAreaSubCode(ReferenceAreaType &type);
    virtual QByteArray referenceAreaData(const RequestRegion &region, ReferenceAreaType &type);
    virtual QByteArray sensingSubCode();
    virtual QByteArray encoderInputCommand(Settings *settings, int patternOffset, bool readBack);
    virtual QByteArray stepsFactorCode(int stepsFactor);
    virtual QByteArray projectHeaderCommand(Settings *settings, bool readBack);
    virtual QByteArray slaveAddressCommand(Settings *settings, bool readBack);
    virtual QByteArray commentCommand(const RequestAreaList &areas, int areaOffset, bool readBack);
    virtual QByteArray areaCountCommand(const RequestAreaList &areas, bool readBack);
    virtual QByteArray udpCommand(Settings *settings, bool readBack);
    virtual QByteArray projectInfoCommand(Settings *settings, const RequestAreaList &areas, int areaOffset,
                                          bool readBack);
    virtual QByteArray readProjectInfoCommand(int areaOffset);
    virtual QByteArray areaSequenceCommand(Settings *settings, int areaOffset, bool readBack);
    virtual QByteArray readAreaSequenceCommand(int areaOffset);
    virtual QByteArray interlockCommand(Settings *settings, bool readBack);
    virtual QByteArray readInterlockCommand();
    virtual QByteArray responseTimeCommand(Settings *settings, const RequestAreaList &areas, bool readBack);
    virtual QByteArray readResponseTimeCommand();
    virtual QByteArray readConfigurationIdCommand();
    virtual QByteArray mutingCommand(Settings *settings, bool readBack);
    virtual QByteArray masterSlaveCommand(Settings *settings, bool readBack);
    virtual void appendInterlockData(QByteArray &payload, const InterlockSetting *entry);
    virtual void appendEmptyInterlockData(QByteArray &payload);
    virtual QByteArray settingCode(bool readBack);
    virtual QByteArray responseTimeCode(bool readBack);
    virtual QByteArray readBackStatus(bool readBack);
    virtual int totalProtectionCount();
    virtual int totalWarningCount();
    virtual QByteArray ipAddressCommand(Settings *settings, bool readBack);
    virtual QList<int> encoderAreas(const EncoderInputSetting *encoder);
    // The block dispatcher and the sensing block on the areas as the blocks read them; the
    // operations of the base above read the caller's area list once and hand it on.
    virtual QByteArray writeSettingBlock(SensorParamType type, Settings *settings,
                                         const RequestAreaList &areas, bool readBack);
    virtual QByteArray sensingBlock(Settings *settings, const RequestAreaList &areas, bool readBack);
    // The reference-area write on the region as the request reads it.
    virtual QByteArray referenceAreaWrite(const RequestRegion &region, ReferenceAreaType &type, bool readBack);
    // The byte that pads text fields on the left to their width.
    virtual char textFill() const;

    // Blocks and entries that no firmware redefines.
    QByteArray edmCommand(Settings *settings, bool readBack);
    QByteArray referenceMonitorCommand(Settings *settings, bool readBack);
    QByteArray settingReadCommand(const QByteArray &subCode);
    QByteArray interlockSubCode();
    void appendEdmData(QByteArray &payload, const EDMSetting *entry);
    void appendEmptyEdmData(QByteArray &payload);
    void appendMutingData(QByteArray &payload, const MutingSetting *entry);
    void appendEmptyMutingData(QByteArray &payload);
    // The dotted address as 3 decimal digits per part ("192.168.0.10" -> "192168000010"); empty
    // parts are dropped. `ok` turns false (the reason kept as the build error) when a part does
    // not fit its 3 digits.
    QByteArray ipAddressDigits(const QString &address, bool *ok = nullptr);

    // Region data of an outline: 4 hexadecimal digits per point, the distance moved by the
    // offset (distances of 0 stay 0), limited to [0, maxRange] (a maximum range of 0 or less
    // sets no limit of its own) and always below 0x8000, with bit 15 carrying the vertex flag.
    static QByteArray regionData(const QVector<RequestRegion::Point> &points, double maxRange, qint64 offset);

public slots:
    void setTotalProtectionCount(int count) override;
    void setTotalWarningCount(int count) override;

protected:
    // Start of a block: setting code, sub-code and the read-back status.
    QByteArray blockHeader(const QByteArray &subCode, bool readBack);
    // Appends a text right-justified with spaces to its fixed width; false (and nothing
    // appended, the reason kept as the build error) when it does not fit the field.
    bool appendText(QByteArray &payload, const QString &text, int width, const QString &fieldName);
    // Appends the configuration name, date and author, 128 characters each.
    bool appendProjectTexts(QByteArray &payload, const GeneralSetting *general);
    // Appends the comment of area n (an empty text when there is no area).
    bool appendComment(QByteArray &payload, const RequestAreaList &areas, int number, bool used = true);
    // True when a part of a dotted address holds decimal digits only (none at all included)
    // and stands for at most 255.
    static bool isAddressNumber(const QString &part);
    // Appends one part of a dotted address as 3 digits; false when it does not fit.
    bool appendAddressPart(QByteArray &payload, const QString &part, const QString &address);
    // Logs and keeps as the build error why a block is not built, and returns the empty
    // payload that stands for it.
    QByteArray refuse(const char *block, const QString &why);
    // The same for a block whose text field was refused: the field's reason is the build error.
    QByteArray refuse(const char *block);
    // The project information block under a sub-code: the three project texts when the part
    // starts at area offset 0, then the comments of the 32 areas after the offset.
    QByteArray projectInfoBlock(const QByteArray &subCode, Settings *settings, const RequestAreaList &areas,
                                int areaOffset, bool readBack);
    // The area sequence row of a source area, found by its area id (the first such row), or
    // null when there is none.
    static const AreaSequenceDestination *sequenceRow(const QVector<AreaSequenceDestination> &rows, int areaId);
    // Entry k of the patterns, or null when the list is shorter.
    static const EncoderPatternSetting *patternAt(const QVector<EncoderPatternSetting> &patterns, int k);
    // Speed-table value of a pattern for one target area: the static range for type 1, the
    // first matching range of the speed table for type 2, 0x7FFF otherwise.
    static int patternSpeed(const EncoderPatternSetting *pattern, int area, bool high);
    // Encoder block data after the header: the t05 layout over `patternCount` patterns of 32
    // areas; with `withInputE` the input E flag follows the enable flag and patterns from 4 on
    // are sent only while input E is on.
    QByteArray encoderBlockData(const EncoderInputSetting *encoder, int patternCount, bool withInputE);
    // One speed table per pattern k = first .. first + count - 1, `areaCount` values each (the
    // low or the high bounds); a null pattern gives 0x7FFF throughout.
    QByteArray speedTables(const std::function<const EncoderPatternSetting *(int)> &pattern, int first,
                           int count, int areaCount, bool high);
    // Convert a key through one of the code tables.
    static int convert(const QHash<int, int> &table, int defaultValue, int value, Direction direction);
    // The response-time block under a sub-code, over areas 1 .. areaCount.
    QByteArray responseTimeBlock(const QByteArray &subCode, Settings *settings, const RequestAreaList &areas,
                                 int areaCount, bool readBack);
    // Read requests of the blocks every firmware has; `encoderRead` reads the encoder input.
    QByteArray readT05SettingCommand(SensorParamType type, const QByteArray &encoderRead);
    // Scan skip count of area n, or 0 when n is beyond the active areas or there is no area.
    static int activeScanSkipCount(const RequestAreaList &areas, int number, int activeAreas);

private:
    QByteArray areaWrite(const QByteArray &code, int regionSlot, int areaIndex, const QByteArray &stepsCode,
                         bool readBack, const QByteArray &data);

    QHash<int, int> m_inputDelayTable;
    QHash<int, int> m_edmOnDelayTable;
    QHash<int, int> m_edmOffDelayTable;
    QHash<int, int> m_areaOnDelayTable;
    QHash<int, int> m_areaOffDelayTable;
    QHash<int, int> m_interlockDelayTable;
    QHash<int, int> m_mutingInputTimeTable;
    QHash<int, int> m_maxMutingPeriodTable;
    QHash<int, int> m_maxOverridePeriodTable;
    int m_totalProtectionCount = 0;
    int m_totalWarningCount = 0;
};
