/*
 * Runs JavaScript function texts through FunctionExecutionSupport and checks what comes back as a
 * QJSValue. The text is evaluated first and the resulting function is then called with converted
 * arguments, so a failure can arise in either step, and both must end in an error value. Some
 * tests use the shared instance(), whose engine keeps its global state between calls; those that
 * change the time limit or the parent create their own object.
 */
#include "model/definitions/functionexecutionsupport.h"

#include <QtTest>

class TestFunctionExecutionSupport : public QObject
{
    Q_OBJECT

private slots:
    void convertsArguments_data();
    void convertsArguments();
    void passesFurtherValuesAndExtraText();
    void errorsAreValues_data();
    void errorsAreValues();
    void consoleLogDoesNothing();
    void sharesOneEngine();
    void ownsNothingOfItsParent();
    void endlessFunctionsAreInterrupted_data();
    void endlessFunctionsAreInterrupted();
    void builtInCalleesAreRefused_data();
    void builtInCalleesAreRefused();
};

void TestFunctionExecutionSupport::convertsArguments_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("int") << QVariant(21) << "number" << "21";
    QTest::newRow("double") << QVariant(2.5) << "number" << "2.5";
    // Text with a lower-case 0x prefix becomes a number if the rest is valid hexadecimal: 0x10
    // arrives as 16. The rows below show that other text, including plain decimal digits, stays a
    // string.
    QTest::newRow("hex text") << QVariant(QStringLiteral("0x10")) << "number" << "16";
    QTest::newRow("bad hex text") << QVariant(QStringLiteral("0xZZ")) << "string" << "0xZZ";
    QTest::newRow("upper-case prefix stays text") << QVariant(QStringLiteral("0X10")) << "string" << "0X10";
    QTest::newRow("decimal text") << QVariant(QStringLiteral("10")) << "string" << "10";
    // Booleans arrive as 1 or 0 and an invalid QVariant as 0, so a script sees a number in these
    // cases and not true or undefined.
    QTest::newRow("bool") << QVariant(true) << "number" << "1";
    QTest::newRow("invalid") << QVariant() << "number" << "0";
}

void TestFunctionExecutionSupport::convertsArguments()
{
    QFETCH(QVariant, value);
    FunctionExecutionSupport support;
    // The script returns type and value in one string, such as "number:16". Looking at the value
    // alone could not tell the number 10 from the text "10".
    const QJSValue result = support.callFunction(
        QStringLiteral("function (v) { return typeof v + ':' + v; }"), value);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QCOMPARE(result.toString(), type + QLatin1Char(':') + text);
}

void TestFunctionExecutionSupport::passesFurtherValuesAndExtraText()
{
    FunctionExecutionSupport &support = *FunctionExecutionSupport::instance();
    QCOMPARE(support.callFunction("function (v) { return v * 2; }", 21).toInt(), 42);

    const QString count = QStringLiteral("function () { return arguments.length; }");
    // Without extra text no further argument is passed, not even an empty one, so scripts can rely
    // on arguments.length.
    QCOMPARE(support.callFunction(count, 1).toInt(), 1);
    QCOMPARE(support.callFunction(count, 1, QStringLiteral("extra")).toInt(), 2);
    QCOMPARE(support.callFunctionWithList(count, 1, {2, 3}).toInt(), 3);
    // One value, two list entries and the extra text make four arguments.
    QCOMPARE(support.callFunctionWithList(count, 1, {2, 3}, QStringLiteral("x")).toInt(), 4);

    // Fixes the order: first the value, then the list, then the extra text. List entries go
    // through the same conversion as the value, so 0x1F arrives as 31.
    const QJSValue joined = support.callFunctionWithList(
        "function (a, b, c, d) { return [a, b, c, d].join('|'); }", 1, {QStringLiteral("0x1F"), 2.5}, QStringLiteral("tail"));
    QCOMPARE(joined.toString(), QStringLiteral("1|31|2.5|tail"));
}

void TestFunctionExecutionSupport::errorsAreValues_data()
{
    QTest::addColumn<QString>("function");
    // Fails while the text is evaluated, before there is a function to call. The two rows below
    // fail during the call.
    QTest::newRow("syntax error") << "function (v) { return v +; }";
    QTest::newRow("throws") << "function (v) { throw new Error('no'); }";
    QTest::newRow("unknown name") << "function (v) { return missing(v); }";
}

void TestFunctionExecutionSupport::errorsAreValues()
{
    QFETCH(QString, function);
    const QJSValue result = FunctionExecutionSupport::instance()->callFunction(function, 1);
    QVERIFY(result.isError());
    // The engine stays usable.
    QCOMPARE(FunctionExecutionSupport::instance()->callFunction("function (v) { return v + 1; }", 1).toInt(), 2);

    // Evaluates without an error but gives a number, which cannot be called. Undefined and an
    // error are both accepted, but the number must not come back as something callable.
    const QJSValue notAFunction = FunctionExecutionSupport::instance()->callFunction("42", 1);
    QVERIFY(!notAFunction.isCallable());
    QVERIFY(notAFunction.isUndefined() || notAFunction.isError());
}

