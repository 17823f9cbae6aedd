/*
 * Turns the list of texts a scanner reports into a verdict. judge reads the texts, checks the
 * family, then the model and type flag, and only then derives a version type and compares it with
 * what the model offers. Each early return leaves the later fields at their defaults, while the
 * texts are filled in for every outcome. The functions keep no state, so a result depends on the
 * arguments alone.
 */
#include "app/mainwindow/sensorversionrules.h"

#include <QStringList>

namespace {

// A list too short for the index gives an empty text instead of a read past its end.
QString entryText(const QByteArrayList &version, int index)
{
    return index < version.size() ? QString::fromUtf8(version.at(index).trimmed()) : QString();
}

// Knows two versions: "1.0" gives 1 and "1.1" gives 2, whatever parts follow. A lone "1" has minor
// -1 and so gives no type.
int rvaVersionType(const QStringList &parts)
{
    const int major = parts.at(0).toInt();
    const int minor = parts.size() > 1 ? parts.at(1).toInt() : -1;
    if (major == 1 && minor == 0)
        return 1;
    if (major == 1 && minor == 1)
        return 2;
    return -1;
}

int rvVersionType(const QStringList &parts, const QSet<int> &offered)
{
    const int major = parts.at(0).toInt();
    // A firmware text of one part has no minor number: no rule that needs one applies.
    const bool hasMinor = parts.size() > 1;
    const int minor = hasMinor ? parts.at(1).toInt() : 0;
    int patch = 0;
    // Only the first two characters of the third part count: "01B" gives 1. A shorter part leaves
    // the patch at 0.
    if (parts.size() > 2 && parts.at(2).size() >= 2)
        patch = parts.at(2).left(2).toInt();

    // With code 0 on offer, "1.0.00" gives 0, while "1.0.01" and "1.2" give 1. Without it every
    // major below 2 ends at 1 further down.
    if (offered.contains(0) && major == 1) {
        if (!hasMinor)
            return -1;
        if (minor != 0)
            return 1;
        return patch != 0 ? 1 : 0;
    }
    if (offered.contains(0) && major < 1)
        return 0;
    if (major < 2)
        return 1;
    // "2.0" gives 2, "2.1" 3, "2.2" 4 and "2.3" 5; "2.4" and later, like major 3 and above, give
    // 7.
    if (major == 2) {
        if (!hasMinor)
            return -1;
        if (minor < 1)
            return 2;
        switch (minor) {
        case 1:
            return 3;
        case 2:
            return 4;
        case 3:
            return 5;
        default:
            return 7;
        }
    }
    return 7;
}

} // namespace

bool SensorVersionRules::isOfFamily(const QString &modelText)
{
    return modelText.toLower().startsWith(QLatin1String("vt7n-h"));
}

int SensorVersionRules::modelCode(const QString &modelText)
{
    const QString lower = modelText.toLower();
    if (lower == QLatin1String("vt7n-h05rv"))
        return 0;
    if (lower == QLatin1String("vt7n-ha05rv"))
        return 2;
    return -1;
}

int SensorVersionRules::typeFlag(const QByteArray &entry)
{
    bool ok = false;
    const int flag = QString::fromLatin1(entry.trimmed()).toInt(&ok, 10);
    return ok ? flag : 0;
}

int SensorVersionRules::versionType(const QString &firmware, int typeFlag, int model, const QSet<int> &offered)
{
    const QStringList parts = firmware.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return -1;
    if (model == 2)
        return rvaVersionType(parts);
    // Model 2 was dealt with above and ignores the flag; model 0 needs a flag of 0. As judge turns
    // away only flag 1, model 0 with flag 2 gets -1 here and ends as Incompatible, not
    // NotSupported.
    if (model != 0 || typeFlag != 0)
        return -1;
    return rvVersionType(parts, offered);
}

SensorVersionRules::Verdict SensorVersionRules::judge(const QByteArrayList &version, const QSet<int> &currentOffered,
                                                      const QSet<int> &modelOffered)
{
    Verdict verdict;
    verdict.modelText = entryText(version, 0);
    verdict.firmware = entryText(version, 1);
    verdict.password = entryText(version, 2);
    verdict.serialNumber = entryText(version, 5);
    if (!isOfFamily(verdict.modelText))
        return verdict;
    // Set ahead of the checks, so the return below carries it. "vt7n-h05rv-x", for instance,
    // passes the prefix test but has no model code.
    verdict.outcome = NotSupported;
    verdict.model = modelCode(verdict.modelText);
    verdict.typeFlag = version.size() > 3 ? typeFlag(version.at(3)) : 0;
    if ((verdict.model != 0 && verdict.model != 2) || verdict.typeFlag == 1)
        return verdict;
    verdict.versionType = versionType(verdict.firmware, verdict.typeFlag, verdict.model, currentOffered);
    // The type is derived with the current profile's codes but accepted against the model's own:
    // firmware "2.1" gives 3, which is Incompatible if the model offers only 1 and 2.
    verdict.outcome = (verdict.versionType >= 0 && modelOffered.contains(verdict.versionType)) ? Accepted
                                                                                                : Incompatible;
    return verdict;
}
