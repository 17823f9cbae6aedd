/*
 * Drives a main window offline for tests and reads back what it wrote. A Window holds the scripted
 * prompts, the main window and pointers to its edition page and function selector; its methods
 * queue the answers a dialog will need, trigger the action, then look at the file or the recorded
 * messages. The free functions work on files alone: project files are handled line by line through
 * the line scrambler, device files through a sensor handle. Call setUpWindowTests() before a
 * Window is built.
 */
#include "editionwindowfixture.h"

#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "areas/editor/areaeditionwidget.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "files/common/linescrambler.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "sensor/handle/safetysensor.h"
#include "settings/function/functionselector.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"
#include "windowtestsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace EditionWindowFixture {

QList<Pair> shippedPairs()
{
    // Kept by hand: a pair added to the definitions is covered by the tests using this list only
    // once it is added here too.
    return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};
}

void installApplicationFactories()
{
    UnSupportCheckerFactory::install();
    AreaSequenceSettingWidget::install();
    EncoderInputSettingWidget::install();
}

void setUpWindowTests()
{
    WindowTestSupport::setUpApplication();
    WindowTestSupport::resetPreferences();
    installApplicationFactories();
}

QStringList projectLines(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, so the caller sees missing lines and no
    // error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // A line of exactly four bytes is taken as it stands; lines of other lengths go through the
    // descrambler.
    for (const QByteArray &line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line.size() == 4 ? line : descrambleLine(lineScramblerKeyBytes(), line));
    return lines;
}

