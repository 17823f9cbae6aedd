// The main window's judgement of a scanner's version report. Input: the reply's fields as
// the protocol splits them (at every ',').
// Checks: an accepted scanner has model 0 or 2, a type flag other than 1 and an offered
// version type; every refusal leaves the version type of an accepted one out; the verdict
// does not depend on anything but the fields and the offered codes.
#include "fuzzsupport.h"

// The rules are plain QtCore code of the application library, which the fuzz build does not
// link (it carries the widgets): the one source file is compiled in.
#include "app/mainwindow/sensorversionrules.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArrayList fields = FuzzSupport::bytes(data, size).split(',');
    const QSet<int> offered{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const QSet<int> withoutZero{1, 2, 3, 4, 5, 7};
    for (const QSet<int> *current : {&offered, &withoutZero}) {
        const SensorVersionRules::Verdict verdict = SensorVersionRules::judge(fields, *current, *current);
        if (verdict.outcome == SensorVersionRules::Accepted) {
            FuzzSupport::require(verdict.model == 0 || verdict.model == 2);
            FuzzSupport::require(verdict.typeFlag != 1);
            FuzzSupport::require(current->contains(verdict.versionType));
            FuzzSupport::require(SensorVersionRules::isOfFamily(verdict.modelText));
        } else if (verdict.outcome == SensorVersionRules::NotOfFamily) {
            FuzzSupport::require(!SensorVersionRules::isOfFamily(verdict.modelText));
        }
        FuzzSupport::require(verdict.versionType < 9);
        const SensorVersionRules::Verdict again = SensorVersionRules::judge(fields, *current, *current);
        FuzzSupport::require(again.outcome == verdict.outcome && again.versionType == verdict.versionType);
    }
    return 0;
}
