/*
 * Supplies the descriptor's default constructor, which adds no work beyond member initialisation.
 */
#include "BrOnomatopoeiaDesc.h"

BrOnomatopoeiaDesc::BrOnomatopoeiaDesc() = default;
