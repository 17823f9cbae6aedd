/*
 * Lists the scanner terminals with their configured signal names and recent states. The rows are
 * built and edited in m_rows, and createRows and updateStates hand them to the model, which keeps
 * a copy for the view and the delegate. A terminal's name is the key throughout: it finds the
 * state in a record, the label in the signalNames result and the wire picture in the delegate.
 * signalNames works in layers, where later settings overwrite names given by earlier ones, so the
 * order of its blocks is part of the result.
 */
#include "monitor/diagnostic/iotable.h"

#include "model/records/areaselectioninputs.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "monitor/diagnostic/iotabledelegate.h"
#include "monitor/diagnostic/iotablemodel.h"
#include "sensor/information/sensorinformationdata.h"

#include <QEvent>
#include <QHeaderView>
#include <QPixmap>

namespace {

// The order here is the row order. createRows marks the first outputCount entries as outputs and
// reads terminalCount entries, so both constants must change along with this list.
const char *const terminals[] = {"OSSD1", "OSSD2", "OSSD3", "OSSD4", "RES_REQ1", "RES_REQ2", "IN_A", "IN_B", "IN_C",
    "IN_D", "IN_E", "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)", "RESET1", "RESET2"};
const int terminalCount = 18;
const int outputCount = 6;

// A missing record counts as disabled, here and in the two functions below. The index, 0 or 1, is
// cast to ProtectionType to choose the record.
bool mutingEnabled(const SafetyData::SafetySensorSettings &settings, int index)
{
    const MutingSetting *record = settings.mutingSetting(ProtectionType(index));
    return record && record->enabled();
}

bool interlockEnabled(const SafetyData::SafetySensorSettings &settings, int index)
{
    const InterlockSetting *record = settings.interlockSetting(ProtectionType(index));
    return record && record->enabled();
}

bool edmEnabled(const SafetyData::SafetySensorSettings &settings, int index)
{
    const EDMSetting *record = settings.edmSetting(ProtectionType(index));
    return record && record->enabled();
}

// The state of a terminal in a sensor-information record, by the terminal's name.
bool terminalState(const SensorInformationData &data, const QString &terminal, bool *known)
{
    *known = true;
    // These lists follow the index order of the record's arrays, which for the inputs is not the
    // table's order: IN_A is row 6 of the table but inputStates[2], because the resets come first.
    static const QStringList outputs{"OSSD1", "OSSD2", "OSSD3", "OSSD4", "RES_REQ1", "RES_REQ2"};
    static const QStringList inputs{"RESET1", "RESET2", "IN_A", "IN_B", "IN_C", "IN_D", "IN_E", "IN_A(Inv)",
        "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)"};
    int index = outputs.indexOf(terminal);
    if (index >= 0)
        return data.outputStates[std::size_t(index)];
    index = inputs.indexOf(terminal);
    if (index >= 0)
        return data.inputStates[std::size_t(index)];
    *known = false;
    return false;
}

} // namespace

IOTable::IOTable(QWidget *parent)
    : QTableView(parent)
    , m_model(new IOTableModel(this))
    , m_delegate(new IOTableDelegate(this))
{
    // The model has to be set before the column width, since the header has no sections without
    // it.
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The chart gets as many positions as a row keeps samples, so a full history spans the whole
    // cell.
    m_delegate->setHistoryLength(historyLength);
    setColumnWidth(IOTableModel::ColorColumn, QPixmap(QStringLiteral(":/WireConnectionDialog/red")).width());
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    createRows();
}

QStringList IOTable::terminalNames()
{
    QStringList names;
    for (const char *terminal : terminals)
        names.append(QLatin1String(terminal));
    return names;
}

// Starts over: states become false, histories empty and signals the plain terminal names. Labels
// from a configuration are lost until updateSignalLabels runs again.
void IOTable::createRows()
{
    m_rows.clear();
    for (int i = 0; i < terminalCount; ++i) {
        IOTableRow row;
        row.terminal = QLatin1String(terminals[i]);
        row.signal = row.terminal;
        row.output = i < outputCount;
        m_rows.append(row);
    }
    m_model->setRows(m_rows);
}

