// The settings container. Input: a setting description (a JSON array of blocks and groups with
// their scripts). It is built twice, then every row's value is changed through its editor.
// Checks: no crash or hang (scripts have a time limit, rule cycles are cut); a rejected block
// leaves no record; building the same description again keeps the record count.
#include "fuzzsupport.h"
#include "model/definitions/functionexecutionsupport.h"
#include "settings/shared/uiprompts.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

// Qt's own: runs what was registered with qAddPostRoutine.
Q_CORE_EXPORT void qt_call_post_routines();

namespace {

// Answers every message box with its default button instead of showing it.
class SilentPrompts : public UiPrompts
{
public:
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++messages;
        return QMessageBox::Ok;
    }

    int messages = 0;
};

bool isEditorKind(const QJsonValue &type)
{
    static const QStringList kinds = {QStringLiteral("combobox"), QStringLiteral("spinbox"), QStringLiteral("slider"),
                                      QStringLiteral("checkbox"), QStringLiteral("minmaxspinbox")};
    return type.isString() && kinds.contains(type.toString().toLower());
}

// Blocks a description holds that name an editor kind, counted as the format defines them.
int acceptedBlocks(const QJsonValue &element, int *rules);

int acceptedIn(const QJsonArray &items, int *rules)
{
    int count = 0;
    for (const QJsonValue &element : items)
        count += acceptedBlocks(element, rules);
    return count;
}

int acceptedBlock(const QJsonObject &block, int *rules)
{
    *rules += block.value(QStringLiteral("onValueChanged")).toArray().size();
    return block.contains(QStringLiteral("name")) && isEditorKind(block.value(QStringLiteral("widget_type"))) ? 1 : 0;
}

int acceptedBlocks(const QJsonValue &element, int *rules)
{
    if (!element.isObject())
        return 0;
    const QJsonObject object = element.toObject();
    if (!object.contains(QStringLiteral("items")))
        return acceptedBlock(object, rules);
    const QJsonValue items = object.value(QStringLiteral("items"));
    if (items.isArray())
        return acceptedIn(items.toArray(), rules);
    return items.isObject() ? acceptedBlock(items.toObject(), rules) : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    static SilentPrompts prompts;
    UiPrompts::setInstance(&prompts);
    SettingsContainerWidget::sharedFunctionExecution()->setTimeLimit(100);
    // The shared evaluator goes with the application object's clean-up, which the fuzzer never
    // reaches: run that clean-up at exit.
    std::atexit([] {
        qt_call_post_routines();
        UiPrompts::setInstance(nullptr);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8 * 1024)
        return 0;
    const QJsonDocument document = FuzzSupport::parseJson(FuzzSupport::bytes(data, size));
    if (!document.isArray())
        return 0;
    const QJsonArray description = document.array();
    int rules = 0;
    const int expected = acceptedIn(description, &rules);
    // Rules that keep changing values may fan out over many rows: each pass is cut only where
    // it comes back to a row it is handling, so large rule sets are slow, not wrong.
    if (expected > 24 || rules > 12)
        return 0;

    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    {
        SettingsContainerWidget container;
        container.setTargetLayout(layout);
        container.setModel(description);
        FuzzSupport::require(container.parameterRecords().size() == expected);
        container.setModel(description);
        FuzzSupport::require(container.parameterRecords().size() == expected);

        for (const ParameterRecord &record : container.parameterRecords()) {
            if (!record.field)
                continue;
            record.field->setLocalValue(record.field->localValue().toInt() + 1);
            if (record.field)
                record.field->setLocalValue(QVariantList{3, 1});
            if (record.field)
                record.field->reset();
            container.onValueWritten(record, 1);
        }
        container.updateDependencies();
        FuzzSupport::require(container.parameterRecords().size() == expected);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
