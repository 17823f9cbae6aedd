#include "files/project/safetyprojectfile05.h"

#include "device/link/crcslicing.h"
#include "files/common/filesuffixes.h"
#include "files/common/linescrambler.h"
#include "files/project/projectareasections.h"
#include "files/project/projectencodersection.h"
#include "files/project/projectfilemaps.h"
#include "files/project/projectlineoutput.h"
#include "files/project/projectlinewriter.h"
#include "files/project/projectsettingssections.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

using SafetyData::SafetySensorSettings;

namespace {

bool isLatin1Space(unsigned char c)
{
    return QChar(c).isSpace();
}

// Whether a stored line, decoded, equals the header once blanks around it are removed and
// letter case is ignored. Decodes only as far as needed, so the long area lines cost nothing.
bool lineMatchesHeader(const QByteArray &raw, bool scrambled, const QByteArray &key, const QString &header)
{
    const int length = scrambled ? (key.isEmpty() ? 0 : raw.size() / 2) : raw.size();
    auto byteAt = [&](int i) -> unsigned char {
        return scrambled ? descrambledByteAt(key, raw, i) : static_cast<unsigned char>(raw.at(i));
    };
    int i = 0;
    while (i < length && isLatin1Space(byteAt(i)))
        ++i;
    for (const QChar h : header) {
        if (i >= length || QChar(byteAt(i)).toLower() != h.toLower())
            return false;
        ++i;
    }
    for (; i < length; ++i) {
        if (!isLatin1Space(byteAt(i)))
            return false;
    }
    return true;
}

// A file saved on Windows has CR LF line ends: there the carriage returns are taken out, so the
// CRC sees the single line feeds it was computed over. Only a file whose every line feed follows
// a carriage return is such a file; in any other file a carriage return is content, which the CRC
// covers, so a byte changed into a carriage return (also right before a line feed) fails the CRC
// instead of counting as a deleted byte.
void dropWindowsLineEnds(QByteArray &bytes)
{
    const char *data = bytes.constData();
    const int size = bytes.size();
    if (!std::memchr(data, '\r', size_t(size)))
        return;
    int lineFeeds = 0;
    for (int i = 0; i < size; ++i) {
        if (data[i] != '\n')
            continue;
        if (i == 0 || data[i - 1] != '\r')
            return;
        ++lineFeeds;
    }
    if (lineFeeds == 0)
        return;
    char *write = bytes.data();
    int out = 0;
    for (int i = 0; i < size; ++i) {
        if (write[i] == '\r' && i + 1 < size && write[i + 1] == '\n')
            continue;
        write[out++] = write[i];
    }
    bytes.truncate(out);
}

// Whether the end of the file holds the stored trailer line with at most one byte changed: the
// file was written with a trailer, which was damaged, so it is no file of the older kind.
bool endsWithDamagedTrailer(const QByteArray &content, const QByteArray &storedHeader)
{
    const int length = storedHeader.size();
    const QByteArray tail = content.right(length + 1 + 4 + 1);
    for (int offset = 0; offset + length <= tail.size(); ++offset) {
        int differences = 0;
        for (int i = 0; i < length && differences <= 1; ++i) {
            if (tail.at(offset + i) != storedHeader.at(i))
                ++differences;
        }
        if (differences <= 1)
            return true;
    }
    return false;
}

} // namespace

SafetyProjectFile05::SafetyProjectFile05(int mode, QObject *parent)
    : ISafetyProjectFile(parent)
    , m_mode(mode)
    , m_sectionMap(ProjectFileMaps::sections())
    , m_keyMap(ProjectFileMaps::keys())
{
    // The record belongs to the given parent; without one it goes with this object, so it is
    // never left behind.
    m_settings = new SafetySensorSettings(parent ? parent : this);
}

SafetyProjectFile05::~SafetyProjectFile05() = default;

void SafetyProjectFile05::setMode(int mode)
{
    m_mode = mode;
}

void SafetyProjectFile05::setProductName(const QString &name)
{
    m_productName = name;
}

