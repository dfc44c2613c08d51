/*
 * Yes-or-no achievement kept under the Chrono element, granted only if the current profile's timer
 * reads more than 30 seconds. Without a host, profile or timer the grant is dropped; clearing
 * needs none of them.
 */
#include "BrAchievementChrono.h"

#include "BrProfile.h"
#include "BrProfileHost.h"
#include "NoxTimer.h"

BrAchievementChrono::BrAchievementChrono(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11155", "LOC01188", "Achievement_Sprinter", "Chrono");
}

void BrAchievementChrono::SetAccomplished(bool value)
{
    if (!value)
    {
        BrAchievementBool::SetAccomplished(false);
        return;
    }
    BrProfileHost* host = BrProfileHost::Get();
    BrProfile* profile = host != nullptr ? host->GetCurrentProfile() : nullptr;
    NoxTimer* timer = profile != nullptr ? profile->GetTimer() : nullptr;
    if (timer != nullptr && timer->GetCurrentSeconds() > 30.0f)
        BrAchievementBool::SetAccomplished(true);
}
