#pragma once

#include "NoxJoypad.h"
#include "NoxInputManager.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouse.h"

#include <utility>
#include <vector>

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

// Keys changed with Queue wait, as in the system's queue, until a capture hands them out in order.
class TestKeyboard : public NoxKeyboard
{
public:
    void Create() override {}
    void Capture() override
    {
        std::vector<std::pair<NoxKey, bool>> queued;
        queued.swap(m_Queued);
        for (auto const& change : queued)
        {
            SetKeyState(change.first, change.second);
            NoxKeyboardEvent event(change.second ? NOX_EVENT_KEY_DOWN : NOX_EVENT_KEY_UP, this, change.first,
                                   NoxUnicode());
            event.SetMadeBeforeLastDrawing(TakeQueuedAtDrawing());
            if (NoxInputManager* input = GetInputManager())
                input->ProcessEvent(event);
        }
    }
    void RefreshHardware() override {}
    void Queue(NoxKey key, bool down) { m_Queued.emplace_back(key, down); }

protected:
    unsigned int CountQueued() const override { return static_cast<unsigned int>(m_Queued.size()); }

private:
    std::vector<std::pair<NoxKey, bool>> m_Queued;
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
