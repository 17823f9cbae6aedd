/*
 * Writes a scan recording and reads one back as lines of text: configuration, header, then
 * records. In write mode each part becomes a list of lines that goes through writeLines into one
 * save file, which close() puts in place. In read mode the device comes from the project file
 * chosen by the suffix, and header and records are read from its current position. Indexing runs
 * on a pool thread and hands its positions to seekRecord under the mutex. The header has to be
 * written or read before the records, since both directions use the model it holds.
 */
#include "files/measurement/safetymeasurefile05.h"

#include "files/common/filesuffixes.h"
#include "files/common/linescrambler.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/measurementrecordreader.h"
#include "files/measurement/measurementtags.h"
#include "files/project/old_safetyprojectfile05.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <optional>

SafetyMeasureFile05::SafetyMeasureFile05(int mode, QObject *parent)
    : ISafetyMeasureFile(parent)
    , m_mode(mode)
{
    // Both objects are children of this one, so Qt deletes them. The keys are upper case because
    // projectFileFor upper-cases the suffix it looks up.
    m_projectFiles.insert(nvbSuffix().toUpper(), new SafetyProjectFile05(mode, this));
    m_projectFiles.insert(nvbjSuffix().toUpper(), new old_SafetyProjectFile05(mode, this));
    m_current = m_projectFiles.value(nvbSuffix().toUpper());
}

SafetyMeasureFile05::~SafetyMeasureFile05()
{
    // The task uses this object's signals, mutex and position list, so it must end before they are
    // destroyed.
    m_indexing.waitForFinished();
}

void SafetyMeasureFile05::setMode(int mode)
{
    m_mode = mode;
}

SafetyProjectFile05 *SafetyMeasureFile05::projectFileFor(const QString &fileName) const
{
    // An unknown suffix gives a null pointer, which openDevice treats as a refusal.
    return m_projectFiles.value(QFileInfo(fileName).suffix().toUpper());
}

// ---- configuration part ----

// The configuration part is written through the recording's own file: the embedded project file
// only gives its lines, so nothing it does can take the file from under the recording.
bool SafetyMeasureFile05::writeConfigurationLines(bool settingsPart, SafetyData::SafetySensorSettings *settings,
    const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return false;
    }
    if (!m_recording) {
        // failRecording has already reported a failed recording, so configuration writes after it
        // stay silent. Writing with no recording opened at all is reported here.
        if (!m_recordingFailed)
            emit onErrorDetected(FileErrorResponse(QString(), FileErrorResponse::WriteFailed));
        return false;
    }
    QStringList lines;
    QString refusal;
    // The lines are collected in full before the first is written, so a refused part leaves
    // nothing of itself in the file.
    const bool made = settingsPart ? m_current->settingsLines(settings, &lines, &refusal, true)
                                   : m_current->areaLines(areas, m_scrambled, &lines, &refusal);
    if (!made) {
        failRecording(refusal);
        return false;
    }
    if (!writeLines(lines)) {
        failRecording(m_recording ? m_recording->errorString() : QString());
        return false;
    }
    return true;
}

void SafetyMeasureFile05::writeSettings(SafetyData::SafetySensorSettings *settings)
{
    writeConfigurationLines(true, settings, {});
}

void SafetyMeasureFile05::writeAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    writeConfigurationLines(false, nullptr, areas);
}

void SafetyMeasureFile05::writeAreaModel(AreaTableModel *model, bool remote)
{
    QVector<QSharedPointer<AreaObject>> areas;
    // Without a model the list stays empty and is still passed on.
    if (model) {
        for (int row = 0; row < model->rowCount(); ++row)
            areas.append(remote ? model->remoteArea(row) : model->localArea(row));
    }
    writeConfigurationLines(false, nullptr, areas);
}

void SafetyMeasureFile05::failRecording(const QString &message)
{
    if (m_recording)
        m_recording->cancelWriting();
    // m_device points to this object, so it is cleared along with it; from then on isOpen() is
    // false and writeLines refuses. The failure flag makes the next close() return false.
    m_recording.reset();
    m_device = nullptr;
    m_recordingFailed = true;
    emit onErrorDetected(FileErrorResponse(message, FileErrorResponse::WriteFailed));
}

