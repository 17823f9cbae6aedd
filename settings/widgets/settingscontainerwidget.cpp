/*
 * Turns a JSON description into rows and group boxes in the target layout and runs the scripted
 * rules that tie the settings together. A changed row leads through onValueChanged to propagate,
 * which runs the matching rules of the other records; a rule that sets a value can start the same
 * path again, nested, for its own row. m_passDepth counts the passes that are open. While it is
 * above zero the rows must stay, so setModel only stores the new description and the end of the
 * outermost pass queues its building. The records are found by name or index and guard their rows,
 * because a row can be deleted on its own.
 */
#include "settings/widgets/settingscontainerwidget.h"

#include "model/definitions/functionexecutionsupport.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/shared/settingslogging.h"
#include "settings/shared/uiprompts.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/widgetmanager.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QVBoxLayout>

namespace {

const QString itemsKey = QStringLiteral("items");

// Cuts the locale name in the same way as SettingField::changeEvent, so group titles and rows
// agree on the language.
QString languageOfDefaultLocale()
{
    const QString name = QLocale().name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : name.left(cut);
}

} // namespace

SettingsContainerWidget::SettingsContainerWidget(QWidget *parent)
    : QWidget(parent)
    , m_language(QStringLiteral("en"))
{
    // Registered under both spellings, so that a queued signal finds the type whichever way its
    // parameter is written.
    qRegisterMetaType<ParameterRecord>("ParameterRecord");
    qRegisterMetaType<ParameterRecord>("SettingsContainerWidget::ParameterRecord");
    m_language = languageOfDefaultLocale();
}

SettingsContainerWidget::~SettingsContainerWidget() = default;

FunctionExecutionSupport *SettingsContainerWidget::sharedFunctionExecution()
{
    return FunctionExecutionSupport::instance();
}

// Has to come before setModel: without a layout that call stores the description but builds no
// rows, and a repeated call with an equal description does not build them either.
void SettingsContainerWidget::setTargetLayout(QBoxLayout *layout)
{
    m_targetLayout = layout;
}

void SettingsContainerWidget::setModel(const QJsonArray &description)
{
    // Only the latest waiting description is kept; a further call replaces it.
    if (m_passDepth > 0) {
        // Rows are in use by the running pass: the new description is built after it.
        m_pendingModel = description;
        return;
    }
    // A description still waiting is older than the one given now and must not be built over it
    // later.
    m_pendingModel.reset();
    // The build counts as a pass itself, so a setModel call from a slot of settingFieldAdded or
    // settingFieldChanged waits instead of clearing the records under the loops below.
    ++m_passDepth;
    // An equal description keeps the rows and their values; the rules and signals below still run.
    if (description != m_model) {
        m_model = description;
        m_translations.clear();
        m_records.clear();
        if (m_targetLayout) {
            emptyLayout(m_targetLayout);
            m_targetLayout->update();
            build(m_targetLayout, description, this);
        }
    }
    for (int i = 0; i < m_records.size(); ++i) {
        // A copy, because the rules and handlers called next may alter the list. The shown state
        // is then read from the list again, since a rule may have changed it after the copy was
        // made.
        const ParameterRecord record = m_records.at(i);
        propagate(record);
        emit settingFieldChanged(record);
        if (i < m_records.size() && m_records.at(i).field)
            m_records.at(i).field->setVisible(m_records.at(i).visible);
    }
    retranslate();
    endPass();
}

void SettingsContainerWidget::emptyLayout(QLayout *layout)
{
    // takeAt gives up ownership, so each item is deleted here, an inner layout being its own item.
    // Deleting a group box also deletes the rows inside it.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            emptyLayout(inner);
        if (QWidget *widget = item->widget())
            delete widget;
        delete item;
    }
}

// Works with addGroup as a recursion: an object with an "items" key becomes a group box whose
// content is built by this function again, any other object becomes a row. Elements that are no
// objects are skipped.
void SettingsContainerWidget::build(QLayout *layout, const QJsonArray &items, QWidget *parent)
{
    for (const QJsonValue &element : items) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        if (object.contains(itemsKey))
            addGroup(layout, object);
        else
            addSetting(layout, object, parent);
    }
}

