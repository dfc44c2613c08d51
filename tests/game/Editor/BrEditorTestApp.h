#pragma once

#include "BrDoze.h"
#include "BrEditor.h"
#include "BrEditorState.h"
#include "BrEnemyRoster.h"
#include "BrPowerUp.h"
#include "../Scene/BrSceneTestDocument.h"
#include "BrTriggerKinds.h"
#include "BrWeapon.h"
#include "NoxCamera.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"
#include "NoxTextureManager.h"
#include "TestTGA.h"

#include <cmath>
#include <string>
#include <vector>

// The game without a window, with what the editor needs: a texture manager for its font, a world camera
// looking at the origin, the mouse cursor, and every kind of object the scene reader builds. The viewport
// is 1280 x 720; the cursor's point (640, 360) looks straight at the camera's x and y.
class BrEditorTestApp : public BrSceneTestDocument::BrSceneTestApp
{
public:
    static constexpr float VIEW_WIDTH = 1280.0f;
    static constexpr float VIEW_HEIGHT = 720.0f;

    BrEditorTestApp()
    {
        testfiles::WriteTGA(data.File("DebugFont.tga"), 16, 16, 32,
                            std::vector<unsigned char>(16 * 16 * 4, 255));
        m_pTextureManager = new NoxTextureManager(m_pRenderer);
        m_pWorldCamera = new NoxCamera(this, NoxVector3D(0.0f, 0.0f, 870.0f));
        m_pWorldCamera->SetPerspective(45.0f, 1280, 720, 1.0f, 2000000.0f);
        m_pWorldCamera->SetDefaultPosition(NoxVector3D(0.0f, 0.0f, 870.0f));
        NoxCursorDesc desc;
        cursor = m_pGameAssetManager->CreateGameAsset<NoxCursor, NoxCursorDesc>(&desc);
        AddCursor(cursor);
        BrDoze::RegisterSceneKind(*GetScene());
        BrEnemyRoster::RegisterSceneKinds(*GetScene());
        BrWeapon::RegisterSceneKind(*GetScene());
        BrPowerUp::RegisterSceneKind(*GetScene());
        BrTriggerKinds::RegisterSceneKinds(*GetScene());
        // The scenes of the tests open as the editor opens them: set pieces may wait for their links.
        GetScene()->SetOpenForEditing(true);
        LoadProfiles();
        // The HUD's panels are made by its Init, which needs the game's fonts: no HUD here.
        delete m_pHud;
        m_pHud = nullptr;
    }

    BrEditor* Editor() const { return GetEditor(); }
    BrEditorState* State() const { return GetEditor()->GetCurrentState(); }

    // The editor's update, then the end of the frame.
    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            GetEditor()->Update(0.1f);
            m_pGameAssetManager->CleanUp();
        }
    }

    // The cursor's hot spot, where the editor picks and places, at a point of the viewport (pixels from
    // the bottom left corner).
    void PointAt(float x, float y)
    {
        cursor->SetPosition(NoxVector3D(x, y, 0.0f) - (cursor->GetHotSpot() - cursor->GetPosition()));
    }
    // The cursor over the world point (x, y) of the plane z = 0, the camera where the editor keeps it.
    void PointAtWorld(float x, float y)
    {
        NoxVector3D const camera = GetWorldCamera()->GetPosition();
        float const halfHeight = camera.GetZ() * std::tan(45.0f * 0.5f * 0.017453292f);
        float const pixels = (VIEW_HEIGHT * 0.5f) / halfHeight;
        PointAt(VIEW_WIDTH * 0.5f + (x - camera.GetX()) * pixels,
                VIEW_HEIGHT * 0.5f + (y - camera.GetY()) * pixels);
    }

    void Press(NoxKey key, std::vector<NoxKey> const& held = {})
    {
        for (NoxKey h : held)
            keyboard->SetKeyState(h, true);
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, keyboard, key, NoxUnicode());
        GetEditor()->ProcessInputEvent(event);
        for (NoxKey h : held)
            keyboard->SetKeyState(h, false);
    }
    // Keys as the keyboard gives them, one per character of the UTF-8 text, each with its character:
    // '\r' is Return, '\n' the number pad's Enter, '\t' Tab, '\b' Backspace, '\x1b' Escape; any other character a letter key.
    void TypeKeys(char const* text)
    {
        std::string const keys(text);
        for (std::size_t i = 0; i < keys.size();)
        {
            auto const lead = static_cast<unsigned char>(keys[i]);
            std::size_t const length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            NoxKey key = NOX_KEY_A;
            switch (keys[i])
            {
            case '\r':
                key = NOX_KEY_RETURN;
                break;
            case '\n':
                key = NOX_KEY_NUMPAD_ENTER;
                break;
            case '\t':
                key = NOX_KEY_TAB;
                break;
            case '\b':
                key = NOX_KEY_BACKSPACE;
                break;
            case '\x1b':
                key = NOX_KEY_ESCAPE;
                break;
            default:
                break;
            }
            NoxUnicode typed;
            typed.SetFromUTF8(keys.data() + i, static_cast<unsigned int>(length));
            NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, keyboard, key, typed);
            GetEditor()->ProcessInputEvent(event);
            i += length;
        }
    }
    void Click(NoxMouseButton button)
    {
        NoxMouseButtonEvent event(NOX_EVENT_MOUSE_BUTTON_DOWN, mouse, button);
        GetEditor()->ProcessInputEvent(event);
    }

    // A plain object of the world at (x, y), 100 units square, at a depth.
    BrGameAsset* AddBox(char const* type, float x, float y, float depth = 0.0f)
    {
        BrGameAssetDesc desc;
        desc.m_Type = type;
        desc.m_Position = NoxVector3D(x, y, 0.0f);
        desc.m_Scale = NoxVector3D(100.0f, 100.0f, 1.0f);
        desc.m_Depth = depth;
        auto* box = m_pGameAssetManager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
        m_pWorldRoot->AddChild(box);
        return box;
    }

    NoxCursor* cursor = nullptr;
};
