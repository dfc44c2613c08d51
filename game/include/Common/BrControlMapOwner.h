#pragma once

#include "BrInputDevice.h"

class NoxFileManager;
class NoxInputDevice;

// What a control map needs of the profile that owns it. The profile implements it by asking the
// application; tests give fakes.
class BrControlMapOwner
{
public:
    virtual ~BrControlMapOwner() = default;

    // The engine device the application holds for a game device number (0 and 1 the joypads, 2 the
    // keyboard), or null. Asked anew by every test, so the answer follows the devices of the moment.
    virtual NoxInputDevice* GetControlMapDevice(BrInputDevice device) const = 0;
    // The profile's slot: the position of its Profile element under the root of "Profiles.xml".
    virtual unsigned int GetControlMapSlot() const = 0;
    // The manager that holds the loaded "Profiles.xml".
    virtual NoxFileManager* GetControlMapFileManager() const = 0;
};