void SettingsContainerWidget::addGroup(QLayout *layout, const QJsonObject &group)
{
    if (!layout)
        return;
    auto *box = new QGroupBox(this);
    // Numbered by the position in its own layout, counted before the box is added: the first item
    // gets GroupBox_0. Boxes in different layouts can therefore share a name.
    box->setObjectName(QStringLiteral("GroupBox_%0").arg(layout->count()));
    const QJsonValue title = group.value(QStringLiteral("title"));
    // Only a title given per language is remembered for retranslate; a plain text stays the same
    // in every language.
    if (title.isObject()) {
        QHash<QString, QString> texts;
        const QJsonObject titles = title.toObject();
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it) {
            if (it.value().isString())
                texts.insert(it.key(), it.value().toString());
        }
        m_translations.append({QPointer<QWidget>(box), texts});
    }
    box->setTitle(WidgetManager::localizedJsonText(group, QStringLiteral("title"), m_language));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(box);

    // A single object is taken as a setting, not as a nested group.
    const QJsonValue items = group.value(itemsKey);
    if (items.isArray())
        build(boxLayout, items.toArray(), box);
    else if (items.isObject())
        addSetting(boxLayout, items.toObject(), box);
}

// A block without "name" or "widget_type", or with a type that has no editor, is reported and left
// out; build goes on with the next one. On success the row is created, its record filled, the
// signals connected and the record appended, in that order.
void SettingsContainerWidget::addSetting(QLayout *layout, const QJsonObject &block, QWidget *parent)
{
    const QString application = QCoreApplication::applicationName();
    if (!block.contains(QStringLiteral("name"))) {
        UiPrompts::instance()->critical(this, application, tr("Invalid setting block found."));
        return;
    }
    const QString name = block.value(QStringLiteral("name")).toString();
    if (!block.contains(QStringLiteral("widget_type"))) {
        UiPrompts::instance()->critical(this, application, tr("Invalid setting block name[\"%1\"]").arg(name));
        return;
    }
    auto *row = new SettingField(parent, block, m_checker);
    // The editor kind is known only once the row is constructed, so an unusable row is deleted
    // here, before it reaches a layout or a record.
    if (!row->isValid()) {
        const QJsonValue type = block.value(QStringLiteral("widget_type"));
        const QString written = type.isString() ? type.toString() : QString();
        delete row;
        UiPrompts::instance()->critical(this, application,
                                        tr("Unsupported widget_type[\"%1\"] for setting[\"%2\"]").arg(written, name));
        return;
    }
    // The constructor fills the texts in English; this brings the new row to the current language.
    row->setLanguage(m_language);

    ParameterRecord record;
    record.field = row;
    record.name = name.toLatin1();
    const QJsonValue visible = block.value(QStringLiteral("visible"));
    record.visible = visible.isUndefined() || (visible.isBool() && visible.toBool());
    row->setVisible(record.visible);
    if (layout)
        layout->addWidget(row);
    record.defaultCopy = ParameterRecord::containerDefault(block);
    // A key that is absent or of another JSON type gives an empty array or object, which means no
    // rules.
    record.changeRules = block.value(QStringLiteral("onValueChanged")).toArray();
    record.writeActions = block.value(QStringLiteral("onValueWritten")).toObject();
    record.writeBefore = ParameterRecord::nameList(block.value(QStringLiteral("writeBefore")));
    record.readBefore = ParameterRecord::nameList(block.value(QStringLiteral("readBefore")));
    // Any layout other than the target belongs to a group box made by addGroup.
    if (layout && layout != m_targetLayout.data())
        record.group = qobject_cast<QGroupBox *>(layout->parentWidget());

    // The lambdas keep their own copy of the record, so it must be complete by now; later changes
    // to m_records, such as the shown state, do not reach it. Values announced during construction
    // came before this connection and ran no rules, which is why setModel runs them for each
    // record after the build.
    connect(row, &SettingField::localValueChanged, this, [this, record] { onValueChanged(record); });
    connect(row, &SettingField::remoteValueChanged, this, [this, record] {
        // A change of the remote value runs no rules, but it is still a pass, so that a handler
        // calling setModel does not delete the row that is signalling.
        ++m_passDepth;
        emit settingFieldChanged(record);
        endPass();
    });
    m_records.append(record);
    // Emitted in the middle of the build: this record is in the list, while the rows after it do
    // not exist yet.
    emit settingFieldAdded(row);
}

