// The edition page's area step: the area editor it hosts, the Function-page changes passed on
// to it, and the areas, plot view and live scans that go through it.
#include "workflow/sensoreditionwidget.h"

#include "areas/editor/areaeditionwidget.h"
#include "areas/table/areatableview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/sharedhelpers.h"
#include "model/regions/regionobject.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "settings/function/functionselector.h"
#include "workflow/confirm/confirmwidget.h"

#include <optional>

namespace {

// The warning range without a scanner to ask.
constexpr double defaultWarningRange = 20000.0;
// The protection range the area editor starts from.
constexpr double defaultProtectionRange = 5300.0;

} // namespace

void SensorEditionWidget::connectAreaEditor()
{
    AreaEditionWidget *editor = m_areaEditor;
    if (!editor)
        return;
    connect(editor, &AreaEditionWidget::sensorRotationChanged, this, &SensorEditionWidget::sensorRotationChanged);
    connect(editor, &AreaEditionWidget::sensorFlipped, this, &SensorEditionWidget::sensorFlipped);
    connect(editor, &AreaEditionWidget::zoomLevelChanged, this, &SensorEditionWidget::zoomLevelChanged);
    connect(editor, &AreaEditionWidget::plotMoved, this, &SensorEditionWidget::plotMoved);
    connect(editor, &AreaEditionWidget::resolutionChanged, this, &SensorEditionWidget::showAreaCountWarning);

    // The Function page's state as it is now.
    const bool changed = areAreasChanged();
    if (m_function) {
        editor->setDualProtectionEnabled(m_function->isDualProtectChecked());
        editor->setReferenceMonitorEnabled(m_function->isReferenceMonitorChecked());
        editor->setMutingEnabled(m_function->isMutingChecked());
        for (ProtectionType type : {Protection1, Protection2})
            editor->setMutingItemEnabled(type, m_function->isMutingChecked() && m_function->isEachMutingChecked(type));
        editor->setAreaCount(m_function->definedAreaCount());
    }
    PlxInformation *information = m_sensor ? m_sensor->plxInformation() : nullptr;
    editor->setWarningRange(information ? double(information->maxRange()) : defaultWarningRange);
    editor->setProtectionRange(defaultProtectionRange);
    clearAreaChangesUnless(changed);
}

void SensorEditionWidget::attachAreaEditorSensor(SafetySensor *sensor)
{
    if (!m_areaEditor || !sensor)
        return;
    // Attaching resets the areas to the scanner's geometry, a table of as many areas as the
    // scanner holds. The scanner waits here until the areas are first used: what reaches the
    // editor before (version, profile, plot view, action state) does not depend on the areas.
    // Handed over again with neither the scanner nor its geometry changed, the areas stay.
    PlxInformation *information = sensor->plxInformation();
    QList<qint64> geometry;
    if (information) {
        geometry = {information->maxRegions(),   information->maxAreas(),  information->maxRange(),
                    information->areaMaxRange(), information->minRange(),  information->totalSteps(),
                    information->fieldOfView(),  information->frontStep(), information->firstStep(),
                    information->lastStep(),     information->rangeResolution()};
    }
    if (m_areaEditor->sensor() == sensor && !m_pendingAreaSensor && geometry == m_areaEditorGeometry)
        return;
    m_areaEditorGeometry = geometry;
    m_pendingAreaSensor = sensor;
}

AreaEditionWidget *SensorEditionWidget::areaEditor(int areaCount) const
{
    if (m_areaEditor && m_pendingAreaSensor) {
        auto *self = const_cast<SensorEditionWidget *>(this);
        SafetySensor *sensor = self->m_pendingAreaSensor;
        self->m_pendingAreaSensor = nullptr;
        // Taking the scanner's geometry is no edit of the areas.
        const bool changed = areAreasChanged();
        m_areaEditor->setSensor(sensor, areaCount);
        self->clearAreaChangesUnless(changed);
    }
    return m_areaEditor;
}

bool SensorEditionWidget::areAreasChanged() const
{
    const QSharedPointer<AreaTableModel> model = m_areaEditor ? m_areaEditor->sharedAreaModel() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->isAreaChanged(row))
            return true;
    }
    return false;
}

