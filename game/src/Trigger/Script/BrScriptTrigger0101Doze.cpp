/*
 * Plays the meeting with Doze and the question that decides how the scene goes on. Once the
 * enemies are beaten and Doze has come far enough into view, the controls go off, the dialog lines
 * follow one another and a yes/no panel opens. Buttons and keys both store their answer in
 * m_Choice, which the answer step reads to branch. Yes gives the controls back and places the
 * trigger that ends the scene; no plays a bad ending and opens a text screen. Time attack, or a
 * street without Doze, goes straight to placing the end trigger.
 */
#include "BrScriptTrigger0101Doze.h"

#include "BrAchievementBool.h"
#include "BrAchievementType.h"
#include "BrAnswerPanel.h"
#include "BrDoze.h"
#include "BrGameAssetDesc.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrTrigger.h"
#include "BrTriggerGenerator.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

namespace
{
constexpr unsigned int MEETING_LEFT_PANEL = 1;
constexpr unsigned int MEETING_RIGHT_PANEL = 2;
constexpr float MEETING_MEET_SCREEN_FRACTION = 0.5f; // of the view's right edge Doze must have passed
// Both marks are relative to the world's scroll offset, which is added when they are used.
NoxVector3D const MEETING_DOZE_MARK(6500.0f, -50.0f, 0.0f);
NoxVector3D const MEETING_END_MARK(6730.0f, -180.0f, 0.0f);
} // namespace

// The panel was built with this script as the data of its button callbacks, so it must not outlive
// the script.
BrScriptTrigger0101Doze::~BrScriptTrigger0101Doze()
{
    m_Question.Destroy();
}

BrDoze* BrScriptTrigger0101Doze::GetDoze() const
{
    return m_Doze.GetAs<BrDoze>();
}

BrGameAsset* BrScriptTrigger0101Doze::GetEndTrigger() const
{
    return m_EndTrigger.GetAs<BrGameAsset>();
}

NoxButton* BrScriptTrigger0101Doze::GetYesButton() const
{
    return m_Question.GetYes();
}

NoxButton* BrScriptTrigger0101Doze::GetNoButton() const
{
    return m_Question.GetNo();
}

// Having reached the answer step is not enough: the panel must be built and visible, and no answer
// given yet.
bool BrScriptTrigger0101Doze::IsAsking() const
{
    NoxButton const* yes = GetYesButton();
    return GetStep() == STEP_ANSWER && m_Choice == NO_ANSWER && yes != nullptr && yes->GetRender();
}

// Only records the answer and hides the panel. The branch is taken by RunStep in STEP_ANSWER, so a
// click does not change the step from inside the button's callback.
void BrScriptTrigger0101Doze::SetPlayerChoice(int choice)
{
    m_Question.Hide();
    m_Choice = choice;
}

// The data pointer is the script that ShowQuestion passed to Build; the cast relies on that.
void BrScriptTrigger0101Doze::OnYes(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrScriptTrigger0101Doze*>(data)->SetPlayerChoice(ANSWER_YES);
}

void BrScriptTrigger0101Doze::OnNo(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrScriptTrigger0101Doze*>(data)->SetPlayerChoice(ANSWER_NO);
}

void BrScriptTrigger0101Doze::OnFirstFiring(BrPlayer*)
{
    if (GetDoze() == nullptr)
        m_Doze = NoxGameAssetHandle(GetWorld().FindFirst<BrDoze>());
    if (BrDoze* doze = GetDoze())
        doze->HideBubble();
    else
        Log("no Doze in the street; the meeting is left out and the scene's end is placed at once");
    // Cleared so that an answer from an earlier run cannot decide the new question.
    m_Choice = NO_ANSWER;
}

