/*
 * Defines the listener's constructor and destructor, both with default behaviour.
 */
#include "NoxMouseListner.h"

NoxMouseListner::NoxMouseListner() = default;

NoxMouseListner::~NoxMouseListner() = default;