void IOTable::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Held in a QPointer and not owned: once the settings object is destroyed, the pointer reads
    // as null and the labels fall back to the terminal names.
    m_settings = settings;
    updateSignalLabels();
}

QHash<QString, QString> IOTable::signalNames(const SafetyData::SafetySensorSettings *settings)
{
    QHash<QString, QString> n;
    for (const char *terminal : terminals)
        n.insert(QLatin1String(terminal), QLatin1String(terminal));
    if (!settings)
        return n;
    const SafetyData::SafetySensorSettings &s = *settings;
    // Names a terminal and its "(Inv)" partner together; the partner's key is built from the first
    // name.
    const auto pair = [&n](const char *terminal, const QString &name, const QString &inverted) {
        n[QLatin1String(terminal)] = name;
        n[QLatin1String(terminal) + QStringLiteral("(Inv)")] = inverted;
    };
    const QString nc = QStringLiteral("NC");
    const auto nameB = [&] { pair("IN_B", QStringLiteral("IN_B"), tr("IN_B(Inv)")); };
    const auto nameC = [&] { pair("IN_C", QStringLiteral("IN_C"), tr("IN_C(Inv)")); };
    const auto nameD = [&] { pair("IN_D", QStringLiteral("IN_D"), tr("IN_D(Inv)")); };
    const auto nameE = [&] { pair("IN_E", QStringLiteral("IN_E"), tr("IN_E(Inv)")); };

    // With a configuration, a terminal is NC unless one of the steps below names it.
    for (const char *terminal : terminals)
        n[QLatin1String(terminal)] = nc;
    n[QStringLiteral("OSSD1")] = QStringLiteral("OSSD1");
    n[QStringLiteral("OSSD2")] = QStringLiteral("OSSD2");
    // The second pair of outputs serves as warnings until dual protection claims it further down.
    n[QStringLiteral("OSSD3")] = QStringLiteral("WARNING1");
    n[QStringLiteral("OSSD4")] = QStringLiteral("WARNING2");
    n[QStringLiteral("IN_A")] = QStringLiteral("IN_A");
    n[QStringLiteral("IN_A(Inv)")] = tr("IN_A(Inv)");

    const AuxiliarySetting *auxiliary = s.auxiliarySetting();
    const bool dual = auxiliary && auxiliary->dualProtectionEnabled();
    // Index 0 is the first protection and 1 the second. The second one's own flags need dual
    // protection, while mutingAny and interlockAny also count its record without it.
    const bool mut0 = mutingEnabled(s, 0);
    const bool mutingAny = mut0 || mutingEnabled(s, 1);
    const bool mut1 = dual && mutingEnabled(s, 1);
    const bool edm0 = edmEnabled(s, 0);
    const bool edm1 = dual && edmEnabled(s, 1);
    const bool il0 = interlockEnabled(s, 0);
    const bool interlockAny = il0 || interlockEnabled(s, 1);
    const bool il1 = dual && interlockEnabled(s, 1);
    const SensingSetting *sensing = s.sensingSetting();
    const int areas = sensing ? sensing->activeAreas() : 0;

    // Area inputs.
    const bool fixedMode = sensing && sensing->inputModeType() != SensingSetting::PairInputMode;
    const AreaSelectionInputs areaInputs(areas, fixedMode, dual, mutingAny);
    // IN_A was named in advance, so it is taken back when unused; the other inputs start as NC and
    // are named when used.
    if (!areaInputs.isUsed(AreaSelectionInputs::InputA))
        pair("IN_A", nc, nc);
    if (areaInputs.isUsed(AreaSelectionInputs::InputB))
        nameB();
    if (areaInputs.isUsed(AreaSelectionInputs::InputC))
        nameC();
    if (areaInputs.isUsed(AreaSelectionInputs::InputD))
        nameD();
    if (areaInputs.isUsed(AreaSelectionInputs::InputE))
        nameE();

    if (dual) {
        n[QStringLiteral("OSSD3")] = QStringLiteral("OSSD3");
        n[QStringLiteral("OSSD4")] = QStringLiteral("OSSD4");
    }
    // Comes after the area inputs because EDM takes over a line of the IN_E pair. With only the
    // first EDM on, IN_E(Inv) keeps the name it had.
    if (edm0)
        n[QStringLiteral("IN_E")] = QStringLiteral("EDM1");
    if (edm1)
        n[QStringLiteral("IN_E(Inv)")] = QStringLiteral("EDM2");
    // Reset names for the interlock apply only without muting, and the muting names below only
    // without an interlock, so the two never compete for the RESET and RES_REQ terminals.
    if (!mutingAny) {
        if (il0) {
            n[QStringLiteral("RESET1")] = QStringLiteral("RESET1");
            n[QStringLiteral("RES_REQ1")] = QStringLiteral("Reset Request1");
        }
        if (il1) {
            n[QStringLiteral("RESET2")] = QStringLiteral("RESET2");
            n[QStringLiteral("RES_REQ2")] = QStringLiteral("Reset Request2");
        }
    }

    const EncoderInputSetting *encoder = s.encoderInputSetting();
    const bool encoderOn = encoder && encoder->enabled();
    // Encoder input overrides the area selection: IN_A and IN_B get their own names whatever the
    // areas need, and the IN_C and IN_D pairs carry encoders 1 and 2.
    if (encoderOn) {
        pair("IN_A", QStringLiteral("IN_A"), tr("IN_A(Inv)"));
        nameB();
        pair("IN_C", QStringLiteral("ENC1_A"), QStringLiteral("ENC2_A"));
        pair("IN_D", QStringLiteral("ENC1_B"), QStringLiteral("ENC2_B"));
        if (encoder->inputPattern() >= 8) {
            // From pattern 8 on, the IN_E pair shows its own names, even where EDM had renamed it.
            nameE();
        } else if (encoder->encoder34Use()) {
            // Puts the two phases of an encoder on the chosen terminal pair: with USE_INPUT_E,
            // encoder 3 makes IN_E "ENC3_A" and IN_E(Inv) "ENC3_B". Another value changes nothing.
            // If both encoders choose the same pair, encoder 4 is named last and wins.
            const auto nameEncoder = [&n](int terminal, const QString &a, const QString &b) {
                switch (terminal) {
                case EncoderInputSetting::USE_INPUT_B:
                    n[QStringLiteral("IN_B")] = a;
                    n[QStringLiteral("IN_B(Inv)")] = b;
                    break;
                case EncoderInputSetting::USE_INPUT_E:
                    n[QStringLiteral("IN_E")] = a;
                    n[QStringLiteral("IN_E(Inv)")] = b;
                    break;
                case EncoderInputSetting::USE_INPUT_RESET:
                    n[QStringLiteral("RESET1")] = a;
                    n[QStringLiteral("RESET2")] = b;
                    break;
                default:
                    break;
                }
            };
            nameEncoder(encoder->encoder3Tarminal(), QStringLiteral("ENC3_A"), QStringLiteral("ENC3_B"));
            nameEncoder(encoder->encoder4Tarminal(), QStringLiteral("ENC4_A"), QStringLiteral("ENC4_B"));
        } else {
            // Without encoders 3 and 4 the IN_E pair is left to EDM, which drops a name given by
            // the area inputs.
            n[QStringLiteral("IN_E")] = edm0 ? QStringLiteral("EDM1") : nc;
            n[QStringLiteral("IN_E(Inv)")] = edm1 ? QStringLiteral("EDM2") : nc;
        }
    } else if (!interlockAny) {
        if (mut0) {
            n[QStringLiteral("RESET1")] = QStringLiteral("RESET1");
            n[QStringLiteral("RES_REQ1")] = QStringLiteral("Muting Output1");
            n[QStringLiteral("IN_D")] = QStringLiteral("MUTING1");
            n[QStringLiteral("IN_D(Inv)")] = QStringLiteral("MUTING2");
            n[QStringLiteral("IN_C")] = QStringLiteral("OVERRIDE1");
        }
        if (mut1) {
            n[QStringLiteral("RESET2")] = QStringLiteral("RESET2");
            n[QStringLiteral("RES_REQ2")] = QStringLiteral("Muting Output2");
            n[QStringLiteral("IN_B")] = QStringLiteral("MUTING3");
            n[QStringLiteral("IN_B(Inv)")] = QStringLiteral("MUTING4");
            n[QStringLiteral("IN_C(Inv)")] = QStringLiteral("OVERRIDE2");
        }
    }

    const MasterSlaveSetting *masterSlave = s.masterSlaveSetting();
    // Runs after the input blocks so that it can withdraw their names. Device 0 keeps its inputs;
    // a higher device number loses the pairs A to D and keeps IN_E for EDM alone.
    if (masterSlave && masterSlave->enabled()) {
        if (!masterSlave->slaveOutputsUsed()) {
            for (const char *ossd : {"OSSD1", "OSSD2", "OSSD3", "OSSD4"})
                n[QLatin1String(ossd)] = nc;
        }
        if (masterSlave->currentDevice() > 0) {
            for (const char *input : {"IN_A", "IN_B", "IN_C", "IN_D"})
                pair(input, nc, nc);
            n[QStringLiteral("IN_E")] = edm0 ? QStringLiteral("EDM1") : nc;
            n[QStringLiteral("IN_E(Inv)")] = edm1 ? QStringLiteral("EDM2") : nc;
        }
    }

    // An unknown kind gives an empty text, which the callers take as a sign to keep the present
    // name.
    const auto auxiliaryName = [](int kind) {
        switch (kind) {
        case 1:
            return tr("Error");
        case 2:
            return tr("Window contamination error");
        case 3:
            return tr("Window contamination warning");
        case 4:
            return tr("Synchronous signal");
        default:
            return QString();
        }
    };
    // RES_REQ1 is named after the auxiliary output only if neither interlock nor muting of the
    // first protection is on, so a reset request or muting output is not overwritten. The second
    // output follows the same rule with il1 and mut1, which are false without dual protection.
    if (sensing && !il0 && !mut0) {
        const QString name = auxiliaryName(sensing->auxOutput1());
        if (!name.isEmpty())
            n[QStringLiteral("RES_REQ1")] = name;
    }
    if (sensing && !il1 && !mut1) {
        const QString name = auxiliaryName(sensing->auxOutput2());
        if (!name.isEmpty())
            n[QStringLiteral("RES_REQ2")] = name;
    }
    return n;
}

