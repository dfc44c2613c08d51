/*
 * Defines the destructor out of line, with only default clean-up of members.
 */
#include "NoxVertex.h"

NoxVertex::~NoxVertex() = default;
