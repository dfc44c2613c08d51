/*
 * Runs the burning money attack: Davaze is held still while his throwing animation plays, and
 * chosen frames of it drop the patches. Enter requests the character state that plays the
 * animation and hooks both its frame starts and its end, while Update keeps retrying that request
 * through the base class. The end callback sends him to idle and back to deciding, and Exit takes
 * down the hooks and the invincibility.
 */
#include "BrAIStateDavazeBurningMoney.h"

#include "BrAIStateDavazeDecide.h"
#include "BrCharacterStateDavazeBurningMoney.h"
#include "BrCharacterStateHelpers.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrSteeringBehaviorEvade.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

#include <algorithm>
#include <iterator>

BrAIStateDavazeBurningMoney::BrAIStateDavazeBurningMoney(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateDavazeBurningMoney::~BrAIStateDavazeBurningMoney() = default;

BrDavaze* BrAIStateDavazeBurningMoney::GetDavaze() const
{
    return static_cast<BrDavaze*>(m_pOwner);
}

void BrAIStateDavazeBurningMoney::Enter()
{
    BrDavaze* davaze = GetDavaze();
    davaze->AddSteering(davaze->GetStopBehavior());
    // Exit does not put the evade back: the decide state adds it again in its own Enter.
    davaze->RemoveSteering(davaze->GetEvadeBehavior());
    RequestCharacterState([davaze] { return new BrCharacterStateDavazeBurningMoney(davaze); });
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
    {
        const NoxUnicode throwing(BrNames::Davaze::ANIM_BURNING_MONEY);
        animations->AddAnimationEndedCallback(throwing, &EndAnimCallBack, this);
        animations->AddAnimationFrameStartedCallback(throwing, &FrameStartAnimCallBack, this);
    }
    davaze->SetInvincible(INVINCIBILITY, false);
}

void BrAIStateDavazeBurningMoney::Update(float)
{
    RetryCharacterState();
}

void BrAIStateDavazeBurningMoney::Exit()
{
    BrDavaze* davaze = GetDavaze();
    davaze->RemoveSteering(davaze->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
    {
        const NoxUnicode throwing(BrNames::Davaze::ANIM_BURNING_MONEY);
        // Removal names the same animation, function and state pointer as the registration; a hook
        // left behind would call into a state that may be gone.
        animations->RemoveAnimationEndedCallback(throwing, &EndAnimCallBack, this);
        animations->RemoveAnimationFrameStartedCallback(throwing, &FrameStartAnimCallBack, this);
    }
    davaze->SetInvincible(0.0f, false);
}

void BrAIStateDavazeBurningMoney::FrameStartAnimCallBack(NoxSpriteAnimationPlayer* player, void* state)
{
    const unsigned int frame = player->GetCurrentFrameIndex();
    // One patch is asked for per listed frame, so the entries of DROP_FRAMES set how many a full
    // throw tries to drop. An attack interrupted halfway keeps the patches already dropped.
    if (std::find(std::begin(DROP_FRAMES), std::end(DROP_FRAMES), frame) != std::end(DROP_FRAMES))
        static_cast<BrAIStateDavazeBurningMoney*>(state)->GetDavaze()->SpawnBurningMoney();
}

void BrAIStateDavazeBurningMoney::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrDavaze* davaze = static_cast<BrAIStateDavazeBurningMoney*>(state)->GetDavaze();
    BrCharacterStateHelpers::RequestIdle(davaze);
    davaze->RequestAIState(new BrAIStateDavazeDecide(davaze));
}
