/*
 * Builds a form with a table of target devices and writes the edited configuration for them as a
 * pair of files in a folder the user picks. Typing, the clipboard and an SD card's device list
 * reach the cells through the same filters, and the number of rows follows the spin box. The Save
 * button depends on the lengths of the entries alone. A save lends the page's settings, areas and
 * device records to the sensor, writes both files and then takes the records back. setSensor() and
 * setTransmitData() must have supplied live objects by then, otherwise the save ends in a warning.
 */
#include "workflow/transmit/filetransmitwidget.h"

#include "files/managers/fileareamanager.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/uiprompts.h"
#include "workflow/transmit/devicepaste.h"
#include "workflow/transmit/filepairreplacement.h"
#include "workflow/transmit/serialnumberwidget.h"
#include "settings/shared/resourceicon.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The field limits and the completeness check share these figures, so they must change together. A
// plain serial number is capped at 7 and needs 7, which makes it exact; a plus one may have 8 to
// 16 characters, and 16 is also the width it is padded to in deviceRecords().
constexpr int normalSerialLength = 7;
constexpr int plusSerialMinLength = 8;
constexpr int plusSerialMaxLength = 16;
constexpr int passwordLength = 8;

// The place takes the suffix, which gives foe_config.foe and foe_config.rwt. saveFiles() compares
// the same suffix constants with the finished paths.
const QString foeFileName = QStringLiteral("foe_config.%1");
const QString scannerSdSuffix = QStringLiteral("qvr");
const QString projectSdSuffix = QStringLiteral("rwmkt");
const QString scannerFoeSuffix = QStringLiteral("foe");
const QString projectFoeSuffix = QStringLiteral("rwt");

// The base name a definition-file key gives, empty when it cannot name a file in the chosen
// folder: absent, not a text, empty, or reaching out of the folder.
QString definitionBaseName(const QJsonObject &names, const QString &key)
{
    // A missing key gives an undefined value, which is not a string either, so one test covers
    // both cases.
    const QJsonValue value = names.value(key);
    if (!value.isString())
        return QString();
    const QString name = value.toString();
    // Any ".." is refused, even inside a name such as "a..b". A name of blanks alone is refused
    // too, but blanks around a usable name are kept.
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return QString();
    return name;
}

QString transmitFileName(const QString &base, const QString &suffix)
{
    // An empty base stays empty instead of becoming ".qvr", since saveFiles() takes an empty name
    // as the sign of a bad definition. The two-argument arg() fills both places in one pass, so a
    // "%2" inside the base is not replaced.
    return base.isEmpty() ? QString() : QStringLiteral("%1.%2").arg(base, suffix);
}

// Filters the text in one pass and moves the caret back by the number of characters dropped, not
// below 0. With "12a3" and the caret at 3, one character goes, so the result is "123" with the
// caret at 2, still between 2 and 3.
QPair<QString, int> keepOnly(const QString &text, int caret, bool (*keep)(QChar))
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (keep(c))
            kept.append(c);
    }
    return {kept, qMax(0, caret - (text.size() - kept.size()))};
}

// Compares with the ASCII range because QChar::isDigit() also accepts the digits of other scripts,
// which deviceRecords() could not express in Latin-1.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiAlphanumeric(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QLabel *boldLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Starts with a settings record of its own, owned by the widget, so that m_settings points to
// something until setTransmitData() replaces it. The form is built first because the connections
// and header settings below use its widgets.
FileTransmitWidget::FileTransmitWidget(QWidget *parent)
    : QWidget(parent)
    , m_placeholderSettings(new SafetyData::SafetySensorSettings(this))
    , m_settings(m_placeholderSettings)
{
    buildForm();
    connect(m_deviceCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FileTransmitWidget::changeDeviceTableItem);
    connect(m_saveButton, &QPushButton::clicked, this, &FileTransmitWidget::saveOutputFileInfo);
    m_deviceTable->horizontalHeader()->setVisible(true);
    m_deviceTable->verticalHeader()->setVisible(true);
    m_deviceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_deviceTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_deviceTable->horizontalHeader()->setStretchLastSection(true);
    m_deviceCount->setValue(1);
    m_saveButton->setEnabled(false);
    m_excludeIp->setChecked(false);
    // The first row has to be added by hand: setRange() in buildForm() already lifted the count
    // from 0 to 1 before the signal was connected, so setting 1 again emits nothing and
    // changeDeviceTableItem() does not run.
    insertDeviceRow(0);
    m_pasteButton->setShortcut(QKeySequence::Paste);
    connect(m_pasteButton, &QToolButton::clicked, this, &FileTransmitWidget::pasteFromClipBoard);
    m_copyButton->setShortcut(QKeySequence::Copy);
    connect(m_copyButton, &QToolButton::clicked, this, &FileTransmitWidget::copyToClipboard);
}