bool BrScriptTrigger0101Doze::ReadyToMeet() const
{
    BrDoze const* doze = GetDoze();
    NoxApplication const* engine = GetEngine();
    NoxAxisAlignedBox const* screen = engine != nullptr ? engine->GetScreenBox() : nullptr;
    // With a right edge of 1920, Doze has to be left of 960. Without a screen box the edge is 0,
    // so he must be left of 0.
    float const edge = screen != nullptr ? screen->GetMaximum().GetX() : 0.0f;
    return doze != nullptr && doze->GetPosition().GetX() < MEETING_MEET_SCREEN_FRACTION * edge &&
           CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED);
}

void BrScriptTrigger0101Doze::ClearDialog()
{
    if (BrHud* hud = GetWorld().Notices())
        if (BrHudDialog* dialog = hud->GetHudDialog())
            dialog->Clear();
}

void BrScriptTrigger0101Doze::KeepDialogShown(bool keep)
{
    if (BrHud* hud = GetWorld().Notices())
        if (BrHudDialog* dialog = hud->GetHudDialog())
            dialog->KeepShown(keep);
}

// The first key is for a hero alone, the second for a game with more than one player. Callers
// reach this only after STEP_MEET has found a Doze.
void BrScriptTrigger0101Doze::DozeLine(char const* one, char const* two)
{
    SetDialogFromLoc(MEETING_RIGHT_PANEL, GetDoze(), IsMultiPlayers() ? two : one);
}

void BrScriptTrigger0101Doze::ShowQuestion()
{
    NoxApplication* engine = GetEngine();
    NoxGameAsset* hud = engine != nullptr ? engine->GetHUDRoot() : nullptr;
    if (GetGameAssetManager() == nullptr || hud == nullptr)
        return;
    // The cursor is shown only once the panel can be built; STEP_ANSWER hides it again after the
    // answer.
    GetWorld().ShowGameCursor(true);
    BrPlayer const* hero = GetActivePlayer();
    BrAnswerPanel::Texts const texts{GetLoc("LOC01307"), GetLoc("LOC01501"), GetLoc("LOC01502"),
                                     hero != nullptr ? BrAnswerPanel::KeysText(GetWorld(), *hero) : NoxUnicode()};
    m_Question.Build(GetGameAssetManager(), hud, BrAnswerPanel::TextFont(GetWorld()), 0.0f, texts, &OnYes,
                     &OnNo, this);
}

void BrScriptTrigger0101Doze::PlaceEnd()
{
    BrTriggerGenerator* triggers = GetWorld().Triggers();
    if (triggers == nullptr)
    {
        Log("no trigger factory; the scene's end is not placed");
        return;
    }
    BrGameAsset* end = triggers->GenerateTrigger(NoxUnicode(END_TYPE));
    // With a scroll offset of -1000 in x, the end trigger lands at 6730 - 1000 = 5730. It is
    // placed and hidden before it joins the world.
    end->SetPosition(GetWorld().ScrollOffset() + MEETING_END_MARK);
    end->SetRender(false, true);
    GetWorld().AddObject(end);
    // Reached from any row of the street.
    if (auto* zone = dynamic_cast<BrTrigger*>(end))
        zone->SpanWalkingBand();
    m_EndTrigger = NoxGameAssetHandle(end);
}

