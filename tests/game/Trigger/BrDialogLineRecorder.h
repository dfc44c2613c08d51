#pragma once

#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrScriptTestGame.h"

#include <string>

// The HUD's dialog run with a script's frames: each new line is noted in the game's events as
// "line <panel> <speaker> <text>".
class BrDialogLineRecorder
{
public:
    explicit BrDialogLineRecorder(BrScriptTestGame& game) : m_Game(game) {}

    void Frame(BrScriptTrigger* script)
    {
        BrHudDialog* dialog = m_Game.app.GetHud()->GetHudDialog();
        dialog->Update(BrScriptTestGame::STEP);
        m_Game.Frame(script);
        for (unsigned int i = 0; i < 2; ++i)
        {
            std::string const text = dialog->GetFullText(i).ToUTF8();
            if (text != m_Lines[i] && !text.empty())
                m_Game.app.Note("line " + std::to_string(i + 1) + " " + dialog->GetSpeaker(i).ToUTF8() + " " +
                                text);
            m_Lines[i] = text;
        }
    }
    int RunUntil(BrScriptTrigger* script, std::string const& what, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && m_Game.FrameOf(what) < 0; ++i)
            Frame(script);
        return m_Game.FrameOf(what);
    }

private:
    BrScriptTestGame& m_Game;
    std::string m_Lines[2];
};