SafetyData::SafetySensorSettings *SafetyMeasureFile05::readSettings()
{
    return m_current->readSettings();
}

QVector<QSharedPointer<AreaObject>> SafetyMeasureFile05::readAreas()
{
    return m_current->readAreas();
}

void SafetyMeasureFile05::setAreaModel(AreaTableModel *model)
{
    for (SafetyProjectFile05 *file : qAsConst(m_projectFiles))
        file->setAreaModel(model);
}

void SafetyMeasureFile05::setAreaSelection(const QVector<int> &selection)
{
    for (SafetyProjectFile05 *file : qAsConst(m_projectFiles))
        file->setAreaSelection(selection);
}

void SafetyMeasureFile05::setAreaModelUpdate(bool update)
{
    for (SafetyProjectFile05 *file : qAsConst(m_projectFiles))
        file->setAreaModelUpdate(update);
}

// ---- opening and closing ----

bool SafetyMeasureFile05::open(QString fileName, bool scrambled)
{
    if (!openDevice(fileName, scrambled)) {
        // An unknown suffix fails without a signal. A known one is reported, also when the cause
        // is that a file is already open.
        if (projectFileFor(fileName))
            emit onErrorDetected(FileErrorResponse(QString(), FileErrorResponse::FileCannotBeOpened));
        return false;
    }
    // openDevice sets this flag itself only for a recording. For reading it is set here, and the
    // record readers and the indexing take it from here.
    m_scrambled = scrambled;
    return true;
}

QIODevice *SafetyMeasureFile05::openDevice(QString fileName, bool scrambled)
{
    SafetyProjectFile05 *file = projectFileFor(fileName);
    if (!file)
        return nullptr;
    // A running indexing still belongs to the file opened before, so it ends before the file name
    // and the project file change.
    m_indexing.waitForFinished();
    // A second open is refused until close(), which keeps the device in use and a recording in
    // progress.
    if (isOpen())
        return nullptr;
    m_current = file;
    m_fileName = fileName;
    m_recordIndex = 0;
    m_lineTooLong = false;
    m_recordingFailed = false;
    if (isReadMode()) {
        // The project file opens and closes this device; m_device only borrows it.
        m_device = file->openDevice(fileName, scrambled);
    } else {
        m_recording = std::make_unique<QSaveFile>(fileName);
        if (m_recording->open(QIODevice::WriteOnly)) {
            m_device = m_recording.get();
            m_scrambled = scrambled;
        } else {
            m_recording.reset();
            m_device = nullptr;
        }
    }
    return isOpen() ? m_device : nullptr;
}

bool SafetyMeasureFile05::isOpen()
{
    return m_device && m_device->isOpen();
}

bool SafetyMeasureFile05::close()
{
    // Waiting has to come before locking: the task takes the same mutex to store its positions,
    // and waiting for it with the mutex held would never end.
    m_indexing.waitForFinished();
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_device = nullptr;
    if (isReadMode())
        return m_current->close();
    // There is nothing to commit. The result is false once after a failed recording; the flag is
    // then cleared, so a second close() returns true.
    if (!m_recording) {
        const bool result = !m_recordingFailed;
        m_recordingFailed = false;
        return result;
    }
    // The last records may still wait in the file's buffer, and commit() would put the file in
    // place even when writing them fails: they are flushed and checked first.
    const bool committed = m_recording->flush() && m_recording->commit();
    // The reason is taken before reset() deletes the object that holds it.
    const QString reason = m_recording->errorString();
    m_recording.reset();
    if (!committed)
        emit onErrorDetected(FileErrorResponse(reason, FileErrorResponse::WriteFailed));
    return committed;
}

// ---- lines ----

bool SafetyMeasureFile05::writeLines(const QStringList &lines)
{
    if (!m_device || !m_device->isOpen())
        return false;
    const QByteArray key = lineScramblerKeyBytes();
    for (const QString &line : lines) {
        // Lines go out as Latin-1, one byte per character. The line feed is added after
        // scrambling, so it is never scrambled itself, and an empty line is written as a bare line
        // feed.
        QByteArray bytes = line.toLatin1();
        if (m_scrambled && !bytes.isEmpty())
            bytes = scrambleLine(key, bytes);
        bytes.append('\n');
        // A short write counts as a failure. The lines before it are already in the temporary
        // file, which the callers drop through failRecording.
        if (m_device->write(bytes) != bytes.size())
            return false;
    }
    return true;
}