QString SafetyProjectFile05::productName() const
{
    return m_productName;
}

void SafetyProjectFile05::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void SafetyProjectFile05::setAreaSelection(const QVector<int> &selection)
{
    m_areaSelection = selection;
}

void SafetyProjectFile05::setAreaModelUpdate(bool update)
{
    m_areaModelUpdate = update;
}

QString SafetyProjectFile05::sectionHeader(const QString &name) const
{
    return m_sectionMap.value(name);
}

QString SafetyProjectFile05::keyName(const QString &name) const
{
    return m_keyMap.value(name);
}

void SafetyProjectFile05::reportError(int code, const QString &message)
{
    emit onErrorDetected(FileErrorResponse(message, code));
}

// ---- opening, validation and closing ----

bool SafetyProjectFile05::open(QString fileName, bool scrambled)
{
    if (isReadMode() && !QFileInfo::exists(fileName)) {
        reportError(FileErrorResponse::FileNotFound);
        return false;
    }
    if (isOpen()) {
        reportError(FileErrorResponse::FileNotAccessible);
        return false;
    }
    m_suffix = QFileInfo(fileName).suffix();
    if (!isReadMode()) {
        m_saveFile = std::make_unique<QSaveFile>(fileName);
        if (!m_saveFile->open(QIODevice::WriteOnly)) {
            m_saveFile.reset();
            reportError(FileErrorResponse::FileNotAccessible);
            return false;
        }
        m_scrambled = scrambled;
        m_output = std::make_unique<ProjectLineOutput>(m_saveFile.get(), scrambled);
        m_writeFailed = false;
        return true;
    }

    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly)) {
        reportError(FileErrorResponse::FileCannotBeOpened);
        return false;
    }
    m_scrambled = scrambled;
    m_readBroken = false;
    if (!isMeasurementSuffix(m_suffix)) {
        if (m_file.size() > MaxProjectFileSize) {
            closeReading();
            reportError(FileErrorResponse::FileCannotBeOpened,
                tr("The file is larger than any project file (%1 MiB at most); it is not read.")
                    .arg(MaxProjectFileSize / (1024 * 1024)));
            return false;
        }
        m_content = m_file.readAll();
        dropWindowsLineEnds(m_content);
        m_position = 0;
        m_inMemory = true;
    }
    if (validate())
        return true;
    closeReading();
    return false;
}

QIODevice *SafetyProjectFile05::openDevice(QString fileName, bool scrambled)
{
    if (!open(fileName, scrambled))
        return nullptr;
    return isReadMode() ? static_cast<QIODevice *>(&m_file) : m_saveFile.get();
}

bool SafetyProjectFile05::isOpen()
{
    return isReadMode() ? m_file.isOpen() : (m_saveFile && m_saveFile->isOpen());
}

bool SafetyProjectFile05::validate()
{
    if (!isOpen())
        reportError(FileErrorResponse::FileCannotBeOpened);
    const QString suffix = m_suffix.toLower();
    if (suffix == rwmSuffix() || suffix == tplSuffix()) {
        m_validated = false;
        const QByteArray digits = readCrcTrailer();
        return !digits.isEmpty() && checkCrc(digits);
    }
    if (suffix == rwmktSuffix() || suffix == rwmkSuffix() || suffix == rwtSuffix()) {
        m_validated = false;
        const QByteArray digits = readCrcTrailer();
        if (!digits.isEmpty())
            return checkCrc(digits);
        // Files marked as written by this application always carry the trailer: one without it
        // was cut short. A trailer with a changed byte is a damaged file, not an older one.
        if (suffix == rwmktSuffix() && startsWithNewAppMarker())
            return false;
        if (endsWithDamagedTrailer(m_content, writeFileLine(sectionHeader(QStringLiteral("crc")))))
            return false;
        return validateWithLegacyRule();
    }
    if (isMeasurementSuffix(suffix)) {
        m_validated = true;
        return true;
    }
    return false;
}

