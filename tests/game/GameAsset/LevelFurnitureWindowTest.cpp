#include "BrApplication.h"
#include "TestGameWindowFixture.h"
#include "BrBubble.h"
#include "BrBubbleDesc.h"
#include "BrCollisionZone.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "BrSpotLight.h"
#include "BrSpotLightDesc.h"
#include "BrSpotLightOrigin.h"
#include "BrSpotLightOriginDesc.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxClock.h"
#include "NoxGameAssetManager.h"
#include "NoxRenderer.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
int const kWidth = 1920;
int const kHeight = 1080;

// The game on the test X server, run from the data folder, with level furniture put into its world by hand.
class LevelFurnitureWindowTest : public TestGameWindowFixture
{
protected:
    template <class T, class TDesc> T* AddToWorld(TDesc& desc)
    {
        T* asset = m_App->GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
        m_App->GetWorldRoot()->AddChild(asset);
        return asset;
    }

    // The world alone (no menu over it), drawn and read back before it is shown: RGBA rows from the bottom.
    std::vector<unsigned char> DrawWorld()
    {
        m_App->Update(1.0f / 60.0f);
        // The world's own frames (the start screen holds the game's): a prop picks its look in one and
        // shows it from the next.
        for (int i = 0; i < 2; ++i)
            m_App->GetWorldRoot()->Update(1.0f / 60.0f);
        m_App->GetRenderer()->PreRender();
        m_App->RenderWorld();
        std::vector<unsigned char> pixels(kWidth * kHeight * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        m_App->GetRenderer()->PostRender();
        return pixels;
    }

};

// Pixels of the box (window pixels, y up) that satisfy the test.
template <class Test>
int Count(std::vector<unsigned char> const& pixels, int x0, int y0, int x1, int y1, Test test)
{
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x)
        {
            unsigned char const* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            if (test(p[0], p[1], p[2]))
                ++count;
        }
    return count;
}

// World units at depth 0 to window pixels: the view spans x from -640 to 640.
int PixelX(float x)
{
    return static_cast<int>(kWidth / 2 + x * kWidth / 1280.0f);
}
int PixelY(float y)
{
    return static_cast<int>(kHeight / 2 + y * kWidth / 1280.0f);
}
} // namespace

TEST_F(LevelFurnitureWindowTest, PropSpotLightBeamOutlinedZoneAndSpeechBubbleAreDrawn)
{
    StartEmptyLevelThroughMenus();
    NoxVector3D const propAt(-400.0f, -150.0f, 0.0f);
    BrObstacleDesc propDesc;
    propDesc.m_Type = "Caisse";
    propDesc.m_Position = propAt;
    BrObstacle* prop = AddToWorld<BrObstacle>(propDesc);
    ASSERT_TRUE(prop->IsDestructable());

    BrSpotLightDesc lightDesc;
    lightDesc.m_Type = "SpotLight";
    lightDesc.m_StartAnimation = "Gen_SpotLight";
    lightDesc.m_Color = NoxColor(255, 255, 60, 255);
    lightDesc.m_Position = NoxVector3D(150.0f, -200.0f, 0.0f);
    BrSpotLight* light = AddToWorld<BrSpotLight>(lightDesc);
    BrSpotLightOriginDesc originDesc;
    originDesc.m_Position = NoxVector3D(150.0f, 320.0f, 0.0f);
    BrSpotLightOrigin* origin = AddToWorld<BrSpotLightOrigin>(originDesc);
    light->SetOrigin(origin);
    origin->SetSpotLight(light);

    BrUnjumpableZoneDesc zoneDesc;
    BrUnjumpableZone* zone = AddToWorld<BrUnjumpableZone>(zoneDesc);
    for (NoxVector2D const& point : {NoxVector2D(350.0f, -300.0f), NoxVector2D(600.0f, -300.0f),
                                     NoxVector2D(600.0f, -120.0f), NoxVector2D(350.0f, -120.0f)})
        zone->GetPerspectiveCollisionZone()->AddPoint(point, true);
    zone->ComputeVertices();
    zone->SetRenderPerspectiveCollisionZone(true);

    BrBubbleDesc bubbleDesc;
    bubbleDesc.m_Font = m_App->GetBubbleFont();
    bubbleDesc.m_Position = NoxVector3D(-350.0f, 150.0f, 0.0f);
    BrBubble* bubble = AddToWorld<BrBubble>(bubbleDesc);
    bubble->SetText("Watch out for the light!", BR_BUBBLE_SPEECH, 0.0f);

    std::vector<unsigned char> const pixels = DrawWorld();

    auto lit = [](unsigned char r, unsigned char g, unsigned char b) { return r + g + b > 90; };
    auto yellow = [](unsigned char r, unsigned char g, unsigned char b) { return r > 90 && g > 90 && b + 40 < r; };
    auto blue = [](unsigned char r, unsigned char g, unsigned char b) { return b > 100 && r < 80 && g < 80; };
    auto white = [](unsigned char r, unsigned char g, unsigned char b) { return r > 220 && g > 220 && b > 220; };
    auto dark = [](unsigned char r, unsigned char g, unsigned char b) { return r < 60 && g < 60 && b < 60; };

    // The crate's picture around its position.
    EXPECT_GT(Count(pixels, PixelX(-470), PixelY(-220), PixelX(-330), PixelY(-80), lit), 2000);
    // The beam: translucent yellow between the lamp end and the patch, halfway up.
    EXPECT_GT(Count(pixels, PixelX(120), PixelY(40), PixelX(180), PixelY(100), yellow), 500);
    // The zone's blue outline along its left edge, nothing blue in its middle.
    EXPECT_GT(Count(pixels, PixelX(345), PixelY(-280), PixelX(355), PixelY(-140), blue), 50);
    EXPECT_EQ(Count(pixels, PixelX(420), PixelY(-260), PixelX(530), PixelY(-160), blue), 0);
    // The bubble: a white fill with dark letters on it.
    int const bubbleWhite = Count(pixels, PixelX(-500), PixelY(100), PixelX(-200), PixelY(220), white);
    int const bubbleInk = Count(pixels, PixelX(-500), PixelY(100), PixelX(-200), PixelY(220), dark);
    EXPECT_GT(bubbleWhite, 3000);
    EXPECT_GT(bubbleInk, 100);

    // Kept for a person to look at, top row first.
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                rows.push_back(pixels[(static_cast<size_t>(y) * kWidth + x) * 4 + c]);
    testfiles::WriteTGA(testpaths::BinDir() + "/LevelFurnitureWindowTest.tga", kWidth, kHeight, 24, rows);
}
