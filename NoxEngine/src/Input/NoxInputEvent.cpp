/*
 * Defines the event destructor out of line, with default behaviour.
 */
#include "NoxInputEvent.h"

NoxInputEvent::~NoxInputEvent() = default;
