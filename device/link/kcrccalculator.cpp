/*
 * Gives the checksum interface its virtual destructor, defined out of line.
 */
#include "device/link/kcrccalculator.h"

KCRCCalculator::~KCRCCalculator() = default;
