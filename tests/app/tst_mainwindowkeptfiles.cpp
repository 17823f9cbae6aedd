#include "areas/editor/areaeditionwidget.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSpinBox>

#include "app/mainwindow/mainwindow.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

// What the application saves it opens again as it was: the MZC's FSoE address, a project of
// every version without a correction, and after a save nothing is left to save.
class TestMainWindowKeptFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    // ---- the MZC's FSoE slave address ----

    void mzcFsoeAddressIsKept()
    {
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        auto *spin = w.edition->findChild<GeneralSettingWidget *>()->findChild<QSpinBox *>(QStringLiteral("fsoeSpinBox"));
        QVERIFY(spin);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("4660"));
        QTest::keyClick(spin, Qt::Key_Tab);
        QCOMPARE(spin->value(), 4660);

        const QString file = m_dir.filePath(QStringLiteral("fsoe.rwm"));
        QVERIFY(w.saveAs(file));
        QVERIFY2(projectLines(file).contains(QStringLiteral("SlaveAddress=4660")),
                 qPrintable(projectLines(file).mid(0, 14).join(QLatin1Char('|'))));

        Window reopened;
        reopened.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        reopened.open(file);
        QVERIFY2(!anySupportBox(reopened.prompts.messages), qPrintable(texts(reopened.prompts.messages).join('\n')));
        auto *shown = reopened.edition->findChild<GeneralSettingWidget *>()->findChild<QSpinBox *>(
            QStringLiteral("fsoeSpinBox"));
        QCOMPARE(shown->value(), 4660);
        QCOMPARE(reopened.edition->collectSettingsFromWidgets()->generalSetting()->slaveAddress(), 4660);

        // A project without the line (the MZC template) opens with the default address.
        reopened.edition->clearEditorDirtyFlags();
        reopened.window.welcomeTemplateOpenTriggered(PluginsManager::instance()->templates().first().toObject());
        QCOMPARE(shown->value(), 1);

        // Files of the other models carry no such line.
        Window rv;
        rv.newProject(SensorTypeInformation::RV, 7);
        const QString rvFile = m_dir.filePath(QStringLiteral("no-fsoe.rwm"));
        QVERIFY(rv.saveAs(rvFile));
        QVERIFY(projectLines(rvFile).filter(QStringLiteral("SlaveAddress")).isEmpty());
    }

    // ---- the application's own files ----

    // A new project of every shipped version, with the interlock on, saved and opened again
    // for the same version, needs no correction.
    void ownFilesOpenWithoutCorrection()
    {
        for (const Pair &pair : shippedPairs()) {
            const QString where = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
            Window w;
            w.newProject(pair.first, pair.second);
            w.click("functionButton");
            auto *interlock = w.function->findChild<QCheckBox *>(QStringLiteral("interlockCheck"));
            QVERIFY2(interlock, qPrintable(where));
            if (interlock->isVisibleTo(w.function) && interlock->isEnabled() && !interlock->isChecked())
                QTest::mouseClick(interlock, Qt::LeftButton, {}, QPoint(5, interlock->height() / 2));
            w.prompts.messages.clear();
            const QString file = m_dir.filePath(QStringLiteral("own-%1-%2.rwm").arg(pair.first).arg(pair.second));
            QVERIFY2(w.saveAs(file), qPrintable(where));

            Window reopened;
            reopened.window.applyModelAndVersion(pair.first, pair.second);
            reopened.open(file);
            QVERIFY2(!anySupportBox(reopened.prompts.messages),
                     qPrintable(where + QLatin1Char('\n') + texts(reopened.prompts.messages).join(QLatin1Char('\n'))));
            QCOMPARE(reopened.window.currentProjectFile(), file);
        }
    }

    // ---- an edit under way ----

    // A project written while the area count is still being typed on the Function page (the
    // field has the focus, the edit is not confirmed) holds the count typed and the areas
    // that go with it: the same project as one written after the edit was finished with Tab.
    void areaCountBeingTypedIsSaved()
    {
        const auto typeAreaCount = [](Window &w) -> QSpinBox * {
            w.newProject(SensorTypeInformation::RV, 7);
            w.window.show();
            QApplication::setActiveWindow(&w.window);
            if (!QTest::qWaitForWindowActive(&w.window))
                return nullptr;
            w.click("functionButton");
            auto *spin = w.function->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"));
            if (!spin || !spin->isVisible() || spin->maximum() < 3 || spin->value() == 3)
                return nullptr;
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QStringLiteral("3"));
            return spin->hasFocus() ? spin : nullptr;
        };
        const auto linesButDate = [](const QString &path) {
            QStringList lines = projectLines(path);
            for (QString &line : lines) {
                if (line.startsWith(QLatin1String("Date=")))
                    line.clear();
            }
            // The CRC of the last line covers the date.
            if (!lines.isEmpty())
                lines.removeLast();
            return lines;
        };

        Window finished;
        QSpinBox *finishedSpin = typeAreaCount(finished);
        QVERIFY(finishedSpin);
        QTest::keyClick(finishedSpin, Qt::Key_Tab);
        const QString finishedFile = m_dir.filePath(QStringLiteral("count-finished.rwm"));
        QVERIFY(finished.window.saveProjectToFile(finishedFile));
        QVERIFY(projectLines(finishedFile).contains(QStringLiteral("ActiveAreas=3")));
        finished.window.hide();

        Window typing;
        QSpinBox *typingSpin = typeAreaCount(typing);
        QVERIFY(typingSpin);
        const QString typingFile = m_dir.filePath(QStringLiteral("count-typing.rwm"));
        QVERIFY(typing.window.saveProjectToFile(typingFile));
        QCOMPARE(linesButDate(typingFile), linesButDate(finishedFile));
    }

    // The MZC counts its areas on the Area step: a project saved there holds that count with
    // the areas, as the Confirm step would send them, and opens with the Function step counting
    // them too.
    void mzcAreaCountOfTheAreaStepIsSaved()
    {
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        w.click("functionButton");
        w.click("editionButton");
        auto *areas = w.areaEditor()->findChild<QSpinBox *>(QStringLiteral("activeAreas"));
        QVERIFY(areas);
        areas->setFocus();
        areas->selectAll();
        QTest::keyClicks(areas, QStringLiteral("9"));
        QTest::keyClick(areas, Qt::Key_Return);
        QCOMPARE(w.areaEditor()->lastAreaRow(), 9);

        const QString file = m_dir.filePath(QStringLiteral("mzc-areas.rwm"));
        QVERIFY(w.saveAs(file));
        const QStringList lines = projectLines(file);
        QVERIFY2(lines.contains(QStringLiteral("ActiveAreas=9")),
                 qPrintable(lines.filter(QStringLiteral("ActiveAreas")).join(QLatin1Char('|'))));

        Window reopened;
        reopened.window.applyModelAndVersion(SensorTypeInformation::MZC, 1);
        reopened.open(file);
        QCOMPARE(reopened.areaEditor()->lastAreaRow(), 9);
        QCOMPARE(reopened.function->definedAreaCount(), 9);
    }

    // ---- the save question ----

    void saveClearsTheChangedState_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArrayList>("steps");
        const QList<QPair<const char *, Pair>> pairs = {{"RV 0.1", {0, 0}}, {"RVA 1.1", {2, 2}}, {"MZC 1.0", {1, 1}}};
        const QList<QPair<const char *, QByteArrayList>> steps = {
            {"General", {}},
            {"Function", {"functionButton"}},
            {"Area", {"functionButton", "editionButton"}},
            {"Confirm", {"functionButton", "editionButton", "confirmButton"}},
        };
        for (const auto &pair : pairs) {
            for (const auto &step : steps)
                QTest::addRow("%s, %s", pair.first, step.first) << pair.second.first << pair.second.second << step.second;
        }
    }

    // A project edited, saved from any step: File › Open asks nothing.
    void saveClearsTheChangedState()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QByteArrayList, steps);
        Window w;
        w.newProject(model, version);
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        for (const QByteArray &step : steps)
            w.click(step.constData());
        QVERIFY(w.edition->isEditorDirty());
        const QString file = m_dir.filePath(QStringLiteral("saved-%1-%2.rwm").arg(model).arg(version));
        QVERIFY(w.saveAs(file));
        QVERIFY(w.window.windowTitle().contains(QFileInfo(file).fileName()));
        w.prompts.messages.clear();
        // The open dialog is cancelled.
        w.window.openTriggered();
        for (const ScriptedPrompts::Message &message : qAsConst(w.prompts.messages))
            QVERIFY2(message.informativeText != QLatin1String("Do you want to save your changes?"), qPrintable(message.text));
        QVERIFY(!w.edition->isEditorDirty());
    }
};

QTEST_MAIN(TestMainWindowKeptFiles)
#include "tst_mainwindowkeptfiles.moc"