// A break leads to NextStep at the bottom. A return keeps the step for the next frame, or follows
// a GoToStep that has already chosen another one.
void BrScriptTrigger0101Doze::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_PLACE_DOZE:
        if (BrDoze* doze = GetDoze())
            doze->SetPosition(GetWorld().ScrollOffset() + MEETING_DOZE_MARK);
        break;
    case STEP_MEET:
        // Time attack leaves the meeting out, and so does a street without its mentor.
        if (IsTimeAttack() || GetDoze() == nullptr)
        {
            // Jumps past STEP_CONTROLS_BACK, which is not needed here: the controls have not been
            // taken yet.
            GoToStep(STEP_PLACE_END);
            return;
        }
        if (!ReadyToMeet())
            return;
        EnablePlayersControls(false);
        ClearDialog();
        SetDialogFromLoc(MEETING_LEFT_PANEL, GetActivePlayer(), "LOC01017");
        break;
    case STEP_DOZE_1:
        if (!WaitTyping())
            return;
        DozeLine("LOC01018", "LOC01021");
        break;
    case STEP_DOZE_2:
        if (!WaitTyping())
            return;
        DozeLine("LOC01019", "LOC01022");
        break;
    case STEP_DOZE_3:
        if (!WaitTyping())
            return;
        DozeLine("LOC01020", "LOC01023");
        break;
    case STEP_CLEAR:
        if (!WaitTyping())
            return;
        ClearDialog();
        break;
    case STEP_ASK:
    {
        BrHud* hud = GetWorld().Notices();
        BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
        // The question waits until the last line has left the screen, so the two are not up
        // together.
        if (dialog != nullptr && dialog->IsShowing())
            return;
        ShowQuestion();
        break;
    }
    case STEP_ANSWER:
        // Keys are read only while no button has answered, so they cannot overrule a click made
        // earlier. A negative result means that no key has chosen yet.
        if (m_Choice == NO_ANSWER)
            if (BrPlayer const* hero = GetActivePlayer())
            {
                int const answer = m_Question.ReadKeys(*hero, dt);
                if (answer >= 0)
                    SetPlayerChoice(answer);
            }
        if (m_Choice != ANSWER_YES && m_Choice != ANSWER_NO)
            return;
        GetWorld().ShowGameCursor(false);
        GoToStep(m_Choice == ANSWER_YES ? STEP_YES : STEP_NO);
        return;
    case STEP_YES:
        ClearDialog();
        SetDialogFromLoc(MEETING_LEFT_PANEL, GetDoze(), "LOC01024");
        break;
    case STEP_YES_TYPED:
        if (!WaitTyping())
            return;
        // The refusal has its own steps, which must be jumped over on the way back to play.
        GoToStep(STEP_CONTROLS_BACK);
        return;
    case STEP_NO:
    {
        // The order matters: stopping every sound after the jingle had started would silence the
        // jingle too.
        GetWorld().StopEverySound();
        PlayBrSound(NoxUnicode(BAD_END_JINGLE));
        if (BrDoze* doze = GetDoze())
            doze->PlaySpriteAnimation(NoxUnicode(DOZE_SHRUG), false, false);
        ClearDialog();
        SetDialogFromLoc(MEETING_LEFT_PANEL, GetDoze(), "LOC01025");
        // The last words wait for the player: they stay up, with his key named, until he goes on.
        KeepDialogShown(true);
        BrProfile* profile = GetProfile();
        // The achievement is given for refusing. Without a profile the cast gets null and yields
        // null, so nothing is given.
        if (auto* notToBe = dynamic_cast<BrAchievementBool*>(
                profile != nullptr ? profile->GetAchievement(ACHIEVEMENT_NOT_TO_BE) : nullptr))
            notToBe->SetAccomplished(true);
        break;
    }
    case STEP_NO_CONFIRMED:
    {
        BrPlayer const* active = GetActivePlayer();
        // The use key counts only after the line is fully typed, so a press during typing does not
        // close it.
        if (!WaitTyping() || active == nullptr || active->TestControlMap(ACTION_USE) == 0.0f)
            return;
        KeepDialogShown(false);
        if (BrMainMenu* menu = GetWorld().Menu())
            menu->ChangeScreen(new BrMainMenuStateTextScreen(menu, GetLoc("LOC20007")), 1.0f);
        // The script ends here with the players' controls still off; the text screen takes over
        // from the scene.
        GoToStep(STEP_DONE);
        return;
    }
    case STEP_CONTROLS_BACK:
        EnablePlayersControls(true);
        break;
    case STEP_PLACE_END:
        PlaceEnd();
        break;
    default:
        return;
    }
    NextStep();
}
