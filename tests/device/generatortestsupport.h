#pragma once

#include "device/generators/requestarealist.h"
#include "device/generators/safetycommandgenerator.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/safetysensorsettings.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// Changes a fresh configuration before a block is built.
using SettingsSetup = std::function<void(SafetyData::SafetySensorSettings *)>;
Q_DECLARE_METATYPE(SettingsSetup)
Q_DECLARE_METATYPE(RequestAreaList)

namespace GeneratorTest {

// `text` right-justified with spaces to a 128-character field.
QByteArray field128(const QByteArray &text = QByteArray());
// The successful reply to the read request of a written block: W becomes R and the status 00
// follows the 4-character command and sub-code.
QByteArray readBackOf(const QByteArray &write);

// A configuration with its defaults, changed by `setup` when given.
std::unique_ptr<SafetyData::SafetySensorSettings> settings(const SettingsSetup &setup = SettingsSetup());

// An area with a comment and a scan skip count.
RequestAreaList::Area area(const QString &comment, int scanSkipCount = 0);
// An area list: entry 0 unused, then `count` areas "A1", "A2", ... with scan skip count n mod 7.
RequestAreaList numberedAreas(int count);

// The scanner control's area list: entry 0 unused, then one area without regions per scan
// skip count.
SafetyCommandGenerator::AreaList areaObjects(const QList<int> &scanSkipCounts);

// A static-input pattern on area `area` with the range [from, to].
EncoderPatternSetting staticPattern(int area, int from, int to, bool checkSpeed = true);
// An encoder-input pattern with the ranges {from, to, area}.
EncoderPatternSetting encoderPattern(const QVector<EncoderSpeedArgs> &ranges);

}
