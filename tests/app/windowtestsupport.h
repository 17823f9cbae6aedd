#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AbstractRegionFactory;
class AreaObject;
class MainWindow;
class QPushButton;
class QString;
class SensorEditionWidget;
class ScannerEmulator;
class ScriptedPrompts;

// Set-up shared by the tests that drive a whole main window.
namespace WindowTestSupport {

// The application identity the window keeps its preferences under, in test mode.
void setUpApplication();

// Forgets the stored preferences (the window's "Settings.ini" too); a failed connection gives up after two retries.
void resetPreferences();

// The emulator's pty as the one scanner port the window lists.
void listEmulatorPort(const ScannerEmulator &emulator);

// With the preferences reset: a started emulator listed as the one port, scripted prompts and
// a main window; false when the emulator did not start. closeWindow deletes all three, the
// window first, and forgets the listed port.
bool openWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window);
void closeWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window);

// Edits the edition page as a user would: types the name into the General page's user name
// field, which marks the page changed.
void editGeneralPage(SensorEditionWidget *edition, const QString &userName);

// The edition page's step button of that object name (the step bar's "generalButton" ...).
QPushButton *stepButton(SensorEditionWidget *edition, const char *name);

// What an area list draws, area by area: each region's kind and the distances of its points.
// The edition page keeps its own copies of the areas it is given, so tests compare these.
QStringList areaOutlines(const QVector<QSharedPointer<AreaObject>> &areas);
// The same of loaded areas, each cut to the regions of the given area of its place: the edition
// page's layout may hold further region slots than the areas it was given.
QStringList areaOutlines(const QVector<QSharedPointer<AreaObject>> &loaded,
                         const QVector<QSharedPointer<AreaObject>> &given);

// A reference area and one area with a protection and a warning region, every region drawn
// at 1000 mm: areas the edition page accepts at its Confirm step.
QVector<QSharedPointer<AreaObject>> drawnConfiguration(AbstractRegionFactory *factory);

} // namespace WindowTestSupport
