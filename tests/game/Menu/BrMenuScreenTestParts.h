#pragma once

#include "BrMenuTestApplication.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteManager.h"

#include <initializer_list>

// Animations of two still frames that outlive the scene's closing (which frees unused animations), as
// the game's own would be read again from its data.
inline void AddKeptAnimations(BrMenuTestApplication& app, std::initializer_list<char const*> names)
{
    for (char const* name : names)
    {
        app.AddAnimation(name, 2);
        app.GetSpriteManager()->GetSpriteAnimation(name)->AddUser();
    }
}

// The menus' test application, with players who come without their looks (the test has no character
// animations).
class BrMenuScreenTestApplication : public BrMenuTestApplication
{
public:
    void AddPlayerWithoutLooks(char const* hero)
    {
        WithoutLooks([this, hero] { AddPlayer(hero); });
    }

    // Runs what may add players (a game's start, a drop-in) while players come without their looks.
    template <class Action> void WithoutLooks(Action const& action)
    {
        NoxSpriteManager* const sprites = m_pSpriteManager;
        m_pSpriteManager = nullptr;
        action();
        m_pSpriteManager = sprites;
    }
};
