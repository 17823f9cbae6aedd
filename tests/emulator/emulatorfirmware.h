#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>

// The scanner models the emulator can be.
enum class EmulatorModel { RV, MZC, RVA };
Q_DECLARE_METATYPE(EmulatorModel)

// What one model and firmware generation holds and how it lays out its replies: the
// settings blocks with their data lengths, the response-time table, the area layout, the
// width of the scan status fields and the optional commands.
struct EmulatorFirmware
{
    enum class AreaLayout {
        Plain,      // PR/PW: region, area; 1081 steps
        Resolution, // PR/PW: region, area, resolution digit; 1081, 541 or 271 steps
        Rva,        // PR/PW: region, area, a digit, 7 characters of region parameters; 1081 steps
        Generic     // stored and echoed as sent
    };

    EmulatorModel model = EmulatorModel::RV;
    int versionType = 0;
    QByteArray modelText;
    QByteArray firmwareText;
    QMap<QByteArray, int> blocks; // settings sub-code -> data length
    QByteArray responseTimeSubCode;
    int responseTimeLength = 0;
    AreaLayout areaLayout = AreaLayout::Plain;
    int areaCount = 32;           // area indexes 0 .. areaCount - 1
    int scanStatusWidth = 0;      // characters of status fields in a scan reply
    int scanStatusPaddedWidth = 0; // the fields padded with "0" to this width
    bool hasErrorLog2 = false;    // ER02
    bool hasSensorInformation = false; // SI00, CV00
    QList<QByteArray> correctionSubCodes;
    char textPadding = ' ';

    // The firmware of a model and version type; false when the pair does not exist
    // (RV 0 to 8, MZC 1, RVA 1 and 2).
    static bool lookUp(EmulatorModel model, int versionType, EmulatorFirmware *firmware);

    bool hasBlock(const QByteArray &subCode) const { return blocks.contains(subCode); }
    // The data a fresh scanner holds in a settings block, at its exact length.
    QByteArray defaultBlock(const QByteArray &subCode) const;
    QByteArray defaultResponseTimes() const;
};
