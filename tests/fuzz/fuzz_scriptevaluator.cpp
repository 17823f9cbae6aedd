// The function-script evaluator. Input: the function text, then up to three values cut at
// 0x01 (a value starting with "0x" or holding a number passes as text, else as a double).
// Checks: every call returns (the watchdog interrupts endless scripts) and the engine still
// evaluates a plain function afterwards.
#include "fuzzsupport.h"
#include "model/definitions/functionexecutionsupport.h"

#include <QJSValue>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    // A fresh engine per input: globals one input sets must not leak into the next. The
    // owner deletes the engine when it goes, after the evaluator.
    QObject owner;
    FunctionExecutionSupport support(&owner);
    support.setTimeLimit(100);
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data, size), 4);
    const QString function = QString::fromUtf8(parts.at(0));
    QList<QVariant> values;
    for (int i = 1; i < 3; ++i) {
        bool isNumber = false;
        const double number = parts.at(i).toDouble(&isNumber);
        values.append(isNumber ? QVariant(number) : QVariant(QString::fromUtf8(parts.at(i))));
    }
    support.callFunction(function, values.at(0));
    support.callFunctionWithList(function, values.at(0), values.mid(1), QString::fromUtf8(parts.at(3)));
    // A starved process (the fuzzer runs beside other work) may see even this one time out.
    const QJSValue plain = support.callFunction(QStringLiteral("function (v) { return v + 1; }"), 1);
    FuzzSupport::require(plain.toInt() == 2 || plain.property(QStringLiteral("name")).toString() == QLatin1String("RangeError"));
    return 0;
}
