/*
 * Runs a menu as a state machine of screens, fed by the keyboard, two joypads and the mouse. A
 * screen is asked for through RequestScreen, or through ChangeScreen, which also starts a fade;
 * Update holds the machine still until the fade is over. Init is undone by Term, which takes the
 * menu off the input manager again. The drawing count that Update gives to the current screen is
 * what ReachesCurrentScreen later measures a press against.
 */
#include "BrMenu.h"

#include "BrApplication.h"
#include "BrMenuState.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxInputPress.h"
#include "NoxMouse.h"

BrMenu::BrMenu(BrApplication* application)
    : m_pApplication(application), m_pStateMachine(new NoxTStateMachine<BrMenu>(this))
{
}

BrMenu::~BrMenu()
{
    delete m_pStateMachine;
}

void BrMenu::Init()
{
    AddInputDevice(m_pApplication->GetInputDevice(DEVICE_KEYBOARD));
    AddInputDevice(m_pApplication->GetInputDevice(DEVICE_JOYPAD1));
    AddInputDevice(m_pApplication->GetInputDevice(DEVICE_JOYPAD2));
    NoxInputManager* input = m_pApplication->GetInputManager();
    NoxInputDevice* mouse = nullptr;
    for (unsigned int i = 0; input != nullptr && i < input->GetDeviceCount() && mouse == nullptr; ++i)
        if (dynamic_cast<NoxMouse*>(input->GetDevice(i)) != nullptr)
            mouse = input->GetDevice(i);
    AddInputDevice(mouse);
    input->AddListner(this);
}

void BrMenu::Term()
{
    if (NoxInputManager* input = m_pApplication->GetInputManager())
        input->RemoveListner(this);
    RemoveAllInputDevices();
}

void BrMenu::Update(float dt)
{
    if (m_pApplication != nullptr && m_pApplication->IsFading())
        return;
    m_pStateMachine->Update(dt);
    BrMenuState* screen = GetCurrentScreen();
    // The machine's update can itself start a fade, so this is asked again before the screen
    // counts as shown.
    if (screen != nullptr && (m_pApplication == nullptr || !m_pApplication->IsFading()))
        screen->SetShown(GetDrawingCount());
}

unsigned long BrMenu::GetDrawingCount() const
{
    NoxInputManager const* input = m_pApplication != nullptr ? m_pApplication->GetInputManager() : nullptr;
    return input != nullptr ? input->GetDrawingCount() : 0;
}

bool BrMenu::ReachesCurrentScreen(NoxInputEvent const& event) const
{
    BrMenuState const* screen = GetCurrentScreen();
    if (screen == nullptr)
        return false;
    if (!NoxInputPress::IsPress(event))
        return true;
    // A press made before the drawing that first showed the screen whole had reached the player's eyes
    // answered the picture before it, however late it is read (a slow frame).
    unsigned long const drawings = GetDrawingCount();
    // Take a count of 10: a press made before the last drawing belongs to 9, so a screen shown at
    // 10 refuses it and one shown at 9 takes it. The test for zero keeps the unsigned count from
    // wrapping.
    unsigned long const madeAfter = event.IsMadeBeforeLastDrawing() && drawings > 0 ? drawings - 1 : drawings;
    if (screen->AnswersFromItsFirstFrame() && madeAfter > screen->GetEnteredAtDrawing())
        return true;
    return screen->IsShown() && madeAfter >= screen->GetShownAtDrawing();
}

void BrMenu::Render() {}

bool BrMenu::RequestScreen(BrMenuState* screen)
{
    if (screen == nullptr)
        return false;
    NoxTState<BrMenu>* pending = m_pStateMachine->GetPendingState();
    // Worked out before ChangeState, since a refused screen may be deleted there. Equal priority
    // loses: with 5 pending, a 5 is refused and a 6 accepted.
    bool const accepted = pending == nullptr || pending->GetPriority() < screen->GetPriority();
    // The machine deletes a refused screen that it does not hold, and keeps one it does.
    m_pStateMachine->ChangeState(screen);
    return accepted;
}

void BrMenu::ChangeScreen(BrMenuState* screen, float speed)
{
    // A refused screen must start no fade and may be gone by now, so the pointer is not touched
    // again.
    if (!RequestScreen(screen))
        return;
    m_FadeSpeed = speed;
    if (m_pApplication != nullptr)
        m_pApplication->Fade(speed);
}

void BrMenu::ReturnToLastScreen(float speed)
{
    BrMenuState* previous = GetPreviousScreen();
    if (previous != nullptr)
        ChangeScreen(previous, speed);
}

BrMenuState* BrMenu::GetCurrentScreen() const
{
    // The cast is unchecked; it relies on RequestScreen handing the machine nothing but a
    // BrMenuState.
    return static_cast<BrMenuState*>(m_pStateMachine->GetCurrentState());
}

BrMenuState* BrMenu::GetPendingScreen() const
{
    return static_cast<BrMenuState*>(m_pStateMachine->GetPendingState());
}

BrMenuState* BrMenu::GetPreviousScreen() const
{
    return static_cast<BrMenuState*>(m_pStateMachine->GetPreviousState());
}

bool BrMenu::DeleteGameAsset(NoxGameAsset* asset)
{
    NoxGameAssetManager* manager = m_pApplication != nullptr ? m_pApplication->GetGameAssetManager() : nullptr;
    if (asset == nullptr || manager == nullptr)
        return false;
    manager->DeleteGameAsset(asset);
    return true;
}
