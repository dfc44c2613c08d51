#pragma once

#include "NoxInputEvent.h"
#include "NoxWidget.h"

#include <string>
#include <vector>

// Logs the cursor operations and lets a test place cursors over the widget as a mouse move would.
class LoggedWidget : public NoxWidget
{
public:
    void CursorEntered(NoxCursor* cursor) override
    {
        m_Log.push_back("entered");
        NoxWidget::CursorEntered(cursor);
    }
    void CursorPressed(NoxCursor* cursor) override
    {
        m_Log.push_back("pressed " + Name(cursor));
        NoxWidget::CursorPressed(cursor);
    }
    void CursorReleased(NoxCursor* cursor) override
    {
        m_Log.push_back("released " + Name(cursor));
        NoxWidget::CursorReleased(cursor);
    }
    void CursorPressedAndReleased(NoxCursor* cursor) override
    {
        m_Log.push_back("clicked " + Name(cursor));
        NoxWidget::CursorPressedAndReleased(cursor);
    }

    void PutOver(NoxCursor* cursor) { m_CursorsOver.Add(cursor); }
    unsigned int OverCount() const { return m_CursorsOver.GetSize(); }
    unsigned int PressedCount() const { return m_CursorsPressed.GetSize(); }
    std::string Name(NoxCursor* cursor) const { return cursor == m_pFirst ? "first" : "second"; }
    // The log as one line: "entered, pressed first, ...".
    std::string Joined() const
    {
        std::string out;
        for (auto const& e : m_Log)
            out += (out.empty() ? "" : ", ") + e;
        return out;
    }
    // An input event of that type from the device, as the input manager would hand it on.
    void Receive(NoxInputEventType type, NoxInputDevice* device = nullptr)
    {
        NoxInputEvent event(type, device);
        ProcessInputEvent(event);
    }

    std::vector<std::string> m_Log;
    NoxCursor* m_pFirst = nullptr;
};