void IOTable::updateSignalLabels()
{
    // Without a configuration every terminal shows its own name.
    const QHash<QString, QString> names = signalNames(m_settings);
    static const char *const order[] = {"OSSD1", "OSSD2", "OSSD3", "OSSD4", "RES_REQ1", "RES_REQ2", "IN_A", "IN_B",
        "IN_C", "IN_D", "IN_E", "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)", "RESET1", "RESET2"};
    for (const char *terminal : order)
        setSignalLabel(QLatin1String(terminal), names.value(QLatin1String(terminal)));
}

void IOTable::changeEvent(QEvent *event)
{
    // The names hold translated texts: a configuration's are named again in the new language,
    // shown, like any renaming, with the next record.
    if (event->type() == QEvent::LanguageChange && m_settings)
        updateSignalLabels();
    QTableView::changeEvent(event);
}

// Changes m_rows alone and leaves the model as it is. An unknown terminal is ignored.
void IOTable::setSignalLabel(const QString &terminal, const QString &label)
{
    for (IOTableRow &row : m_rows) {
        if (row.terminal == terminal)
            row.signal = label;
    }
}

// Each call adds one sample per row, even if nothing changed, so the history counts records and
// not time.
void IOTable::updateStates(const SensorInformationData &data)
{
    for (IOTableRow &row : m_rows) {
        bool known = false;
        const bool state = terminalState(data, row.terminal, &known);
        // A terminal that the record does not cover keeps its previous state, and that state is
        // sampled again.
        if (known)
            row.state = state;
        row.history.enqueue(row.state);
        // The oldest sample leaves first: the 101st pushes out the first.
        while (row.history.size() > historyLength)
            row.history.dequeue();
    }
    // The model compares before it resets. Once a history is full of equal samples, another equal
    // one leaves the row unchanged and costs no repaint.
    m_model->setRows(m_rows);
}