bool SafetyProjectFile05::validateWithLegacyRule()
{
    GeneralSetting *general = m_settings->generalSetting();
    if (!general)
        return false;
    general->init();
    ProjectSettingsSections::readGeneral(*this, *m_settings);
    // A line too long to read leaves the section, and so the file, unjudged.
    if (m_readBroken || isVersionAtLeast13(general->appVersion()))
        return false;
    // This application writes the trailer into every SD-card and FoE configuration: one of its
    // own without it was cut short, and read as it stands it would be taken for the whole
    // configuration with the areas and settings past the cut left at their defaults.
    if (m_suffix.toLower() == rwtSuffix() && general->appVersion() == GeneralSetting::currentAppVersion())
        return false;
    // Without a trailer nothing vouches for the file but its content: one in which not a single
    // section of a project can be found (stored unscrambled, damaged, foreign or empty) would be
    // read as the defaults and presented as a project.
    if (!holdsProjectSection() || m_readBroken)
        return false;
    m_validated = true;
    return true;
}

bool SafetyProjectFile05::holdsProjectSection()
{
    // The sections the readers take something from; "[CRC]", "[UdpCommunication]" and the
    // marker line carry no settings.
    static const char *const sections[] = { "general", "fram", "edm", "sensing", "address", "nanoSegDisplay",
        "interlock", "muting", "masterSlave", "referenceMonitor", "encoderInput", "auxiliary", "laserOffMode",
        "areaSequence", "areas" };
    QStringList headers;
    for (const char *name : sections)
        headers << sectionHeader(QString::fromLatin1(name));
    if (!rewind())
        return false;
    const QByteArray &key = lineScramblerKeyBytes();
    while (!atEndOfFile()) {
        const QByteArray raw = readRawLine();
        for (const QString &header : qAsConst(headers)) {
            if (lineMatchesHeader(raw, m_scrambled, key, header))
                return true;
        }
    }
    return false;
}

bool SafetyProjectFile05::isVersionAtLeast13(const QString &appVersion)
{
    const QStringList parts = appVersion.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    const QStringList words = parts.at(1).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    const QStringList numbers = words.at(1).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (numbers.size() < 2)
        return false;
    const int major = parseInt(numbers.at(0));
    const int minor = parseInt(numbers.at(1));
    return (major == 1 && minor >= 3) || major >= 2;
}

bool SafetyProjectFile05::startsWithNewAppMarker()
{
    const int end = m_content.indexOf('\n');
    const QByteArray first = end < 0 ? m_content : m_content.left(end);
    return decodeLine(first).trimmed() == sectionHeader(QStringLiteral("newSDTag"));
}

QByteArray SafetyProjectFile05::readCrcTrailer()
{
    const QString crcHeader = sectionHeader(QStringLiteral("crc"));
    const int n = (m_scrambled ? 2 * crcHeader.size() : crcHeader.size()) + 1 + 4;
    QByteArray tail = m_content.right(n);
    QByteArray digits;
    if (tail.size() > 4) {
        digits = tail.endsWith('\n') ? tail.mid(tail.size() - 5, 4) : tail.right(4);
        const QByteArray last = tail.right(5);
        tail.remove(tail.indexOf(last), last.size());
    }
    if (decodeLine(tail) != crcHeader) {
        digits.clear();
        reportError(FileErrorResponse::CrcTrailerMissing);
    }
    return digits;
}

bool SafetyProjectFile05::checkCrc(const QByteArray &digits)
{
    // The CRC KCRC16Calculator computes in its default setting.
    const int covered = std::max(0, m_content.size() - 4);
    if (CrcSlicing::upperHex(ProjectLineOutput::trailerCrc(m_content.constData(), covered), 4) != digits)
        return false;
    m_validated = true;
    return true;
}

bool SafetyProjectFile05::writeCrcTrailer()
{
    if (!isOpen()) {
        reportError(FileErrorResponse::WriteFailed);
        return false;
    }
    if (isReadMode())
        return true;
    if (!m_output)
        return false;
    m_output->addLine(sectionHeader(QStringLiteral("crc")));
    if (!flushLines())
        return false;
    const QByteArray crc = CrcSlicing::upperHex(m_output->crcRegister() & 0xFFFFu, 4);
    if (m_saveFile->write(crc) != crc.size()) {
        reportError(FileErrorResponse::WriteFailed, m_saveFile->errorString());
        return false;
    }
    return true;
}

