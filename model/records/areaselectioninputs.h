#pragma once

#include <array>
#include <cstddef>

// The area selection inputs A to E of the scanner's I/O cable that a configuration wires, each
// with its inverted partner, from its number of areas and its input mode. In pair input mode
// each further input doubles the areas that can be selected. In fixed input mode the inputs
// follow the sizes of the fixed input tables, and muting keeps inputs C and D for itself (with
// dual protection B as well). A configuration of one area needs no input at all.
//
// The Function step's wire table, the diagnostic I/O table and the area editor's fixed input
// patterns take the rule from here, and the Sensing page and the corrections of a project the
// number of areas pair input mode can select.
class AreaSelectionInputs
{
public:
    enum Input { InputA, InputB, InputC, InputD, InputE, InputCount };

    // Areas the fixed input tables hold for 2, 4, 6, 8 and 10 input lines.
    static constexpr std::array<int, 5> fixedTableAreas{{2, 6, 20, 70, 128}};

    AreaSelectionInputs(int areas, bool fixedMode, bool dualProtection, bool muting);

    // The most areas pair input mode selects: the five input pairs less those that muting (with
    // dual protection also input B) or EDM (input E) take; encoderMaximum gives the encoder
    // function's own maximum instead.
    static int pairInputMaximum(bool encoderMaximum, bool muting, bool dualProtection, bool edm);

    bool isUsed(Input input) const { return m_used[std::size_t(input)]; }

private:
    std::array<bool, InputCount> m_used{};
};
