// Starting the special and co-operative attacks, and the tests the hit states ask.
#include "BrPlayer.h"

#include "BrGameConstants.h"
#include "BrHeroMove.h"
#include "BrNames.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationPlayer.h"

// ActivateSpecialHit treats whoever is neither Razad nor Zerido as Dozi, so this test must turn
// away other types first.
bool BrPlayer::IsHeroNamed() const
{
    return GetType() == BrNames::Hero::RAZAD || GetType() == BrNames::Hero::ZERIDO ||
           GetType() == BrNames::Hero::DOZI;
}

// The hit is recorded and counted before any test, so requests refused for type, stamina or a
// missing partner are counted too. Stamina is only compared here; a co-op attack takes its cost
// later, in BrCharacterStateCoop::FinishEnter.
void BrPlayer::ActivateSpecialHit(eBrHits hit)
{
    m_LastSpecialHit = static_cast<int>(hit);
    ++m_SpecialHitCount;
    using namespace BrNames::Hero;
    if (!IsHeroNamed())
        return;
    bool const razad = GetType() == RAZAD;
    bool const zerido = GetType() == ZERIDO;
    int const stamina = GetCurrentStamina();
    if (hit == HitSpecialSoft && stamina >= BrGameConstants::SPECIAL_SOFT_STAMINA)
    {
        RequestMove(razad    ? Move::RazadSpecialSoft
                    : zerido ? Move::ZeridoSpecialSoft
                             : Move::DoziSpecialSoft,
                    nullptr);
    }
    else if (hit == HitSpecialHard && stamina >= BrGameConstants::SPECIAL_HARD_STAMINA)
    {
        RequestMove(razad    ? Move::RazadSpecialHard
                    : zerido ? Move::ZeridoSpecialHard
                             : Move::DoziSpecialHard,
                    nullptr);
    }
    else if (hit == HitSpecialCollab && stamina >= BrGameConstants::COOP_STAMINA)
    {
        BrPlayer* partner = BrHeroMove::GetPartner(this);
        // Each half of a co-op attack pays its own stamina, so the partner must be able to afford
        // it as well.
        if (partner == nullptr || partner == this ||
            partner->GetCurrentStamina() < BrGameConstants::COOP_STAMINA)
            return;
        bool const partnerRazad = partner->GetType() == RAZAD;
        bool const partnerZerido = partner->GetType() == ZERIDO;
        // A pair gives the same move whoever starts it: Razad with Zerido and Zerido with Razad
        // both choose RazadZeridoCoop.
        Move move;
        if (razad)
            move = partnerZerido ? Move::RazadZeridoCoop : Move::RazadDoziCoop;
        else if (zerido)
            move = partnerRazad ? Move::RazadZeridoCoop : Move::ZeridoDoziCoop;
        else
            move = partnerZerido ? Move::ZeridoDoziCoop : Move::RazadDoziCoop;
        RequestMove(move, partner);
    }
}

bool BrPlayer::CanSpecialHit1() const
{
    return m_RunTime > 0.0f && GetWeaponID() == 0 && !(GetStarShowTime() > 0.0f);
}

// Two ways in, both without a weapon: the short window Update opens in m_TurnTime when the facing
// flips, or a direction held against the facing. A direction x of 0 counts as facing left, so the
// right control then qualifies.
bool BrPlayer::CanBackHit() const
{
    if (GetWeaponID() != 0)
        return false;
    if (m_TurnTime > 0.0f)
        return true;
    bool const facingRight = GetDirection().GetX() > 0.0f;
    if (TestControlMap(ACTION_LEFT) != 0.0f && facingRight)
        return true;
    return TestControlMap(ACTION_RIGHT) != 0.0f && !facingRight;
}

void BrPlayer::EnableFxRazadCoop(bool enable)
{
    if (GetType() != BrNames::Hero::RAZAD)
        return;
    BrGameAsset* effect = GetFxRazadCoop();
    if (effect != nullptr)
    {
        if (enable)
        {
            NoxSpriteAnimationPlayer* own = GetSpriteAnimationPlayer();
            bool const mirrored = own != nullptr && own->GetMirrorX();
            effect->PlaySpriteAnimation(NoxUnicode(BrNames::Hero::ANIM_FX_RAZAD_COOP), !mirrored, false);
        }
        effect->SetRender(enable, true);
    }
    // Update reads this flag each frame: while it is set the effect follows the animation frame,
    // otherwise Update calls back here with false and hides it.
    m_FxRazadCoopEnabled = enable;
}
