#pragma once

#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/functionselector.h"

// Encoder input and area sequence pages whose answers to the Function page's checks a test
// sets (header only). While an AnsweringFunctionPages object lives, every Function page built
// gets them, and the object points at the last ones built.
class AnsweringEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    bool hasDuplicateAreas() const override { return duplicateAreas; }
    bool hasSameInputCombination34() const override { return sameInput34; }
    bool hasEncoderInputPattern() const override { return inputPattern; }
    bool hasAreaIn4InputPatterns() const override { return areaInPatterns; }
    int speedRangeError() const override { return speedError; }

    bool duplicateAreas = false;
    bool sameInput34 = false;
    bool inputPattern = true;
    bool areaInPatterns = true;
    int speedError = 0;
};

class AnsweringSequencePage : public AbstractAreaSequenceSettingWidget
{
public:
    using AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget;
    bool hasDestinationInEveryRow() const override { return complete; }

    bool complete = true;
};

struct AnsweringFunctionPages {
    AnsweringFunctionPages()
    {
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
        FunctionSelector::setEncoderInputMaker(nullptr);
        FunctionSelector::setAreaSequenceMaker(nullptr);
        encoder = nullptr;
        sequence = nullptr;
    }
    AnsweringFunctionPages(const AnsweringFunctionPages &) = delete;
    AnsweringFunctionPages &operator=(const AnsweringFunctionPages &) = delete;

    static inline AnsweringEncoderPage *encoder = nullptr;
    static inline AnsweringSequencePage *sequence = nullptr;
};
