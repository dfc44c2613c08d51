/*
 * Leaves the flag off, so an untouched descriptor gives the reversed arrow.
 */
#include "BrHudGoDesc.h"

BrHudGoDesc::BrHudGoDesc() : m_bRight(false) {}
