#pragma once

// The device a control map reads; stored by number in Profiles.xml.
enum BrInputDevice : int
{
    DEVICE_JOYPAD1 = 0,
    DEVICE_JOYPAD2 = 1,
    DEVICE_KEYBOARD = 2
};

constexpr int BR_INPUT_DEVICE_COUNT = 3;