void SensorEditionWidget::clearAreaChangesUnless(bool changed)
{
    const QSharedPointer<AreaTableModel> model = m_areaEditor ? m_areaEditor->sharedAreaModel() : nullptr;
    if (model && !changed)
        model->setChangeState(false);
}

void SensorEditionWidget::keepAreaChangeState(const std::function<void()> &change)
{
    const bool changed = areAreasChanged();
    change();
    clearAreaChangesUnless(changed);
}

QAction *SensorEditionWidget::areaAction(AreaActionKind kind) const
{
    if (!m_areaEditor)
        return nullptr;
    switch (kind) {
    case Undo:
        return m_areaEditor->undoAction();
    case Redo:
        return m_areaEditor->redoAction();
    case Copy:
        return m_areaEditor->copyAction();
    case Cut:
        return m_areaEditor->cutAction();
    case Paste:
        return m_areaEditor->pasteAction();
    case Delete:
        return m_areaEditor->deleteAction();
    case DeleteAll:
        return m_areaEditor->deleteAllAction();
    }
    return nullptr;
}

QSharedPointer<AreaTableModel> SensorEditionWidget::areaModel() const
{
    return m_areaEditor ? areaEditor()->sharedAreaModel() : QSharedPointer<AreaTableModel>();
}

QVector<QSharedPointer<AreaObject>> SensorEditionWidget::allAreas() const
{
    return m_areaEditor ? areaEditor()->allAreas() : QVector<QSharedPointer<AreaObject>>();
}

int SensorEditionWidget::plotZoomLevel() const
{
    return m_areaEditor ? m_areaEditor->zoomLevel() : 50;
}

double SensorEditionWidget::plotRotation() const
{
    return m_areaEditor ? m_areaEditor->sensorRotation() : 0.0;
}

bool SensorEditionWidget::isPlotFlipped() const
{
    return m_areaEditor && m_areaEditor->isSensorFlipped();
}

void SensorEditionWidget::setAreaActionsEnabled(bool enabled)
{
    if (m_areaEditor)
        m_areaEditor->setAreaActionsEnabled(enabled);
}

void SensorEditionWidget::recreateAreas()
{
    if (!m_areaEditor)
        return;
    const int count = m_function ? m_function->definedAreaCount() : 0;
    areaEditor(count)->deleteAllArea();
    m_areaEditor->resetAreas(count + 1);
    handFunctionWidthToAreas();
    // New areas: nothing of them is the user's yet.
    clearAreaChangesUnless(false);
}

// The areas take the width the Function page shows: no protection region keeps the range of
// another width than the one the configuration names.
void SensorEditionWidget::handFunctionWidthToAreas()
{
    const int width = m_function ? m_function->minDetectWidth() : -1;
    if (width < 0 || !m_areaEditor)
        return;
    setEditMinDetectWidth(width);
    // The area model skips a width it already keeps for its new rows, while the regions of its
    // rows may carry another (a region factory's, a template's): every row takes the width. The
    // laser-off area keeps a width of its own.
    const QSharedPointer<AreaTableModel> model = m_areaEditor->sharedAreaModel();
    if (!model)
        return;
    keepAreaChangeState([this, &model, width] {
        areaEditor()->holdModelChanges([&model, width] {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (row != model->noLaserAreaNumber())
                    model->setMinDetectionWidth(row, width);
            }
        });
    });
}

void SensorEditionWidget::setConfigurationMinDetectWidth(int value)
{
    if (m_function)
        m_function->setMinDetectWidth(value);
    // The page may not offer the width: the areas then take the one it shows.
    if (m_function && m_function->minDetectWidth() >= 0)
        handFunctionWidthToAreas();
    else
        setEditMinDetectWidth(value);
}

void SensorEditionWidget::resetAreaView()
{
    if (m_areaEditor)
        m_areaEditor->clearMeasurementPlot();
}

