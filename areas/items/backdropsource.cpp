/*
 * Gives the abstract interface its out-of-line virtual destructor.
 */
#include "areas/items/backdropsource.h"

BackdropSource::~BackdropSource() = default;