bool SafetyMeasureFile05::deviceAtEnd() const
{
    // An overlong line counts as the end, so reading loops stop there. openDevice, readHeader and
    // seekRecord clear the flag.
    return !m_device || m_lineTooLong || m_device->atEnd();
}

QString SafetyMeasureFile05::readTextLine()
{
    // The reader lives for one line. What carries over to the next call is the position of
    // m_device and m_lineTooLong.
    MeasurementRecordReader reader(m_device, m_scrambled, MaxLineLength, &m_lineTooLong);
    return reader.nextLine();
}

// ---- header ----

void SafetyMeasureFile05::writeHeader(MeasurementInfo info)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    // writeRecord passes the model of this copy to recordLines.
    m_header = info;
    // One value per key, in the order of headerKeys(). The loop below indexes this plain array up
    // to the length of the key list, so the two must stay equally long. Each pair gives two lines:
    // a startStep of 5 becomes "[startStep]" and "5".
    const QString values[] = { info.appVersion, QString::number(info.model), info.modelName, info.serialNumber,
        QString::number(info.startStep), QString::number(info.endStep), QString::number(info.frontStep),
        QString::number(info.minDistance), QString::number(info.maxDistance), QString::number(info.totalSteps),
        QString::number(info.scanMsec), info.captureMode, QString::number(info.motorSpeed),
        QString::number(info.grouping), QString::number(info.version), info.versionName,
        info.detectArea ? QStringLiteral("1") : QStringLiteral("0") };
    QStringList lines;
    const QStringList &keys = MeasurementTags::headerKeys();
    for (int i = 0; i < keys.size(); ++i)
        lines << MeasurementTags::tagFor(keys.at(i)) << values[i];
    if (!writeLines(lines))
        failRecording(QStringLiteral("MeasurementInfo"));
}

