#pragma once

#include "scriptedprompts.h"

#include "app/mainwindow/mainwindow.h"
#include "sensor/protocol/sdcardsettings.h"

#include <QList>
#include <QPair>
#include <QStringList>

class AreaEditionWidget;
class FunctionSelector;
class RegionObject;
class SensorEditionWidget;
class QWidget;

// A whole main window driven offline on its edition page, as the tests of what the pages keep,
// what a saved project holds and what it shows when opened again use it.
namespace EditionWindowFixture {

using Pair = QPair<int, int>;

// Every model and version the definitions ship, as (model, version) pairs.
QList<Pair> shippedPairs();

// What the application installs at start-up: the checkers and the Function pages of subsystem 8.
void installApplicationFactories();

// A window test's start: the application as the tests run it, the stored preferences reset and
// the application's factories installed.
void setUpWindowTests();

// The lines of a project file as written, descrambled.
QStringList projectLines(const QString &path);

// A plain project text stored as the previous application stored its projects: every line
// scrambled, and the whole text of one area, its region lines joined to its "Area=" line, as one
// line. No trailer. True when the file was written whole.
bool writePreviousLayout(const QString &path, const QByteArray &plain);

// An MZC device (FoE) file read back as the scanner handle reads it; empty when it is unreadable.
SDCardSettings readMzcDeviceFile(const QString &file);
// The payload of that file's request that starts with the code, or an empty one.
QByteArray mzcDevicePayload(const QString &file, const QByteArray &code);

QStringList texts(const QList<ScriptedPrompts::Message> &messages);
// Whether a box about unsupported settings was shown.
bool anySupportBox(const QList<ScriptedPrompts::Message> &messages);

struct Window {
    ScriptedPrompts prompts;
    MainWindow window;
    SensorEditionWidget *edition;
    FunctionSelector *function;

    Window();

    // File › New for the model and version, as the selectors choose them.
    void newProject(int model, int version);
    // A click on the edition page's step button of that object name; a button hidden from the
    // window or disabled is not clicked and fails the running test.
    void click(const char *step);
    // Save As under the path; true when the file was written.
    bool saveAs(const QString &path);
    // Opens the project through the import selector, confirming the model and version it shows.
    void open(const QString &path);
    // On the Transmit step's file page: types one device (serial 1234567, password 12345678)
    // into the first row and saves the device files into the folder. The messages shown, the
    // first "Transmission succeeded." when the files were written. A cell or the save button
    // that the user cannot reach (hidden from the window, or disabled) is neither typed into
    // nor clicked: the one text returned then says which and why.
    QStringList saveDeviceFiles(const QString &folder);
    // Why the user cannot reach the widget named so (hidden from the window, or disabled);
    // empty when a click on it is the user's.
    QString unreachable(const QWidget *widget, const QString &name) const;
    AreaEditionWidget *areaEditor() const;
    // On the Area step: draws a circle about the scanner into the first protection region of
    // every numbered area, of the radius plus the step times the area's number (mm). A region
    // missing fails the running test.
    void drawProtectionCircles(int radius, int step = 0);
    // Every protection region of the local areas, but those of the laser-off area.
    QList<RegionObject *> protectionRegions() const;
};

} // namespace EditionWindowFixture
