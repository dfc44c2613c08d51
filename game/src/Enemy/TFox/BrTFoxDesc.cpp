/*
 * Defines the defaulted constructor and destructor of BrTFoxDesc out of line.
 */
#include "BrTFoxDesc.h"

BrTFoxDesc::BrTFoxDesc() = default;

BrTFoxDesc::~BrTFoxDesc() = default;