void TestFunctionExecutionSupport::consoleLogDoesNothing()
{
    // A bare QJSEngine has no console object, so without one being supplied this call would end in
    // a ReferenceError and never reach the return.
    const QJSValue result = FunctionExecutionSupport::instance()->callFunction(
        "function (v) { console.log('message', v); return 'done'; }", 1);
    QCOMPARE(result.toString(), QStringLiteral("done"));
}

void TestFunctionExecutionSupport::sharesOneEngine()
{
    FunctionExecutionSupport *support = FunctionExecutionSupport::instance();
    QCOMPARE(FunctionExecutionSupport::instance(), support);
    // Assigning to an undeclared name creates a global in the engine. The next call can read it
    // only if it runs in the same engine, and it stays there for later users of the shared
    // instance.
    support->callFunction("function (v) { sharedValue = v; }", 5);
    QCOMPARE(support->callFunction("function () { return sharedValue; }", 0).toInt(), 5);
}

void TestFunctionExecutionSupport::ownsNothingOfItsParent()
{
    auto *parent = new QObject;
    {
        FunctionExecutionSupport support(parent);
        QCOMPARE(support.callFunction("function (v) { return v; }", 3).toInt(), 3);
        QCOMPARE(parent->children().size(), 2); // engine and console
    }
    // No event loop runs here, so objects released with deleteLater() would stay alive. This
    // delivers their pending deletions before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(parent->children().size(), 0);
    delete parent;

    // Destroyed after its parent: nothing left to release.
    auto *early = new QObject;
    auto *support = new FunctionExecutionSupport(early);
    delete early;
    // The parent has already deleted the engine and console by now. The destructor must notice
    // that, or it would delete them a second time.
    delete support;
}

void TestFunctionExecutionSupport::endlessFunctionsAreInterrupted_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("loop in the call") << "function (v) { for (;;) {} }";
    // The text calls itself, so the loop runs during evaluation. The time limit has to cover that
    // step as well as the call.
    QTest::newRow("loop while evaluating the text") << "(function () { while (true) {} })()";
    // The loop sits in a getter and starts with the property read o.x, so the interruption has to
    // reach script code entered from inside another operation.
    QTest::newRow("endless recursion through a getter")
        << "function (v) { var o = {}; Object.defineProperty(o, 'x', { get: function () { for (;;) {} } }); return o.x; }";
}

void TestFunctionExecutionSupport::endlessFunctionsAreInterrupted()
{
    QFETCH(QString, function);
    // An object of its own, so the short limit does not carry over to the shared instance.
    FunctionExecutionSupport support;
    support.setTimeLimit(100);
    const QJSValue result = support.callFunction(function, 1);
    QVERIFY(result.isError());
    // The engine runs the next function normally, given all the time a loaded machine needs.
    support.setTimeLimit(60000);
    // An interruption left in force would end this call too, so it has to be cleared between
    // calls.
    QCOMPARE(support.callFunction(QStringLiteral("function (v) { return v + 1; }"), 1).toInt(), 2);
}

void TestFunctionExecutionSupport::builtInCalleesAreRefused_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("eval") << "eval";
    QTest::newRow("Function") << "Function";
    // The comma expression yields eval itself after replacing its toString. A check that trusted
    // the text a function reports about itself would miss it.
    QTest::newRow("a built-in with its own toString") << "(eval.toString = function () { return 'x'; }, eval)";
    QTest::newRow("a method") << "Math.max";
}

void TestFunctionExecutionSupport::builtInCalleesAreRefused()
{
    QFETCH(QString, function);
    FunctionExecutionSupport support;
    const QJSValue result = support.callFunction(function, QStringLiteral("1 + 1"), QStringLiteral("extra"));
    QVERIFY(result.isError());
    // The name matters, because being an error is not proof of a refusal: Function called with "1
    // + 1" as a parameter name would fail by itself, but with a SyntaxError.
    QCOMPARE(result.property("name").toString(), QStringLiteral("TypeError"));
    // A script's own function that uses a built-in still runs, and a function made from a
    // built-in is called from inside a script, as the engine expects.
    QCOMPARE(support.callFunction(QStringLiteral("function (v) { return Math.max(v, 3); }"), 5).toInt(), 5);
    // The text evaluates to a bound copy of eval, which is accepted. Calling it evaluates the
    // argument "1 + 1" and gives 2.
    QCOMPARE(support.callFunction(QStringLiteral("Function.prototype.bind.call(eval, null)"), QStringLiteral("1 + 1"))
                 .toInt(), 2);
}

QTEST_GUILESS_MAIN(TestFunctionExecutionSupport)
#include "tst_functionexecutionsupport.moc"