MeasurementInfo SafetyMeasureFile05::readHeader()
{
    if (!isReadMode()) {
        emit onNotValidMode();
        return MeasurementInfo();
    }
    // One pass: the value line of the first occurrence of every header tag (and whether
    // "[UdpCommunication]" occurs), a value line being the line after its tag as read.
    QHash<QString, QString> tagKeys;
    // Both the tags and the lines read are put in lower case, so the case of a tag in the file
    // does not matter.
    for (const QString &key : MeasurementTags::headerKeys())
        tagKeys.insert(MeasurementTags::tagFor(key).toLower(), key);
    const QString udpKey = QStringLiteral("udpCommunication");
    tagKeys.insert(MeasurementTags::tagFor(udpKey).toLower(), udpKey);
    QHash<QString, QString> values;
    if (m_device && m_device->seek(0)) {
        m_lineTooLong = false;
        // The section header "[UdpCommunication]" only matters when the model is not given:
        // the pass ends once every header tag is found, unless the model's value is empty.
        auto done = [&values, &tagKeys, &udpKey] {
            if (values.size() == tagKeys.size())
                return true;
            const bool modelGiven = values.contains(QStringLiteral("model")) && !values.value(QStringLiteral("model")).isEmpty();
            // tagKeys holds 18 entries, the 17 header tags and the UDP one. With a model value and
            // no UDP section, 18 - 1 = 17 found tags end the pass. If a header tag is absent, the
            // pass goes on to the end of the file.
            return modelGiven && values.size() == tagKeys.size() - (values.contains(udpKey) ? 0 : 1);
        };
        // A value line is never taken for a tag: a serial number "[endStep]" is a serial number.
        // The section header "[UdpCommunication]" counts by its presence and has no value line.
        while (!done() && !deviceAtEnd()) {
            const QString line = readTextLine();
            const QString key = tagKeys.value(line.trimmed().toLower());
            if (key == udpKey) {
                values.insert(udpKey, QString());
            } else if (!key.isEmpty()) {
                // The value line is read for a repeated tag too, so that it is stepped over; the
                // first occurrence is the one kept.
                const QString value = readTextLine();
                if (!values.contains(key))
                    values.insert(key, value);
            }
        }
    }

    MeasurementInfo info;
    QString lastValue;
    QString error;
    // The value line of a field when its tag was found; a missing required tag is an error.
    auto take = [&](const char *name, bool required) -> std::optional<QString> {
        const QString key = QString::fromLatin1(name);
        if (!values.contains(key)) {
            // The text names the missing tag and the last value found before it: without endStep
            // and with a startStep of 5 it is "[endStep]:5". A further missing tag overwrites it,
            // so the last one is reported.
            if (required)
                error = MeasurementTags::tagFor(key) + QLatin1Char(':') + lastValue;
            return std::nullopt;
        }
        lastValue = values.value(key);
        return lastValue;
    };
    auto text = [&](const char *name, bool required, QString &field) {
        const auto value = take(name, required);
        // An empty value is not an error: the field keeps the default it had.
        if (value && !value->isEmpty())
            field = *value;
    };
    auto number = [&](const char *name, bool required, int &field) {
        const auto value = take(name, required);
        if (value && !value->isEmpty())
            field = MeasurementRecordFormat::decimal(*value);
    };
    text("appVersion", true, info.appVersion);
    // -1 stands for a model not given, by a missing tag or an empty value. The UDP section then
    // decides: 1 if it was seen, 0 if not.
    info.model = -1;
    number("model", true, info.model);
    info.modelName = QStringLiteral("Model_Unknown");
    text("modelName", true, info.modelName);
    if (info.model == -1)
        info.model = values.contains(udpKey) ? 1 : 0;
    // Needs the settled model, so it must follow the fallback above.
    m_recordEndKey = info.model == 1 ? QStringLiteral("resetRequest5")
        : info.model == 0           ? QStringLiteral("resetRequest2")
                                    : QStringLiteral("endScanTag");
    text("serialNumber", true, info.serialNumber);
    number("startStep", true, info.startStep);
    number("endStep", true, info.endStep);
    number("frontStep", true, info.frontStep);
    number("minDistance", true, info.minDistance);
    number("maxDistance", true, info.maxDistance);
    number("totalSteps", true, info.totalSteps);
    number("scanMsec", true, info.scanMsec);
    text("captureMode", true, info.captureMode);
    number("motorSpeed", true, info.motorSpeed);
    number("grouping", false, info.grouping);
    number("version", false, info.version);
    info.versionName = QStringLiteral("Version_Unknown");
    text("versionName", false, info.versionName);
    int detect = info.detectArea ? 1 : 0;
    // Without the tag or with an empty value the default stands; otherwise the number 1 alone
    // means true.
    if (const auto value = take("detectArea", false); value && !value->isEmpty())
        detect = MeasurementRecordFormat::decimal(*value);
    info.detectArea = detect == 1;

    m_header = info;
    // This replaces a missing-tag text, as tags behind the overlong line could not be read. One
    // read emits at most one error.
    if (m_lineTooLong) {
        error = tr("The file holds a line longer than %1 MiB; it is not read further.")
                    .arg(MaxLineLength / (1024 * 1024));
    }
    if (!error.isEmpty())
        emit onErrorDetected(FileErrorResponse(error, FileErrorResponse::ReadFailed));
    return info;
}

// ---- records ----

void SafetyMeasureFile05::writeRecord(MeasurementData data)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    m_record = data;
    if (!writeLines(MeasurementRecordFormat::recordLines(data, m_header.model)))
        failRecording(QStringLiteral("MeasurementData"));
}

MeasurementData SafetyMeasureFile05::readRecord()
{
    if (!isReadMode()) {
        emit onNotValidMode();
        return MeasurementData();
    }
    const std::lock_guard<std::mutex> locker(m_mutex);
    MeasurementData record;
    // The reader starts at the current position of m_device, so successive calls walk through the
    // file until seekRecord moves it.
    MeasurementRecordReader reader(m_device, m_scrambled, MaxLineLength, &m_lineTooLong);
    // A negative position means that no further record was found, and readRecord is then not
    // tried. The record is returned either way; lastRecordComplete() tells whether it is whole.
    const bool complete = reader.findRecord() >= 0 && reader.readRecord(&record);
    if (m_header.model == 1) {
        record.status.ossdStatus2.clear();
        record.status.warningStatus2.clear();
    }
    m_record = record;
    m_recordComplete = complete;
    if (!complete)
        emit onErrorDetected(FileErrorResponse(QStringLiteral("MeasurementData"), FileErrorResponse::ReadFailed));
    return m_record;
}

