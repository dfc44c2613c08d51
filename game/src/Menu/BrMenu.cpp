#include "BrMenu.h"

#include "BrApplication.h"
#include "BrMenuState.h"

BrMenu::BrMenu(BrApplication* application) : m_Application(application) {}

BrMenu::~BrMenu() = default;

void BrMenu::Init() {}

void BrMenu::Term() {}

void BrMenu::Update(float) {}

void BrMenu::Render() {}

void BrMenu::ChangeScreen(BrMenuState* screen, float speed)
{
    if (m_Application != nullptr)
        m_Application->Fade(speed);
    m_Pending.reset(screen);
}
