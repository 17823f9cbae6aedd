/*
 * Turns a muting block into up to five entry widgets and passes values between them and the
 * outside by protection. setModel builds or refreshes the entries, setProtectionCount decides how
 * many of them are shown, and both apply their result through showEntries. Changes made in an
 * entry come back through the lambdas of connectEntry as signals carrying the protection; a switch
 * on or off first passes entrySwitched, which looks for another entry to stay on. Setters and
 * getters look the entry up by index and do nothing, or answer false or 0, where none was built.
 */
#include "settings/pages/mutingsettingwidget.h"

#include "ui_mutingsettingwidget.h"

#include "settings/pages/mutingsettingoncewidget.h"

#include <QLayout>

namespace {

const int mutingEntries = 5;

int mutingCount(const QJsonObject &block, const char *key)
{
    // A count that is absent or not a number reads 0: without use_count no entry is built, without
    // signal_input_use_count no entry gets the signal input.
    const QJsonValue value = block.value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : 0;
}

} // namespace

MutingSettingWidget::MutingSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MutingSettingWidget)
{
    ui->setupUi(this);
}

MutingSettingWidget::~MutingSettingWidget() = default;

MutingSettingOnceWidget *MutingSettingWidget::entry(int type) const
{
    // An index without an entry gives null, and so does a page already destroyed, since the hash
    // holds QPointers. Callers have to test the result.
    return pages.value(type);
}

void MutingSettingWidget::setModel(const QJsonObject &block)
{
    const QJsonValue defaultsValue = block.value(QLatin1String("widget_default_settings"));
    const QJsonObject defaults = defaultsValue.isObject() ? defaultsValue.toObject() : QJsonObject();
    const int useCount = mutingCount(block, "use_count");
    const int signalInputCount = mutingCount(block, "signal_input_use_count");
    QList<int> built;
    // With use_count 3 and signal_input_use_count 1, entries 0 to 2 are read from Muting1_setting
    // to Muting3_setting and only entry 0 has the signal input. A use_count of 7 stops at five
    // entries.
    for (int i = 0; i < useCount && i < mutingEntries; ++i) {
        const QJsonValue own = block.value(QStringLiteral("Muting%1_setting").arg(i + 1));
        const QJsonObject description = own.isObject() ? own.toObject() : defaults;
        const bool signalInputUsed = i < signalInputCount;
        // A page built for an earlier block is set up again in place. It must not pass
        // connectEntry a second time, or each of its changes would be relayed twice.
        if (MutingSettingOnceWidget *existing = entry(i)) {
            existing->setModel(i, defaults, description, signalInputUsed);
            continue;
        }
        auto *page = new MutingSettingOnceWidget(this);
        page->setModel(i, defaults, description, signalInputUsed);
        // Connected after the page's first setModel, so that nothing the page reports while it is
        // being filled goes out as a change.
        connectEntry(page, ProtectionType(i));
        ui->mutingWidgetContents->layout()->addWidget(page);
        pages.insert(i, page);
        built.append(i);
    }
    // The block comes again with every other firmware version of the model: the entries shown
    // before keep what the user switched on and off; only new ones take the protection count.
    showEntries(built);
}

void MutingSettingWidget::connectEntry(MutingSettingOnceWidget *page, ProtectionType type)
{
    // The page's signals do not say which entry sent them, so each lambda carries its own copy of
    // the protection.
    connect(page, &MutingSettingOnceWidget::inputSequenceChanged, this,
            [this, type](int index) { emit inputSequenceChanged(type, index); });
    connect(page, &MutingSettingOnceWidget::inputIntervalChanged, this,
            [this, type](int index) { emit inputIntervalChanged(type, index); });
    connect(page, &MutingSettingOnceWidget::mutingPeriodChanged, this,
            [this, type](int index) { emit mutingPeriodChanged(type, index); });
    connect(page, &MutingSettingOnceWidget::overridePeriodChanged, this,
            [this, type](int index) { emit overridePeriodChanged(type, index); });
    connect(page, &MutingSettingOnceWidget::hardwareInputChanged, this,
            [this, type](bool checked) { emit hardwareInputChanged(type, checked); });
    connect(page, &MutingSettingOnceWidget::mutingEnabled, this, [this, type](bool on) { entrySwitched(type, on); });
}

