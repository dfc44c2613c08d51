#pragma once

#include "BrAchievementBool.h"

class NoxGameAsset;

// The six tablet power-ups found, in any order, in any mode, over any number of games.
class BrAchievementArcheology : public BrAchievementBool
{
public:
    static unsigned int const TABLET_COUNT = 6;

    explicit BrAchievementArcheology(BrApplication* application);

    void LoadFromAchievementRoot(NoxXMLElement const* wrapper) override;
    void SaveToAchievementRoot(NoxXMLElement* wrapper) override;
    void Reset() override;

    // Records the tablet a player has just used (its type text names it); any other object changes nothing.
    void SetAccomplished(NoxGameAsset const* tablet);
    // The same rule for a power-up type text.
    void RecordTablet(NoxUnicode const& type);
    // Only tablets reach this achievement: true changes nothing; false forgets every tablet and saves.
    void SetAccomplished(bool value) override;

    bool GetTablet(unsigned int index) const { return index < TABLET_COUNT && m_tablets[index]; }
    // The power-up type and the element name of a tablet, 0 to 5.
    static char const* GetTabletType(unsigned int index);
    static char const* GetTabletElement(unsigned int index);

private:
    NoxXMLElement* GetCheckedTablets(NoxXMLElement const* wrapper) const;
    bool AllTablets() const;

    bool m_tablets[TABLET_COUNT];
};
