/*
 * Supplies the defaulted constructor and destructor, neither with a body.
 */
#include "NoxInputDevice.h"

NoxInputDevice::NoxInputDevice() = default;

NoxInputDevice::~NoxInputDevice() = default;