bool SafetyProjectFile05::close()
{
    if (isReadMode()) {
        closeReading();
        return true;
    }
    if (!m_saveFile) {
        const bool result = !m_writeFailed;
        m_writeFailed = false;
        return result;
    }
    bool ok = true;
    if (hasCrcTrailer(m_suffix) && !writeCrcTrailer()) {
        failWrite(QString());
        m_writeFailed = false;
        return false;
    }
    // The last bytes may still wait in the file's buffer, and commit() would put the file in
    // place even when writing them fails: they are flushed and checked first.
    if (!m_saveFile->flush() || !m_saveFile->commit()) {
        ok = false;
        const QString reason = m_saveFile->errorString();
        m_output.reset();
        m_saveFile.reset();
        reportError(FileErrorResponse::WriteFailed, tr("The file could not be saved: %1").arg(reason));
    }
    m_output.reset();
    m_saveFile.reset();
    m_writeFailed = false;
    return ok;
}

void SafetyProjectFile05::closeReading()
{
    m_content.clear();
    m_position = 0;
    m_inMemory = false;
    m_file.close();
    m_validated = false;
}

// ---- lines ----

QByteArray SafetyProjectFile05::writeFileLine(const QString &text) const
{
    const QByteArray bytes = text.toLatin1();
    if (m_scrambled && !bytes.isEmpty())
        return scrambleLine(lineScramblerKeyBytes(), bytes);
    return bytes;
}

QString SafetyProjectFile05::decodeLine(const QByteArray &bytes) const
{
    if (m_scrambled && !bytes.isEmpty())
        return descrambleLineToText(lineScramblerKeyBytes(), bytes);
    return QString::fromLatin1(bytes);
}

QByteArray SafetyProjectFile05::readRawLine()
{
    if (atEndOfFile())
        return QByteArray();
    QByteArray raw;
    if (m_inMemory) {
        const int start = m_position;
        const void *found = std::memchr(m_content.constData() + start, '\n', size_t(m_content.size() - start));
        const int end = found ? int(static_cast<const char *>(found) - m_content.constData()) : -1;
        const int length = (end < 0 ? m_content.size() : end) - start;
        m_position = end < 0 ? m_content.size() : end + 1;
        if (length > MaxLineLength)
            return refuseLongLine();
        // A view, not a copy: every caller decodes or matches the line at once, while the
        // content it points into stays unchanged.
        return QByteArray::fromRawData(m_content.constData() + start, length);
    }
    // Measurement files may be large: read in pieces, and never more than the line limit.
    char chunk[64 * 1024];
    while (true) {
        const qint64 count = m_file.readLine(chunk, sizeof chunk);
        if (count <= 0)
            break;
        raw.append(chunk, int(count));
        if (raw.endsWith('\n'))
            break;
        if (raw.size() > MaxLineLength)
            return refuseLongLine();
    }
    if (raw.endsWith('\n')) {
        raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
    }
    if (raw.size() > MaxLineLength)
        return refuseLongLine();
    return raw;
}

QByteArray SafetyProjectFile05::refuseLongLine()
{
    m_readBroken = true;
    reportError(FileErrorResponse::FileCannotBeOpened,
        tr("The file holds a line longer than %1 MiB; it is not read further.").arg(MaxLineLength / (1024 * 1024)));
    return QByteArray();
}

QString SafetyProjectFile05::readFileLine()
{
    return decodeLine(readRawLine());
}

QString SafetyProjectFile05::readNextLine()
{
    if (atEndOfFile())
        return QString();
    return readFileLine();
}

bool SafetyProjectFile05::atEndOfFile()
{
    if (m_readBroken || !m_file.isOpen())
        return true;
    return m_inMemory ? m_position >= m_content.size() : m_file.atEnd();
}

