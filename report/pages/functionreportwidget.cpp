/*
 * Shows a scanner's function settings as titled boxes of tables in a scroll area. The constructor
 * builds the boxes once and makes default records, so the update methods have something to read
 * before a host calls setSensorSettings. Setters swap borrowed record pointers and redraw what
 * depends on them, while refresh redraws all tables from what is held after a profile, model or
 * language change. Apart from the area sequence table, rows are addressed by key, so values can be
 * written once the rows that apply have been appended. Encoder settings are left to a
 * FunctionReportEncoderWidget fed from the same settings record.
 */
#include "report/pages/functionreportwidget.h"

#include "model/definitions/sharedhelpers.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"
#include "report/pages/functionreportencoderwidget.h"
#include "report/pages/reportpagelook.h"
#include "report/tables/reporttableview.h"

#include <QEvent>
#include <QGroupBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The numbers name rows and say nothing of their position, which sensingOrder decides:
// InputModeKey is 9 but comes second. A new row needs a key here, a place in sensingOrder and a
// title in sensingTitle.
enum SensingKey {
    WidthKey = 0,
    ActiveAreasKey = 1,
    DelayKey = 2,
    LaserOffKey = 3,
    OperationModeKey = 4,
    DisplayKey = 5,
    AuxOutput1Key = 6,
    AuxOutput2Key = 7,
    ContaminationKey = 8,
    InputModeKey = 9,
};

// The order of the sensing rows.
const int sensingOrder[] = {WidthKey, InputModeKey, ActiveAreasKey, DelayKey, LaserOffKey, OperationModeKey,
                            DisplayKey, AuxOutput1Key, AuxOutput2Key, ContaminationKey};

// The position in this list is the section number. It has to agree with the cases of sectionTitle
// and with the order of the addSection calls in the constructor, because retranslateBoxes pairs
// box i with title i. The names edm, interlock and muting are also what setProtectionCount
// searches for.
const char *const sectionNames[] = {"Sensing", "udp", "edm", "reference", "interlock", "muting", "areasequence",
                                    "masterslave"};

QString functionFlagText(bool enabled)
{
    return enabled ? FunctionReportWidget::tr("Enabled") : FunctionReportWidget::tr("Disabled");
}

// An index outside the list counts as false, so a record with fewer flags than protections can be
// read without a size check at the caller.
bool listEntryFlag(const QList<bool> &list, int index)
{
    return index >= 0 && index < list.size() && list.at(index);
}

