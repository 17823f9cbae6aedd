#include "kcrccalculator.h"

KCRCCalculator::~KCRCCalculator() = default;
