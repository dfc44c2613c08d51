#include "BrMenuScreenTestParts.h"

#include "BrButton.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrSoundPlayer.h"
#include "NoxSoundManager.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <thread>

namespace
{
// OpenAL's device stops mixing while one lives: a sound started meanwhile neither advances nor ends, however
// long the steps under it take on a loaded machine.
class HeldMixing
{
public:
    HeldMixing() : m_Device(alcGetContextsDevice(alcGetCurrentContext()))
    {
        if (m_Device == nullptr || !alcIsExtensionPresent(m_Device, "ALC_SOFT_pause_device"))
            return;
        m_Pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_Device, "alcDevicePauseSOFT"));
        m_Resume =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_Device, "alcDeviceResumeSOFT"));
        if (m_Pause != nullptr && m_Resume != nullptr)
            m_Pause(m_Device);
    }
    ~HeldMixing()
    {
        if (Holds())
            m_Resume(m_Device);
    }
    HeldMixing(HeldMixing const&) = delete;
    HeldMixing& operator=(HeldMixing const&) = delete;

    bool Holds() const { return m_Pause != nullptr && m_Resume != nullptr; }

private:
    ALCdevice* m_Device;
    LPALCDEVICEPAUSESOFT m_Pause = nullptr;
    LPALCDEVICERESUMESOFT m_Resume = nullptr;
};

// The menu's test application with OpenAL's null device and a sound list of a one-second effect.
class BrSoundingMenuApplication : public BrMenuTestApplication
{
public:
    BrSoundingMenuApplication()
    {
        testfiles::WriteTone(data.File("Short.wav"), kToneSeconds);
        testfiles::WriteTone(data.File("Son_Pause.wav"), 0.05);
        testfiles::WriteText(data.File("Sounds.xml"), "<Sounds>\n<Sound><Name>Short.wav</Name></Sound>\n"
                                                      "<Sound><Name>Son_Pause.wav</Name></Sound>\n</Sounds>\n");
        m_pSoundManager = new NoxSoundManager(GetFileManager());
        m_pSoundManager->SetSndOpCallback(NoxSoundManager::SND_OP_STOP_ALL, [](void*) {}, nullptr);
        m_pSoundPlayer = new BrSoundPlayer(GetFileManager(), m_pSoundManager, [](BrSoundVolumes&) { return false; });
        AddKeptAnimations(*this, {"HUD_PauseBox", "HUD_BoxChoix", "Menu_BoutonPetit", "Menu_Retour",
                                  "Menu_BackGroundZerido", "Menu_FlecheGauche", "Menu_FlecheDroite"});
        LoadProfiles();
    }

    static constexpr double kToneSeconds = 1.0;

    // Whether the effect still holds its source after it had time to end if it were playing.
    bool ShortSoundHeld()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(kToneSeconds * 1000.0) + 200));
        GetSoundManager()->Update();
        return GetSoundManager()->IsSoundPlaying(NoxUnicode("Short.wav"));
    }

    // Whether the effect ends and gives its source back, given all the time a loaded machine may need.
    bool ShortSoundEnds()
    {
        auto const end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end)
        {
            GetSoundManager()->Update();
            if (!GetSoundManager()->IsSoundPlaying(NoxUnicode("Short.wav")))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    BrMainMenuStatePauseScreen* OpenPause()
    {
        SetPaused(true);
        auto* screen = new BrMainMenuStatePauseScreen(menu);
        menu->ChangeScreen(screen, 100000.0f);
        FinishFade();
        MenuFrame();
        return screen;
    }
};
} // namespace

TEST(BrPauseScreenSound, GameSoundsStayPausedWhileASettingsScreenOpenedFromThePauseShows)
{
    BrSoundingMenuApplication app;
    ASSERT_TRUE(app.GetSoundManager()->HasDevice()) << "OpenAL Soft's null device did not open";
    BrMainMenuStatePauseScreen* screen = nullptr;
    {
        // The effect cannot end before the pause screen has opened.
        HeldMixing held;
        ASSERT_TRUE(held.Holds()) << "OpenAL Soft's device does not pause";
        app.GetSoundPlayer()->PlayBrSound(NoxUnicode("Short.wav"));
        screen = app.OpenPause();
    }
    EXPECT_TRUE(app.ShortSoundHeld()) << "paused by the pause screen";

    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND)->CursorPressedAndReleased(nullptr);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_NE(dynamic_cast<BrMainMenuStateSoundScreen*>(app.menu->GetCurrentScreen()), nullptr);
    EXPECT_TRUE(app.ShortSoundHeld()) << "still paused under the settings screen";

    app.menu->ReturnToLastScreen(1000.0f);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_EQ(app.menu->GetCurrentScreen(), screen);
    EXPECT_TRUE(app.ShortSoundHeld());

    // Resuming play lets the sound run to its end.
    screen->Resume(1e8f);
    app.FinishFade();
    app.MenuFrame();
    EXPECT_TRUE(app.ShortSoundEnds());
}