// Null for an index outside the list, and also for a null entry inside it; callers test the result
// once for both.
template<typename T>
T *listEntry(const QList<T *> &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// The index does not follow the size: 0 to 4 stand for 30, 50, 70, 150 and 40 mm. Index 1 gives
// "50 [mm] (Max protection distance: 3.3 [m])" with the middle part translated. A negative index
// reads as 0, and one above 4 gives an empty text.
QString minDetectionWidthText(int index)
{
    QString width;
    QString distance;
    if (index <= 0) {
        width = QStringLiteral("30 [mm] (");
        distance = QStringLiteral(": 2.1 [m])");
    } else if (index == 1) {
        width = QStringLiteral("50 [mm] (");
        distance = QStringLiteral(": 3.3 [m])");
    } else if (index == 2) {
        width = QStringLiteral("70 [mm] (");
        distance = QStringLiteral(": 5.3 [m])");
    } else if (index == 3) {
        width = QStringLiteral("150 [mm] (");
        distance = QStringLiteral(": 5.3 [m])");
    } else if (index == 4) {
        width = QStringLiteral("40 [mm] (");
        distance = QStringLiteral(": 2.8 [m])");
    } else {
        return QString();
    }
    return width + FunctionReportWidget::tr("Max protection distance") + distance;
}

// Index 0 to 4 gives 30, 120 and 270 ms, then 1 and 2 seconds. Values beyond either end take the
// nearest entry, so -1 reads as 30 ms and 7 as 2 seconds.
QString areaInputDelayText(int index)
{
    if (index <= 0)
        return QStringLiteral("30 ") + FunctionReportWidget::tr("[ms]");
    if (index == 1)
        return QStringLiteral("120 ") + FunctionReportWidget::tr("[ms]");
    if (index == 2)
        return QStringLiteral("270 ") + FunctionReportWidget::tr("[ms]");
    if (index == 3)
        return QStringLiteral("1 ") + FunctionReportWidget::tr("[sec]");
    return QStringLiteral("2 ") + FunctionReportWidget::tr("[sec]");
}

// 1 is medium and 2 is high; whatever else is stored, 0 included, reads as low.
QString contaminationText(int value)
{
    if (value == 1)
        return FunctionReportWidget::tr("Medium");
    if (value == 2)
        return FunctionReportWidget::tr("High");
    return FunctionReportWidget::tr("Low");
}

// The default branch carries the AR07 text, so an unknown type is printed as AR07 too. Only the
// words are translated; the codes in brackets stay as they are.
QString udpDataTypeText(int type)
{
    switch (type) {
    case UdpCommunicationSetting::StatusOnly_XR00:
        return QStringLiteral("%1 (XR00)").arg(FunctionReportWidget::tr("Status only"));
    case UdpCommunicationSetting::StatusDistance_AR02:
        return QStringLiteral("%1 + %2 (AR02)").arg(FunctionReportWidget::tr("Status"), FunctionReportWidget::tr("Distance"));
    case UdpCommunicationSetting::StatusDistanceIntensity_AR04:
        return QStringLiteral("%1 + %2 + %3 (AR04)")
            .arg(FunctionReportWidget::tr("Status"), FunctionReportWidget::tr("Distance"),
                 FunctionReportWidget::tr("Intensity"));
    default:
        return QStringLiteral("%1 + %2 (AR07)")
            .arg(FunctionReportWidget::tr("Status"), FunctionReportWidget::tr("Full step distance"));
    }
}

QString millisecondsText(int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(FunctionReportWidget::tr("[ms]"));
}

// Index 0, 1 and 2 give 90, 120 and 300 ms; lower values read as 0 and higher ones as 2.
QString edmOnDelayText(int index)
{
    if (index <= 0)
        return millisecondsText(90);
    return millisecondsText(index == 1 ? 120 : 300);
}

// Same index rule as the on delay with other times: 300, 330 and 360 ms.
QString edmOffDelayText(int index)
{
    if (index <= 0)
        return millisecondsText(300);
    return millisecondsText(index == 1 ? 330 : 360);
}

// The part before the slash is the start, the part after it the restart: mode 0 reads
// "Manual/Auto". In the other two modes both are alike, so one argument fills %1 twice. An unknown
// mode gives an empty text. The interlock tables use it for the normal mode and for the one after
// a communication error.
QString startRestartText(int mode)
{
    const QString manual = FunctionReportWidget::tr("Manual");
    const QString automatic = FunctionReportWidget::tr("Auto");
    switch (mode) {
    case 0:
        return QStringLiteral("%1/%2").arg(manual, automatic);
    case 1:
        return QStringLiteral("%1/%1").arg(manual);
    case 2:
        return QStringLiteral("%1/%1").arg(automatic);
    default:
        return QString();
    }
}

// Starts from the longest time, so index 3 and above read 10 seconds; 0, 1 and 2 give 1, 3 and 5.
QString mutingIntervalText(int index)
{
    QString number = QStringLiteral("10 ");
    if (index <= 0)
        number = QStringLiteral("1 ");
    else if (index == 1)
        number = QStringLiteral("3 ");
    else if (index == 2)
        number = QStringLiteral("5 ");
    return number + FunctionReportWidget::tr("[sec]");
}

// Index 0, 1 and 2 give 1, 6 and 12 minutes, and from 3 on the period is unlimited.
QString mutingPeriodText(int index)
{
    if (index >= 3)
        return FunctionReportWidget::tr("Unlimited");
    const QString number = index <= 0 ? QStringLiteral("1 ") : index == 1 ? QStringLiteral("6 ") : QStringLiteral("12 ");
    return number + FunctionReportWidget::tr("[min]");
}

// Uses the steps of the muting period but has no unlimited entry: index 3 reads 12 minutes here,
// where mutingPeriodText says unlimited.
QString overridePeriodText(int index)
{
    const QString number = index <= 0 ? QStringLiteral("1 ") : index == 1 ? QStringLiteral("6 ") : QStringLiteral("12 ");
    return number + FunctionReportWidget::tr("[min]");
}

QString signalSourceText(bool hardware)
{
    return hardware ? FunctionReportWidget::tr("Use hardware IO") : FunctionReportWidget::tr("Use EtherCAT communication");
}

// Protections are counted from 0 inside and from 1 on the page: index 0 becomes "Protection1".
QString protectionTitle(int index)
{
    return QStringLiteral("%1%2").arg(FunctionReportWidget::tr("Protection")).arg(index + 1);
}

// The argument is the row key. updateEdmTable and retranslateBoxes both take the text from here,
// so a row keeps the same wording whether it is built or just retitled.
QString edmTitle(int key)
{
    switch (key) {
    case 0:
        return FunctionReportWidget::tr("Status");
    case 1:
        return FunctionReportWidget::tr("On delay");
    case 2:
        return FunctionReportWidget::tr("Off delay");
    default:
        return QString();
    }
}

// Keys 2 and 5 share one title on purpose of their content: both hold a start and restart mode, 2
// for normal operation and 5 for a master/slave communication error, where it follows row 4.
QString interlockTitle(int key)
{
    switch (key) {
    case 0:
        return FunctionReportWidget::tr("Status");
    case 1:
        return FunctionReportWidget::tr("Reset/RES_REQ %1").arg(FunctionReportWidget::tr("signal"));
    case 2:
    case 5:
        return FunctionReportWidget::tr("Start / Restart setting");
    case 3:
        return FunctionReportWidget::tr("Delay");
    case 4:
        return FunctionReportWidget::tr("Independent setting for master/slave communication error");
    default:
        return QString();
    }
}

// Row 1 is appended for hardware input alone, and its value comes from updateMutingSignalSources;
// the values of rows 2 to 5 come from updateMutingTable.
QString mutingTitle(int key)
{
    switch (key) {
    case 0:
        return FunctionReportWidget::tr("Status");
    case 1:
        return FunctionReportWidget::tr("MUTING/OVERRIDE %1").arg(FunctionReportWidget::tr("signal"));
    case 2:
        return FunctionReportWidget::tr("Muting input sequence");
    case 3:
        return FunctionReportWidget::tr("Time interval between inputs");
    case 4:
        return FunctionReportWidget::tr("Maximum muting period");
    case 5:
        return FunctionReportWidget::tr("Maximum override period");
    default:
        return QString();
    }
}

// Section numbers are positions in m_sectionBoxes. The encoder section is not among them, as it
// sets its own titles.
QString sectionTitle(int section)
{
    switch (section) {
    case 0:
        return FunctionReportWidget::tr("Sensing settings");
    case 1:
        return FunctionReportWidget::tr("UDP settings");
    case 2:
        return FunctionReportWidget::tr("EDM settings");
    case 3:
        return FunctionReportWidget::tr("Reference monitor settings");
    case 4:
        return FunctionReportWidget::tr("Interlock settings");
    case 5:
        return FunctionReportWidget::tr("Muting settings");
    case 6:
        return FunctionReportWidget::tr("Area sequence settings");
    case 7:
        return FunctionReportWidget::tr("Master slave settings");
    default:
        return QString();
    }
}

} // namespace

