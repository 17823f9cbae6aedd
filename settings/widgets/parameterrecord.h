#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QGroupBox;
class SettingField;

// What the settings container keeps of one built setting: its row, the group box holding the
// row, and the block's name, default and scripted rules. Copied into connections and signals.
struct ParameterRecord
{
    // Guarded: a record outlives its row when the rows are rebuilt.
    QPointer<SettingField> field;
    // The innermost group box holding the row; null for a row placed directly in the target layout.
    QPointer<QGroupBox> group;
    // The row's shown state as the container last applied it.
    bool visible = true;
    // The block's "name" as Latin-1 bytes.
    QByteArray name;
    // The block's "default_value": a "0x" text as its number, other texts kept as written.
    QVariant defaultCopy;
    QJsonArray changeRules;
    QJsonObject writeActions;
    QStringList writeBefore;
    QStringList readBefore;

    // The container's reading of a "default_value" (see defaultCopy).
    static QVariant containerDefault(const QJsonObject &block);
    // "writeBefore"/"readBefore": one text, or the texts of an array in order.
    static QStringList nameList(const QJsonValue &value);
    // The names that trigger a rule: its "dependsOn" text or array; the single empty name
    // when the key is absent.
    static QStringList dependsOn(const QJsonObject &rule);
};

Q_DECLARE_METATYPE(ParameterRecord)
