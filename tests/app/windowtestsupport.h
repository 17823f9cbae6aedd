#pragma once

#include <QMap>
#include <QMessageBox>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AbstractRegionFactory;
class AreaObject;
class MainWindow;
class QPushButton;
class QWidget;
class QString;
class SensorEditionWidget;
class ScannerEmulator;
class ScriptedPrompts;

// Set-up shared by the tests that drive a whole main window.
namespace WindowTestSupport {

// The application identity the window keeps its preferences under, in test mode; no ports
// listed (listNoPorts); the definitions with a short read pause over Ethernet
// (ShortReadPause), so that a window reads a scanner over TCP in a fraction of the time.
void setUpApplication();

// Windows list only the scanner ports their test lists: the machine's own serial ports, which
// every window would otherwise scan anew, are none of a test's business.
void listNoPorts();

// Forgets the stored preferences (the window's "Settings.ini" too); a failed connection gives up after two retries.
void resetPreferences();

// The emulator's pty as the one scanner port the window lists.
void listEmulatorPort(const ScannerEmulator &emulator);

// With the preferences reset: a started emulator listed as the one port, scripted prompts and
// a main window; false when the emulator did not start. closeWindow deletes all three, the
// window first, and lists no ports again.
bool openWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window);
void closeWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window);

// The scanner back from a restart (the emulator started anew, without faults, as an RV 2.4 on
// a new port and pty): a fresh connection over the pty (serial) or TCP reaches the monitor
// page and its scans, with nothing told and the status bar saying "Sensor connected". Fails
// the running test otherwise.
void reconnectToRestartedScanner(ScannerEmulator *emulator, ScriptedPrompts *prompts, MainWindow *window,
                                 bool serial);

// Connects over the pty (serial) or TCP, waits for the first monitoring run and takes the
// scanner into setting mode through the configuration mode, the question whether to read its
// settings answered with answer; the messages shown on the way are cleared. True when the
// scanner is in setting mode.
bool enterSettingMode(ScannerEmulator *emulator, ScriptedPrompts *prompts, MainWindow *window, bool serial,
                      QMessageBox::StandardButton answer);

// Edits the edition page as a user would: types the name into the General page's user name
// field, which marks the page changed.
void editGeneralPage(SensorEditionWidget *edition, const QString &userName);

// The tool tip of the status bar's connection icon ("Sensor connected" ...); empty without one.
QString connectionIndicator(const MainWindow *window);

// The edition page's step button of that object name (the step bar's "generalButton" ...).
QPushButton *stepButton(SensorEditionWidget *edition, const char *name);

// A reference area and one area with a protection and a warning region, every region drawn
// at 1000 mm: areas the edition page accepts at its Confirm step.
QVector<QSharedPointer<AreaObject>> drawnConfiguration(AbstractRegionFactory *factory);

// What the widgets under the root hold in any language, by the widgets' names (editors without
// a name of their own, those in table cells, go by their nearest named ancestor and their class):
// the current entry and its data of each list, the value of each number box, the text of each
// field, the state of each check and group box, the page each stack, tab and region list shows
// and the check states and data of every view's cells.
QMap<QString, QStringList> valuesInAnyLanguage(QWidget *root);
// "name: before -> after" for every value of before that after does not hold alike.
QStringList valueDifferences(const QMap<QString, QStringList> &before, const QMap<QString, QStringList> &after);

} // namespace WindowTestSupport
