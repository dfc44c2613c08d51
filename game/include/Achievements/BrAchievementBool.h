#pragma once

#include "BrAchievement.h"

// A yes/no achievement; its element holds "1" when reached and "0" when not.
class BrAchievementBool : public BrAchievement
{
public:
    explicit BrAchievementBool(BrApplication* application);

    bool IsAccomplished() const override { return m_accomplished; }
    void LoadFromAchievementRoot(NoxXMLElement const* wrapper) override;
    void SaveToAchievementRoot(NoxXMLElement* wrapper) override;
    void Reset() override;

    // A change shows the pop-up when it reaches the achievement and always saves the current profile;
    // setting the value it already has does nothing. Virtual so that the classes with rules of their own
    // keep them when they are reached through this class.
    virtual void SetAccomplished(bool value);

protected:
    bool m_accomplished;
};