FileTransmitWidget::~FileTransmitWidget() = default;

// Creates the widgets and layouts without most of their texts, which retranslate() fills in at the
// end. A widget added here with a visible text needs its line there as well, or it would stay in
// the old language after a switch.
void FileTransmitWidget::buildForm()
{
    setObjectName(QStringLiteral("FileTransmitWidget"));
    resize(590, 495);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 5, 0, 0);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("fileTransmitGroupBox"));
    QFont bold = m_groupBox->font();
    bold.setBold(true);
    m_groupBox->setFont(bold);
    m_groupBox->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_groupBox);
    outer->addItem(new QSpacerItem(206, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Children inherit the group box's bold title font, so the widgets that should look normal are
    // given this font explicitly.
    QFont normal = bold;
    normal.setBold(false);
    auto *form = new QFormLayout(m_groupBox);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setSizeConstraint(QLayout::SetMaximumSize);

    m_deviceCountLabel = boldLabel(m_groupBox);
    m_deviceCount = new QSpinBox(m_groupBox);
    m_deviceCount->setObjectName(QStringLiteral("deviceCount"));
    m_deviceCount->setRange(1, MaxDevices);
    // A typed count takes effect once it is entered: the numbers it passes through while typed
    // would cut the rows back and throw their entries away.
    m_deviceCount->setKeyboardTracking(false);
    m_deviceCount->setFont(normal);
    m_copyButton = new QToolButton(m_groupBox);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/copy")));
    m_copyButton->setIconSize(QSize(20, 20));
    m_copyButton->setAutoRaise(true);
    m_pasteButton = new QToolButton(m_groupBox);
    m_pasteButton->setObjectName(QStringLiteral("pasteButton"));
    m_pasteButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/paste")));
    m_pasteButton->setIconSize(QSize(20, 20));
    m_pasteButton->setAutoRaise(true);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_deviceCount);
    countRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    countRow->addWidget(m_copyButton);
    countRow->addWidget(m_pasteButton);
    form->addRow(m_deviceCountLabel, countRow);

    m_targetDevicesLabel = boldLabel(m_groupBox);
    m_deviceTable = new QTableWidget(0, 2, m_groupBox);
    m_deviceTable->setObjectName(QStringLiteral("deviceTable"));
    m_deviceTable->setFont(normal);
    m_deviceTable->setFrameShape(QFrame::NoFrame);
    m_deviceTable->setShowGrid(true);
    m_deviceTable->setGridStyle(Qt::SolidLine);
    m_deviceTable->horizontalHeader()->setDefaultSectionSize(150);
    m_deviceTable->horizontalHeader()->setMinimumSectionSize(35);
    // The header items must exist before retranslate() runs, as it sets their texts through the
    // returned pointers without a check.
    m_deviceTable->setHorizontalHeaderItem(0, new QTableWidgetItem);
    m_deviceTable->setHorizontalHeaderItem(1, new QTableWidgetItem);
    form->addRow(m_targetDevicesLabel, m_deviceTable);

    m_noteLabel = new QLabel(m_groupBox);
    m_noteLabel->setFont(normal);
    m_note = new QLabel(m_groupBox);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setFont(normal);
    form->addRow(m_noteLabel, m_note);

    m_ipLabel = new QLabel(m_groupBox);
    m_ipLabel->setObjectName(QStringLiteral("ipLabel"));
    m_ipLabel->setFont(normal);
    m_excludeIp = new QCheckBox(m_groupBox);
    m_excludeIp->setObjectName(QStringLiteral("excludeIp"));
    m_excludeIp->setFont(normal);
    form->addRow(m_ipLabel, m_excludeIp);

    m_saveButton = new QPushButton(m_groupBox);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setFont(normal);
    auto *saveRow = new QHBoxLayout;
    saveRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    saveRow->addWidget(m_saveButton);
    form->addRow(QString(), saveRow);

    // Runs once everything above exists. The note set after it matches the starting value of
    // m_serialPlus, which is false.
    retranslate();
    m_note->setText(tr("Enter 7 digits serial number and 8 digits password."));
    // The form's title until the first type or language change sets it by the FoE type.
    m_groupBox->setTitle(tr("FoE settings"));
}

