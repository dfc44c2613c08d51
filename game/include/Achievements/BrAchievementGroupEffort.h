#pragma once

#include "BrAchievementBool.h"

// The story finished by a game set up for two players. The two-player flag describes the game being
// played and is not saved.
class BrAchievementGroupEffort : public BrAchievementBool
{
public:
    explicit BrAchievementGroupEffort(BrApplication* application);

    void Reset() override;
    // True reaches the achievement only when the game was set up for two players; false clears it.
    void SetAccomplished(bool value) override;

    void SetTwoPlayers(bool value) { m_twoPlayers = value; }
    bool GetTwoPlayers() const { return m_twoPlayers; }

private:
    bool m_twoPlayers;
};
