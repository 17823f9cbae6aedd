/*
 * Builds a settings page whose value editors are created at run time from a JSON description,
 * while the rows, captions and compatibility check box are fixed. The constructor lays out the
 * rows; initModel then fills them and can run again with another description, keeping editors that
 * already exist. Editor changes are passed on as this widget's own signals, and the device and
 * output choices are also written to the shared PluginsManager. Captions follow the language
 * through languageChanged, which setLanguage emits to the handlers connected when each editor was
 * made.
 */
#include "settings/function/masterslavesettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Builds one named row and hands the layout to it, so the row owns the layout and callers reach it
// again through row->layout(). The margin applies to all four sides.
QWidget *makeRow(QWidget *parent, const char *name, QBoxLayout *layout, const char *layoutName, int margins)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    row->setLayout(layout);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(10);
    layout->setContentsMargins(margins, margins, margins, margins);
    return row;
}

} // namespace

MasterSlaveSettingWidget::MasterSlaveSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    // Connected after setupUi because the check box does not exist before it.
    connect(m_compatibleCheck, &QCheckBox::toggled, this, &MasterSlaveSettingWidget::actualRVCompatibleModeChanged);
}

MasterSlaveSettingWidget::~MasterSlaveSettingWidget() = default;

void MasterSlaveSettingWidget::setupUi()
{
    setObjectName(QStringLiteral("MasterSlaveSettingWidget"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column);
    // The expanding spacers here and below the group take up spare width and height, which keeps
    // the group in the top left corner.
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("MasterSlaveSettingGroup"));
    QFont normal = m_group->font();
    normal.setBold(false);
    m_group->setFont(normal);
    auto *rows = new QVBoxLayout(m_group);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(5);
    rows->setContentsMargins(5, 5, 5, 5);
    column->addWidget(m_group);
    column->addItem(new QSpacerItem(20, 156, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_currentDeviceRow = makeRow(m_group, "currentDeviceWidget", new QHBoxLayout, "horizontalLayout_2", 0);
    m_currentDeviceLabel = new QLabel(m_currentDeviceRow);
    m_currentDeviceLabel->setObjectName(QStringLiteral("currentDeviceLabel"));
    m_currentDeviceRow->layout()->addWidget(m_currentDeviceLabel);

    m_slaveCountRow = makeRow(m_group, "slaveCountWidget", new QHBoxLayout, "horizontalLayout_3", 2);
    m_slaveCountLabel = new QLabel(m_slaveCountRow);
    m_slaveCountLabel->setObjectName(QStringLiteral("slaveCountLabel"));
    m_slaveCountRow->layout()->addWidget(m_slaveCountLabel);

    m_ossdRow = makeRow(m_group, "slaveOssdWidget", new QHBoxLayout, "horizontalLayout_4", 2);
    // Starts disabled to match a current device of 0; onCurrentDeviceChanged enables it once a
    // device of 1 or more is reported.
    m_ossdRow->setEnabled(false);

    m_warningRow = makeRow(m_group, "MasterSlaveWarningWidget", new QHBoxLayout, "horizontalLayout_9", 2);
    m_warningLabel = new QLabel(m_warningRow);
    m_warningLabel->setObjectName(QStringLiteral("MasterSlaveWarningLabel"));
    m_warningLabel->setWordWrap(true);
    QPalette palette = m_warningLabel->palette();
    // Red for both active and inactive windows, so the warning does not change colour when the
    // window loses focus; grey only when disabled.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    m_warningLabel->setPalette(palette);
    m_warningRow->layout()->addWidget(m_warningLabel);

    m_compatibleRow = makeRow(m_group, "RVCompatibleModeWidget", new QVBoxLayout, "verticalLayout_3", 2);
    m_compatibleCheck = new QCheckBox(m_compatibleRow);
    m_compatibleCheck->setObjectName(QStringLiteral("RVCompatibleModeCheckBox"));
    m_compatibleRow->layout()->addWidget(m_compatibleCheck);

    for (QWidget *row : {m_currentDeviceRow, m_slaveCountRow, m_ossdRow, m_warningRow, m_compatibleRow})
        rows->addWidget(row);
    retranslateUi();
}

// Sets the built-in captions and blanks the warning. Titles taken from the description are
// overwritten here, so setLanguage has to run afterwards to restore them.
void MasterSlaveSettingWidget::retranslateUi()
{
    m_group->setTitle(tr("Master slave settings (Enabled)"));
    m_currentDeviceLabel->setText(tr("Current device"));
    m_slaveCountLabel->setText(tr("Slave count"));
    m_warningLabel->setText(QString());
    m_compatibleCheck->setText(tr("Compatibility Mode"));
}

// Applies a description. A missing or non-object editor entry leaves that editor as it was, but a
// missing flag hides its row, so the two flags must be present in each description that wants
// those rows.
void MasterSlaveSettingWidget::initModel(const QJsonObject &description)
{
    // Without a title object the earlier title source stays in use.
    if (description.value(QLatin1String("title")).isObject())
        m_titleSource = description;
    const QJsonValue device = description.value(QLatin1String("current_device"));
    if (device.isObject())
        initCurrentDevice(device.toObject());
    const QJsonValue count = description.value(QLatin1String("slave_count"));
    if (count.isObject())
        initSlaveCount(count.toObject());
    const QJsonValue ossd = description.value(QLatin1String("use_ossd_outputs"));
    if (ossd.isObject())
        createOssdEditor(ossd.toObject());
    // Only a JSON true shows the row; a number 1 or the string "true" compares unequal and hides
    // it.
    m_warningRow->setVisible(description.value(QLatin1String("warningText")) == QJsonValue(true));
    m_compatibleRow->setVisible(description.value(QLatin1String("rv_compatible_mode")) == QJsonValue(true));
    // Runs last so that editors created above also receive the language, and their initial English
    // captions are replaced.
    setLanguage(WidgetManager::localeLanguageName());
}

// Picks the editor kind from widget_type, ignoring case; a missing or non-string type is passed on
// as an empty string. The result can be null, which callers must check.
WidgetManager *MasterSlaveSettingWidget::createEditor(const QJsonObject &description, QWidget *row)
{
    const QJsonValue type = description.value(QLatin1String("widget_type"));
    WidgetManager *editor = WidgetManager::create(type.isString() ? type.toString().toLower() : QString(), this, nullptr);
    // A kind no manager knows builds no editor: the row keeps its caption and the value reads
    // its neutral answer.
    if (editor)
        row->layout()->addWidget(editor->widget());
    return editor;
}

void MasterSlaveSettingWidget::initCurrentDevice(const QJsonObject &description)
{
    // Creation, caption and connections happen once, so a repeated description cannot connect the
    // handlers twice. If creation fails the pointer stays null and the next description tries
    // again.
    if (!m_currentDeviceEditor) {
        m_currentDeviceEditor = createEditor(description, m_currentDeviceRow);
        if (m_currentDeviceEditor) {
            QLabel *label = m_currentDeviceLabel;
            label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
            // The lambda holds its own copy of the description, as the argument is gone by the
            // time the language changes. Using the label as context ends the connection when the
            // label is destroyed.
            connect(this, &MasterSlaveSettingWidget::languageChanged, label, [label, description](const QString &language) {
                label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
            });
            connect(m_currentDeviceEditor, &WidgetManager::localValueChanged, this,
                    &MasterSlaveSettingWidget::onCurrentDeviceChanged);
        }
    }
    const QJsonValue values = description.value(QLatin1String("values"));
    // An absent or empty list leaves the present choices untouched.
    if (!m_currentDeviceEditor || !values.isArray() || values.toArray().isEmpty())
        return;
    // Read before setup replaces the choices, so the user's selection carries over instead of the
    // description's default.
    const int kept = currentDevice();
    m_currentDeviceEditor->setup(values.toArray(), jsonDefaultValue(description));
    // Covers only the restore below: putting the old value back is not a change of device, so it
    // must not run onCurrentDeviceChanged.
    const QSignalBlocker blocker(m_currentDeviceEditor.data());
    m_currentDeviceEditor->setLocalValue(kept);
}

void MasterSlaveSettingWidget::initSlaveCount(const QJsonObject &description)
{
    if (!m_slaveCountEditor) {
        m_slaveCountEditor = createEditor(description, m_slaveCountRow);
        if (m_slaveCountEditor) {
            // With no values array this passes an empty one, so a new editor is set up even when
            // the check further down returns early.
            m_slaveCountEditor->setup(description.value(QLatin1String("values")).toArray(), jsonDefaultValue(description));
            QLabel *label = m_slaveCountLabel;
            label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
            connect(this, &MasterSlaveSettingWidget::languageChanged, label, [label, description](const QString &language) {
                label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
            });
            connect(m_slaveCountEditor, &WidgetManager::localValueChanged, this,
                    [this](const QVariant &value) { emit actualSlaveCountChanged(value.toInt()); });
        }
    }
    if (!m_slaveCountEditor)
        return;
    const QJsonValue values = description.value(QLatin1String("values"));
    if (!values.isArray())
        return;
    // Same carry-over as for the device, with two differences: an empty array is accepted, and
    // signals are not blocked, so a change reported during the restore goes out as
    // actualSlaveCountChanged.
    const int kept = slaveCount();
    m_slaveCountEditor->setup(values.toArray(), jsonDefaultValue(description));
    m_slaveCountEditor->setLocalValue(kept);
}

// The first description that yields an editor wins; later ones are ignored, their title included.
void MasterSlaveSettingWidget::createOssdEditor(const QJsonObject &description)
{
    if (m_ossdEditor)
        return;
    m_ossdEditor = createEditor(description, m_ossdRow);
    if (!m_ossdEditor)
        return;
    WidgetManager *editor = m_ossdEditor;
    editor->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
    connect(this, &MasterSlaveSettingWidget::languageChanged, editor, [editor, description](const QString &language) {
        editor->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
    });
    connect(editor, &WidgetManager::localValueChanged, this, [this](const QVariant &value) {
        // The shared state is updated before the signal, so receivers that read PluginsManager see
        // the new value.
        PluginsManager::instance()->setSlaveOutputsUsed(value.toBool());
        emit actualUseOssdOutputChanged(value.toBool());
    });
}

// Keeps the rows in step with the device: below 1 the slave count is editable, from 1 up the
// outputs are. Device 0 enables the count, disables the outputs and turns them on; device 2 does
// the reverse and leaves the output value alone.
void MasterSlaveSettingWidget::onCurrentDeviceChanged(const QVariant &value)
{
    const int device = value.toInt();
    PluginsManager::instance()->setCurrentDevice(device);
    m_slaveCountRow->setEnabled(device < 1);
    m_ossdRow->setEnabled(device >= 1);
    // The outputs row is disabled at this point, so the value is set from code. A change reported
    // by the editor passes through its own handler, ahead of actualCurrentDeviceChanged.
    if (device == 0 && m_ossdEditor && !m_ossdEditor->localValue().toBool())
        m_ossdEditor->setLocalValue(true);
    emit actualCurrentDeviceChanged(device);
}

// Returns 0 without an editor, the same answer as for a selected device 0.
int MasterSlaveSettingWidget::currentDevice() const
{
    return m_currentDeviceEditor ? m_currentDeviceEditor->localValue().toInt() : 0;
}

// Without an editor the value is dropped, not stored: setting 2 before initModel has built the
// editor still reads back as 0. The other two editor setters behave alike.
void MasterSlaveSettingWidget::setCurrentDevice(int value)
{
    if (m_currentDeviceEditor)
        m_currentDeviceEditor->setLocalValue(value);
}

int MasterSlaveSettingWidget::slaveCount() const
{
    return m_slaveCountEditor ? m_slaveCountEditor->localValue().toInt() : 0;
}

void MasterSlaveSettingWidget::setSlaveCount(int value)
{
    if (m_slaveCountEditor)
        m_slaveCountEditor->setLocalValue(value);
}

bool MasterSlaveSettingWidget::useOssdOutputs() const
{
    return m_ossdEditor ? m_ossdEditor->localValue().toBool() : false;
}

void MasterSlaveSettingWidget::setUseOssdOutputs(bool value)
{
    if (m_ossdEditor)
        m_ossdEditor->setLocalValue(value);
}

bool MasterSlaveSettingWidget::isRVCompatibleModeChecked() const
{
    return m_compatibleCheck->isChecked();
}

// Goes through toggled, so a change made from code also emits actualRVCompatibleModeChanged;
// setting the state it already has emits nothing.
void MasterSlaveSettingWidget::setRVCompatibleModeChecked(bool checked)
{
    m_compatibleCheck->setChecked(checked);
}

void MasterSlaveSettingWidget::setRVCompatibleModeEnabled(bool enabled)
{
    m_compatibleCheck->setEnabled(enabled);
}

// Captions are updated by the signal, editors by direct calls, and the group title from the stored
// description if there is one.
void MasterSlaveSettingWidget::setLanguage(const QString &language)
{
    emit languageChanged(language);
    for (WidgetManager *editor : {m_currentDeviceEditor.data(), m_slaveCountEditor.data(), m_ossdEditor.data()}) {
        if (editor)
            editor->setLanguage(language);
    }
    if (!m_titleSource.isEmpty())
        m_group->setTitle(WidgetManager::localizedJsonText(m_titleSource, QStringLiteral("title"), language));
    // Shown only where the version's block asks for it.
    m_warningLabel->setText(tr("Warning: Settings of the slave units should match with the master unit."));
}

void MasterSlaveSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The order matters: built-in texts first, then the description's titles and the warning text
    // over them.
    retranslateUi();
    setLanguage(WidgetManager::localeLanguageName());
}
