#include "model/contentsupport.h"

ContentSupport::~ContentSupport() = default;
