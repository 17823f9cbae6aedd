/*
 * Gives the abstract interface its out-of-line virtual destructor.
 */
#include "areas/items/backdropblender.h"

BackdropBlender::~BackdropBlender() = default;
