/*
 * Gives the button description its constructor and destructor, both defaulted.
 */
#include "BrButtonDesc.h"

BrButtonDesc::BrButtonDesc() = default;

BrButtonDesc::~BrButtonDesc() = default;