FunctionReportWidget::FunctionReportWidget(QWidget *parent)
    : QScrollArea(parent)
{
    // The page starts on its own settings object, so m_settings can be handed to the encoder
    // section before a host has given one.
    m_ownSettings = new SafetyData::SafetySensorSettings(this);
    m_settings = m_ownSettings;
    // These defaults let each update method run before real records arrive. setSensorSettings
    // replaces a default when the settings hold a record of that kind.
    m_udp = new UdpCommunicationSetting(this, false, UdpCommunicationSetting::OnRequestMode,
                                        UdpCommunicationSetting::StatusOnly_XR00, 10940, QStringLiteral("192.168.0.10"),
                                        QStringLiteral("0.0.0.0"), QStringLiteral("0.0.0.0"), 0);
    m_sensing = new SensingSetting(this, 0, 1, 0, 0, 0, SensingSetting::Normal, 0, 0, 0, 0, {false, false},
                                   {false, false}, 0, SensingSetting::PairInputMode);
    m_auxiliary = new AuxiliarySetting(this, false, false, false, false, false, true);
    m_laserOff = new LaserOffModeSetting(this, false, -1, false);
    m_masterSlave = new MasterSlaveSetting(this, false, 1, 0, true, true, false);
    m_areaSequence = new AreaSequenceSetting(this, false);
    m_reference = new ReferenceMonitorSetting(this, false, 100, ReferenceMonitorSetting::OneSecond, false);

    auto *content = new QWidget(this);
    // Must come before the first addSection, which finds the content through widget() and adds to
    // its layout; the layout created below is needed for the same reason.
    setWidget(content);
    setWidgetResizable(true);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    // The order of these calls numbers the sections and has to match sectionNames and
    // sectionTitle.
    QGroupBox *sensing = addSection(sectionNames[0]);
    m_sensingTable = addTable(sensing);
    m_udpBox = addSection(sectionNames[1]);
    m_udpTable = addTable(m_udpBox);
    m_edmBox = addSection(sectionNames[2]);
    addProtectionBoxes(m_edmBox, m_edmTables);
    QGroupBox *reference = addSection(sectionNames[3]);
    m_referenceTable = addTable(reference);
    addProtectionBoxes(addSection(sectionNames[4]), m_interlockTables);
    addProtectionBoxes(addSection(sectionNames[5]), m_mutingTables);
    QGroupBox *sequence = addSection(sectionNames[6]);
    m_areaSequenceTable = addTable(sequence);
    // This table works by row position: row 0 is the status appended here, row 1 becomes the
    // heading of the destinations in updateAreaSequenceTable, and the destinations follow from row
    // 2.
    m_areaSequenceTable->setRowDisabled(1);
    m_areaSequenceTable->append(tr("Status"), tr("Disabled"));
    QGroupBox *masterSlave = addSection(sectionNames[7]);
    m_masterSlaveTable = addTable(masterSlave);

    m_encoderWidget = new FunctionReportEncoderWidget(content);
    // The section object only lends its widget to the layout; it shows nothing itself.
    m_encoderWidget->hide();
    layout->addWidget(m_encoderWidget->createWidget(content));
    // The spacer is the last item and the one given a stretch, so it takes up spare height and the
    // boxes stay together at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->setStretch(layout->count() - 1, 1);

    // The boxes were made without titles and get them here. Most tables remain without rows until
    // a setter or refresh runs.
    retranslateBoxes();
    connect(this, &FunctionReportWidget::languageChanged, this, &FunctionReportWidget::retranslateBoxes);
}

FunctionReportWidget::~FunctionReportWidget() = default;

// Appends the box to m_sectionBoxes, whose index selects the title later, so a section inserted in
// between shifts the titles of those after it.
QGroupBox *FunctionReportWidget::addSection(const char *objectName)
{
    QWidget *content = widget();
    QGroupBox *box = ReportPageLook::sectionBox(content, QString());
    box->setObjectName(QLatin1String(objectName));
    content->layout()->addWidget(box);
    m_sectionBoxes.append(box);
    return box;
}

ReportTableView *FunctionReportWidget::addTable(QGroupBox *box)
{
    return ReportPageLook::tableIn(box);
}

// Makes one box with a table per protection and files the table under the protection's index. The
// boxes of the three sections that use this go into one flat list, ProtectionBoxCount at a time,
// and retranslateBoxes relies on those equal groups.
void FunctionReportWidget::addProtectionBoxes(QGroupBox *section, QHash<int, QPointer<ReportTableView>> &tables)
{
    for (int index = 0; index < ProtectionBoxCount; ++index) {
        auto *box = new QGroupBox(section);
        new QVBoxLayout(box);
        section->layout()->addWidget(box);
        tables.insert(index, ReportPageLook::tableIn(box));
        m_protectionBoxes.append(box);
    }
}