void FileTransmitWidget::retranslate()
{
    m_deviceCountLabel->setText(tr("Device count:"));
    m_copyButton->setToolTip(tr("Copy (Ctrl+C)"));
    m_pasteButton->setToolTip(tr("Paste (Ctrl+V)"));
    m_targetDevicesLabel->setText(tr("Target devices:"));
    m_deviceTable->horizontalHeaderItem(0)->setText(tr("Serial number"));
    m_deviceTable->horizontalHeaderItem(1)->setText(tr("Password"));
    m_noteLabel->setText(tr("Note:"));
    m_ipLabel->setText(tr("IP settings"));
    m_excludeIp->setText(tr("Exclude  IP address settings"));
    m_saveButton->setText(tr("Save"));
}

void FileTransmitWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Texts only: the rows keep what was typed into them, which a type change adapts.
        retranslateTypeTexts();
    }
    QWidget::changeEvent(event);
}

// A null sensor is ignored and the earlier one stays in use. The sensor is not owned: the QPointer
// turns null when it is destroyed, which saveFiles() checks.
void FileTransmitWidget::setSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

// Neither object is owned, and null is accepted here but refused by saveFiles(). The Save button
// is worked out from the table alone, so new data does not enable it while a row is incomplete.
void FileTransmitWidget::setTransmitData(SafetyData::SafetySensorSettings *settings, AreaTableModel *areas)
{
    m_settings = settings;
    m_areaModel = areas;
    m_saveButton->setEnabled(isDeviceTableComplete());
}

// The model kept here decides in saveOutputFileInfo() which pair of files is written.
void FileTransmitWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_modelCode = int(model);
}

// Device table

SerialNumberWidget *FileTransmitWidget::serialCell(int row) const
{
    // Gives null for a row outside the table or a cell without such a widget, so callers test the
    // result before using it.
    return qobject_cast<SerialNumberWidget *>(m_deviceTable->cellWidget(row, 0));
}

QLineEdit *FileTransmitWidget::passwordCell(int row) const
{
    return qobject_cast<QLineEdit *>(m_deviceTable->cellWidget(row, 1));
}

// Adds and removes rows at the end only, so the remaining rows keep their entries. Going from 3 to
// 5 adds rows 3 and 4; going from 5 to 2 removes rows 4, 3 and 2 together with what was typed
// there.
void FileTransmitWidget::changeDeviceTableItem(int rowCount)
{
    while (m_deviceTable->rowCount() < rowCount)
        insertDeviceRow(m_deviceTable->rowCount());
    while (m_deviceTable->rowCount() > rowCount)
        m_deviceTable->removeRow(m_deviceTable->rowCount() - 1);
    m_saveButton->setEnabled(isDeviceTableComplete());
}

// Puts a serial and a password editor into a new row, set up for the current serial type. The
// table takes ownership of cell widgets, so removing the row deletes them and ends their
// connections.
void FileTransmitWidget::insertDeviceRow(int row)
{
    // The new row is empty, so the table cannot be complete until it is filled in.
    m_saveButton->setEnabled(false);
    m_deviceTable->insertRow(row);
    if (!m_deviceTable->cellWidget(row, 0)) {
        auto *serial = new SerialNumberWidget;
        serial->setLabelVisible(!m_serialPlus);
        serial->setMaxLength(m_serialPlus ? plusSerialMaxLength : normalSerialLength);
        m_deviceTable->setCellWidget(row, 0, serial);
        QLineEdit *edit = serial->lineEdit();
        connect(serial, &SerialNumberWidget::textEdited, this,
                [this, edit](const QString &text) { serialNumberEdited(edit, text); });
        connect(serial, &SerialNumberWidget::textChanged, this, &FileTransmitWidget::updateSaveButtonEnable);
    }
    if (!m_deviceTable->cellWidget(row, 1)) {
        auto *password = new QLineEdit;
        password->setMaxLength(passwordLength);
        // Shown while typed, masked once the cell is left.
        password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        m_deviceTable->setCellWidget(row, 1, password);
        // textEdited comes only from the user's input, so the setText() in the handler does not
        // call the handler again. textChanged also follows texts set by code, which keeps the Save
        // button right after a paste or a reset.
        connect(password, &QLineEdit::textEdited, this,
                [this, password](const QString &text) { passwordEdited(password, text); });
        connect(password, &QLineEdit::textChanged, this, &FileTransmitWidget::updateSaveButtonEnable);
    }
}