bool SafetyProjectFile05::rewind()
{
    if (m_readBroken || !m_file.isOpen())
        return false;
    if (m_inMemory) {
        m_position = 0;
        return true;
    }
    return m_file.seek(0);
}

bool SafetyProjectFile05::isScrambled() const
{
    return m_scrambled;
}

bool SafetyProjectFile05::findSection(const QString &header)
{
    if (!rewind() || atEndOfFile())
        return false;
    const QByteArray &key = lineScramblerKeyBytes();
    while (!atEndOfFile()) {
        const QByteArray raw = readRawLine();
        if (lineMatchesHeader(raw, m_scrambled, key, header))
            return true;
    }
    return false;
}

bool SafetyProjectFile05::flushLines()
{
    if (!m_output || !m_saveFile || !m_saveFile->isOpen())
        return false;
    if (m_output->flush())
        return true;
    reportError(FileErrorResponse::WriteFailed, m_output->errorString());
    return false;
}

bool SafetyProjectFile05::writeLines(const QStringList &lines)
{
    if (!m_output || !m_saveFile || !m_saveFile->isOpen())
        return false;
    for (const QString &line : lines) {
        if (!m_output->addLine(line))
            break;
    }
    return flushLines();
}

void SafetyProjectFile05::failWrite(const QString &message)
{
    m_output.reset();
    m_saveFile.reset();
    m_writeFailed = true;
    reportError(FileErrorResponse::WriteFailed, message);
}

// ---- writing ----

bool SafetyProjectFile05::writeAll()
{
    return writeAllFrom(m_settings);
}

bool SafetyProjectFile05::writeAllFrom(SafetySensorSettings *record)
{
    m_refusal.clear();
    if (!isOpen()) {
        reportError(FileErrorResponse::WriteFailed);
        return false;
    }
    QStringList lines;
    if (!settingsLines(record, &lines, &m_refusal))
        return false;
    return writeLines(lines);
}

bool SafetyProjectFile05::settingsLines(SafetySensorSettings *settings, QStringList *lines, QString *refusal,
    bool recording) const
{
    // Without a record of the caller's, the object's own record is written.
    const SafetySensorSettings &record = settings ? *settings : *m_settings;
    ProjectLineWriter out;
    PluginsManager *profile = PluginsManager::instance();
    ProjectSettingsSections::writeLeading(out, record, profile->model(), profile->versionType());
    if (const EncoderInputSetting *encoder = record.encoderInputSetting())
        ProjectEncoderSection::write(out, *encoder, recording);
    if (const AreaSequenceSetting *sequence = record.areaSequenceSetting())
        ProjectAreaSections::writeAreaSequence(out, *sequence);
    ProjectSettingsSections::writeTrailing(out, record);
    if (out.isRefused()) {
        *refusal = out.refusal();
        return false;
    }
    *lines = out.lines();
    return true;
}

bool SafetyProjectFile05::areaLines(const QVector<QSharedPointer<AreaObject>> &areas, bool scrambled,
    QStringList *lines, QString *refusal) const
{
    ProjectLineWriter out;
    ProjectAreaSections::writeAreas(out, areas, m_areaSelection, !scrambled);
    if (out.isRefused()) {
        *refusal = out.refusal();
        return false;
    }
    *lines = out.lines();
    return true;
}

void SafetyProjectFile05::writeSettings(SafetySensorSettings *settings)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    // The caller's record is written as it stands and not kept: the next read fills this
    // object's own record, never one that belongs to the caller (and may be gone by then).
    if (!writeAllFrom(settings ? settings : m_settings))
        failWrite(m_refusal);
}

bool SafetyProjectFile05::writeAreasSection(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_refusal.clear();
    if (!isOpen()) {
        reportError(FileErrorResponse::WriteFailed);
        return false;
    }
    // Each line goes to the file as it is made: the areas are by far the largest part of a
    // project, and their texts are not collected first. A refusal or a failed write stops the
    // lines, and the caller then drops the file being written.
    if (!m_output)
        return false;
    bool written = true;
    ProjectLineWriter out([this, &written](const QString &line) {
        written = m_output->addLine(line);
        return written;
    });
    ProjectAreaSections::writeAreas(out, areas, m_areaSelection, !m_scrambled);
    if (out.isRefused()) {
        m_refusal = out.refusal();
        return false;
    }
    // A failed write is reported once, by the flush that found it.
    return flushLines() && written;
}