void FunctionReportWidget::retranslateBoxes()
{
    for (int i = 0; i < m_sectionBoxes.size(); ++i) {
        if (m_sectionBoxes.at(i))
            m_sectionBoxes.at(i)->setTitle(sectionTitle(i));
    }
    // The remainder turns the flat position back into a protection index: the first interlock box
    // is at position ProtectionBoxCount, which gives 0 and so "Protection1".
    for (int i = 0; i < m_protectionBoxes.size(); ++i) {
        if (m_protectionBoxes.at(i))
            m_protectionBoxes.at(i)->setTitle(protectionTitle(i % ProtectionBoxCount));
    }
    for (int index = 0; index < ProtectionBoxCount; ++index) {
        if (ReportTableView *table = m_edmTables.value(index)) {
            for (int key = 0; key <= 2; ++key)
                table->keyUpdateTitle(key, edmTitle(key));
        }
        if (ReportTableView *table = m_interlockTables.value(index)) {
            for (int key = 0; key <= 3; ++key)
                table->keyUpdateTitle(key, interlockTitle(key));
        }
        if (ReportTableView *table = m_mutingTables.value(index)) {
            for (int key = 0; key <= 5; ++key)
                table->keyUpdateTitle(key, mutingTitle(key));
        }
    }
    // updateAreaSequenceTable rewrites the value of row 0 but not its title, so the title has to
    // be renewed here.
    if (m_areaSequenceTable)
        m_areaSequenceTable->updateTitle(0, tr("Status"));
}

// Stores the flags first and refreshes once at the end, so the tables are built from the complete
// profile. The EDM and UDP flags switch whole sections and act at once on their boxes; others add
// or drop single rows during the refresh.
void FunctionReportWidget::applyProfile(const QJsonObject &profile)
{
    m_isMinDetectionWidthVisible = ReportPageLook::profileFlag(profile, "isMinDetectionWidthVisible", true);
    m_isDisplayUpSideVisible = ReportPageLook::profileFlag(profile, "isDisplayUpSideVisible", true);
    m_isOperationModeVisible = ReportPageLook::profileFlag(profile, "isOperationModeVisible", true);
    m_isLaserOffModeVisible = ReportPageLook::profileFlag(profile, "isLaserOffModeVisible", false);
    m_isAuxiliaryOutputVisible = ReportPageLook::profileFlag(profile, "isAuxiliaryOutputVisible", false);
    m_isUseHWInput = ReportPageLook::profileFlag(profile, "isUseHWInput", false);
    m_isEdmSettingVisible = ReportPageLook::profileFlag(profile, "isEdmSettingVisible", true);
    if (m_edmBox)
        m_edmBox->setVisible(m_isEdmSettingVisible);
    m_isUdpSettingVisible = ReportPageLook::profileFlag(profile, "isUdpSettingVisible", false);
    if (m_udpBox)
        m_udpBox->setVisible(m_isUdpSettingVisible);
    m_isInterlockMsCommVisible = ReportPageLook::profileFlag(profile, "isInterlockMsCommVisible", false);
    // Has to be set before refresh, because the encoder section applies it when its tables are
    // next filled.
    if (m_encoderWidget)
        m_encoderWidget->setEncoder34UseVisible(ReportPageLook::profileFlag(profile, "isEncoder34UseVisible", false));
    m_isContamiWarningVisible = ReportPageLook::profileFlag(profile, "isContamiWarningVisible", false);
    m_isRVCompatibleModeVisible = ReportPageLook::profileFlag(profile, "isRVCompatibleModeVisible", false);
    m_isInputModeTypeVisible = ReportPageLook::profileFlag(profile, "isInputModeTypeVisible", false);
    refresh();
}

// The model changes texts in two places, the title of the display row and the names of the muting
// inputs, so the tables are drawn again.
void FunctionReportWidget::setVersionType(const int &versionType, const SensorTypeInformation::SensorModel &model)
{
    m_versionType = versionType;
    m_model = model;
    refresh();
}

// The order matters in two places. updateDisplayRow follows updateSensingTable, and the two signal
// source updates follow the interlock and muting tables, because those builders clear their tables
// and leave these values to be written afterwards. Records are not fetched from m_settings again
// here, apart from the encoder's.
void FunctionReportWidget::refresh()
{
    updateSensingTable();
    updateDisplayRow();
    updateUdpTable();
    updateEdmTables();
    updateInterlockTables();
    updateMutingTables();
    updateInterlockSignalSources();
    updateMutingSignalSources();
    updateAreaSequenceTable();
    updateReferenceTable();
    if (m_encoderWidget)
        m_encoderWidget->setSensorSettings(m_settings);
    updateMasterSlaveTable();
}

// Takes over the records and redraws their tables. A kind of record that the settings lack leaves
// the one already held in use, so the update methods still have something to read.
void FunctionReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Without settings the page shows its own defaults rather than keep a record that may go.
    m_settings = settings ? settings : m_ownSettings;
    setSensing(m_settings);
    if (NanoSegDisplaySetting *display = m_settings->nanoSegDisplaySetting())
        m_displayUpsideDown = display->enabled();
    // setSensing has just rebuilt the sensing table with an empty display row, so the value must
    // be written after it.
    updateDisplayRow();
    if (UdpCommunicationSetting *udp = m_settings->udpCommunicationSetting())
        m_udp = udp;
    updateUdpTable();
    if (ReferenceMonitorSetting *reference = m_settings->referenceMonitorSetting())
        m_reference = reference;
    updateReferenceTable();
    if (AreaSequenceSetting *sequence = m_settings->areaSequenceSetting())
        m_areaSequence = sequence;
    updateAreaSequenceTable();
    if (m_encoderWidget)
        m_encoderWidget->setSensorSettings(m_settings);
}

