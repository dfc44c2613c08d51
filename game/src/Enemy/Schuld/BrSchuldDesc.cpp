/*
 * Construction and destruction of the description that BrSchuld::Create takes.
 */
#include "BrSchuldDesc.h"

BrSchuldDesc::BrSchuldDesc() = default;

BrSchuldDesc::~BrSchuldDesc() = default;
