#pragma once

#include <QMetaType>

// The index of a protection, counted from 0. It indexes the per-protection lists of the
// configuration (8 interlock, 8 muting and 2 EDM records) and is the first argument of the
// per-protection slots and signals of the function editors.
enum ProtectionType : int {
    Protection1 = 0,
    Protection2 = 1,
    Protection3 = 2,
    Protection4 = 3,
    Protection5 = 4,
    Protection6 = 5,
    Protection7 = 6,
    Protection8 = 7,
};

Q_DECLARE_METATYPE(ProtectionType)
