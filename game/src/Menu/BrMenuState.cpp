/*
 * Base state of a menu screen: it clocks the time spent in the screen, starts a fade on entry and
 * passes sound requests to the application's player. Menu, application and player may each be
 * absent, and the calls then do nothing or answer false.
 */
#include "BrMenuState.h"

#include "BrApplication.h"
#include "BrMenu.h"
#include "BrSoundPlayer.h"

// The variable's own address serves as the ID, which makes it unique within a run; it may differ
// in the next run, so it must not be saved.
unsigned long const BrMenuState::m_TypeID = reinterpret_cast<unsigned long>(&BrMenuState::m_TypeID);

BrMenuState::BrMenuState(BrMenu* menu, int priority) : NoxTState<BrMenu>(menu, priority) {}

BrMenuState::~BrMenuState() = default;

void BrMenuState::Enter()
{
    m_TimeInScreen = 0.0f;
    m_Shown = false;
    BrMenu* menu = GetMenu();
    m_EnteredAtDrawing = menu != nullptr ? menu->GetDrawingCount() : 0;
    if (menu != nullptr && menu->GetApplication() != nullptr)
        menu->GetApplication()->Fade(-menu->GetAbsoluteFadeSpeed());
}

void BrMenuState::Update(float dt)
{
    // The clock stands still while the menu is not activated.
    if (GetMenu() != nullptr && GetMenu()->GetActivated())
        m_TimeInScreen += dt;
}

bool BrMenuState::IsA(unsigned long id) const
{
    return id == m_TypeID;
}

// Null as soon as one link of the chain is absent; the three sound methods below rely on this one
// test.
BrSoundPlayer* BrMenuState::GetSoundPlayer() const
{
    BrMenu* menu = GetMenu();
    BrApplication* application = menu != nullptr ? menu->GetApplication() : nullptr;
    return application != nullptr ? application->GetSoundPlayer() : nullptr;
}

void BrMenuState::PlayBrSound(NoxUnicode const& name)
{
    if (BrSoundPlayer* player = GetSoundPlayer())
        player->PlayBrSound(name);
}

void BrMenuState::StopAllBrSounds()
{
    if (BrSoundPlayer* player = GetSoundPlayer())
        player->StopAllBrSounds();
}

bool BrMenuState::IsBrSoundPlaying(NoxUnicode const& name) const
{
    BrSoundPlayer* player = GetSoundPlayer();
    return player != nullptr && player->IsBrSoundPlaying(name);
}
