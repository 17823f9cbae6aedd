/*
 * Moves the general settings between the form and its callers and records whether something
 * changed. setModel shows or hides the optional parts, puts hidden ones back to their defaults and
 * builds the retransmission editor when a block first asks for it. Typed names are filtered on
 * each edit, and an empty one gets a placeholder when editing ends; both steps emit the text.
 * Changes made by code raise the change flag just as typing does, so a caller that loads values
 * has to clear it afterwards with setChangeState.
 */
#include "settings/pages/generalsettingwidget.h"

#include "ui_generalsettingwidget.h"

#include "model/definitions/sharedhelpers.h"
#include "model/records/ipaddresssetting.h"
#include "settings/pages/filterinputtext.h"
#include "settings/pages/ipv4address.h"
#include "settings/shared/childconnections.h"
#include "settings/widgets/widgetmanager.h"

#include <QDate>
#include <QEvent>
#include <QJsonArray>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {

// Stands in for an empty product id or user name, both in the getters and in the field once
// editing ends.
const char *const undefinedText = "Undefined";
// Reported while there is no editor: 200 units of 10 ms, which is 2 seconds.
const int defaultReTransmitTime = 200;
// Below one second (unit 10 ms) the page warns about the network load.
const int reTransmitWarningLimit = 100;

