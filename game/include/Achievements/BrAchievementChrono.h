#pragma once

#include "BrAchievementBool.h"

// A time-attack run finished; reached only when the current profile's clock shows more than 30 seconds
// elapsed.
class BrAchievementChrono : public BrAchievementBool
{
public:
    explicit BrAchievementChrono(BrApplication* application);

    void SetAccomplished(bool value) override;
};
