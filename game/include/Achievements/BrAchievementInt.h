#pragma once

#include "BrAchievement.h"

// A counting achievement, reached once its count gets to the class's threshold; from then on the count
// no longer moves until Reset. Its element holds the count.
class BrAchievementInt : public BrAchievement
{
public:
    explicit BrAchievementInt(BrApplication* application);

    bool IsAccomplished() const override;
    void LoadFromAchievementRoot(NoxXMLElement const* wrapper) override;
    void SaveToAchievementRoot(NoxXMLElement* wrapper) override;
    void Reset() override { m_count = 0; }
    // A count below 0 becomes 0.
    std::string FitStoredState(NoxXMLElement* wrapper) const override;

    // Unless reached: adds, saves the current profile, and shows the pop-up when this reaches it.
    virtual void Add(int n);
    int GetCount() const { return m_count; }
    // The smallest count that reaches the achievement; 0 when the class sets none (never reached).
    int GetReachedAt() const { return m_reachedAt; }

protected:
    void SetReachedAt(int count) { m_reachedAt = count; }
    // A count read from a file may be anything: sums stop at the ends of the range.
    static int AddClamped(int count, int n);

    int m_count;

private:
    int m_reachedAt;
};
