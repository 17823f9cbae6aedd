#pragma once

#include <QByteArrayList>
#include <QSet>
#include <QString>

// How the main window judges the model and firmware a connected scanner reports: which
// model code and version type they stand for, and whether the application can drive them.
class SensorVersionRules
{
public:
    enum Outcome {
        // Model and version type known and offered: the pair is applied.
        Accepted,
        // The model text is not of the family at all.
        NotOfFamily,
        // Of the family, but another model or a type flag of 1.
        NotSupported,
        // Of the family, but the firmware gives no version type the model offers:
        // "not compatible", as a failed version-type read.
        Incompatible,
    };

    struct Verdict {
        Outcome outcome = NotOfFamily;
        // Each trimmed; the model code (-1 unknown) and the type flag read from them.
        QString modelText;
        QString firmware;
        QString password;
        QString serialNumber;
        int model = -1;
        int typeFlag = 0;
        int versionType = -1;
    };

    // True when the lower-cased model text begins with "vt7n-h".
    static bool isOfFamily(const QString &modelText);
    // 0 for "vt7n-h05rv", 2 for "vt7n-ha05rv" (case-insensitive, exact), else -1.
    static int modelCode(const QString &modelText);
    // The entry as a decimal integer; 0 when it is not one.
    static int typeFlag(const QByteArray &entry);
    // The version type of the firmware text; -1 when no rule gives one. offered holds the
    // version codes the current profile offers (only whether it offers 0 counts).
    static int versionType(const QString &firmware, int typeFlag, int model, const QSet<int> &offered);

    // The whole judgement of a version list (entries 0 model, 1 firmware, 2 password,
    // 3 type flag, 5 serial number). currentOffered: the codes the current profile offers;
    // modelOffered: the codes the scanner model's own version list offers. A version type
    // of -1 or one modelOffered lacks is Incompatible: driving an unknown firmware with
    // another version's protocol would send it the wrong bytes.
    static Verdict judge(const QByteArrayList &version, const QSet<int> &currentOffered,
                         const QSet<int> &modelOffered);
};
