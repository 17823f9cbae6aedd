// The readers of scanner data above the reply decoders: the error-log and detection-log
// data, the frame stream reduced for the configuration identifier, and the model facts
// of the definition files (JSON). The first byte picks the reader, the second the time-
// stamp factor. Checks: the logs hold no more entries than the replies have room for, error
// codes lie in 64..319, ages are -1 without an age field and the factor times a 32-bit value
// otherwise, detection entries name areas 1..256 and halved steps; the reduced stream is
// never longer than the stream and equals it without settings frames.
#include "fuzzsupport.h"
#include "sensor/information/plxinformation.h"
#include "sensor/logs/logreplyparser.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

bool ageInRange(qint64 age, int factor)
{
    return age >= 0 && age <= qint64(0xFFFFFFFFLL) * factor;
}

// RAM ages come with the second error-log form only.
void checkErrorLists(const ErrorLogData &log, bool ramAges, int factor)
{
    FuzzSupport::require(log.errorLists().size() == 2);
    for (int key : {ErrorLogData::RamList, ErrorLogData::FlashList}) {
        const QVector<ErrorLogData::ErrorLog> list = log.errorList(key);
        FuzzSupport::require(list.size() <= LogReplyParser::EntriesPerList);
        for (const ErrorLogData::ErrorLog &entry : list) {
            FuzzSupport::require(entry.errorCode >= 64 && entry.errorCode <= 64 + 255);
            const bool withAge = ramAges && key == ErrorLogData::RamList;
            FuzzSupport::require(withAge ? ageInRange(entry.age, factor) : entry.age == -1);
        }
    }
}

void checkDetectionLog(const QVector<DetectionLogData> &log, int factor)
{
    FuzzSupport::require(log.size() <= LogReplyParser::DetectionEntries);
    for (const DetectionLogData &entry : log) {
        FuzzSupport::require(entry.master.areaNumber >= 1 && entry.master.areaNumber <= 256);
        FuzzSupport::require(entry.master.steps.value(0) <= 0x7FFF && entry.master.steps.value(1) <= 0x7FFF);
        FuzzSupport::require(entry.slaves.size() == LogReplyParser::SlaveCount);
        FuzzSupport::require(ageInRange(entry.age, factor));
    }
}

// The model facts as the definition files give them, one line each after the product name:
// a kind character, then name=value. Kinds: n number, s string, b boolean, z null, a array,
// o object (the value of those kinds), t an object with a title only, m an object without
// value, x an element that is no object. Built directly rather than parsed from JSON text:
// Qt's JSON parser leaks on some objects with repeated keys, which would hide our own leaks.
QJsonArray definitionArray(const QList<QByteArray> &lines)
{
    QJsonArray array;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const QByteArray rest = line.mid(1);
        const int equals = rest.indexOf('=');
        const QString name = QString::fromUtf8(rest.left(equals < 0 ? rest.size() : equals));
        const QByteArray text = equals < 0 ? QByteArray() : rest.mid(equals + 1);
        QJsonValue value;
        switch (line.at(0)) {
        case 'n':
            value = text.toDouble();
            break;
        case 'b':
            value = text == "true";
            break;
        case 'z':
            value = QJsonValue(QJsonValue::Null);
            break;
        case 'a':
            value = QJsonArray{QString::fromUtf8(text)};
            break;
        case 'o':
            value = QJsonObject{{QStringLiteral("value"), QString::fromUtf8(text)}};
            break;
        case 't':
            array.append(QJsonObject{{QStringLiteral("title"), name}});
            continue;
        case 'm':
            array.append(QJsonObject{{QStringLiteral("name"), name}});
            continue;
        case 'x':
            array.append(name);
            continue;
        default:
            value = QString::fromUtf8(text);
            break;
        }
        array.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    }
    return array;
}

// The getters answer for any stored text (the ranges wrap rather than overflow), and the
// product name stays as given unless an entry sets it again.
void readDefinitions(const QByteArray &input)
{
    QList<QByteArray> lines = input.split('\n');
    const QString product = QString::fromUtf8(lines.takeFirst());
    PlxInformation information;
    information.addDefinitions(product, definitionArray(lines));
    information.frontStep();
    information.totalSteps();
    information.firstStep();
    information.lastStep();
    information.fieldOfView();
    information.maxRange();
    information.minRange();
    information.areaMaxRange();
    information.maxAreas();
    information.maxRegions();
    information.errDistThreshold();
    information.errDistLimit();
    information.serialNumber();
    information.firmwareVersion();
    if (!product.isEmpty() && !input.contains("product_name"))
        FuzzSupport::require(information.productName() == product);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 16384)
        return 0;
    const int factor = data[1];
    const QByteArray input = FuzzSupport::bytes(data + 2, size - 2);
    switch (data[0] % 5) {
    case 0:
        checkErrorLists(LogReplyParser::errorLog01(input), false, factor);
        break;
    case 1:
        checkErrorLists(LogReplyParser::errorLog02(input, factor), true, factor);
        break;
    case 2:
        checkDetectionLog(LogReplyParser::detectionLog(input, factor), factor);
        break;
    case 3: {
        const QByteArray reduced = SafetyProtocolHelpers::reduceIdentifierStream(input);
        FuzzSupport::require(reduced.size() <= input.size());
        if (!input.contains("SR09") && !input.contains("SR01"))
            FuzzSupport::require(reduced == input);
        break;
    }
    default:
        readDefinitions(input);
        break;
    }
    return 0;
}
