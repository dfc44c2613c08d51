/*
 * Shows one text that fades in, waits for a key, fades out and gives way to the credits. SetState
 * does the work due on entering a state, and Update runs ManageFade in the two fading states,
 * which moves on to the next state when its fade is over. The waiting state is left by
 * ProcessInputEvent instead. The fade's mode, speed and alpha are shared by these methods.
 */
#include "BrMainMenuStateTextScreen.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxLabel.h"

using namespace BrMenuScreenParts;
namespace Names = BrNames::MenuScreens;

namespace
{
float const kTextScreenFadeSpeed = 0.5f; // alpha per second
}

BrMainMenuStateTextScreen::BrMainMenuStateTextScreen(BrMainMenu* menu, NoxUnicode const& text)
    : BrMainMenuStateTextScreen(menu, 0, text)
{
}

BrMainMenuStateTextScreen::BrMainMenuStateTextScreen(BrMainMenu* menu, int priority, NoxUnicode const& text)
    : BrMainMenuState(menu, priority), m_Text(text)
{
    SetMusicName(Names::MUSIC_INTRO);
}

NoxLabel* BrMainMenuStateTextScreen::GetLabel() const
{
    return m_Label.GetAs<NoxLabel>();
}

NoxLabel* BrMainMenuStateTextScreen::GetPrompt() const
{
    return m_Prompt.GetAs<NoxLabel>();
}

// Ignores the current state, so a state's entry work is not repeated, and values past
// STATE_SWITCH_MENU_PAGE, which has to stay the highest.
void BrMainMenuStateTextScreen::SetState(unsigned int state)
{
    if (state > STATE_SWITCH_MENU_PAGE || state == m_State)
        return;
    m_State = state;
    switch (state)
    {
    case STATE_FADE_IN:
        m_FadeMode = FADE_IN;
        m_FadeSpeed = kTextScreenFadeSpeed;
        m_Alpha = 0.0f;
        break;
    case STATE_WAIT_VALIDATION:
        // The fade-out is made ready while the screen waits, and the keys that go on are named.
        m_FadeMode = FADE_OUT;
        m_FadeSpeed = kTextScreenFadeSpeed;
        m_Alpha = 1.0f;
        ShowGoOnPrompt(*this, m_Prompt);
        break;
    // Sets no fade values: the waiting state has already put mode, speed and alpha in place, so
    // that state must come first.
    case STATE_FADE_OUT:
        Hide(*this, GetPrompt());
        break;
    case STATE_SWITCH_MENU_PAGE:
        if (GetMenu() != nullptr)
            GetMenu()->ChangeScreen(new BrMainMenuStateCreditsScreen(GetMainMenu()), 1.0f);
        break;
    default:
        break;
    }
}

void BrMainMenuStateTextScreen::Enter()
{
    BrMainMenuState::Enter();
    NoxGameAsset* black = m_BlackScreen.Get();
    CreateBlackScreen(black, 10000.0f, 10000.0f, -0.1f);
    m_BlackScreen = NoxGameAssetHandle(black);
    BrApplication* application = GetApplication();
    if (GetLabel() == nullptr && application != nullptr)
        m_Label = NoxGameAssetHandle(
            MakeLabel(*this, Names::TYPE_STORY_LABEL, m_Text, application->GetZedoVavidOvarFont(), 0.4f,
                      NoxColor(1.0f, 1.0f, 1.0f, 1.0f), NoxVector3D(0.0f, 0.0f, 0.0f)));
    if (NoxLabel* label = GetLabel())
    {
        // Made transparent before it is shown, to match the alpha of 0 that the fade-in starts
        // from; otherwise the text would flash up.
        label->SetFontColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
        Show(*this, label);
    }
    // Comes after the label exists, and also restarts the fade when the screen is entered again
    // from a later state.
    SetState(STATE_FADE_IN);
}

void BrMainMenuStateTextScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    if (m_State == STATE_FADE_IN)
        ManageFade(dt, STATE_WAIT_VALIDATION);
    else if (m_State == STATE_FADE_OUT)
        ManageFade(dt, STATE_SWITCH_MENU_PAGE);
}

// A fade ends in steps, one per call: the limit sets FADE_END_REACHED, the next call sets
// FADE_FINISHED, and the one after changes state. At speed 0.5 and dt 0.25 alpha grows by 0.125,
// so call 8 reaches 1, call 9 finishes and call 10 enters the next state.
void BrMainMenuStateTextScreen::ManageFade(float dt, unsigned int next)
{
    if (m_FadeMode == FADE_FINISHED)
    {
        SetState(next);
        return;
    }
    NoxLabel* label = GetLabel();
    if (label == nullptr)
        return;
    if (m_FadeMode == FADE_END_REACHED)
        m_FadeMode = FADE_FINISHED;
    else if (m_FadeMode == FADE_IN || m_FadeMode == FADE_OUT)
    {
        float const step = dt * m_FadeSpeed;
        m_Alpha += m_FadeMode == FADE_IN ? step : -step;
        // Alpha is held within 0 and 1, so a long frame cannot carry it past the end.
        if (m_Alpha <= 0.0f)
        {
            m_Alpha = 0.0f;
            m_FadeMode = FADE_END_REACHED;
        }
        else if (m_Alpha >= 1.0f)
        {
            m_Alpha = 1.0f;
            m_FadeMode = FADE_END_REACHED;
        }
    }
    SetAlpha(label, m_Alpha);
}

// Keys count in the waiting state alone, so a press during the fade-in does not skip it.
void BrMainMenuStateTextScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (m_State != STATE_WAIT_VALIDATION || GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    BrApplication* application = GetApplication();
    if (application == nullptr || application->GetCurrentProfile() == nullptr)
        return;
    // The active player: the first who still has lives, else the first.
    BrPlayer* player = application->GetPlayerCount() > 0 ? application->GetPlayer(0) : nullptr;
    // Stops at the first player with lives left, so later ones do not replace it; if none has any,
    // player 0 chosen above stands.
    for (unsigned int i = 0; i < application->GetPlayerCount(); ++i)
        if (application->GetPlayer(i) != nullptr && application->GetPlayer(i)->GetCurrentLifeCount() > 0)
        {
            player = application->GetPlayer(i);
            break;
        }
    // An index of ~0u marks a player without a usable index, which must not reach the action
    // lookup.
    if (player == nullptr || player->GetPlayerIndex() == ~0u)
        return;
    // The confirm action, and the keys the prompt names as the story's does.
    unsigned int const index = player->GetPlayerIndex();
    // Starts the fade-out; the change of screen follows when ManageFade has finished it.
    if (IsActionInEvent(*this, index, ACTION_USE, event) || IsGoOnPress(*this, index, event))
        SetState(STATE_FADE_OUT);
}
