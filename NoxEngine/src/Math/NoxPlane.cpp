/*
 * Gives the plane's defaulted destructor its one definition.
 */
#include "NoxPlane.h"

NoxPlane::~NoxPlane() = default;
