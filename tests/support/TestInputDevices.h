#pragma once

#include "NoxJoypad.h"
#include "NoxKeyboard.h"
#include "NoxMouse.h"

// Input devices that read no hardware: tests set their state and send the events themselves.
class TestMouse : public NoxMouse
{
public:
    void Create() override {}
    void Capture() override {}
    void RefreshHardware() override {}
    void MoveTo(float x, float y) { SetPosition(x, y); }
    void MoveBy(float dx, float dy) { SetRelativeMotion(dx, dy); }
};

class TestKeyboard : public NoxKeyboard
{
public:
    void Create() override {}
    void Capture() override {}
    void RefreshHardware() override {}
};

class TestJoypad : public NoxJoypad
{
public:
    TestJoypad() = default;
    explicit TestJoypad(int index) : NoxJoypad(index) {}
    void Create() override {}
    void Capture() override {}
    void RefreshHardware() override {}
};
