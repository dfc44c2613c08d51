#pragma once

class BrPlayer;

// The HUD panel of one player.
// Minimal stand-in until the HUD is built: it only remembers its player and draws nothing.
class BrHudPlayer
{
public:
    BrHudPlayer();
    BrHudPlayer(BrHudPlayer const&) = delete;
    BrHudPlayer& operator=(BrHudPlayer const&) = delete;
    virtual ~BrHudPlayer();

    // Null: no player.
    void SetPlayer(BrPlayer* player) { m_Player = player; }
    BrPlayer* GetPlayer() const { return m_Player; }

private:
    BrPlayer* m_Player;
};
