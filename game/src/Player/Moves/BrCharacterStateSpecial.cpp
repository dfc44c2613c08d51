/*
 * Common ground for the heroes' special attacks: facing, sound, stamina, locked controls and
 * flight along an arc. A derived state calls BeginSpecial as it enters, and one that flies then
 * calls StartArc once and StepArc on each update. Exit gives the controls back, so a derived Exit
 * has to call it.
 */
#include "BrCharacterStateSpecial.h"

#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrPlayer.h"

#include <cmath>

BrCharacterStateSpecial::BrCharacterStateSpecial(BrCharacter* hero, int priority, SPEC_ATT_SND sound)
    : BrCharacterState(hero, priority), m_Sound(sound)
{
}

BrCharacterStateSpecial::BrCharacterStateSpecial(BrCharacterStateSpecial const& other)
    : BrCharacterState(other), m_Sound(other.m_Sound)
{
}

BrCharacterStateSpecial& BrCharacterStateSpecial::operator=(BrCharacterStateSpecial const& other)
{
    BrCharacterState::operator=(other);
    m_Sound = other.m_Sound;
    return *this;
}

BrPlayer* BrCharacterStateSpecial::GetHero() const
{
    return dynamic_cast<BrPlayer*>(GetCharacter());
}

bool BrCharacterStateSpecial::BeginSpecial()
{
    const bool right = BrCharacterStateHelpers::StrikeTowardsHeading(GetCharacter());
    PlaySpecAttackSound(m_Sound, true);
    if (BrPlayer* hero = GetHero())
        hero->SetEnableControls(false);
    // Forgets the line of an earlier move. StartArc sets a new one, so it has to come after
    // BeginSpecial.
    m_HasGroundLine = false;
    return right;
}

void BrCharacterStateSpecial::PayStamina(int stamina)
{
    GetCharacter()->SetCurrentStamina(GetCharacter()->GetCurrentStamina() - stamina);
}

void BrCharacterStateSpecial::SetGroundLine(float y)
{
    m_HasGroundLine = true;
    m_GroundY = y;
}

void BrCharacterStateSpecial::Play(char const* animation)
{
    GetCharacter()->PlaySpriteAnimation(NoxUnicode(animation),
                                        BrCharacterStateHelpers::StrikesRight(GetCharacter()), false);
}

void BrCharacterStateSpecial::Play(char const* first, char const* next)
{
    const bool mirror = BrCharacterStateHelpers::StrikesRight(GetCharacter());
    GetCharacter()->PlaySpriteAnimation(NoxUnicode(first), mirror, false, NoxUnicode(next), mirror, false);
}

void BrCharacterStateSpecial::Exit()
{
    if (BrPlayer* player = GetHero())
        player->SetEnableControls(true);
    PlaySpecAttackSound(m_Sound, false);
}

// Writes y only when it returns true; otherwise the caller's value stays as it was.
bool BrCharacterStateSpecial::GetGroundLine(float& y) const
{
    if (!m_HasGroundLine)
        return false;
    y = m_GroundY;
    return true;
}

// StepArc measures time from entry into the state, so this belongs in Enter: started later, the
// hero would jump ahead along the arc.
void BrCharacterStateSpecial::StartArc(float angle, float speed)
{
    m_StartPosition = GetCharacter()->GetPosition();
    SetGroundLine(m_StartPosition.GetY());
    m_LaunchAngle = angle;
    m_LaunchSpeed = speed;
    m_HorizontalOffset = 0.0f;
    m_IsBlocked = false;
}

bool BrCharacterStateSpecial::StepArc(bool clampToView)
{
    BrCharacter* hero = GetCharacter();
    // The position is computed afresh from the start point, not added up frame by frame. With
    // speed 400, an angle whose sine is 0.6 and gravity 800, the height after 0.5 seconds is 120 -
    // 100 = 20, and after 0.6 seconds it is back at 0.
    const float t = m_TimeInState;
    const float x = m_IsBlocked ? m_HorizontalOffset : std::cos(m_LaunchAngle) * m_LaunchSpeed * t;
    hero->SetGroundOffset(std::sin(m_LaunchAngle) * m_LaunchSpeed * t -
                          t * t * BrGameConstants::GRAVITY * 0.5f);
    hero->SetPosition(m_StartPosition + NoxVector3D(x, hero->GetGroundOffset(), 0.0f));
    if (!m_IsBlocked)
    {
        NoxVector3D push;
        if (BrHeroMove::FindBlocker(hero, push) != nullptr)
        {
            m_IsBlocked = true;
            // The offset still holds the last free x here. Less the push, it becomes the fixed x
            // at which he goes on rising or falling from the next step.
            m_HorizontalOffset -= push.GetX();
        }
    }
    if (clampToView)
        BrHeroMove::ClampToView(hero);
    if (!m_IsBlocked)
        m_HorizontalOffset = x;
    // Strictly below, so the first frame, still level with the start, is not taken for a landing.
    if (hero->GetPosition().GetY() < m_StartPosition.GetY())
    {
        // The landing frame fell past the ground: he lands on the line he left, not nearer the front.
        BrCharacterStateHelpers::PutOnGroundLine(hero, m_StartPosition.GetY());
        BrCharacterStateHelpers::RequestIdle(hero);
        return true;
    }
    return false;
}
