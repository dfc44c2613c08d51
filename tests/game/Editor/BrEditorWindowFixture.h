#pragma once

#include "BrEditor.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStateLoadScene.h"
#include "BrMain.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxFileManager.h"
#include "NoxMenu.h"
#include "NoxMesh.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"
#include "TestTempDir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The game started as "game --edit L1S1" from a data folder of its own, which reads as the shipped one: what
// the editor saves there, and what a test changes there by hand, no other test (running meanwhile) reads.
class BrEditorWindowFixture : public TestGameWindowFixture
{
protected:
    BrEditorWindowFixture()
    {
        // The data files are copied, the pictures, sounds and archive linked.
        testfiles::MirrorFolder(testpaths::DataDir(), m_Data.Path(),
                                [](std::string const& name)
                                { return std::filesystem::path(name).extension() == ".xml"; });
        m_DataFolder = m_Data.Path().string();
        m_SharedBefore = SharedDataStamp();
    }

    void SetUp() override
    {
        m_Street = DataDir() + "/L1S1.xml";
        m_Shipped = testfiles::ReadText(m_Street);
        m_WrittenList = DataDir() + "/" + NoxFileManager::kWrittenList;
        char program[] = "game";
        char edit[] = "--edit";
        char scene[] = "L1S1";
        char* argv[] = {program, edit, scene};
        ASSERT_TRUE(BrReadCommandLine(3, argv));
        TestGameWindowFixture::SetUp();
    }
    void TearDown() override
    {
        TestGameWindowFixture::TearDown();
        BrApplication::SetEditSceneFromCommandLine(NoxUnicode());
        EXPECT_EQ(SharedDataStamp(), m_SharedBefore)
            << "the build's data folder, which other tests read, changed";
    }

    // The names in the build's data folder, each with the time it was last written.
    static std::vector<std::pair<std::string, long long>> SharedDataStamp()
    {
        std::vector<std::pair<std::string, long long>> stamp;
        for (std::string const& name : testfiles::ListFolder(testpaths::DataDir()))
        {
            std::error_code error;
            auto const time = std::filesystem::last_write_time(testpaths::DataDir() + "/" + name, error);
            stamp.emplace_back(name, error ? -1 : static_cast<long long>(time.time_since_epoch().count()));
        }
        return stamp;
    }

    // The test's data folder, which the game starts from.
    std::string DataDir() const { return m_DataFolder; }

    BrEditor* Editor() const { return m_App->GetEditor(); }
    bool InState(char const* which) const
    {
        BrEditorState* state = Editor()->GetCurrentState();
        std::string const name = which;
        if (name == "idle")
            return dynamic_cast<BrEditorStateIdle*>(state) != nullptr;
        if (name == "link")
            return dynamic_cast<BrEditorStateCreateLink*>(state) != nullptr;
        return dynamic_cast<BrEditorStateLoadScene*>(state) != nullptr;
    }

    // The HUD point of a viewport point.
    void ViewportToHud(float vx, float vy, float& hx, float& hy) const
    {
        NoxGameAsset* hud = m_App->GetHUDRoot();
        hx = (vx - hud->GetWorldPosition().GetX()) / hud->GetScale().GetX();
        hy = (vy - hud->GetWorldPosition().GetY()) / hud->GetScale().GetY();
    }
    // The cursor over a point of the ground plane, as the editor's camera sees it.
    void PointAtWorld(float x, float y)
    {
        NoxCamera* camera = m_App->GetWorldCamera();
        NoxVector3D const eye = camera->GetPosition();
        float const halfHeight = camera->GetHalfHeightAt(eye.GetZ());
        float const pixels = 0.5f * static_cast<float>(camera->GetViewportHeight()) / halfHeight;
        // The editor picks at the cursor's hot spot, which PointAtHud puts on the point.
        float hx = 0.0f;
        float hy = 0.0f;
        ViewportToHud(0.5f * static_cast<float>(camera->GetViewportWidth()) + (x - eye.GetX()) * pixels,
                      0.5f * static_cast<float>(camera->GetViewportHeight()) + (y - eye.GetY()) * pixels, hx,
                      hy);
        PointAtHud(hx, hy);
        RunFrames(2);
    }
    // A press and release of a mouse button where the cursor stands.
    void ClickHere(Uint8 button)
    {
        NoxVector3D const at = m_App->GetCursor(0)->GetHotSpot();
        float hx = 0.0f;
        float hy = 0.0f;
        ViewportToHud(at.GetX(), at.GetY(), hx, hy);
        int wx = 0;
        int wy = 0;
        HudToWindow(hx, hy, wx, wy);
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)})
        {
            PushMouseButton(type, wx, wy, button);
            RunFrames(1);
        }
    }
    // A right click at a free spot of the ground, then a click on the menu's button of that index.
    void MenuCommand(float x, float y, unsigned int button)
    {
        PointAtWorld(x, y);
        ClickHere(SDL_BUTTON_RIGHT);
        NoxMenu* menu = Editor()->GetMenu();
        ASSERT_TRUE(menu->GetRender()) << "the menu opens";
        NoxGameAsset* entry = menu->GetChild(button);
        float hx = 0.0f;
        float hy = 0.0f;
        ViewportToHud(entry->GetWorldPosition().GetX(), entry->GetWorldPosition().GetY(), hx, hy);
        // The pointer comes onto the button as a hand brings it there, not already standing on it.
        PointAtHud(hx + 4.0f, hy - 4.0f);
        RunFrames(1);
        ClickHud(hx, hy);
        RunFrames(2);
    }
    void CtrlKey(SDLKey key)
    {
        PushKey(SDL_KEYDOWN, SDLK_LCTRL, 0);
        RunFrames(1);
        TapKey(key);
        PushKey(SDL_KEYUP, SDLK_LCTRL, 0);
        RunFrames(1);
    }
    // The cursor over the middle of the object's picture.
    void PointAtObject(NoxGameAsset* object)
    {
        NoxAxisAlignedBox const* box = object->GetMesh()->GetBoundingBox();
        NoxVector3D const middle = (box->GetWorldMinimum() + box->GetWorldMaximum()) * 0.5f;
        PointAtWorld(middle.GetX(), middle.GetY());
    }
    template <class T> std::vector<T*> WorldObjects() const
    {
        std::vector<T*> found;
        NoxGameAsset* world = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (auto* object = dynamic_cast<T*>(world->GetChild(i)))
                found.push_back(object);
        return found;
    }

    TestTempDir m_Data;
    std::vector<std::pair<std::string, long long>> m_SharedBefore;
    std::string m_Street;
    std::string m_WrittenList;
    std::string m_Shipped;
};
