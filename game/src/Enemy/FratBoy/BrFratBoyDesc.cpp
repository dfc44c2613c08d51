/*
 * Defines the FratBoy description's constructor and destructor, both defaulted.
 */
#include "BrFratBoyDesc.h"

BrFratBoyDesc::BrFratBoyDesc() = default;

BrFratBoyDesc::~BrFratBoyDesc() = default;
