#pragma once

#include "NoxCamera.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"
#include "NoxTextureManager.h"
#include "NoxTimerManager.h"
#include "TestFiles.h"
#include "TestTGA.h"
#include "TestInputDevices.h"
#include "TestRendererApplication.h"
#include "TestTempDir.h"

#include <string>

// What the interface widgets use of an application, without a window: a null renderer and a material
// shelf, the object, input and timer managers, a mouse and a keyboard (each optional), and a bitmap font
// of 16 x 16 pixel cells with 5 pixels of spacing read from a small image.
class TestWidgetApplication : public TestRendererApplication
{
public:
    explicit TestWidgetApplication(bool withMouse = true, bool withKeyboard = true, unsigned int width = 1280,
                                   unsigned int height = 720)
        : TestRendererApplication(width, height)
    {
        m_pInputManager = new NoxInputManager();
        if (withMouse)
        {
            mouse = new TestMouse();
            m_pInputManager->AddDevice(mouse);
        }
        if (withKeyboard)
        {
            keyboard = new TestKeyboard();
            m_pInputManager->AddDevice(keyboard);
        }
        m_pTimerManager = new NoxTimerManager();
        m_pGameAssetManager = new NoxGameAssetManager(this);

        testfiles::WriteTGA(folder.File("Glyphs.tga"), 16, 16, 32, std::vector<unsigned char>(16 * 16 * 4, 255));
        files.AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
        renderer.SetFileManager(&files);
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("Glyphs.tga");
        desc.ImageWidth = desc.ImageHeight = 256;
        desc.SymbolWidth = desc.SymbolHeight = 16;
        desc.SymbolSpacing = 5;
        font.Create(&textures, desc);
    }

    // Objects go first, while the shelf and the timer manager they give things back to still exist.
    ~TestWidgetApplication() override
    {
        delete m_pGameAssetManager;
        m_pGameAssetManager = nullptr;
    }

    template <class T, class TDesc> T* Create(TDesc& desc)
    {
        return m_pGameAssetManager->template CreateGameAsset<T, TDesc>(&desc, false);
    }

    // A cursor that follows the mouse, registered with the application, with the 2 x 2 quad of a widget
    // without animation: its hot spot lies one unit left of and above its position.
    NoxCursor* AddCursor()
    {
        NoxCursorDesc desc;
        NoxCursor* cursor = Create<NoxCursor>(desc);
        NoxApplication::AddCursor(cursor);
        return cursor;
    }

    // Moves the mouse onto (x, y) in viewport pixels, where the hot spot of a cursor lands, and sends the
    // motion.
    void PointAt(float x, float y)
    {
        mouse->MoveTo(x, static_cast<float>(renderer.GetViewportHeight()) - y);
        Send(NOX_EVENT_MOUSE_MOVED);
    }
    void Send(NoxInputEventType type)
    {
        if (type == NOX_EVENT_MOUSE_BUTTON_DOWN || type == NOX_EVENT_MOUSE_BUTTON_UP)
            m_pInputManager->ProcessEvent(NoxMouseButtonEvent(type, mouse, NOX_MOUSE_LEFT));
        else
            m_pInputManager->ProcessEvent(NoxInputEvent(type, mouse));
    }
    void Click(float x, float y)
    {
        PointAt(x, y);
        Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
        Send(NOX_EVENT_MOUSE_BUTTON_UP);
    }

    // A key press and its release; the release types nothing, as the keyboard's do.
    void Key(NoxKey key, char16_t character)
    {
        NoxUnicode text;
        text.SetSize(2);
        *text[0] = character;
        *text[1] = u'\0';
        m_pInputManager->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, keyboard, key, text));
        *text[0] = u'\0';
        m_pInputManager->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_UP, keyboard, key, text));
    }
    // Each character as the press of a key without a code of its own.
    void Type(std::u16string const& characters)
    {
        for (char16_t character : characters)
            Key(NOX_KEY_OTHER, character);
    }

    // A world camera at the position, looking down -z with 45 degrees of view over the whole viewport.
    NoxCamera* UseWorldCamera(NoxVector3D const& position)
    {
        delete m_pWorldCamera;
        m_pWorldCamera = new NoxCamera(this, position);
        m_pWorldCamera->SetPerspective(45.0f, renderer.GetViewportWidth(), renderer.GetViewportHeight(), 1.0f,
                                       2000000.0f);
        return m_pWorldCamera;
    }

    void AdvanceTimers(float seconds) { m_pTimerManager->Update(seconds); }

    TestMouse* mouse = nullptr;
    TestKeyboard* keyboard = nullptr;
    TestTempDir folder;
    NoxFileManager files;
    NoxTextureManager textures{&renderer};
    NoxFont font;
};
