/*
 * Holds the fixed bit patterns that select an area and answers lookups in them. The constructor
 * fills one map for each even line count from 2 to 10, keyed by area number. A lookup first
 * derives the line count from the number of areas, then reads the area's pattern from that map.
 * The maps do not change after construction.
 */
#include "areas/editor/fixedinputtabledata.h"

#include "model/records/areaselectioninputs.h"

namespace {

// Area numbers start at 1 and array indexes at 0, hence k + 1: the two-line table becomes area 1
// with pattern 2 and area 2 with pattern 1. N is deduced from the array, so a table's length is
// stated nowhere else.
template<int N>
void fill(QMap<int, int> &map, const int (&patterns)[N])
{
    for (int k = 0; k < N; ++k)
        map.insert(k + 1, patterns[k]);
}

} // namespace

FixedInputTableData::FixedInputTableData(QObject *parent)
    : QObject(parent)
{
    // Area k has the k-th largest number of the line count with half its bits set.
    const int lines2[] = {
        2, 1,
    };
    const int lines4[] = {
        12, 10, 9, 6, 5, 3,
    };
    const int lines6[] = {
        56, 52, 50, 49, 44, 42, 41, 38, 37, 35, 28, 26, 25, 22, 21, 19,
        14, 13, 11, 7,
    };
    const int lines8[] = {
        240, 232, 228, 226, 225, 216, 212, 210, 209, 204, 202, 201, 198, 197, 195, 184,
        180, 178, 177, 172, 170, 169, 166, 165, 163, 156, 154, 153, 150, 149, 147, 142,
        141, 139, 135, 120, 116, 114, 113, 108, 106, 105, 102, 101, 99, 92, 90, 89,
        86, 85, 83, 78, 77, 75, 71, 60, 58, 57, 54, 53, 51, 46, 45, 43,
        39, 30, 29, 27, 23, 15,
    };
    const int lines10[] = {
        992, 976, 968, 964, 962, 961, 944, 936, 932, 930, 929, 920, 916, 914, 913, 908,
        906, 905, 902, 901, 899, 880, 872, 868, 866, 865, 856, 852, 850, 849, 844, 842,
        841, 838, 837, 835, 824, 820, 818, 817, 812, 810, 809, 806, 805, 803, 796, 794,
        793, 790, 789, 787, 782, 781, 779, 775, 752, 744, 740, 738, 737, 728, 724, 722,
        721, 716, 714, 713, 710, 709, 707, 696, 692, 690, 689, 684, 682, 681, 678, 677,
        675, 668, 666, 665, 662, 661, 659, 654, 653, 651, 647, 632, 628, 626, 625, 620,
        618, 617, 614, 613, 611, 604, 602, 601, 598, 597, 595, 590, 589, 587, 583, 572,
        570, 569, 566, 565, 563, 558, 557, 555, 551, 542, 541, 539, 535, 527, 496, 488,
    };
    fill(m_patterns2, lines2);
    fill(m_patterns4, lines4);
    fill(m_patterns6, lines6);
    fill(m_patterns8, lines8);
    fill(m_patterns10, lines10);
}

int FixedInputTableData::inputLineCount(const int &areaCount)
{
    // Without this check the formula at the end would give at least 2 lines even for no area or a
    // single one.
    if (areaCount < 2)
        return 0;
    int i = 0;
    // The limits have to rise with i for the first sufficient one to be the smallest. i stops at 4
    // at the latest, which caps the result at 2 * 4 + 2 = 10 lines.
    while (i < 4 && AreaSelectionInputs::fixedTableAreas[std::size_t(i)] < areaCount)
        ++i;
    return 2 * i + 2;
}

int FixedInputTableData::fixedInputPattern(const int &areaCount, const int &areaNumber) const
{
    const QMap<int, int> *map = nullptr;
    // The table follows from the total, so the same area changes its pattern when the total needs
    // more lines: area 1 is 2 on two lines but 12 on four.
    switch (inputLineCount(areaCount)) {
    case 2:
        map = &m_patterns2;
        break;
    case 4:
        map = &m_patterns4;
        break;
    case 6:
        map = &m_patterns6;
        break;
    case 8:
        map = &m_patterns8;
        break;
    case 10:
        map = &m_patterns10;
        break;
    default:
        return 0;
    }
    // 0 cannot be mistaken for a real pattern, because every stored one has bits set.
    return map->value(areaNumber, 0);
}
