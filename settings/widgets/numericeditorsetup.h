#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

// Limits, step and value of the integer editors (spin boxes and sliders) out of a JSON field
// description. Both editor kinds share the names minimum, maximum, setMinimum, setMaximum,
// setSingleStep, value and setValue, so one template serves them.
namespace NumericEditorSetup {

// An integer key of a description: a non-integral number, a number beyond the int range or
// another JSON type counts as 0.
int integerKey(const QJsonValue &value);

// A value read as an integer; numbers beyond the int range are brought to its nearest end,
// so a default of the definition files never overflows.
int integerOf(const QVariant &value);

// True for a value of one of the numeric types.
bool isNumber(const QVariant &value);

template <class Editor>
void applyObject(Editor *editor, const QJsonObject &values)
{
    if (values.contains(QLatin1String("max")))
        editor->setMaximum(integerKey(values.value(QLatin1String("max"))));
    if (values.contains(QLatin1String("min")))
        editor->setMinimum(integerKey(values.value(QLatin1String("min"))));
    if (values.contains(QLatin1String("step")))
        editor->setSingleStep(integerKey(values.value(QLatin1String("step"))));
}

// Each element sets one thing: the maximum, else the minimum, else the step.
template <class Editor>
void applyArray(Editor *editor, const QJsonArray &values)
{
    for (const QJsonValue &element : values) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        if (object.contains(QLatin1String("max")))
            editor->setMaximum(integerKey(object.value(QLatin1String("max"))));
        else if (object.contains(QLatin1String("min")))
            editor->setMinimum(integerKey(object.value(QLatin1String("min"))));
        else if (object.contains(QLatin1String("step")))
            editor->setSingleStep(integerKey(object.value(QLatin1String("step"))));
    }
}

// The value an editor keeps across new limits: its own, or the default when it has none yet
// (range 0 to 0) or holds a negative value. The editor brings it into the new range.
template <class Editor, class Apply>
void configure(Editor *editor, const QVariant &defaultValue, Apply apply)
{
    int kept = editor->minimum() == 0 && editor->maximum() == 0 ? -1 : editor->value();
    apply(editor);
    if (kept < 0)
        kept = integerOf(defaultValue);
    editor->setValue(kept);
}

// The one description form applied as its JSON type says.
template <class Editor>
void apply(Editor *editor, const QJsonObject &values)
{
    applyObject(editor, values);
}

template <class Editor>
void apply(Editor *editor, const QJsonArray &values)
{
    applyArray(editor, values);
}

// Sets an editor up from a description as configure does, with the editor's own signals held,
// then lets its manager announce the value kept (once, whether it changed or not).
template <class Editor, class Values, class Announce>
void setupHeld(Editor *editor, const Values &values, const QVariant &defaultValue, Announce announce)
{
    const bool wasBlocked = editor->blockSignals(true);
    configure(editor, defaultValue, [&values](Editor *target) { apply(target, values); });
    announce();
    editor->blockSignals(wasBlocked);
}

// Gives an editor a value set by code, with its own signals held, and lets its manager
// announce it.
template <class Editor, class Announce>
void setValueHeld(Editor *editor, const QVariant &value, Announce announce)
{
    const bool wasBlocked = editor->blockSignals(true);
    editor->setValue(integerOf(value));
    announce();
    editor->blockSignals(wasBlocked);
}

} // namespace NumericEditorSetup