// What the Area step hands the area editor when it is entered: the input pattern, the current
// area and the ranges the Function page's width allows.
void SensorEditionWidget::prepareAreaEditor()
{
    if (!m_areaEditor)
        return;
    const bool changed = areAreasChanged();
    if (m_function) {
        areaEditor()->setInputPatternMode(m_function->areaSwitchingInputModeType());
        // Encoder input selects the areas by its own patterns: the static input row says nothing then.
        areaEditor()->setInputPatternHidden(m_function->isEncoderInputChecked());
    }
    areaEditor()->refreshAreaSelection();
    areaEditor()->setAreaActionsEnabled(true);
    {
        // The selection's refresh has just started every area's history anew and each change
        // since was recorded, so every history ends with its area's text. A range that every
        // protection and muting region already has changes no text (and, with every muting
        // region tied to its master, the areas tie none on the way): each snapshot handing it
        // down would take would equal the last one and be dropped. It takes none.
        std::optional<AreaTableModel::SnapshotHold> hold;
        if (everyProtectionRegionHasRange())
            hold.emplace(areaEditor()->areaModel());
        applyProtectionRange();
    }
    clearAreaChangesUnless(changed);
}

bool SensorEditionWidget::everyProtectionRegionHasRange() const
{
    if (!m_areaEditor || !m_function || m_model == SensorTypeInformation::RVA)
        return false;
    AreaTableModel *model = areaEditor()->areaModel();
    if (!model)
        return false;
    const double range = maxProtectionDistanceMm(m_function->minDetectWidth());
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const QSharedPointer<AreaObject> &area : {model->localArea(row), model->remoteArea(row)}) {
            if (!area)
                return false;
            for (const QSharedPointer<AbstractRegionObject> &region : qAsConst(*area)) {
                if (!region)
                    continue;
                const int kind = region->zoneType();
                if (kind != RegionType::ProtectionRegion && kind != RegionType::MutingRegion)
                    continue;
                if (region->maxRange() != range)
                    return false;
                const auto *object = qobject_cast<const RegionObject *>(region.data());
                if (kind == RegionType::MutingRegion && area->isMutingEnabled() && (!object || !object->masterRegion()))
                    return false;
            }
        }
    }
    return true;
}

void SensorEditionWidget::applyProtectionRange()
{
    if (m_areaEditor && m_function && m_model != SensorTypeInformation::RVA)
        areaEditor()->setProtectionRange(maxProtectionDistanceMm(m_function->minDetectWidth()));
}

void SensorEditionWidget::applyFunctionSettingsToAreaEdition(bool areaStepEntered)
{
    if (!m_areaEditor || !m_function)
        return;
    // The Function page's state handed down again: no edit of the areas.
    keepAreaChangeState([this, areaStepEntered] {
        applyProtectionRange();
        areaEditor()->setMutingEnabled(m_function->isMutingChecked());
        areaEditor()->setReferenceMonitorEnabled(m_function->isReferenceMonitorChecked());
        const int tolerance = m_function->referenceMonitorTolerance();
        {
            // Entering the step started every area's history anew and each change since was
            // recorded, so every history ends with its area's text and keeps nothing to redo. A
            // tolerance that every area and region already has changes no text: each snapshot
            // its hand-over takes would equal the last one and be dropped. It takes none.
            std::optional<AreaTableModel::SnapshotHold> hold;
            if (areaStepEntered && everyAreaHasTolerance(tolerance))
                hold.emplace(areaEditor()->areaModel());
            areaEditor()->setRefMoniTolerance(tolerance);
        }
        setEditRefMoniResponseTime(m_function->referenceResponseTime());
    });
}

bool SensorEditionWidget::everyAreaHasTolerance(int tolerance) const
{
    AreaTableModel *model = m_areaEditor ? areaEditor()->areaModel() : nullptr;
    if (!model)
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const QSharedPointer<AreaObject> &area : {model->localArea(row), model->remoteArea(row)}) {
            if (!area || area->tolerance() != tolerance)
                return false;
            for (const QSharedPointer<AbstractRegionObject> &region : qAsConst(*area)) {
                const auto *object = qobject_cast<const RegionObject *>(region.data());
                if (!object || object->tolerance() != tolerance)
                    return false;
            }
        }
    }
    return true;
}

// Function page -> area editor.

void SensorEditionWidget::setEditActiveAreaCount(int count)
{
    if (!m_areaEditor)
        return;
    areaEditor(count)->setAreaCount(count);
    dropLaserOffBeyondAreas();
    updateEditMutingEnabled();
    emit areaEditor()->resolutionChanged(areaEditor()->resolutionForAreaCount(count));
}