QPair<QString, int> FileTransmitWidget::filterDigits(const QString &text, int caret)
{
    return keepOnly(text, caret, isAsciiDigit);
}

QPair<QString, int> FileTransmitWidget::filterAlphanumeric(const QString &text, int caret)
{
    return keepOnly(text, caret, isAsciiAlphanumeric);
}

// Writes the digits of the text back into the field. setText() moves the caret to the end, so it
// is put back afterwards: an "x" typed between 12 and 34 gives "12x34" with the caret at 3, and
// leaves "1234" with the caret at 2.
void FileTransmitWidget::passwordEdited(QLineEdit *edit, const QString &text)
{
    const QPair<QString, int> kept = filterDigits(text, edit->cursorPosition());
    edit->setText(kept.first);
    edit->setCursorPosition(kept.second);
}

// Works like passwordEdited(), but the serial type decides whether letters stay. The text need not
// come from the field: paste and the SD card list pass their own, so m_serialPlus must be current
// before they call this.
void FileTransmitWidget::serialNumberEdited(QLineEdit *edit, const QString &text)
{
    const QPair<QString, int> kept = m_serialPlus ? filterAlphanumeric(text, edit->cursorPosition())
                                                  : filterDigits(text, edit->cursorPosition());
    edit->setText(kept.first);
    edit->setCursorPosition(kept.second);
}

// Checks lengths only, as the edit handlers have already dropped unwanted characters and the field
// limits cap the serial number. In plus type "H1234567" with its 8 characters passes and "1234567"
// does not; a password needs exactly 8. A cell without its widget does not count against the row.
bool FileTransmitWidget::isDeviceTableComplete() const
{
    const int serialLength = m_serialPlus ? plusSerialMinLength : normalSerialLength;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        if (const SerialNumberWidget *serial = serialCell(row); serial && serial->text().size() < serialLength)
            return false;
        if (const QLineEdit *password = passwordCell(row); password && password->text().size() != passwordLength)
            return false;
    }
    return true;
}

// The text is only there to fit the textChanged signals. The whole table is looked at again,
// because one finished cell says nothing about the other rows.
void FileTransmitWidget::updateSaveButtonEnable(QString)
{
    m_saveButton->setEnabled(isDeviceTableComplete());
}

QByteArrayList FileTransmitWidget::deviceRecords() const
{
    QByteArrayList records;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        const SerialNumberWidget *serial = serialCell(row);
        const QLineEdit *password = passwordCell(row);
        QString serialText = serial ? serial->text() : QString();
        // Padding puts the password at a fixed offset: a complete plus record has 16 + 8 = 24
        // bytes, a plain one 7 + 8 = 15. leftJustified() does not shorten a longer text; the
        // field's limit of 16 does that.
        if (m_serialPlus)
            serialText = serialText.leftJustified(plusSerialMaxLength, QLatin1Char(' '));
        records.append(serialText.toLatin1() + (password ? password->text().toLatin1() : QByteArray()));
    }
    return records;
}

void FileTransmitWidget::resetDeviceTable()
{
    // Cuts the table back to one row through changeDeviceTableItem(). That row still holds its
    // entries, and no signal comes if the count was 1 already, so the loop clears what is left.
    m_deviceCount->setValue(1);
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        if (SerialNumberWidget *serial = serialCell(row))
            serial->setText(QString());
        if (QLineEdit *password = passwordCell(row))
            password->setText(QString());
    }
    m_excludeIp->setChecked(false);
    m_saveButton->setEnabled(false);
}

// Types

void FileTransmitWidget::setIPAddressVisible(bool visible)
{
    m_ipLabel->setVisible(visible);
    m_excludeIp->setVisible(visible);
}

// The flag is set before the update, since both updateTypeTexts() and the serial filter read it.
void FileTransmitWidget::setSerialPlusType(bool isPlusType)
{
    m_serialPlus = isPlusType;
    updateTypeTexts();
}

// Changes the title only; the files written follow the model given to setVersionType().
void FileTransmitWidget::setOutputFoeType(bool isFoeType)
{
    m_foe = isFoeType;
    updateTypeTexts();
}

