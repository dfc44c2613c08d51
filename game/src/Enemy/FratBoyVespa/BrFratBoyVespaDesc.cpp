/*
 * Defines the scooter description's constructor and destructor, both defaulted.
 */
#include "BrFratBoyVespaDesc.h"

BrFratBoyVespaDesc::BrFratBoyVespaDesc() = default;

BrFratBoyVespaDesc::~BrFratBoyVespaDesc() = default;