void SettingsContainerWidget::onValueChanged(const ParameterRecord &param)
{
    ++m_passDepth;
    // The rules run before the signal, so its listeners see the dependent rows already adjusted.
    // If a rule of B makes B signal a change in answer to A, settingFieldChanged comes for B
    // first, then for A.
    propagate(param);
    emit settingFieldChanged(param);
    endPass();
}

void SettingsContainerWidget::propagate(const ParameterRecord &changed)
{
    // m_propagating holds the names being worked on further up the call stack. When A changes B
    // and the rule of A then changes A again, the second call finds A in the set and returns,
    // which ends the recursion. The warning is given once per outermost pass.
    if (m_propagating.contains(changed.name)) {
        if (!m_cycleReported)
            qCWarning(lcZwSettings) << "Rules of the settings change each other in a cycle; stopped at"
                                    << changed.name;
        m_cycleReported = true;
        return;
    }
    m_propagating.insert(changed.name);
    // The records may be rebuilt by nothing while this runs (a new description waits), but a
    // row can still go with its owner: such records are skipped.
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).name == changed.name || !m_records.at(i).field)
            continue;
        runRules(i, changed.name);
    }
    // Taken out again so that the next change of this setting runs its rules anew.
    m_propagating.remove(changed.name);
}

QVariant SettingsContainerWidget::localValueOf(const QString &name, bool *found) const
{
    const QByteArray key = name.toLatin1();
    for (const ParameterRecord &record : m_records) {
        // The first record with the name decides, even if its row is gone; found is then false.
        if (record.name == key) {
            *found = !record.field.isNull();
            return record.field ? record.field->localValue() : QVariant();
        }
    }
    *found = false;
    return QVariant();
}

void SettingsContainerWidget::runRules(int index, const QByteArray &changedName)
{
    // Read afresh by index: a handler may copy the records while the rules run.
    const ParameterRecord record = m_records.at(index);
    const QPointer<SettingField> row = record.field;
    // Read once, so all rules of this run get the own value from before the run, even after one of
    // them has set a new one. The values of the dependencies are read afresh for each rule.
    const QVariant ownValue = row->localValue();
    const QString changed = QString::fromLatin1(changedName);
    for (const QJsonValue &element : record.changeRules) {
        const QJsonObject rule = element.toObject();
        const QStringList names = ParameterRecord::dependsOn(rule);
        // A rule without "dependsOn" has just the empty name, so it does not answer to the change
        // of a named setting.
        if (!names.contains(changed))
            continue;
        // Names without a living row are left out and the later values move up: for "a", "x", "b"
        // with x unknown the script gets the values of a and b only.
        QVariantList values;
        for (const QString &name : names) {
            bool found = false;
            const QVariant value = localValueOf(name, &found);
            if (found)
                values << value;
        }
        QJSValue result;
        if (runScript(record, "showMessage", rule.value(QStringLiteral("showMessage")), ownValue, values, m_language,
                      &result)) {
            const QString text = result.toString();
            if (!text.isEmpty())
                showMessage(text);
        }
        // The row is tested before the script and once more after it, because what a script or a
        // message sets off may delete the row.
        if (row && runScript(record, "setEnabled", rule.value(QStringLiteral("setEnabled")), ownValue, values,
                             QString(), &result) && row)
            row->setEnabled(result.toBool());
        if (row && runScript(record, "setVisible", rule.value(QStringLiteral("setVisible")), ownValue, values,
                             QString(), &result) && row) {
            const bool visible = result.toBool();
            // The new state is stored as well as applied, since setModel later shows each row as
            // its record says. The row is compared because the index alone does not prove that the
            // record is still the same.
            if (index < m_records.size() && m_records.at(index).field == row)
                m_records[index].visible = visible;
            row->setVisible(visible);
        }
        if (row && runScript(record, "setValue", rule.value(QStringLiteral("setValue")), ownValue, values, QString(),
                             &result) && row)
            row->setLocalValue(result.toVariant());
        if (!row)
            return;
    }
}