void FileTransmitWidget::retranslateTypeTexts()
{
    m_note->setText(m_serialPlus ? tr("Enter product serial number and 8 digits password.")
                                 : tr("Enter 7 digits serial number and 8 digits password."));
    m_groupBox->setTitle(m_foe ? tr("FoE settings") : tr("SD card settings"));
}

// Converts the rows in both directions. To plus type, "1234567" becomes "H1234567" and so reaches
// the minimum of 8; back to plain, the filter drops the H and 7 digits remain. A serial number
// that starts with a letter gets no second H, which matters because a change of the output type
// also comes through here.
void FileTransmitWidget::updateTypeTexts()
{
    retranslateTypeTexts();
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        SerialNumberWidget *serial = serialCell(row);
        if (!serial)
            continue;
        if (m_serialPlus) {
            serial->setLabelVisible(false);
            // The limit is raised before the H is added, otherwise a field limited to 7 would have
            // no room for the eighth character.
            serial->setMaxLength(plusSerialMaxLength);
            const QString text = serial->text();
            if (!text.isEmpty() && isAsciiDigit(text.at(0)))
                serial->setText(QLatin1Char('H') + text);
        } else {
            serial->setLabelVisible(true);
            // Filtered before the length is cut, so that the letter in front goes and not the
            // last digit.
            serialNumberEdited(serial->lineEdit(), serial->text());
            serial->setMaxLength(normalSerialLength);
        }
    }
    // The required length differs between the types, so completeness can change even where a row's
    // text did not.
    m_saveButton->setEnabled(isDeviceTableComplete());
}

// Clipboard and SD card

