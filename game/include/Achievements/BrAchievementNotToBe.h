#pragma once

#include "BrAchievementBool.h"

// A deciding yes to the final boss scene's question, or a no to the mentor's question.
class BrAchievementNotToBe : public BrAchievementBool
{
public:
    explicit BrAchievementNotToBe(BrApplication* application);
};