// Collects the records before drawing, since tables read across them: the auxiliary output rows
// depend on interlock and muting, and the interlock rows on the master/slave record. With null it
// redraws from the records already held.
void FunctionReportWidget::setSensing(SafetyData::SafetySensorSettings *settings)
{
    if (settings) {
        if (SensingSetting *sensing = settings->sensingSetting())
            m_sensing = sensing;
        // The three per-protection lists are replaced outright, even by empty ones, unlike the
        // single records, which are kept when the new one is null.
        m_interlocks = settings->interlockSettings();
        m_mutings = settings->mutingSettings();
        if (AuxiliarySetting *auxiliary = settings->auxiliarySetting())
            m_auxiliary = auxiliary;
        if (LaserOffModeSetting *laserOff = settings->laserOffModeSetting())
            m_laserOff = laserOff;
        m_edms = settings->edmSettings();
        if (MasterSlaveSetting *masterSlave = settings->masterSlaveSetting())
            m_masterSlave = masterSlave;
    }
    updateSensingTable();
    updateInterlockTables();
    updateInterlockSignalSources();
    updateMutingTables();
    updateMutingSignalSources();
    updateMasterSlaveTable();
    updateEdmTables();
}

// The state is kept as a bool, not as a record pointer, so later changes in the record appear
// after another call. Null keeps the last state.
void FunctionReportWidget::set7Segment(NanoSegDisplaySetting *nanoSeg)
{
    if (nanoSeg)
        m_displayUpsideDown = nanoSeg->enabled();
    updateDisplayRow();
}

// The record is borrowed and read again at every refresh, so it must outlive its use here. Null
// keeps the current one and just redraws.
void FunctionReportWidget::setUdpInfo(UdpCommunicationSetting *udp)
{
    if (udp)
        m_udp = udp;
    updateUdpTable();
}

void FunctionReportWidget::setReference(ReferenceMonitorSetting *reference)
{
    if (reference)
        m_reference = reference;
    updateReferenceTable();
}

void FunctionReportWidget::setAreaSequence(AreaSequenceSetting *sequence)
{
    if (sequence)
        m_areaSequence = sequence;
    updateAreaSequenceTable();
}

// Hands over the settings already held, which makes the encoder section read its record again
// after that was edited in place.
void FunctionReportWidget::setEncoder()
{
    if (m_encoderWidget)
        m_encoderWidget->setSensorSettings(m_settings);
}

// The count is stored as well as shown, because updateSensingTable clears the table and has to
// write it back from m_areaCount.
void FunctionReportWidget::setAreaCount(int count)
{
    m_areaCount = count;
    if (m_sensingTable)
        m_sensingTable->keyUpdateValue(ActiveAreasKey, QString::number(count));
}

// A key without a case gives an empty title, so a new SensingKey needs an entry here as well.
QString FunctionReportWidget::sensingTitle(int key) const
{
    switch (key) {
    case WidthKey:
        return tr("Min detection width");
    case InputModeKey:
        return SensingSetting::areaInputModeTitle();
    case ActiveAreasKey:
        return tr("Active areas");
    case DelayKey:
        return tr("Area input delay");
    case LaserOffKey:
        return tr("Laser off mode");
    case OperationModeKey:
        return tr("Operation mode");
    case DisplayKey:
        return m_model == SensorTypeInformation::MZC ? QStringLiteral("LCD") : tr("7 segment display");
    case AuxOutput1Key:
        return QStringLiteral("%1%2").arg(tr("Auxiliary output")).arg(1);
    case AuxOutput2Key:
        return QStringLiteral("%1%2").arg(tr("Auxiliary output")).arg(2);
    case ContaminationKey:
        return tr("Contamination warning");
    default:
        return QString();
    }
}

// Value 0 means that the output has no function of its own, and the text then follows the
// protection with the same number. Interlock is asked before muting and wins if both apply. For
// output 2 with interlock off and muting on for protection 2, the result is "Muting Output2".
QString FunctionReportWidget::auxiliaryOutputText(int value, int output) const
{
    switch (value) {
    case 0: {
        const int index = output - 1;
        const QList<bool> interlockInputs = m_sensing ? m_sensing->interlockHardwareInputUsed() : QList<bool>();
        const QList<bool> mutingInputs = m_sensing ? m_sensing->mutingHardwareInputUsed() : QList<bool>();
        const InterlockSetting *interlock = listEntry(m_interlocks, index);
        // With hardware input in the profile, an enabled interlock counts only if its input is
        // flagged as used; without it, being enabled is enough. The muting test below follows the
        // same rule.
        if (interlock && interlock->enabled() && (!m_isUseHWInput || listEntryFlag(interlockInputs, index)))
            return tr("Reset Request") + QString::number(output);
        const MutingSetting *muting = listEntry(m_mutings, index);
        if (muting && muting->enabled() && (!m_isUseHWInput || listEntryFlag(mutingInputs, index)))
            return tr("Muting Output") + QString::number(output);
        return tr("None");
    }
    case 1:
        return tr("Error");
    case 2:
        return tr("Window contamination error");
    case 3:
        return tr("Window contamination warning");
    case 4:
        return tr("Synchronous signal");
    // The value the Function page and the scanner keep while interlock or muting of the
    // output's protection holds it.
    case 16:
    case 17:
        // Here the number comes from the value and not from output: 16 gives 1 and 17 gives 2, and
        // below 32 and 33 do the same with 31 subtracted.
        return tr("Reset Request") + QString::number(value - 15);
    case 32:
    case 33:
        return tr("Muting Output") + QString::number(value - 31);
    default:
        return QString();
    }
}

