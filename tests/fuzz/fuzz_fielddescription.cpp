// The editors built from a JSON field description. Input: four parts cut at 0x01: the
// description (an object or an array), the "default_value" JSON, a value JSON, and a second
// description for a later setup. Every editor kind gets the description in both setup forms.
// Checks: an integer editor's value lies within its limits; a check box holds 0 or 1; a
// rebuild leaves the default equal to the committed value.
#include "fuzzsupport.h"
#include "model/definitions/jsonvaluetovariant.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/widgets/checkboxmanager.h"
#include "settings/widgets/minmaxspinbox.h"
#include "settings/widgets/slidermanager.h"
#include "settings/widgets/spinboxmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

struct Description
{
    QJsonObject object;
    QJsonArray array;
};

// Both forms of one description: an object stands alone or as the one element of an array;
// an array gives its first object element as the object form.
Description description(const QByteArray &text)
{
    const QJsonDocument document = FuzzSupport::parseJson(text);
    Description both;
    if (document.isObject()) {
        both.object = document.object();
        both.array.append(both.object);
    } else if (document.isArray()) {
        both.array = document.array();
        for (const QJsonValue &element : qAsConst(both.array)) {
            if (element.isObject()) {
                both.object = element.toObject();
                break;
            }
        }
    }
    return both;
}

// A JSON value of any type, read through a wrapping object ("" when it does not parse).
QJsonObject wrapped(const QByteArray &text)
{
    return FuzzSupport::parseJson("{\"default_value\":" + text + "}").object();
}

// Generated combo-box runs make one entry per count: long runs are slow, not wrong.
bool hasLongRun(const QJsonValue &value)
{
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            if (hasLongRun(element))
                return true;
        }
        return false;
    }
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    if (object.value(QStringLiteral("items_count")).toDouble() > 4096)
        return true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (hasLongRun(it.value()))
            return true;
    }
    return false;
}

template <class Editor>
bool withinLimits(const Editor *editor)
{
    return editor->value() >= editor->minimum() && editor->value() <= editor->maximum();
}

void checkEditor(WidgetManager *manager)
{
    if (auto *spinBox = qobject_cast<SpinBoxManager *>(manager)) {
        FuzzSupport::require(withinLimits(spinBox->spinBox()));
        FuzzSupport::require(spinBox->localValue().toInt() == spinBox->spinBox()->value());
    } else if (auto *slider = qobject_cast<SliderManager *>(manager)) {
        FuzzSupport::require(withinLimits(slider->slider()));
    } else if (auto *range = qobject_cast<MinMaxSpinBox *>(manager)) {
        FuzzSupport::require(withinLimits(range->lowerBox()) && withinLimits(range->upperBox()));
        FuzzSupport::require(range->localValue().toList().size() == 2);
    } else if (qobject_cast<CheckBoxManager *>(manager)) {
        const int value = manager->localValue().toInt();
        FuzzSupport::require(value == 0 || value == 1);
    }
}

void exercise(const QString &kind, bool arrayForm, const Description &first, const Description &later,
              const QVariant &defaultValue, const QVariant &value)
{
    QWidget parent;
    WidgetManager *manager = WidgetManager::create(kind, &parent, nullptr);
    FuzzSupport::require(manager != nullptr);
    if (arrayForm)
        manager->setup(first.array, defaultValue);
    else
        manager->setup(first.object, defaultValue);
    checkEditor(manager);
    manager->localText();
    manager->remoteText();
    manager->currentField();
    manager->itemCount();

    manager->setLocalValue(value);
    checkEditor(manager);
    manager->setRemoteValue(value);
    manager->remoteText();
    manager->reInitialize();
    FuzzSupport::require(manager->defaultValue() == manager->remoteValue());
    checkEditor(manager);

    if (arrayForm)
        manager->setup(later.object, defaultValue);
    else
        manager->setup(later.array, defaultValue);
    checkEditor(manager);
    manager->setDefault();
    manager->reset();
    manager->clean();
    manager->setLanguage(QStringLiteral("ja"));
    manager->setText(QStringLiteral("caption"));
    checkEditor(manager);
    delete manager;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16 * 1024)
        return 0;
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data, size), 4);
    const Description first = description(parts.at(0));
    const Description later = description(parts.at(3));
    const QVariant defaultValue = jsonDefaultValue(wrapped(parts.at(1)));
    const QVariant value = jsonValueToVariant(wrapped(parts.at(2)).value(QStringLiteral("default_value")));
    const bool comboBox = !hasLongRun(first.array) && !hasLongRun(later.array);

    for (const char *kind : {"spinbox", "slider", "checkbox", "minmaxspinbox", "combobox"}) {
        if (!comboBox && qstrcmp(kind, "combobox") == 0)
            continue;
        for (const bool arrayForm : {false, true})
            exercise(QLatin1String(kind), arrayForm, first, later, defaultValue, value);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
