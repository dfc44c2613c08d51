/*
 * Base for achievements earned by counting up to a threshold. Add saves each step, shows the
 * pop-up on reaching the threshold and ignores calls after that.
 */
#include "BrAchievementInt.h"

#include "NoxXMLElement.h"

#include <climits>
#include <string>

BrAchievementInt::BrAchievementInt(BrApplication* application)
    : BrAchievement(application), m_count(0), m_reachedAt(0)
{
}

bool BrAchievementInt::IsAccomplished() const
{
    // A threshold of zero or less is never reached; with 6, a count of 5 fails and 6 passes.
    return m_reachedAt > 0 && m_count > m_reachedAt - 1;
}

void BrAchievementInt::LoadFromAchievementRoot(NoxXMLElement const* wrapper)
{
    m_count = GetCheckedElement(wrapper)->GetContent().CastToInt();
}

std::string BrAchievementInt::FitStoredState(NoxXMLElement* wrapper) const
{
    NoxXMLElement* element = GetCheckedElement(wrapper);
    int const count = element->GetContent().CastToInt();
    // Only a negative count is corrected, and the text returned tells of it.
    if (count >= 0)
        return std::string();
    element->SetContent(NoxUnicode(0));
    return "held " + std::to_string(count) + ", below 0, and takes 0";
}

void BrAchievementInt::SaveToAchievementRoot(NoxXMLElement* wrapper)
{
    GetCheckedElement(wrapper)->SetContent(NoxUnicode(m_count));
}

int BrAchievementInt::AddClamped(int count, int n)
{
    // Summed in 64 bits, so INT_MAX plus 1 stays at INT_MAX instead of overflowing.
    long long const sum = static_cast<long long>(count) + n;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

void BrAchievementInt::Add(int n)
{
    if (IsAccomplished())
        return;
    m_count = AddClamped(m_count, n);
    SaveCurrentProfile();
    if (IsAccomplished())
        ShowPopUp();
}