void SafetyProjectFile05::writeAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    if (!writeAreasSection(areas))
        failWrite(m_refusal);
}

void SafetyProjectFile05::writeAreaModel(AreaTableModel *model, bool remote)
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    m_areaModel = model;
    QVector<QSharedPointer<AreaObject>> areas;
    if (model) {
        for (int row = 0; row < model->rowCount(); ++row)
            areas.append(remote ? model->remoteArea(row) : model->localArea(row));
    }
    if (!writeAreasSection(areas))
        failWrite(m_refusal);
}

void SafetyProjectFile05::writeNewAppMarker()
{
    if (isReadMode()) {
        emit onNotValidMode();
        return;
    }
    if (!isOpen()) {
        failWrite(QString());
        return;
    }
    if (!writeLines({ sectionHeader(QStringLiteral("newSDTag")) }))
        failWrite(QString());
}

// ---- reading ----

bool SafetyProjectFile05::canRead()
{
    if (m_validated && isReadMode() && isOpen())
        return true;
    emit onNotValidMode();
    return false;
}

SafetySensorSettings *SafetyProjectFile05::readSettings()
{
    if (!canRead())
        return nullptr;
    m_settings->init();
    ProjectSettingsSections::readGeneral(*this, *m_settings);
    ProjectSettingsSections::readEdm(*this, *m_settings);
    ProjectSettingsSections::readSensing(*this, *m_settings);
    ProjectSettingsSections::readAddress(*this, *m_settings);
    ProjectSettingsSections::readNanoSegDisplay(*this, *m_settings);
    ProjectSettingsSections::readInterlock(*this, *m_settings);
    ProjectSettingsSections::readMuting(*this, *m_settings);
    ProjectSettingsSections::readMasterSlave(*this, *m_settings);
    ProjectSettingsSections::readReferenceMonitor(*this, *m_settings);
    readEncoderInput(m_settings);
    ProjectSettingsSections::readAuxiliary(*this, *m_settings);
    ProjectSettingsSections::readLaserOffMode(*this, *m_settings);
    readAreaSequence(m_settings);
    return m_settings;
}

QVector<QSharedPointer<AreaObject>> SafetyProjectFile05::readAreas()
{
    if (!canRead())
        return {};
    return readAreaList();
}

void SafetyProjectFile05::readAreaSequence(SafetySensorSettings *settings)
{
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    if (!sequence)
        return;
    ProjectAreaSections::readAreaSequence(*this, *sequence);
    if (settings)
        settings->setAreaSequenceSetting(sequence);
}

void SafetyProjectFile05::readEncoderInput(SafetySensorSettings *settings)
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    if (!encoder)
        return;
    ProjectEncoderSection::read(*this, *encoder);
    if (settings)
        settings->setEncoderInputSetting(encoder);
}

QVector<QSharedPointer<AreaObject>> SafetyProjectFile05::readAreaList()
{
    const ProjectAreaSections::AreaTexts texts = ProjectAreaSections::readAreaTexts(*this);
    // A line too long to read ends the section early: the areas before it are not the file's
    // areas, and the table is left as it is (the refusal has been reported).
    if (!texts.found || m_readBroken)
        return {};
    if (!texts.error.isEmpty()) {
        reportError(FileErrorResponse::ReadFailed, texts.error);
        return {};
    }
    if (const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting()) {
        PluginsManager *profile = PluginsManager::instance();
        profile->setMasterSlaveEnabled(masterSlave->enabled());
        profile->setCurrentDevice(masterSlave->currentDevice());
        profile->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    }
    if (!m_areaModel)
        return {};
    return ProjectAreaSections::applyAreaTexts(texts, *m_areaModel, m_areaModelUpdate);
}
