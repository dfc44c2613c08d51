#pragma once

#include "BrAchievementInt.h"

// Follows the score of the player who scored last; reached at 50000. Unlike the other counters it saves
// only when the score reaches the threshold, and the file holds the score only once it is reached.
class BrAchievementHighScore : public BrAchievementInt
{
public:
    explicit BrAchievementHighScore(BrApplication* application);

    void SaveToAchievementRoot(NoxXMLElement* wrapper) override;
    void Add(int n) override;
    void SetCount(int score);

private:
    void Follow(int count);
};