void SensorEditionWidget::setEditDualProtectEnabled(bool value)
{
    if (m_areaEditor)
        areaEditor()->setDualProtectionEnabled(value);
    updateEditMutingEnabled();
}

void SensorEditionWidget::updateEditMutingEnabled()
{
    if (!m_areaEditor || !m_function)
        return;
    const bool muting = m_function->isMutingChecked();
    areaEditor()->setMutingEnabled(muting);
    for (ProtectionType type : {Protection1, Protection2})
        areaEditor()->setMutingItemEnabled(type, muting && m_function->isEachMutingChecked(type));
}

void SensorEditionWidget::setEditMutingStatus(ProtectionType type, bool value)
{
    if (m_areaEditor)
        areaEditor()->setMutingItemEnabled(type, value);
}

void SensorEditionWidget::setEditRefMoniEnabled(bool value)
{
    if (m_areaEditor)
        areaEditor()->setReferenceMonitorEnabled(value);
}

void SensorEditionWidget::setEditRefMoniTolerance(int value)
{
    if (m_areaEditor)
        areaEditor()->setRefMoniTolerance(value);
}

void SensorEditionWidget::setEditRefMoniResponseTime(int value)
{
    if (m_areaEditor && m_model == SensorTypeInformation::MZC)
        areaEditor()->setRefMoniResponseTime(value);
}

void SensorEditionWidget::setEditMasterSlaveStatus(bool value)
{
    if (m_areaEditor)
        areaEditor()->setMasterSlaveEnabled(value);
}

void SensorEditionWidget::setEditCurrentDevice(int value)
{
    if (m_areaEditor)
        areaEditor()->setCurrentDevice(value);
}

void SensorEditionWidget::setMSRVCompatibleModeEnabled(bool value)
{
    if (m_areaEditor)
        areaEditor()->setMSRVCompatibleModeEnabled(value);
}

void SensorEditionWidget::setEditSlaveOutputsUsed(bool value)
{
    if (m_areaEditor)
        areaEditor()->setSlaveOutputsUsed(value);
}

void SensorEditionWidget::setEditLaserOff(bool value)
{
    // The laser-off mode switches off the laser in area 1. A configuration taken over may name
    // another area: that one keeps the mode, and gives it back when the mode goes off, so that
    // area 1 keeps its own delays and width and the other area is written again.
    if (!m_areaEditor)
        return;
    // A configuration put into the editors names its laser-off area itself once the areas are
    // set: its mode coming on clears no area on the way, which would be area 1 as the file or
    // the scanner drew it when the areas came in first.
    if (value && m_applyingSettings)
        return;
    const int current = areaEditor()->noLaserAreaNumber();
    areaEditor()->setLaserOffArea(value, current != -1 ? current : 1);
}

quint64 SensorEditionWidget::cutAreasBeyondFunctionCount()
{
    // The Function page limits the count to what the area selection inputs can select with the
    // functions that take inputs of their own, and a write takes that count; a file may hold more
    // areas, and the areas beyond would be kept, shown and sent as areas no input selects. The
    // MZC counts its areas on the Area step.
    if (!m_function || !m_areaEditor || m_model == SensorTypeInformation::MZC)
        return 0;
    const int counted = m_function->definedAreaCount();
    if (counted < 1 || areaEditor()->lastAreaRow() <= counted)
        return 0;
    const bool changed = areAreasChanged();
    areaEditor()->setAreaCount(counted);
    clearAreaChangesUnless(changed);
    quint64 flags = AbstractCheckUnSupportSettings::ActiveAreasReduced;
    const bool laserOff = m_function->isLaserOffMode();
    dropLaserOffBeyondAreas();
    if (laserOff && !m_function->isLaserOffMode())
        flags |= AbstractCheckUnSupportSettings::LaserOffModeOff;
    return flags;
}

void SensorEditionWidget::dropLaserOffBeyondAreas()
{
    // With its area cut away the laser-off mode would name an area the scanner does not get:
    // the mode goes off, as it does when a project's areas are cut to what its firmware selects.
    if (!m_function || !m_areaEditor || !m_function->isLaserOffMode())
        return;
    if (areaEditor()->noLaserAreaNumber() > areaEditor()->lastAreaRow())
        m_function->setLaserOffMode(false);
}

