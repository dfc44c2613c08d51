#pragma once

#include "BrApplication.h"
#include "BrEnemyRoster.h"
#include "BrEditor.h"
#include "BrFxGenerator.h"
#include "BrHud.h"
#include "BrMainMenu.h"
#include "BrNames.h"
#include "BrOnomatopoeiaManager.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxJoypad.h"
#include "NoxKeyboard.h"
#include "NoxMaterialShelf.h"
#include "NoxMessageManager.h"
#include "NoxMouse.h"
#include "NoxNullRenderer.h"
#include "NoxTextureManager.h"
#include "NoxTimerManager.h"
#include "TestFiles.h"
#include "TestInputDevices.h"
#include "TestTGA.h"
#include "TestTempDir.h"

// A joypad that reads no hardware and counts the refreshes asked of it.
class BrTestJoypad : public NoxJoypad
{
public:
    void Create() override {}
    void Capture() override {}
    void RefreshHardware() override { ++refreshes; }
    int refreshes = 0;
};

// The game's application without a window: the engine services that the game's frame uses (null
// renderer, object, input, timer and message managers, the roots, a screen box), the devices of start-up,
// the stand-in services and the fade screen. Profiles come from a profiles file in a folder of the test.
class BrTestApplication : public BrApplication
{
public:
    BrTestApplication()
    {
        m_pFileManager = new NoxFileManager();
        // Data files of the test: a character data file unless the test writes its own before the first
        // character is made, with an entry of nothing but its name for each enemy kind and the mentor, so
        // that scenes placing them load and every character keeps the defaults of the code.
        std::string characters = "<Characters>\n";
        for (char const* type : BrEnemyRoster::Types())
            characters += std::string("<Character><Name>") + type + "</Name></Character>\n";
        characters += std::string("<Character><Name>") + BrNames::Hero::MENTOR + "</Name></Character>\n";
        testfiles::WriteText(data.File("Characters.xml"), characters + "</Characters>\n");
        m_pFileManager->AddMediaPath(NoxUnicode((data.Path().string() + "/").c_str()));
        auto* renderer = new NoxNullRenderer(this);
        renderer->Setup(0, 0, 1280, 720);
        m_pRenderer = renderer;
        m_pMaterialShelf = new NoxMaterialShelf();
        m_pMaterialShelf->Init(m_pRenderer);
        m_pGameAssetManager = new NoxGameAssetManager(this);
        m_pWorldRoot = MakeRoot("PerspectiveRoot");
        m_pHUDRoot = MakeRoot("OrthographicRoot");
        m_pDebugRoot = MakeRoot("DebugGameAssetRoot");
        m_pMessageManager = new NoxMessageManager();
        m_pTimerManager = new NoxTimerManager();
        m_pInputManager = new NoxInputManager();
        m_pInputManager->AddListner(this);
        joypad1 = new BrTestJoypad();
        joypad2 = new BrTestJoypad();
        mouse = new TestMouse();
        keyboard = new TestKeyboard();
        for (NoxInputDevice* device : {static_cast<NoxInputDevice*>(joypad1), static_cast<NoxInputDevice*>(joypad2),
                                       static_cast<NoxInputDevice*>(mouse), static_cast<NoxInputDevice*>(keyboard)})
            m_pInputManager->AddDevice(device);
        // The world visible at depth 0: x from -640 to 640, y from -360 to 360.
        m_pScreenBox = new NoxAxisAlignedBox(m_pRenderer);
        m_pScreenBox->SetExtents(NoxVector3D(-640.0f, -360.0f, 0.0f), NoxVector3D(640.0f, 360.0f, 0.0f));

        m_pEditor = new BrEditor(this);
        m_pScene = new BrScene(this);
        // Its elements are made only by tests that call Init.
        m_pHud = new BrHud(*this, this);
        m_pOnomatopoeiaManager = new BrOnomatopoeiaManager(*this, this);
        m_pFxGenerator = new BrFxGenerator(*this, this);
        CreateFadeScreen();
    }

    ~BrTestApplication() override
    {
        // The HUD's panels take their pause callbacks back as they go.
        m_pHUDRoot->DeleteAllChildren();
        DeleteScene();
        m_pGameAssetManager->CleanUp();
    }

    // The profiles of the test's save folder (five free ones in a new file), as a start reads them: the one
    // played last becomes current.
    void LoadProfiles()
    {
        m_pCurrentProfile = nullptr;
        m_Profiles.DeleteAll();
        ReadProfiles(NoxUnicode(saves.Path().string().c_str()));
    }

    void SetJoystickRestartCountdown(float seconds) { m_JoystickRestartCountdown = seconds; }

    // The application owns it from now on.
    void SetMainMenu(BrMainMenu* menu) { m_pMainMenu = menu; }

    NoxGameAsset* AddWorldChild(NoxGameAsset* child)
    {
        m_pWorldRoot->AddChild(child);
        return child;
    }

    template <class T, class TDesc> T* Create(TDesc& desc)
    {
        return m_pGameAssetManager->CreateGameAsset<T, TDesc>(&desc);
    }

    // Frames of at most 0.1 s, as the engine's loop gives them.
    void RunFor(float seconds, float step = 0.1f)
    {
        for (float left = seconds; left > 1e-6f; left -= step)
            Update(left < step ? left : step);
    }

    // The menu font with the game's grid (the white font: 32-pixel cells on a 512 grid, 16 of spacing) over
    // a blank image, so that texts break into lines as in the game; the application deletes it.
    NoxFont* AddMenuFont()
    {
        testfiles::WriteTGA(data.File("MenuFont.tga"), 16, 16, 32,
                            std::vector<unsigned char>(16 * 16 * 4, 255));
        if (m_pTextureManager == nullptr)
            m_pTextureManager = new NoxTextureManager(m_pRenderer);
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("MenuFont.tga");
        desc.ImageWidth = desc.ImageHeight = 512.0f;
        desc.SymbolWidth = desc.SymbolHeight = 32.0f;
        desc.SymbolSpacing = 16.0f;
        desc.SizeCoef = 1.0f;
        delete m_pZedoVavidOvarFont;
        m_pZedoVavidOvarFont = new NoxFont();
        m_pZedoVavidOvarFont->Create(this, desc);
        return m_pZedoVavidOvarFont;
    }

    using BrApplication::RestartJoysticks;
    using BrApplication::StepFade;

    TestTempDir saves;
    TestTempDir data;
    BrTestJoypad* joypad1 = nullptr;
    BrTestJoypad* joypad2 = nullptr;
    TestMouse* mouse = nullptr;
    TestKeyboard* keyboard = nullptr;

private:
    NoxGameAsset* MakeRoot(char const* type)
    {
        NoxGameAssetDesc desc;
        NoxGameAsset* root = m_pGameAssetManager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
        root->SetType(type);
        return root;
    }
};
