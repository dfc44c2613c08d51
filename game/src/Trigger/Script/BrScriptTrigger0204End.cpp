#include "BrScriptTrigger0204End.h"

#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int SCHULD_PANEL = 1;
constexpr unsigned int SCHULD_HERO_PANEL = 2;
constexpr unsigned int SCHULD_LEVEL = 2;
constexpr char const* SCHULD_MUSIC = "Niveau2_Boss.wav";
constexpr char const* TV_PORTRAIT = "TV";
NoxVector3D const SCHULD_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
} // namespace

BrSchuld* BrScriptTrigger0204End::GetSchuld() const
{
    return m_Schuld.GetAs<BrSchuld>();
}

void BrScriptTrigger0204End::OnFirstFiring(BrPlayer*)
{
    BrSchuld* schuld = GetWorld().FindFirst<BrSchuld>();
    m_Schuld = NoxGameAssetHandle(schuld);
    if (schuld != nullptr)
        schuld->SetIsAIActive(false);
    else
        Log("no Schuld among the world's objects; the level ends once its enemies are down");
    m_Timer = HOLD;
}

bool BrScriptTrigger0204End::InView() const
{
    BrSchuld const* schuld = GetSchuld();
    float const minSpeed = schuld->GetMinSpeed();
    return schuld->GetPosition().GetX() <= IN_VIEW_X &&
           schuld->GetVelocity().LengthSquared() <= minSpeed * minSpeed;
}

void BrScriptTrigger0204End::RunStep(float dt)
{
    BrSchuld* schuld = GetSchuld();
    if (schuld == nullptr && GetStep() < STEP_DEFEAT && GetStep() != STEP_HOLD)
    {
        // A scene without its boss still ends once its enemies are down.
        if (!CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED))
            return;
        GoToStep(STEP_DEFEAT);
        return;
    }
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        FadeIn();
        break;
    case STEP_APPROACH:
        if (!WaitFor(InView(), dt, APPROACH_TIME_OUT, "the Schuld at rest in view"))
            return;
        BeginIntroduction(false, false);
        EnablePlayersControls(false);
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01056");
        break;
    case STEP_RAZAD_LINE:
        if (!WaitTyping())
            return;
        if (active == nullptr || active->GetType() != NoxUnicode("Razad"))
        {
            GoToStep(STEP_LAST_LINE);
            return;
        }
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01057");
        break;
    case STEP_SCHULD_ANSWER:
        if (!Line(SCHULD_PANEL, schuld, "LOC01058"))
            return;
        break;
    case STEP_LAST_LINE:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01059");
        m_Timer = BONUS_DELAY;
        break;
    case STEP_FIGHT:
        if (!WaitTyping())
            return;
        StartFight(schuld, 1, SCHULD_MUSIC, true);
        break;
    case STEP_DEFEAT:
        if (!BeginFinisherOnDefeat(schuld))
            return;
        break;
    case STEP_FINISHER:
        if (!RunFinisher(dt, schuld, SCHULD_PASSIVE_PLACE, SCHULD_LEVEL))
            return;
        if (!BeginEpilogue(schuld, "Schuld_MouvBaz"))
        {
            GoToStep(STEP_FADE_OUT);
            return;
        }
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01060");
        break;
    case STEP_HERO_EPILOGUE:
        if (!Line(SCHULD_HERO_PANEL, active, GetPassiveInPlay() != nullptr ? "LOC01062" : "LOC01061"))
            return;
        break;
    case STEP_SCHULD_EPILOGUE_2:
        if (!Line(SCHULD_PANEL, schuld, "LOC01063"))
            return;
        break;
    case STEP_HERO_EPILOGUE_2:
        if (!Line(SCHULD_HERO_PANEL, active, "LOC01064"))
            return;
        break;
    case STEP_SCHULD_EPILOGUE_3:
        if (!Line(SCHULD_PANEL, schuld, "LOC01065"))
            return;
        break;
    case STEP_TV_1:
        if (!LineOf(SCHULD_HERO_PANEL, TV_PORTRAIT, "LOC01066"))
            return;
        break;
    case STEP_TV_2:
        if (!LineOf(SCHULD_HERO_PANEL, TV_PORTRAIT, "LOC01067"))
            return;
        break;
    case STEP_SCHULD_LAST:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01068");
        break;
    case STEP_HERO_LAST:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01069");
        break;
    case STEP_FADE_OUT:
        if (!WaitTyping())
            return;
        FadeOut();
        break;
    case STEP_HAND_OVER:
        if (!WaitFade())
            return;
        HandOver(false);
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