bool SafetyMeasureFile05::lastRecordComplete() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_recordComplete;
}

void SafetyMeasureFile05::seekRecord(qint64 index)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_device)
        return;
    // Valid indexes come from the last finished indexing. Before the first one the list is empty,
    // and any index is answered with -1.
    if (index >= 0 && index < m_positions.size()) {
        m_recordIndex = index;
        // Lets reading go on after an overlong line had stopped it.
        m_lineTooLong = false;
        m_device->seek(m_positions.at(int(index)));
        emit onStartPositionChanged(index);
    } else {
        emit onStartPositionChanged(-1);
    }
}

QVector<qint64> SafetyMeasureFile05::recordPositions() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    // The copy is made under the lock, so the caller's list stays as it is when a new indexing
    // replaces m_positions.
    return m_positions;
}

void SafetyMeasureFile05::indexRecords()
{
    if (!m_device)
        return;
    // A second request blocks until the first run has ended, so two runs never overlap.
    m_indexing.waitForFinished();
    const QString fileName = m_fileName;
    const bool scrambled = m_scrambled;
    m_indexing = QtConcurrent::run(QThreadPool::globalInstance(),
        [this, fileName, scrambled] { collectPositions(fileName, scrambled); });
}

void SafetyMeasureFile05::collectPositions(const QString &fileName, bool scrambled)
{
    QElapsedTimer clock;
    clock.start();
    QVector<qint64> positions;
    // A separate handle leaves the position of m_device alone, so records can be read while the
    // indexing runs.
    QFile file(fileName);
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
    // A file that can no longer be opened by its name (removed or made unreadable since it was
    // opened) is not a recording without records.
    if (!file.isOpen())
        emit onErrorDetected(FileErrorResponse(QString(), FileErrorResponse::FileCannotBeOpened));
    // A reservation only: one slot per 10400 bytes, so 104,000,000 bytes give 10,000. The cap of 1
    // << 24 keeps the cast within int and bounds the memory taken up front.
    positions.reserve(int(std::min<qint64>(size / 10400, 1 << 24)));
    int lastProgress = -1;
    // The same reader as reading on: a record is indexed where reading on would find it.
    bool lineTooLong = false;
    MeasurementRecordReader reader(file.isOpen() ? &file : nullptr, scrambled, MaxLineLength, &lineTooLong,
                                   MeasurementRecordReader::Buffering::Blocks);
    while (true) {
        const qint64 position = reader.findRecord();
        if (position < 0)
            break;
        // Stored before the record is read, so a record cut short is indexed too.
        positions.append(position);
        if (size > 0) {
            // A file that grows while it is indexed reads on past the size taken at the start.
            const int progress = int(std::min<qint64>(position * 100 / size + 1, 100));
            // Progress is reported once per percent, not once per record.
            if (progress != lastProgress) {
                lastProgress = progress;
                // The second value is the time left in milliseconds. At position 500,000 of
                // 1,000,000 progress is 50 + 1 = 51, and after 5100 ms the estimate is 5100 / 51 *
                // 49 = 4900. The + 1 keeps the divisor above 0.
                emit initProgress(progress, clock.elapsed() / progress * (100 - progress));
            }
        }
        // Steps over the record without keeping it, so that the next findRecord() starts behind
        // it.
        reader.readRecord(nullptr);
    }
    // Sent for an empty or unopened file as well, with -1 in place of a time.
    emit initProgress(100, -1);
    qint64 count = 0;
    {
        // The lock is released before the signal below, so a directly connected slot can call
        // recordPositions().
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_positions = positions;
        count = m_positions.size();
    }
    emit onTotalRecordsCountReady(count);
}