void FileTransmitWidget::copyToClipboard()
{
    // Writes one line per row, serial number and password separated by a tab. The serial number is
    // taken as shown in the cell, without the padding of deviceRecords().
    QString text;
    for (int row = 0; row < m_deviceTable->rowCount(); ++row) {
        const SerialNumberWidget *serial = serialCell(row);
        const QLineEdit *password = passwordCell(row);
        if (serial && password)
            text += serial->text() + QLatin1Char('\t') + password->text() + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

void FileTransmitWidget::pasteFromClipBoard()
{
    const DevicePaste paste = DevicePaste::parse(QApplication::clipboard()->text(), MaxDevices);
    // Nothing to paste: the rows the count would cut back keep their entries.
    if (paste.lineCount == 0)
        return;
    // The spin box updates the table before setValue() returns and stops at 100. A count of 120
    // would therefore leave 100 rows, and the comparison below notices the difference.
    m_deviceCount->setValue(paste.lineCount);
    if (m_deviceTable->rowCount() < paste.lineCount) {
        UiPrompts::instance()->critical(this, QCoreApplication::applicationName(),
                                        tr("The clipboard has records exeeding the list capability"));
        return;
    }
    // Calling the edit handlers filters the whole text before the field cuts it to length:
    // "12-34-56-78" becomes the password 12345678, where cutting to 8 characters first would leave
    // six digits.
    for (int row = 0; row < paste.devices.size() && row < m_deviceTable->rowCount(); ++row) {
        if (SerialNumberWidget *serial = serialCell(row))
            serialNumberEdited(serial->lineEdit(), paste.devices.at(row).first);
        if (QLineEdit *password = passwordCell(row))
            passwordEdited(password, paste.devices.at(row).second);
    }
}

// Takes over serial numbers only; passwords in the rows that remain are not touched.
void FileTransmitWidget::setSDCardSerialNumber(SDCardSettings settings)
{
    const int entries = settings.targets.size();
    m_deviceCount->setValue(entries);
    const int rows = m_deviceTable->rowCount();
    // An empty list still leaves one row, as the count cannot go below 1, and 0 < 1 returns before
    // targets.at(0) is read. With more than 100 entries the first 100 are used.
    if (entries < rows || rows == 0)
        return;
    for (int row = 0; row < rows; ++row) {
        if (SerialNumberWidget *serial = serialCell(row))
            serialNumberEdited(serial->lineEdit(), QString::fromLatin1(settings.targets.at(row).first.trimmed()));
    }
}

// Save

void FileTransmitWidget::saveOutputFileInfo()
{
    if (m_modelCode == SensorTypeInformation::MZC)
        saveFoeFiles();
    else
        saveSdCardFiles();
}

void FileTransmitWidget::saveSdCardFiles()
{
    // The names are looked up again at each save. A missing or unusable one arrives in saveFiles()
    // as an empty file name and ends in the failure message.
    const QJsonObject names = PluginsManager::instance()->fileTransmitModel();
    saveFiles({tr("Select SD card"), transmitFileName(definitionBaseName(names, QStringLiteral("SensorSDCardName")), scannerSdSuffix),
               transmitFileName(definitionBaseName(names, QStringLiteral("AppliSDCardName")), projectSdSuffix), scannerSdSuffix,
               projectSdSuffix, tr("SD card settings could not be saved.")});
}

void FileTransmitWidget::saveFoeFiles()
{
    saveFiles({tr("Select folder"), foeFileName.arg(scannerFoeSuffix), foeFileName.arg(projectFoeSuffix),
               scannerFoeSuffix, projectFoeSuffix, tr("FoE settings could not be saved.")});
}

// Does the work common to both kinds of output: asks for the folder, checks names and objects,
// lends the records to the sensor, writes the pair and reports the outcome. An empty folder means
// that nothing was chosen, so it returns without a message.
void FileTransmitWidget::saveFiles(const OutputKind &kind)
{
    const QString folder = UiPrompts::instance()->existingFolder(this, kind.folderTitle, QDir::currentPath());
    if (folder.isEmpty())
        return;
    const QString title = QCoreApplication::applicationName();
    const QString scannerPath = folder + QLatin1Char('/') + kind.scannerFile;
    const QString projectPath = folder + QLatin1Char('/') + kind.projectFile;
    // Nothing in the folder is touched before both names are known to be right.
    const bool namesValid = !kind.scannerFile.isEmpty() && !kind.projectFile.isEmpty()
        && QFileInfo(scannerPath).suffix().compare(kind.scannerSuffix, Qt::CaseInsensitive) == 0
        && QFileInfo(projectPath).suffix().compare(kind.projectSuffix, Qt::CaseInsensitive) == 0;
    // The three members are QPointers, so an object destroyed in the meantime shows up here as
    // null instead of a dangling pointer.
    if (!namesValid || !m_sensor || !m_areaModel || !m_settings) {
        UiPrompts::instance()->warning(this, title, kind.failure);
        return;
    }

    // What the sensor holds now is noted before the page's records replace it; its own area model
    // serves when none is set.
    AreaTableModel *previousAreas = m_sensor->areaModel();
    if (!previousAreas)
        previousAreas = m_sensor->ownAreaModel();
    // The handle reads the scanner's replies into its settings record: left with the page's, a
    // later read or write check would overwrite the configuration being edited.
    SafetyData::SafetySensorSettings *previousSettings = m_sensor->sensorSettings();
    m_sensor->setSdCardInfo(deviceRecords());
    m_sensor->setSensorSettings(m_settings);
    m_sensor->setAreaModel(m_areaModel);
    // The result is kept instead of returning at once, so that the lines below restore the sensor
    // after a failed write too.
    const bool saved = writeFilePair(scannerPath, projectPath);
    // The passwords stay in the handle no longer than the save.
    m_sensor->setSdCardInfo(QByteArrayList());
    if (previousSettings)
        m_sensor->setSensorSettings(previousSettings);
    m_sensor->setAreaModel(previousAreas);

    // After a failure the table keeps its entries, so the user can try again without typing them
    // anew. After a success it is cleared before the signal goes out, so receivers find an empty
    // table.
    if (!saved) {
        UiPrompts::instance()->warning(this, title, kind.failure);
        return;
    }
    UiPrompts::instance()->information(this, title, tr("Transmission succeeded."));
    resetDeviceTable();
    emit sdCardSaveSucceeded();
}

// Index 0 is the scanner file and index 1 the project file, in the order given to the constructor.
// Both are written from the same settings and areas, which saveFiles() must have handed to the
// sensor before this call. An early return skips the commit, so the old pair stays.
bool FileTransmitWidget::writeFilePair(const QString &scannerPath, const QString &projectPath)
{
    FilePairReplacement pair(scannerPath, projectPath);
    if (!pair.prepare())
        return false;
    if (!m_sensor->writeSettingsFile(pair.temporaryPath(0), m_excludeIp->isChecked()))
        return false;
    FileAreaManager files;
    files.setSensorSettings(m_settings);
    files.setAreaModel(m_areaModel);
    if (!files.save(pair.temporaryPath(1), false))
        return false;
    return pair.commit();
}