bool writePreviousLayout(const QString &path, const QByteArray &plain)
{
    QList<QByteArray> lines;
    bool inAreas = false;
    for (const QByteArray &line : plain.split('\n')) {
        // A section header switches the joining on or off, and only the exact line "[Areas]"
        // switches it on.
        if (line.startsWith('['))
            inAreas = line == "[Areas]";
        // "[Areas]", "Area=1", "a", "b", "[End]" become three entries: "[Areas]", "Area=1\na\nb"
        // and "[End]". An empty line stays an entry of its own, and a line following it is joined
        // to that one.
        if (inAreas && !line.isEmpty() && !line.startsWith('[') && !line.startsWith("Area=") && !lines.isEmpty())
            lines.last() += '\n' + line;
        else
            lines.append(line);
    }
    QByteArray bytes;
    // Scrambling comes after the joining, so the newlines inside an area are scrambled with it and
    // only those between entries stay plain.
    for (const QByteArray &line : qAsConst(lines))
        bytes += scrambleLine(lineScramblerKeyBytes(), line) + '\n';
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList texts(const QList<ScriptedPrompts::Message> &messages)
{
    QStringList list;
    for (const ScriptedPrompts::Message &message : messages)
        list << message.text;
    return list;
}

bool anySupportBox(const QList<ScriptedPrompts::Message> &messages)
{
    for (const ScriptedPrompts::Message &message : messages) {
        // Matches the English wording, case included, so a translated box is not counted.
        if (message.text.contains(QLatin1String("does not support")))
            return true;
    }
    return false;
}

// The members are built in the order they are declared: the prompts are installed before the main
// window exists and outlive it, and each pointer is looked up in an object already built.
Window::Window()
    : edition(window.findChild<SensorEditionWidget *>(QStringLiteral("edition")))
    , function(edition->findChild<FunctionSelector *>())
{
    window.findChild<ModeSelection *>(QStringLiteral("mode"))->setConfigurationChecked(true, true);
}

void Window::newProject(int model, int version)
{
    edition->clearEditorDirtyFlags();
    window.applyModelAndVersion(model, version);
    // Cleared a second time, so that pages the model change marked as edited do not count as
    // unsaved work when New is triggered.
    edition->clearEditorDirtyFlags();
    window.newTriggered();
}

QString Window::unreachable(const QWidget *widget, const QString &name) const
{
    // The first reason found is the one returned: a widget both hidden and disabled is reported as
    // hidden.
    if (!widget)
        return QStringLiteral("%1: there is none").arg(name);
    // Shown as far as the window goes: the tests drive windows that are never shown on screen.
    if (!widget->isVisibleTo(&window))
        return QStringLiteral("%1: hidden, the user cannot reach it").arg(name);
    if (!widget->isEnabled())
        return QStringLiteral("%1: disabled, a click does nothing").arg(name);
    return QString();
}

void Window::click(const char *step)
{
    QPushButton *button = WindowTestSupport::stepButton(edition, step);
    const QString refused = unreachable(button, QStringLiteral("step button %1").arg(QLatin1String(step)));
    if (!refused.isEmpty()) {
        // Records the failure at this place in the fixture, not at the caller's line. The return
        // leaves click() only, so the calling test runs on unless it checks for the failure
        // itself.
        QTest::qVerify(false, "the step button within the user's reach", qPrintable(refused), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

bool Window::saveAs(const QString &path)
{
    // An older file is removed first; otherwise the check at the end would pass without anything
    // being written.
    QFile::remove(path);
    // The answer must be queued before the action, which asks for the name while it runs. It goes
    // behind answers still waiting, so one left over from an earlier step would be taken in its
    // place.
    prompts.fileAnswers << path;
    window.saveAsTriggered();
    return QFile::exists(path);
}

void Window::open(const QString &path)
{
    edition->clearEditorDirtyFlags();
    window.chooseFileToOpen(path, QStringLiteral("t"), QString(), false);
    ImportModelSelectorWidget *selector = window.importModelSelector();
    // The import is confirmed only if the selector came up. click() does nothing on a disabled
    // button.
    if (selector->isVisible())
        selector->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
}

QStringList Window::saveDeviceFiles(const QString &folder)
{
    auto *files = edition->findChild<FileTransmitWidget *>();
    auto *table = files ? files->findChild<QTableWidget *>(QStringLiteral("deviceTable")) : nullptr;
    auto *serial = table ? qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0)) : nullptr;
    auto *password = table ? qobject_cast<QLineEdit *>(table->cellWidget(0, 1)) : nullptr;
    // Each lookup is null when the one before it failed, so testing the two cells covers the page
    // and the table as well.
    if (!serial || !password)
        return {QStringLiteral("no device row on the file page")};
    // Only what the user can reach is typed into or clicked: a hidden page's button still runs
    // its save, and a disabled one swallows the click without a word.
    for (const QPair<const QWidget *, QString> &cell :
         {qMakePair<const QWidget *, QString>(serial->lineEdit(), QStringLiteral("serial number of row 0")),
          qMakePair<const QWidget *, QString>(password, QStringLiteral("password of row 0"))}) {
        // Both cells are checked before either is typed into, so a refusal leaves the row
        // untouched.
        const QString refused = unreachable(cell.first, QStringLiteral("file page, %1").arg(cell.second));
        if (!refused.isEmpty())
            return {refused};
    }
    // The keys are added to what the cell already holds; nothing clears it first.
    QTest::keyClicks(serial->lineEdit(), QStringLiteral("1234567"));
    QTest::keyClicks(password, QStringLiteral("12345678"));
    auto *save = files->findChild<QPushButton *>(QStringLiteral("saveButton"));
    const QString refused = unreachable(save, QStringLiteral("file page, save button"));
    if (!refused.isEmpty())
        return {refused};
    // Emptied so that the texts returned come from this save alone. The folder likewise replaces
    // the queued answers instead of joining them.
    prompts.messages.clear();
    prompts.fileAnswers = QStringList{folder};
    QTest::mouseClick(save, Qt::LeftButton);
    return prompts.messageTexts();
}

AreaEditionWidget *Window::areaEditor() const
{
    return edition->findChild<AreaEditionWidget *>();
}

void Window::drawProtectionCircles(int radius, int step)
{
    const QSharedPointer<AreaTableModel> model = edition->areaModel();
    QVERIFY(model);
    // Starts at row 1, leaving row 0 without a circle. With radius 500 and step 10, row 1 gets 510
    // and row 3 gets 530. A failed check ends this method only, and the rows before it keep their
    // circles.
    for (int row = 1; row < model->rowCount(); ++row) {
        RegionObject *region = model->localArea(row)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(region);
        region->addCircle(QPointF(0, 0), radius + step * row);
    }
}

QList<RegionObject *> Window::protectionRegions() const
{
    QList<RegionObject *> regions;
    const QSharedPointer<AreaTableModel> model = edition->areaModel();
    // The model is tested in the loop condition, so without one the list is empty. Row 0 is
    // included here, unlike in drawProtectionCircles(). The plain pointers returned keep no area
    // or region alive.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        if (!area || row == model->noLaserAreaNumber())
            continue;
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area->regionObjectAt(i);
            if (region && region->zoneType() == RegionType::ProtectionRegion)
                regions << region;
        }
    }
    return regions;
}

SDCardSettings readMzcDeviceFile(const QString &file)
{
    SafetySensor reader;
    reader.setVersionType(1, SensorTypeInformation::MZC);
    // The spy must be connected before the read, or a signal emitted during it would be missed.
    // Anything but exactly one signal counts as unreadable.
    QSignalSpy ready(&reader, &SafetySensor::sdCardInfoReady);
    if (!reader.readSdCardInfoFile(file) || ready.count() != 1)
        return SDCardSettings();
    return ready.first().first().value<SDCardSettings>();
}

QByteArray mzcDevicePayload(const QString &file, const QByteArray &code)
{
    // Frames are STX, the frame length (4 characters), the payload, its CRC (4 characters), ETX.
    for (const QByteArray &frame : readMzcDeviceFile(file).frames) {
        // Five characters stand before the payload (1 + 4) and five after it (4 + 1): a frame of
        // 30 gives the 20 from index 5. The first payload that matches is returned, so an empty
        // code matches the first frame.
        const QByteArray payload = frame.mid(5, frame.size() - 10);
        if (payload.startsWith(code))
            return payload;
    }
    return QByteArray();
}

} // namespace EditionWindowFixture