// Switching off the last entry that is on switches another one on: Protection2 when Protection1
// goes off, Protection1 in the other cases. The replacement is announced before the switch-off, so
// a listener does not see a moment with none on.
void MutingSettingWidget::entrySwitched(ProtectionType type, bool on)
{
    if (!on) {
        bool otherOn = false;
        if (protectionCount > 1) {
            for (int i = 0; i < protectionCount; ++i) {
                if (i != type && entry(i) && entry(i)->isChecked())
                    otherOn = true;
            }
        }
        if (!otherOn) {
            const auto other = type == Protection1 ? Protection2 : Protection1;
            if (MutingSettingOnceWidget *page = entry(other)) {
                page->setChecked(true);
                emit mutingEnabled(other, true);
            }
        }
    }
    emit mutingEnabled(type, on);
}

void MutingSettingWidget::showEntries()
{
    QList<int> all;
    for (int i = 0; i < mutingEntries; ++i)
        all.append(i);
    showEntries(all);
}

void MutingSettingWidget::showEntries(const QList<int> &refreshed)
{
    MutingSettingOnceWidget *first = entry(0);
    // The first entry can be switched by hand only when there is a second protection to take over
    // from it.
    if (first && refreshed.contains(0))
        first->setCheckable(protectionCount > 1);
    const int shown = qMin(protectionCount, mutingEntries);
    for (int i = 0; i < mutingEntries; ++i) {
        MutingSettingOnceWidget *page = entry(i);
        if (!page)
            continue;
        page->setVisible(i < shown);
        // With a protection count of 3 and all entries listed, 0 to 2 are shown and switched on, 3
        // and 4 hidden and switched off. Shown entries that are not listed keep their switch.
        if (refreshed.contains(i) || i >= shown)
            page->setChecked(i < shown);
    }
}

void MutingSettingWidget::setProtectionCount(int count)
{
    // An unchanged count must not reach showEntries, which would switch on again what the user has
    // switched off.
    if (count == protectionCount)
        return;
    protectionCount = count;
    showEntries();
}

void MutingSettingWidget::setChecked(bool checked)
{
    // Entries beyond the protection count are hidden and stay switched off, so they are left out
    // here.
    for (int i = 0; i < protectionCount; ++i) {
        if (MutingSettingOnceWidget *page = entry(i))
            page->setChecked(checked);
    }
}

void MutingSettingWidget::setChecked(ProtectionType type, bool checked)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setChecked(checked);
}

void MutingSettingWidget::setCheckable(ProtectionType type, bool value)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setCheckable(value);
}

void MutingSettingWidget::setHWInputCheck(ProtectionType type, bool checked)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setHWInputCheck(checked);
}

void MutingSettingWidget::setInputSequence(ProtectionType type, int index)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setInputSequence(index);
}

void MutingSettingWidget::setInputInterval(ProtectionType type, int index)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setInputInterval(index);
}

void MutingSettingWidget::setMutingPeriod(ProtectionType type, int index)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setMutingPeriod(index);
}

void MutingSettingWidget::setOverridePeriod(ProtectionType type, int index)
{
    if (MutingSettingOnceWidget *page = entry(type))
        page->setOverridePeriod(index);
}

bool MutingSettingWidget::isChecked(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    return page && page->isChecked();
}

bool MutingSettingWidget::isHWInputChecked(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    return page && page->isHWInputChecked();
}

int MutingSettingWidget::inputSequence(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    // 0 also stands for a missing entry, here and in the three getters below.
    return page ? page->inputSequence() : 0;
}

int MutingSettingWidget::inputInterval(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    return page ? page->inputInterval() : 0;
}

int MutingSettingWidget::mutingPeriod(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    return page ? page->mutingPeriod() : 0;
}

int MutingSettingWidget::overridePeriod(ProtectionType type) const
{
    MutingSettingOnceWidget *page = entry(type);
    return page ? page->overridePeriod() : 0;
}
