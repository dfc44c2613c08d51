/*
 * Sets up a game in which the HUD can be built and stepped without a window or real pictures. The
 * constructor prepares textures, sprites and animations, runs the HUD's Init, then takes the
 * sprite manager away from the application until the destructor. Tests then make heroes or foes,
 * advance the HUD tree with HudStep or RunHud, and read the results from the HUD's elements.
 */
#pragma once

#include "../Player/BrPlayerTestApplication.h"
#include "BrHud.h"
#include "BrHudGauge.h"
#include "BrLifeBarMaterial.h"
#include "NoxMesh.h"
#include "NoxSprite.h"
#include "NoxSpriteDesc.h"
#include "NoxSpriteManager.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"

#include <string>
#include <vector>

// The headless game with the heroes of the player tests, sprite services holding every picture the HUD
// shows (gauge sprites 200 x 20 at (100, 40) in a 512 x 256 texture, animations without pictures) and
// the HUD made.
class BrHudTestApplication : public BrPlayerTestApplication
{
public:
    explicit BrHudTestApplication(bool withGaugeSprites = true)
    {
        // The texture manager is made only if there is none yet, and before the gauge sprites,
        // since AddGaugeSprite creates its textures through it.
        if (m_pTextureManager == nullptr)
            m_pTextureManager = new NoxTextureManager(m_pRenderer);
        EnableSprites();
        testfiles::WriteText(data.File("SpriteSets.xml"), "<SpriteSets>\n</SpriteSets>\n");
        // Passing false leaves out the four gauge sprites, so Init then runs without them; the
        // animations are still added.
        if (withGaugeSprites)
            for (char const* name : {"HUD_BarreVieJaunePerso", "HUD_BarreVieBleuePerso", "HUD_BarreVieJauneEnnemi",
                                     "HUD_BarreVieJauneBoss"})
                AddGaugeSprite(name);
        for (std::string const& name : HudAnimations())
            AddAnimation(name.c_str(), 1, 0.1f, true);
        // Init comes after all sprites and animations are registered, so that the HUD finds them
        // while it builds its elements.
        GetHud()->Init();
        // The heroes and foes of a test play no animations: the sprite manager is put back for the end.
        m_pHudSprites = m_pSpriteManager;
        m_pSpriteManager = nullptr;
    }

    // Runs before the base class destructors, so their teardown finds the sprite manager in its
    // usual place again.
    ~BrHudTestApplication() override { m_pSpriteManager = m_pHudSprites; }

    static std::vector<std::string> HudAnimations()
    {
        std::vector<std::string> names = {"HUD_BoxChoix",
                                          "HUD_BoxNotice",
                                          "HUD_Go",
                                          "HUD_GoReverse",
                                          "HUD_DialogueBackground",
                                          "HUD_DialogueBackgroundUpper",
                                          "HUD_DialogueBackgroundLower",
                                          "Gen_BlackSquare",
                                          "HUD_GameOver",
                                          "Fx_IndicationFlecheBas",
                                          "Fx_IndicationFlecheHaut",
                                          "Fx_IndicationFlecheSaut",
                                          "Fx_IndicationAttention",
                                          "HUD_ComboX2",
                                          "HUD_ComboX3",
                                          "HUD_ComboX4",
                                          "HUD_Time+2",
                                          "HUD_Time+5",
                                          "HUD_Time+10",
                                          "HUD_DialogueTV",
                                          "HUD_DialogueZEV",
                                          "HUD_DialogueRazad",
                                          "Icon"};
        for (char const* frame : {"Zerido", "Razad", "Dozi", "Agent", "Fratboy", "Ivy", "RiotCop", "FatCat", "Yuppie",
                                  "ZEV", "Junior", "Schuld", "Fox", "Davaze", "Redore", "Sheperd"})
            names.push_back(std::string("HUD_BarreVie_") + frame);
        // Added outside the loop because this name has no underscore after HUD_BarreVie, unlike
        // the frames above.
        names.push_back("HUD_BarreVieHelicopter");
        return names;
    }

    // Needs m_pSpriteManager to be set, which holds while the constructor is registering sprites
    // but not afterwards. Each call makes a texture of its own, so only gauges using the same
    // sprite name share one.
    NoxSprite* AddGaugeSprite(char const* name)
    {
        NoxTexture* texture = m_pTextureManager->CreateTexture();
        texture->SetDimesion(NoxVector2D(512.0f, 256.0f));
        NoxSpriteDesc desc;
        desc.Name = name;
        desc.Texture = texture;
        desc.Origin = NoxVector2D(100.0f, 40.0f);
        desc.Dimension = NoxVector2D(200.0f, 20.0f);
        return m_pSpriteManager->CreateSprite(desc);
    }

    NoxSpriteManager* GetHudSprites() const { return m_pHudSprites; }

    // The HUD tree's update, then the end of the frame.
    void HudStep(float dt = 0.1f)
    {
        // Only the HUD root is updated here, not the whole game. CleanUp follows the update, never
        // the other way round, so it closes the same frame.
        m_pHUDRoot->Update(dt);
        m_pGameAssetManager->CleanUp();
    }

    void RunHud(float seconds, float step = 0.1f)
    {
        // The last step is cut to what is left: 0.25 s at 0.1 runs 0.1, 0.1 and about 0.05. The
        // 1e-6 limit ignores tiny float remainders, and a time of zero runs no step. The step must
        // be positive, or the loop would not end.
        for (float left = seconds; left > 1e-6f; left -= step)
            HudStep(left < step ? left : step);
    }

    // A character of the test data standing in for an enemy or a boss of that type.
    BrCharacter* Foe(char const* type, int hitPoints = 30)
    {
        // Created from the "Thug" data and renamed afterwards, so a type such as "Helico" needs no
        // character data of its own. Hit points are set last and default to 30.
        BrCharacter* foe = MakeCharacter<BrTestCharacter>("Thug");
        foe->SetType(type);
        foe->SetCurrentHitPoints(hitPoints);
        return foe;
    }

    void Delete(NoxGameAsset* asset)
    {
        // CleanUp follows at once, so a test can look at the HUD after the deletion without
        // running a step first.
        m_pGameAssetManager->DeleteGameAsset(asset);
        m_pGameAssetManager->CleanUp();
    }

private:
    // Holds the sprite manager from the end of the constructor until the destructor hands it back
    // to m_pSpriteManager.
    NoxSpriteManager* m_pHudSprites = nullptr;
};
