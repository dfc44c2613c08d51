#pragma once

#include "BrAchievementBool.h"

// The story played to its end, from its beginning, with each of the three heroes as the first player,
// over any number of games. The hero flags are saved; the start flag lives for the game being played.
class BrAchievementTrinity : public BrAchievementBool
{
public:
    explicit BrAchievementTrinity(BrApplication* application);

    void LoadFromAchievementRoot(NoxXMLElement const* wrapper) override;
    void SaveToAchievementRoot(NoxXMLElement* wrapper) override;
    void Reset() override;
    // True records the first player's hero at the end of a story run begun at its beginning; false
    // forgets every hero and saves.
    void SetAccomplished(bool value) override;

    void SetStartFromBeginning(bool value) { m_startFromBeginning = value; }
    bool GetStartFromBeginning() const { return m_startFromBeginning; }

    bool GetDozi() const { return m_dozi; }
    bool GetRazad() const { return m_razad; }
    bool GetZerido() const { return m_zerido; }

private:
    NoxXMLElement* GetCheckedHeroes(NoxXMLElement const* wrapper) const;

    bool m_dozi;
    bool m_razad;
    bool m_zerido;
    bool m_startFromBeginning;
};