// Works in two passes: the first appends the rows the profile allows, in display order and with
// empty values, the second fills them by key. The display row is left empty for updateDisplayRow.
void FunctionReportWidget::updateSensingTable()
{
    if (!m_sensingTable)
        return;
    m_sensingTable->clear();
    for (int key : sensingOrder) {
        bool present = true;
        switch (key) {
        case WidthKey:
            present = m_isMinDetectionWidthVisible;
            break;
        case InputModeKey:
            present = m_isInputModeTypeVisible;
            break;
        case LaserOffKey:
            present = m_isLaserOffModeVisible;
            break;
        case OperationModeKey:
            present = m_isOperationModeVisible;
            break;
        case DisplayKey:
            present = m_isDisplayUpSideVisible;
            break;
        case AuxOutput1Key:
        case AuxOutput2Key:
            present = m_isAuxiliaryOutputVisible;
            break;
        case ContaminationKey:
            present = m_isContamiWarningVisible;
            break;
        // Active areas and input delay have no profile flag and so are present in every profile.
        default:
            break;
        }
        if (present)
            m_sensingTable->keyAppend(key, sensingTitle(key), QString());
    }
    // Values are sent by key whether or not the first pass appended the row, which saves repeating
    // the profile tests here.
    if (m_sensing) {
        m_sensingTable->keyUpdateValue(WidthKey, minDetectionWidthText(m_sensing->minimumDetectionWidth()));
        m_sensingTable->keyUpdateValue(DelayKey, areaInputDelayText(m_sensing->areaInputDelay()));
        m_sensingTable->keyUpdateValue(AuxOutput1Key, auxiliaryOutputText(m_sensing->auxOutput1(), 1));
        m_sensingTable->keyUpdateValue(AuxOutput2Key, auxiliaryOutputText(m_sensing->auxOutput2(), 2));
        m_sensingTable->keyUpdateValue(ContaminationKey, contaminationText(m_sensing->contamiWarningValue()));
        m_sensingTable->keyUpdateValue(InputModeKey, SensingSetting::inputModeTypeText(m_sensing->inputModeType()));
    }
    m_sensingTable->keyUpdateValue(ActiveAreasKey, QString::number(m_areaCount));
    if (m_laserOff)
        m_sensingTable->keyUpdateValue(LaserOffKey, functionFlagText(m_laserOff->enabled()));
    if (m_auxiliary)
        m_sensingTable->keyUpdateValue(OperationModeKey, m_auxiliary->dualProtectionEnabled()
                                                             ? tr("Protection1, 2")
                                                             : tr("Protection1 + Warning1, 2"));
    m_sensingTable->resizeColumnsToContents();
}

// Kept apart from updateSensingTable because its value comes from the display record, which can
// change without the sensing record.
void FunctionReportWidget::updateDisplayRow()
{
    if (m_sensingTable)
        m_sensingTable->keyUpdateValue(DisplayKey, m_displayUpsideDown ? tr("Upside down") : tr("Normal"));
}

// A disabled connection gets a single row reading "Deactivate"; address, port, cycle and data type
// appear just while it is enabled.
void FunctionReportWidget::updateUdpTable()
{
    if (!m_udpTable || !m_udp)
        return;
    m_udpTable->clear();
    const bool enabled = m_udp->enabled();
    QString mode = tr("Deactivate");
    // Every mode other than on request is printed as target mode.
    if (enabled)
        mode = m_udp->communicationMode() != UdpCommunicationSetting::OnRequestMode ? tr("Target mode") : tr("On request");
    m_udpTable->keyAppend(0, tr("Communication mode"), mode);
    if (enabled) {
        m_udpTable->keyAppend(1, tr("IP address"), m_udp->ipAddress());
        m_udpTable->keyAppend(2, tr("Port number"), QString::number(m_udp->portNumber()));
        m_udpTable->keyAppend(3, tr("Cycle"), QString::number(m_udp->interval()));
        m_udpTable->keyAppend(4, tr("Data type"), udpDataTypeText(m_udp->communicationData()));
    }
    m_udpTable->resizeColumnsToContents();
}

// Tolerance and response time get rows only while monitoring is enabled. A response time that is
// neither of the two known settings leaves its cell empty.
void FunctionReportWidget::updateReferenceTable()
{
    if (!m_referenceTable || !m_reference)
        return;
    m_referenceTable->clear();
    m_referenceTable->keyAppend(0, tr("Status"));
    if (m_reference->enabled()) {
        m_referenceTable->keyAppend(1, tr("Tolerance"));
        m_referenceTable->keyAppend(2, tr("Response Time"));
    }
    m_referenceTable->keyUpdateValue(0, functionFlagText(m_reference->enabled()));
    m_referenceTable->keyUpdateValue(1, QStringLiteral("%1 [mm]").arg(m_reference->tolerance()));
    QString response;
    if (m_reference->responseTime() == ReferenceMonitorSetting::OneSecond)
        response = tr("1 sec");
    else if (m_reference->responseTime() == ReferenceMonitorSetting::ActiveResponseTime)
        response = tr("Off response time");
    m_referenceTable->keyUpdateValue(2, response);
    m_referenceTable->resizeColumnsToContents();
}

