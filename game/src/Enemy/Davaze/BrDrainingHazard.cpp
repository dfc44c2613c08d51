/*
 * Runs a timed hazard that lies dormant until its start animation ends and then acts on the heroes
 * until its life is used up. Prepare hides and resets it and registers the animation callback,
 * Start gives it its life and drain rate and shows it, and the callback calls Activate. After that
 * Update counts the life down and passes the heroes who are not knocked out to ActOn, which can
 * use Drain to take hit points. Terminate takes the hazard out of the world and gives it to the
 * asset manager for deletion, so nothing may use it afterwards.
 */
#include "BrDrainingHazard.h"

#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

BrDrainingHazard::BrDrainingHazard() : m_Active(false), m_Life(0.0f), m_DrainRate(0.0f), m_Owed{0.0f, 0.0f} {}

BrDrainingHazard::~BrDrainingHazard() = default;

void BrDrainingHazard::Prepare(char const* startAnimation, char const* runningAnimation)
{
    m_Life = 0.0f;
    m_DrainRate = 0.0f;
    m_Active = false;
    for (float& owed : m_Owed)
        owed = 0.0f;
    SetEnabled(false, true);
    SetRender(false, true);
    PlaySpriteAnimation(NoxUnicode(startAnimation), NoxUnicode(runningAnimation), false, false);
    // The registration dies with the object's player.
    if (NoxSpriteAnimationPlayer* animations = GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(startAnimation), &EndStartAnimCallBack, this);
}

void BrDrainingHazard::Start(float life, float drainRate)
{
    m_Life = life;
    m_DrainRate = drainRate;
    SetEnabled(true, true);
    SetRender(true, true);
}

void BrDrainingHazard::EndStartAnimCallBack(NoxSpriteAnimationPlayer*, void* hazard)
{
    static_cast<BrDrainingHazard*>(hazard)->Activate();
}

void BrDrainingHazard::Update(float dt)
{
    // The animation advances first, so the end of the start animation activates the hazard in this call.
    BrGameAsset::Update(dt);
    if (m_Life <= 0.0f || !m_Active)
        return;
    // The life runs down only once the hazard is active, so a long start animation does not
    // shorten it.
    m_Life -= dt;
    if (m_Life <= 0.0f)
    {
        Terminate();
        return;
    }
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player != nullptr && !player->IsKo())
            ActOn(player, dt);
    }
}

void BrDrainingHazard::Drain(BrPlayer* player, float dt)
{
    if (player->GetInvincible() || !GetWorld().IsDamageOn())
        return;
    const unsigned int index = player->GetPlayerIndex();
    // The index selects the hero's own slot in m_Owed; a player without a slot loses nothing.
    if (index >= MAX_PLAYERS)
        return;
    float& owed = m_Owed[index];
    // Hit points are whole numbers, so the fraction is carried over to later calls. At a rate of 3
    // and a dt of 0.25 the first call owes 0.75 and takes nothing; the second owes 1.5, takes 1
    // and keeps 0.5.
    owed += dt * m_DrainRate;
    if (owed < 1.0f)
        return;
    const float whole = std::floor(owed);
    owed -= whole;
    const int hitPoints = player->GetCurrentHitPoints();
    const int loss = static_cast<int>(whole);
    // The loss stops at zero: 3 hit points with a loss of 5 leave 0, not -2.
    player->SetCurrentHitPoints(hitPoints > loss ? hitPoints - loss : 0);
}

void BrDrainingHazard::Terminate()
{
    m_Life = 0.0f;
    SetEnabled(false, true);
    SetRender(false, true);
    GetWorld().RemoveObject(this);
    if (NoxGameAssetManager* manager = GetGameAssetManager())
        manager->DeleteGameAsset(this);
}

void BrDrainingHazard::Render()
{
    BrGameAsset::Render();
}

void BrDrainingHazard::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrDrainingHazard::RenderElements() const
{
    BrGameAsset::RenderElements();
}
