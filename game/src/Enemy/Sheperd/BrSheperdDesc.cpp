/*
 * Provides the default constructor and destructor of the Sheperd's description.
 */
#include "BrSheperdDesc.h"

BrSheperdDesc::BrSheperdDesc() = default;

BrSheperdDesc::~BrSheperdDesc() = default;