// Device 0 is the master and gets the slave count row; a higher number is that slave, so 2 reads
// "Slave 2", and it gets the row on its outputs. The two rows have separate keys, 2 and 3, so that
// a value cannot end up under the other's title.
void FunctionReportWidget::updateMasterSlaveTable()
{
    if (!m_masterSlaveTable || !m_masterSlave)
        return;
    m_masterSlaveTable->clear();
    m_masterSlaveTable->keyAppend(0, tr("Status"), functionFlagText(m_masterSlave->enabled()));
    if (m_masterSlave->enabled()) {
        m_masterSlaveTable->keyAppend(1, tr("Current device"));
        if (m_masterSlave->currentDevice() == 0)
            m_masterSlaveTable->keyAppend(2, tr("Slave count"));
        else
            m_masterSlaveTable->keyAppend(3, tr("Use slave outputs"));
        if (m_isRVCompatibleModeVisible)
            m_masterSlaveTable->keyAppend(4, MasterSlaveSetting::compatibilityModeTitle());
    }
    const int device = m_masterSlave->currentDevice();
    m_masterSlaveTable->keyUpdateValue(1, device == 0 ? tr("Master") : tr("Slave %1").arg(device));
    m_masterSlaveTable->keyUpdateValue(2, QString::number(m_masterSlave->slaveCount()));
    m_masterSlaveTable->keyUpdateValue(3, functionFlagText(m_masterSlave->slaveOutputsUsed()));
    m_masterSlaveTable->keyUpdateValue(4, functionFlagText(m_masterSlave->rvCompatibleModeEnabled()));
    m_masterSlaveTable->resizeColumnsToContents();
}

// Rows go by position here, so the table is resized and overwritten instead of cleared. Clearing
// it would drop the status row made in the constructor, and this method writes only that row's
// value.
void FunctionReportWidget::updateAreaSequenceTable()
{
    if (!m_areaSequenceTable || !m_areaSequence)
        return;
    const bool enabled = m_areaSequence->isEnabled();
    m_areaSequenceTable->updateValue(0, functionFlagText(enabled));
    if (!enabled) {
        // Cuts the table back to the status row, which removes destinations shown earlier.
        m_areaSequenceTable->setRowCount(1);
        return;
    }
    const QVector<AreaSequenceDestination> destinations = m_areaSequence->destination();
    // Two extra rows hold the status and the heading: three destinations make five rows, with the
    // first destination in row 2. Area ids count from 0, so id 0 reads as area 1.
    m_areaSequenceTable->setRowCount(destinations.size() + 2);
    // Row 1 reads as the header of the destination column.
    m_areaSequenceTable->update(1, QString(), destinations.isEmpty() ? QString() : tr("To areas"));
    for (int i = 0; i < destinations.size(); ++i) {
        const AreaSequenceDestination &destination = destinations.at(i);
        m_areaSequenceTable->update(i + 2, tr("From area%1").arg(destination.areaId() + 1),
                                    numberRangesText(destination.destination().toList(), 1));
    }
    m_areaSequenceTable->resizeColumnsToContents();
}

// Stops at the shorter of the boxes and the records, so extra records have no table to go to and
// are not drawn.
void FunctionReportWidget::updateEdmTables()
{
    for (int i = 0; i < ProtectionBoxCount && i < m_edms.size(); ++i)
        updateEdmTable(m_edms.at(i), i);
}

void FunctionReportWidget::updateInterlockTables()
{
    for (int i = 0; i < ProtectionBoxCount && i < m_interlocks.size(); ++i)
        updateInterlockTable(m_interlocks.at(i), i);
}

void FunctionReportWidget::updateMutingTables()
{
    for (int i = 0; i < ProtectionBoxCount && i < m_mutings.size(); ++i)
        updateMutingTable(m_mutings.at(i), i);
}

// The values are written by key after the rows, under a separate test, because a disabled record
// still has delays while its rows are absent.
void FunctionReportWidget::updateEdmTable(const EDMSetting *edm, int index)
{
    ReportTableView *table = m_edmTables.value(index);
    if (!table)
        return;
    // A missing record reads as a disabled one.
    const bool enabled = edm && edm->enabled();
    table->clear();
    table->keyAppend(0, edmTitle(0));
    if (enabled) {
        table->keyAppend(1, edmTitle(1));
        table->keyAppend(2, edmTitle(2));
    }
    table->keyUpdateValue(0, functionFlagText(enabled));
    if (edm) {
        table->keyUpdateValue(1, edmOnDelayText(edm->onDelay()));
        table->keyUpdateValue(2, edmOffDelayText(edm->offDelay()));
    }
    table->resizeColumnsToContents();
}

