#pragma once

#include "BrAchievementBool.h"

// A deciding no to the final boss scene's question.
class BrAchievementToBe : public BrAchievementBool
{
public:
    explicit BrAchievementToBe(BrApplication* application);
};