QRegExp addressPattern()
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    return QRegExp(QStringLiteral("^") + octet + QStringLiteral("\\.") + octet + QStringLiteral("\\.") + octet
                       + QStringLiteral("\\.") + octet + QStringLiteral("$"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

// A block key that must be a JSON bool: absent or of another type reads false.
bool generalFlag(const QJsonObject &block, const char *key)
{
    const QJsonValue value = block.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

} // namespace

GeneralSettingWidget::GeneralSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::GeneralSettingWidget)
{
    ui->setupUi(this);

    auto changed = [this] { markChanged(); };
    // textEdited fires only for the user's typing, textChanged also for setText. Filtering hangs
    // on the first, so text set by code is not filtered, and change marking on the second.
    connect(ui->productId, &QLineEdit::textEdited, this, &GeneralSettingWidget::productIdTextEdited);
    connect(ui->productId, &QLineEdit::editingFinished, this, &GeneralSettingWidget::productIdEditFinished);
    connect(ui->productId, &QLineEdit::textChanged, this, changed);
    connect(ui->userName, &QLineEdit::textEdited, this, &GeneralSettingWidget::userNameTextEdited);
    connect(ui->userName, &QLineEdit::editingFinished, this, &GeneralSettingWidget::userNameEditFinished);
    connect(ui->userName, &QLineEdit::textChanged, this, changed);
    connect(ui->fsoeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneralSettingWidget::fsoeSpinBoxChanged);
    connect(ui->ipAddress, &QLineEdit::textChanged, this, changed);
    connect(ui->subnetMask, &QLineEdit::textChanged, this, changed);
    connect(ui->defaultGateway, &QLineEdit::textChanged, this, changed);

    resetFsoeAddress();
    initEthernetFields();
    ui->productId->setText(QLatin1String(undefinedText));
    ui->userName->setText(QLatin1String(undefinedText));
    ui->dateLabel->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    ui->dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    updateReTransmitTimeWarning();
    // The initial values above already fired the connected signals and marked the page, so the
    // flag is cleared last.
    m_changeState = false;
}

GeneralSettingWidget::~GeneralSettingWidget()
{
    // A text box losing its focus while the page goes ends its editing.
    ChildConnections::cut(this);
}

// A part that the block switches off returns to its defaults, so values entered under an earlier
// block do not linger unseen. A part that stays visible keeps what it holds.
void GeneralSettingWidget::setModel(const QJsonObject &block)
{
    const bool ethernet = generalFlag(block, "EthernetInformation");
    if (!ethernet)
        initEthernetFields();
    ui->addressGroupBox->setVisible(ethernet);

    const bool fsoe = generalFlag(block, "FSoeInformation");
    if (!fsoe)
        resetFsoeAddress();
    ui->fsoeWidget->setVisible(fsoe);

    const QJsonValue reTransmit = block.value(QLatin1String("EtherReTransmitTime"));
    if (reTransmit.isObject()) {
        initEtherReTransmitTimeModel(reTransmit.toObject());
        updateReTransmitTimeWarning();
        // A kind no manager knows builds no editor: the row stays hidden and the time 200.
        ui->tcpReTransmitTimeParent->setVisible(m_reTransmitTimeEditor != nullptr);
    } else {
        // The editor is kept, not deleted, so a later block that has the time again finds it and
        // builds no second one.
        if (m_reTransmitTimeEditor)
            m_reTransmitTimeEditor->setDefault();
        ui->tcpReTransmitTimeParent->setVisible(false);
    }
}

// Also runs for an existing editor, which then gets the new block's choices but keeps its time.
void GeneralSettingWidget::initEtherReTransmitTimeModel(const QJsonObject &block)
{
    const bool built = !m_reTransmitTimeEditor;
    if (built)
        createEtherReTransmitTimeEditor(block);
    if (!m_reTransmitTimeEditor)
        return;
    // A new editor holds no time of its own yet: its first one is the block's default.
    const QVariant current = built ? QVariant() : m_reTransmitTimeEditor->localValue();
    // While this is set, retransmitTimeChanged takes over a new time without marking the page, so
    // the first default does not count as a change by the user.
    m_buildingEditor = built;
    const QJsonValue values = block.value(QLatin1String("values"));
    if (values.isArray()) {
        if (current.isValid())
            m_reTransmitTimeEditor->setRetainedValue(current);
        m_reTransmitTimeEditor->setup(values.toArray(), jsonDefaultValue(block));
    }
    // Setting up the choices may have moved the value, so the earlier time is set once more.
    if (current.isValid())
        m_reTransmitTimeEditor->setLocalValue(current);
    // Brings the remembered time in line even if the editor emitted nothing, otherwise the next
    // signal could be taken for a change.
    m_reTransmitTime = m_reTransmitTimeEditor->localValue().toInt();
    m_buildingEditor = false;
}

// The kind is lower-cased, so its spelling in the definition may vary in case. A missing or
// non-text kind is looked up as an empty name, and a null result leaves the page without an
// editor.
void GeneralSettingWidget::createEtherReTransmitTimeEditor(const QJsonObject &block)
{
    const QJsonValue type = block.value(QLatin1String("widget_type"));
    const QString kind = type.isString() ? type.toString().toLower() : QString();
    WidgetManager *editor = WidgetManager::create(kind, this, nullptr);
    if (!editor)
        return;
    m_reTransmitTimeEditor = editor;
    ui->tcpReTransmitTimeWidget->layout()->addWidget(editor->widget());
    editor->setLanguage(WidgetManager::localeLanguageName());
    connect(editor, &WidgetManager::localValueChanged, this, &GeneralSettingWidget::retransmitTimeChanged);
}

// The signal may repeat a time already known. With 200 remembered, another 200 marks nothing,
// while 80 is stored and marks the page.
void GeneralSettingWidget::retransmitTimeChanged(const QVariant &value)
{
    updateReTransmitTimeWarning();
    const int time = value.toInt();
    if (time != m_reTransmitTime) {
        m_reTransmitTime = time;
        if (!m_buildingEditor)
            markChanged();
    }
}

void GeneralSettingWidget::updateReTransmitTimeWarning()
{
    // A time of 80 (0.8 seconds) shows the warning and 100 does not. Without an editor it stays
    // hidden.
    ui->tcpReTransmitTimeWarningLabel->setVisible(
        m_reTransmitTimeEditor && m_reTransmitTimeEditor->localValue().toInt() < reTransmitWarningLimit);
}

// The field itself may be empty while the user is still typing; only the returned text is
// replaced.
QString GeneralSettingWidget::productId() const
{
    const QString text = ui->productId->text();
    return text.isEmpty() ? QString::fromLatin1(undefinedText) : text;
}

// The signal goes out even if the text is the same as before, and the text is taken as given,
// without the typing filter.
void GeneralSettingWidget::setProductId(const QString &text)
{
    ui->productId->setText(text);
    emit actualProductIdChanged(text);
}

QString GeneralSettingWidget::userName() const
{
    const QString text = ui->userName->text();
    return text.isEmpty() ? QString::fromLatin1(undefinedText) : text;
}

void GeneralSettingWidget::setUserName(const QString &text)
{
    ui->userName->setText(text);
    emit actualUserNameChanged(text);
}

void GeneralSettingWidget::setDate(const QString &text)
{
    ui->dateLabel->setText(text);
    ui->dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString GeneralSettingWidget::ipAddress() const
{
    return ui->ipAddress->text();
}

void GeneralSettingWidget::setIpAddress(const QString &text)
{
    ui->ipAddress->setText(text);
}

QString GeneralSettingWidget::subnetMask() const
{
    return ui->subnetMask->text();
}

void GeneralSettingWidget::setSubnetMask(const QString &text)
{
    ui->subnetMask->setText(text);
}

QString GeneralSettingWidget::defaultGateway() const
{
    return ui->defaultGateway->text();
}

void GeneralSettingWidget::setDefaultGateway(const QString &text)
{
    ui->defaultGateway->setText(text);
}

int GeneralSettingWidget::etherReTransmitTime() const
{
    return m_reTransmitTimeEditor ? m_reTransmitTimeEditor->localValue().toInt() : defaultReTransmitTime;
}

// Without an editor the value is dropped and etherReTransmitTime goes on returning 200.
void GeneralSettingWidget::setEtherReTransmitTime(int value)
{
    if (!m_reTransmitTimeEditor || m_reTransmitTimeEditor->localValue().toInt() == value)
        return;
    m_reTransmitTimeEditor->setLocalValue(value);
    updateReTransmitTimeWarning();
}

int GeneralSettingWidget::fsoeAddress() const
{
    return ui->fsoeSpinBox->value();
}

// The spin box pulls an address outside its limits to the nearest limit, and a real change arrives
// in fsoeSpinBoxChanged.
void GeneralSettingWidget::setFsoeAddress(int address)
{
    ui->fsoeSpinBox->setValue(address);
}

bool GeneralSettingWidget::isEthernetAddressValid()
{
    QString address = ui->ipAddress->text();
    QString mask = ui->subnetMask->text();
    QString gateway = ui->defaultGateway->text();
    // The tests run from left to right and stop at the first failure, so a field not reached by
    // then is written back as it was. The mask is normalised before its bits are tested, and all
    // three before the network comparison. The gateway must lie in the address's network but be a
    // different host.
    const bool valid = Ipv4Address::normalize(address) && Ipv4Address::normalize(mask)
        && Ipv4Address::isContiguousMask(mask) && Ipv4Address::normalize(gateway) && address != gateway
        && Ipv4Address::isSameNetwork(address, mask, gateway);
    // Only a text that differs from the field's content fires textChanged, so a field that was
    // already in normal form does not mark the page.
    ui->ipAddress->setText(address);
    ui->subnetMask->setText(mask);
    ui->defaultGateway->setText(gateway);
    return valid;
}

// Compares texts, not numbers, so two spellings of the same address count as different.
bool GeneralSettingWidget::isEthernetAddressChanged() const
{
    return ui->ipAddress->text() != IPAddressSetting::initialIpAddress()
        || ui->subnetMask->text() != IPAddressSetting::initialSubnetMask()
        || ui->defaultGateway->text() != IPAddressSetting::initialDefaultGateway();
}

void GeneralSettingWidget::resetEthernetAddress()
{
    ui->ipAddress->setText(IPAddressSetting::initialIpAddress());
    ui->subnetMask->setText(IPAddressSetting::initialSubnetMask());
    ui->defaultGateway->setText(IPAddressSetting::initialDefaultGateway());
}

void GeneralSettingWidget::initEthernetFields()
{
    for (QLineEdit *field : {ui->ipAddress, ui->defaultGateway, ui->subnetMask}) {
        // validator() returns a const pointer, hence the cast. The old validator is deleted only
        // after its replacement is in place, so the field does not point to a dead object. Without
        // the delete, each setModel call that hides the addresses would leave three more
        // validators with the page.
        QValidator *old = const_cast<QValidator *>(field->validator());
        field->setValidator(new QRegExpValidator(addressPattern(), this));
        delete old;
    }
    resetEthernetAddress();
}

// The range text is taken from the spin box, so it follows the limits set there.
void GeneralSettingWidget::resetFsoeAddress()
{
    ui->fsoeSpinBox->setValue(1);
    ui->fsoeExplanation->setText(
        QStringLiteral("(%1 - %2)").arg(ui->fsoeSpinBox->minimum()).arg(ui->fsoeSpinBox->maximum()));
    // Called directly because setValue emits nothing when the address is already 1.
    updateFsoeHexText();
}

void GeneralSettingWidget::updateFsoeHexText()
{
    ui->fsoeHex->setText(QStringLiteral("%1: %2").arg(tr("HEX"), hexText(ui->fsoeSpinBox->value(), 4)));
}

// Runs for typed values and for setFsoeAddress alike, so both mark the page and are announced.
void GeneralSettingWidget::fsoeSpinBoxChanged(int value)
{
    updateFsoeHexText();
    markChanged();
    emit fsoeAddressChanged(value);
}

// setText moves the cursor to the end, so its place is saved and shifted by the number of
// characters dropped. If '#' is typed into "abcd" after "ab", the text is "ab#cd" with the cursor
// at 3; the filter returns "abcd" and the cursor goes to 3 + 4 - 5 = 2. setText does not emit
// textEdited, so the slot is not entered again.
void GeneralSettingWidget::filterTyped(QLineEdit *field, const QString &text)
{
    const int cursor = field->cursorPosition();
    const QString filtered = filterInputText(text);
    field->setText(filtered);
    field->setCursorPosition(cursor + filtered.size() - text.size());
}

// Writes the placeholder into an empty field and returns the same text, so field and signal agree.
QString GeneralSettingWidget::finishedText(QLineEdit *field)
{
    const QString text = field->text().isEmpty() ? QString::fromLatin1(undefinedText) : field->text();
    field->setText(text);
    return text;
}

void GeneralSettingWidget::productIdTextEdited(const QString &text)
{
    filterTyped(ui->productId, text);
    // Emits the field's text because the argument still holds the characters just filtered out. A
    // field emptied by typing is announced as empty; the placeholder follows when editing ends.
    emit actualProductIdChanged(ui->productId->text());
}

void GeneralSettingWidget::productIdEditFinished()
{
    emit actualProductIdChanged(finishedText(ui->productId));
}

void GeneralSettingWidget::userNameTextEdited(const QString &text)
{
    filterTyped(ui->userName, text);
    emit actualUserNameChanged(ui->userName->text());
}

void GeneralSettingWidget::userNameEditFinished()
{
    emit actualUserNameChanged(finishedText(ui->userName));
}

void GeneralSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The label joins a translated word with the current address, so it has to be composed again.
    updateFsoeHexText();
    if (m_reTransmitTimeEditor) {
        // The time is read before the language switch and set again after it, so it survives if
        // the editor rebuilds its texts. An unchanged time does not mark the page.
        const int value = m_reTransmitTimeEditor->localValue().toInt();
        m_reTransmitTimeEditor->setLanguage(WidgetManager::localeLanguageName());
        m_reTransmitTimeEditor->setLocalValue(value);
    }
}