// The width, like the delays below, is also the model's default for new rows: it holds for
// the rows a waiting scanner brings, so it does not hand the scanner over first.
void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    if (m_areaEditor)
        keepAreaChangeState([this, value] { m_areaEditor->setMinDetectionWidth(value); });
}

// Plot view, delays and live scans.

void SensorEditionWidget::setTeachingEnabled(bool value)
{
    if (m_areaEditor)
        m_areaEditor->setTeachingAvailable(value);
}

void SensorEditionWidget::measurementReady(SafetyLogData log)
{
    if (m_areaEditor)
        areaEditor()->measurementReady(log);
}

void SensorEditionWidget::setSensorRotation(double value)
{
    if (m_confirm)
        m_confirm->setSensorRotation(value);
    if (m_areaEditor)
        m_areaEditor->setSensorRotation(value);
}

void SensorEditionWidget::setSensorFlipped(bool state)
{
    if (m_confirm)
        m_confirm->setSensorFlipped(state);
    if (m_areaEditor)
        m_areaEditor->setSensorFlipped(state);
}

void SensorEditionWidget::setZoomLevel(int value)
{
    if (m_confirm)
        m_confirm->setZoomLevel(value);
    if (m_areaEditor)
        m_areaEditor->setZoomLevel(value);
}

void SensorEditionWidget::setCenterPos(QPointF pos)
{
    if (m_confirm)
        m_confirm->setCenterPos(pos);
    if (m_areaEditor)
        m_areaEditor->setCenterPos(pos);
}

void SensorEditionWidget::setOnDelay(int delay)
{
    if (m_areaEditor)
        keepAreaChangeState([this, delay] { m_areaEditor->setOnDelay(delay); });
}

void SensorEditionWidget::setOffDelay(int delay)
{
    if (m_areaEditor)
        keepAreaChangeState([this, delay] { m_areaEditor->setOffDelay(delay); });
}

// Areas in and out.

void SensorEditionWidget::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    if (areas.isEmpty())
        return;
    // The text forms are taken once, for the Confirm page and the editor, and before the
    // editor's rows are laid out again: the areas may be the rows' own.
    const QStringList contents = AreaObject::contents(areas);
    if (m_confirm)
        m_confirm->setAllAreas(areas, contents);
    if (!m_areaEditor)
        return;
    areaEditor(areas.size() - 1);
    // Areas put into the editor are no edit: its change state stays as it was.
    const bool changed = areAreasChanged();
    int regions = 0;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area)
            regions = qMax(regions, area->regionCount(AreaObject::AllRegions));
    }
    // Every row is laid out again and then read; the read ends by resetting the undo history, so
    // the steps on the way record none.
    std::optional<AreaTableModel::SnapshotHold> hold;
    hold.emplace(areaEditor()->areaModel());
    // Rows are laid out with the model's region count, which a scanner sets when it is attached:
    // without one the rows would have no region to take the loaded points.
    if (AreaTableModel *model = areaEditor()->areaModel()) {
        if (model->regionCount() < regions)
            model->setRegionCount(regions);
    }
    areaEditor()->resetAreas(1);
    areaEditor()->setAreaCount(areas.size() - 1);
    // Resetting chose the first area while the reference row stood alone, so none is chosen: the
    // first area is chosen now that its row is back, and the regions page keeps its views for it.
    if (AreaTableView *table = areaEditor()->areaTable()) {
        if (table->currentSelectedIndex() < 0)
            table->setCurrentSelectedIndex(1);
    }
    updateEditMutingEnabled();
    // Areas handed over before a scanner told the ranges keep every point, and the first row
    // takes the reference area's regions also before a scanner was attached.
    areaEditor()->raiseRangesFor(areas);
    if (AreaTableModel *model = areaEditor()->areaModel())
        model->setupReferenceArea(true);
    areaEditor()->setAreaContents(contents);
    hold.reset();
    areaEditor()->updateRestRegions();
    if (areaEditor()->noLaserAreaNumber() != -1)
        areaEditor()->setLaserOffArea(true, areaEditor()->noLaserAreaNumber());
    clearAreaChangesUnless(changed);
}

int SensorEditionWidget::areaProtectionRegions() const
{
    return m_areaEditor ? areaEditor()->mostProtectionRegions() : 0;
}
