/*
 * Puts pages that merely store values in place of the encoder input and area sequence pages, so a
 * test can decide each check's answer and see what was loaded into them. Constructing
 * AnsweringFunctionPages registers makers with FunctionSelector, and the pages they build are
 * reachable through the static encoder and sequence pointers. The object has to exist before the
 * Function page is built, and each pointer is null until its maker has run.
 */
#pragma once

#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/functionselector.h"

// Encoder input and area sequence pages whose answers to the Function page's checks a test
// sets and which keep the values put into them (header only). While an AnsweringFunctionPages object lives, every Function page built
// gets them, and the object points at the last ones built.
class AnsweringEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    // The checks answer from their own fields and do not look at the stored values: with patterns
    // empty, hasEncoderInputPattern() is still true until a test clears inputPattern.
    bool hasDuplicateAreas() const override { return duplicateAreas; }
    bool hasSameInputCombination34() const override { return sameInput34; }
    bool hasEncoderInputPattern() const override { return inputPattern; }
    bool hasAreaIn4InputPatterns() const override { return areaInPatterns; }
    bool hasEncoderInputPatternWithout4InputGrid() const override { return patternWithout4InputGrid; }
    int speedRangeError() const override { return speedError; }

    // The setters store a value as it comes, without a range check or a signal. Fields are not
    // tied to each other either: setPatternCount(4) leaves patterns empty.
    void setEncoderPulses(const QList<int> &value) override { pulses = value; }
    QList<int> encoderPulses() const override { return pulses; }
    void setErrorTolerance(int value) override { tolerance = value; }
    int errorTolerance() const override { return tolerance; }
    void setErrorTolerance34(int value) override { tolerance34 = value; }
    int errorTolerance34() const override { return tolerance34; }
    void setBaseLine(int value) override { base = value; }
    int baseLine() const override { return base; }
    void setPatternCount(int value) override { count = value; }
    int patternCount() const override { return count; }
    void setEncoderInput34Checked(bool value) override { input34 = value; }
    bool isEncoderInput34Checked() const override { return input34; }
    void setRightSide(int value) override { right = value; }
    int rightSide() const override { return right; }
    void setInputCombination3(int value) override { combination3 = value; }
    int inputCombination3() const override { return combination3; }
    void setInputCombination4(int value) override { combination4 = value; }
    int inputCombination4() const override { return combination4; }
    void setInputEEnabled(bool value) override { inputE = value; }
    bool isInputEEnabled() const override { return inputE; }
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &value) override { patterns = value; }
    QVector<EncoderPatternSetting> encoderPatternSettings() const override { return patterns; }

    QList<int> pulses;
    int tolerance = 0;
    int tolerance34 = 0;
    int base = 0;
    int count = 0;
    bool input34 = false;
    int right = 0;
    int combination3 = 0;
    int combination4 = 0;
    bool inputE = false;
    QVector<EncoderPatternSetting> patterns;

    bool duplicateAreas = false;
    bool sameInput34 = false;
    bool inputPattern = true;
    bool areaInPatterns = true;
    bool patternWithout4InputGrid = false;
    int speedError = 0;
};

class AnsweringSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    // Independent of rows: an empty sequence still counts as complete until a test sets the field
    // to false.
    bool hasDestinationInEveryRow() const override { return complete; }
    void setAreaSequence(const QVector<AreaSequenceDestination> &value) override { rows = value; }
    QVector<AreaSequenceDestination> actualAreaSequence() const override { return rows; }

    bool complete = true;
    QVector<AreaSequenceDestination> rows;
};

struct AnsweringFunctionPages {
    AnsweringFunctionPages()
    {
        // The lambdas need no capture because encoder and sequence are static. Building a second
        // page overwrites the pointer, so the earlier page can no longer be reached from here.
        FunctionSelector::setEncoderInputMaker([](QWidget *parent) -> AbstractEncoderInputSettingWidget * {
            encoder = new AnsweringEncoderPage(parent);
            return encoder;
        });
        FunctionSelector::setAreaSequenceMaker([](QWidget *parent) -> AbstractAreaSequenceSettingWidget * {
            sequence = new AnsweringSequencePage(parent);
            return sequence;
        });
    }
    ~AnsweringFunctionPages()
    {
        // Makers and pointers are shared by all objects of this type, so the first one destroyed
        // clears them for any other. Keep one alive at a time.
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
        encoder = nullptr;
        sequence = nullptr;
    }
    // A copy's destructor would clear the makers while the original is still in use.
    AnsweringFunctionPages(const AnsweringFunctionPages &) = delete;
    AnsweringFunctionPages &operator=(const AnsweringFunctionPages &) = delete;

    // These pointers do not own the pages and are not reset when a page is deleted, so use them
    // only while that page lives.
    static inline AnsweringEncoderPage *encoder = nullptr;
    static inline AnsweringSequencePage *sequence = nullptr;
};
