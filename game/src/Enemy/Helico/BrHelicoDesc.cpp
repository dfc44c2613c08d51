/*
 * Defines the empty constructor and destructor out of line, nothing more.
 */
#include "BrHelicoDesc.h"

BrHelicoDesc::BrHelicoDesc() = default;

BrHelicoDesc::~BrHelicoDesc() = default;