// Builds the rows for one protection. A null record shows as disabled with the status row alone.
// Row 1 gets its title here but its value from updateInterlockSignalSources, which therefore has
// to run afterwards.
void FunctionReportWidget::updateInterlockTable(const InterlockSetting *interlock, int index)
{
    ReportTableView *table = m_interlockTables.value(index);
    if (!table)
        return;
    const bool enabled = interlock && interlock->enabled();
    // The communication error rows need the profile flag, one of the first two protections and an
    // enabled master/slave record. That last condition is why updates of the master/slave record
    // must reach this table too, as setSensing sees to.
    const bool commRows = m_isInterlockMsCommVisible && index < 2 && m_masterSlave && m_masterSlave->enabled();
    table->clear();
    table->keyAppend(0, interlockTitle(0));
    if (enabled) {
        if (m_isUseHWInput && index < 2)
            table->keyAppend(1, interlockTitle(1));
        table->keyAppend(2, interlockTitle(2));
        table->keyAppend(3, interlockTitle(3));
        if (commRows) {
            table->keyAppend(4, interlockTitle(4));
            // interlock cannot be null at this point, because enabled already implies a record.
            // The restart mode row appears just when the separate setting for communication errors
            // is on.
            if (interlock->communicationError())
                table->keyAppend(5, interlockTitle(5));
        }
    }
    table->keyUpdateValue(0, functionFlagText(enabled));
    if (interlock) {
        table->keyUpdateValue(2, startRestartText(interlock->startRestartMode()));
        // The delay is stored from 0 and shown from 1: a stored 0 reads as one second.
        table->keyUpdateValue(3, QStringLiteral("%1 [%2]").arg(interlock->delay() + 1).arg(tr("sec")));
        table->keyUpdateValue(4, functionFlagText(interlock->communicationError()));
        table->keyUpdateValue(5, startRestartText(interlock->commErrRestartMode()));
    }
    table->resizeColumnsToContents();
}

// Follows the interlock table: null reads as disabled, and the signal source in row 1 is filled in
// later by updateMutingSignalSources.
void FunctionReportWidget::updateMutingTable(const MutingSetting *muting, int index)
{
    ReportTableView *table = m_mutingTables.value(index);
    if (!table)
        return;
    const bool enabled = muting && muting->enabled();
    table->clear();
    table->keyAppend(0, mutingTitle(0));
    if (enabled) {
        if (m_isUseHWInput && index < 2)
            table->keyAppend(1, mutingTitle(1));
        for (int key = 2; key <= 5; ++key)
            table->keyAppend(key, mutingTitle(key));
    }
    table->keyUpdateValue(0, functionFlagText(enabled));
    if (muting) {
        // The first protection uses inputs 1 and 2 and the others 3 and 4, except on the MZC
        // model, where every protection names 1 and 2. Sequence 1 swaps the pair, so protection
        // index 1 on another model reads "MUTING4 - MUTING3".
        const bool firstPair = index == 0 || m_model == SensorTypeInformation::MZC;
        const QString first = firstPair ? QStringLiteral("MUTING1") : QStringLiteral("MUTING3");
        const QString second = firstPair ? QStringLiteral("MUTING2") : QStringLiteral("MUTING4");
        const QString sequence = muting->inputSequence() == 1 ? QStringLiteral("%1 - %2").arg(second, first)
                                                              : QStringLiteral("%1 - %2").arg(first, second);
        table->keyUpdateValue(2, sequence);
        table->keyUpdateValue(3, mutingIntervalText(muting->inputTimeDifference()));
        table->keyUpdateValue(4, mutingPeriodText(muting->maximumMutingPeriod()));
        table->keyUpdateValue(5, overridePeriodText(muting->maximumOverridePeriod()));
    }
    table->resizeColumnsToContents();
}

// Fills row 1 of the first two protections, the ones for which updateInterlockTable can append it.
// A missing sensing record or a short flag list reads as EtherCAT, since listEntryFlag then gives
// false.
void FunctionReportWidget::updateInterlockSignalSources()
{
    const QList<bool> inputs = m_sensing ? m_sensing->interlockHardwareInputUsed() : QList<bool>();
    for (int index = 0; index < 2; ++index) {
        if (ReportTableView *table = m_interlockTables.value(index))
            table->keyUpdateValue(1, signalSourceText(listEntryFlag(inputs, index)));
    }
}

// Has to run again after each updateMutingTables, because rebuilding a table clears the value
// written here.
void FunctionReportWidget::updateMutingSignalSources()
{
    const QList<bool> inputs = m_sensing ? m_sensing->mutingHardwareInputUsed() : QList<bool>();
    for (int index = 0; index < 2; ++index) {
        if (ReportTableView *table = m_mutingTables.value(index))
            table->keyUpdateValue(1, signalSourceText(listEntryFlag(inputs, index)));
    }
}

// The names must match the object names given from sectionNames. The count switches the boxes
// inside a section, whereas the profile switches the EDM section as a whole, so the two settings
// do not undo each other.
void FunctionReportWidget::setProtectionCount(int count)
{
    setProtectionCountToTableCount(count, QStringLiteral("interlock"));
    setProtectionCountToTableCount(count, QStringLiteral("muting"));
    setProtectionCountToTableCount(count, QStringLiteral("edm"));
}

// A name without a section is passed over. With a count of 2, boxes 0 and 1 are shown and later
// ones hidden; their tables still exist and go on being filled, so raising the count needs no
// rebuild.
void FunctionReportWidget::setProtectionCountToTableCount(int count, const QString &objectName)
{
    QWidget *content = widget();
    if (!content)
        return;
    QGroupBox *section = content->findChild<QGroupBox *>(objectName);
    if (!section)
        return;
    // The search stays at direct children, so a group box nested deeper would not be counted as a
    // protection. The list comes in creation order, which makes the position the protection index.
    const QList<QGroupBox *> boxes = section->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setVisible(i < count);
}

// refresh rebuilds the rows with translated texts first; the signal then runs retranslateBoxes for
// the box titles and the status title of the area sequence table, which the refresh does not
// touch.
void FunctionReportWidget::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    refresh();
    emit languageChanged();
}