// Gives true only when the result can be used. A missing key is passed over silently; an error or
// an undefined result is logged and skipped. A script returning null counts as having a result,
// which setEnabled and setVisible read as false.
bool SettingsContainerWidget::runScript(const ParameterRecord &record, const char *key, const QJsonValue &script,
                                        const QVariant &value, const QVariantList &values, const QString &extra,
                                        QJSValue *result)
{
    if (script.isUndefined())
        return false;
    *result = sharedFunctionExecution()->callFunctionWithList(script.toString(), value, values, extra);
    if (result->isError() || result->isUndefined()) {
        qCWarning(lcZwSettings).noquote() << "Skipped" << key << "of setting" << QString::fromLatin1(record.name)
                                          << "-" << (result->isError() ? result->toString() : QStringLiteral("no result"));
        return false;
    }
    return true;
}

void SettingsContainerWidget::showMessage(const QString &text)
{
    UiPrompts::instance()->information(this, QCoreApplication::applicationName(), text);
}

// Runs the "onValueWritten" scripts of one setting with the written value. Unlike the rules in
// runRules they get no values of other settings.
void SettingsContainerWidget::onValueWritten(const ParameterRecord &record, const QVariant &val)
{
    ++m_passDepth;
    const QJsonObject actions = record.writeActions;
    QJSValue result;
    const auto call = [&](const char *key, const QString &extra) {
        const QJsonValue script = actions.value(QLatin1String(key));
        if (script.isUndefined())
            return false;
        result = sharedFunctionExecution()->callFunction(script.toString(), val, extra);
        if (result.isError() || result.isUndefined()) {
            qCWarning(lcZwSettings).noquote() << "Skipped" << key << "of setting" << QString::fromLatin1(record.name)
                                              << "-" << (result.isError() ? result.toString() : QStringLiteral("no result"));
            return false;
        }
        return true;
    };
    if (call("showMessage", m_language)) {
        const QString text = result.toString();
        if (!text.isEmpty())
            showMessage(text);
    }
    // Only a true result acts here; false leaves the row as it is. The result is read after call
    // succeeded, since each call overwrites it.
    if (record.field && call("setEnabled", QString()) && result.toBool() && record.field)
        record.field->setEnabled(true);
    if (record.field && call("setValue", QString()) && record.field)
        record.field->setLocalValue(result.toVariant());
    // "readValue" names settings to fetch anew; this container has no source to fetch from.
    endPass();
}

void SettingsContainerWidget::updateDependencies()
{
    ++m_passDepth;
    for (int i = 0; i < m_records.size(); ++i) {
        const ParameterRecord record = m_records.at(i);
        if (!record.field)
            continue;
        record.field->reInitialize();
        // Called directly, so the rules depending on this setting run even when reInitialize
        // changes no value.
        propagate(record);
        emit settingFieldChanged(record);
    }
    endPass();
}

// Closes one pass; each increment of m_passDepth needs exactly one call. From depth 2 it only
// counts down to 1, and from 1 to 0 it clears the cycle mark and schedules a waiting description.
void SettingsContainerWidget::endPass()
{
    if (--m_passDepth > 0)
        return;
    m_cycleReported = false;
    if (m_pendingModel) {
        // The pass may have started in a row's own signal: build once control is back in the loop.
        QMetaObject::invokeMethod(this, &SettingsContainerWidget::applyPendingModel, Qt::QueuedConnection);
    }
}

void SettingsContainerWidget::applyPendingModel()
{
    // Checked again because things may have moved on since the call was queued: another setModel
    // may have taken the description away, or a new pass may be open, whose end queues this call
    // once more.
    if (!m_pendingModel || m_passDepth > 0)
        return;
    // A copy is needed: setModel resets m_pendingModel, so a reference into it would dangle.
    const QJsonArray description = *m_pendingModel;
    setModel(description);
}

// Covers the group titles only; the rows are not in m_translations and change their texts
// themselves.
void SettingsContainerWidget::retranslate()
{
    for (const auto &entry : qAsConst(m_translations)) {
        if (!entry.first)
            continue;
        const QString text = entry.second.value(m_language);
        if (auto *label = qobject_cast<QLabel *>(entry.first.data()))
            label->setText(text);
        else if (auto *box = qobject_cast<QGroupBox *>(entry.first.data()))
            box->setTitle(text);
    }
}

void SettingsContainerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Qt sends the event on to the child widgets, so the rows switch on their own. The stored
    // language also goes to message scripts and to rows built later.
    m_language = languageOfDefaultLocale();
    retranslate();
}
