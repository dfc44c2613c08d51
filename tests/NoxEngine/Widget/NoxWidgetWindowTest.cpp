#include "NoxApplication.h"
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxClock.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMenu.h"
#include "NoxMenuDesc.h"
#include "NoxRenderer.h"
#include "NoxSDLKeyboard.h"
#include "NoxSDLMouse.h"
#include "NoxSubMenuButton.h"
#include "NoxTextField.h"
#include "NoxTextFieldDesc.h"
#include "NoxVector2D.h"
#include "TestClicks.h"
#include "TestPaths.h"
#include "TestSDLEvents.h"
#include "TestUnicode.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The game's set-up in small: the SDL mouse and keyboard, a cursor registered first, and the white
// outlined font, drawn with 16-pixel cells and 6 pixels of spacing.
class WidgetWindowApplication : public NoxApplication
{
public:
    void CreateScene() override
    {
        auto* mouse = new NoxSDLMouse();
        mouse->Create();
        GetInputManager()->AddDevice(mouse);
        auto* keyboard = new NoxSDLKeyboard();
        keyboard->Create();
        GetInputManager()->AddDevice(keyboard);

        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("Typo_BrawlersNewBlancContourNoir.tga");
        desc.ImageWidth = desc.ImageHeight = 256;
        desc.SymbolWidth = desc.SymbolHeight = 16;
        desc.SymbolSpacing = 6;
        font = std::make_unique<NoxFont>();
        font->Create(this, desc);

        NoxCursorDesc cursorDesc;
        cursor = GetGameAssetManager()->CreateGameAsset<NoxCursor, NoxCursorDesc>(&cursorDesc);
        AddCursor(cursor);
    }
    // Widgets give their timers and materials back while the managers still exist; the font its texture.
    void DeleteScene() override
    {
        GetHUDRoot()->DeleteAllChildren();
        GetGameAssetManager()->DeleteGameAsset(cursor);
        GetGameAssetManager()->CleanUp();
        font.reset();
    }
    void OrderWorldRoot() override {}
    void OrderHUDRoot() override {}
    void LoadMediaPaths() override { GetFileManager()->AddMediaPath((testpaths::DataDir() + "/").c_str()); }

    std::unique_ptr<NoxFont> font;
    NoxCursor* cursor = nullptr;
};

bool Shown(NoxGameAsset* asset)
{
    return asset->GetRender() && asset->GetEnabled();
}

class NoxWidgetWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NoxClock::SetManualTime(100.0);
        try
        {
            m_App.Initialise(1920, 1080);
        }
        catch (NoxException const& e)
        {
            FAIL() << e.GetDescription();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        Frame(0.01); // places the HUD root at the viewport's centre
    }
    void TearDown() override
    {
        if (m_App.GetIsRunning())
            m_App.Term();
        NoxClock::UseRealTime();
    }

    void Frame(double seconds = 0.05)
    {
        NoxClock::Advance(seconds);
        m_App.RunFrame();
    }
    // Frames of the given length until the time has passed.
    void Wait(double seconds, double step = 0.05)
    {
        for (double waited = 0.0; waited < seconds - 1e-6; waited += step)
            Frame(step);
    }

    // The window pixel of a point of the HUD (HUD root at the viewport centre, window y downwards): where
    // the cursor's hot spot lands when the pointer is there.
    static int WindowX(float hudX) { return static_cast<int>(960.0f + hudX); }
    static int WindowY(float hudY) { return static_cast<int>(1080.0f - (540.0f + hudY)); }

    // Moves the real pointer and runs short frames until the cursor's hot spot has followed it.
    void PointAt(float hudX, float hudY)
    {
        SDL_WarpMouse(static_cast<Uint16>(WindowX(hudX)), static_cast<Uint16>(WindowY(hudY)));
        const NoxVector3D target(static_cast<float>(WindowX(hudX)),
                                 1080.0f - static_cast<float>(WindowY(hudY)), 0.0f);
        for (int frame = 0; frame < 200 && !(m_App.cursor->GetHotSpot() == target); ++frame)
        {
            Frame(0.001);
            SDL_Delay(2);
        }
        ASSERT_EQ(m_App.cursor->GetHotSpot(), target) << "the cursor did not follow the pointer";
    }
    void Press(float hudX, float hudY)
    {
        PushMouseButton(SDL_MOUSEBUTTONDOWN, WindowX(hudX), WindowY(hudY));
        Frame(0.001);
    }
    void Release(float hudX, float hudY)
    {
        PushMouseButton(SDL_MOUSEBUTTONUP, WindowX(hudX), WindowY(hudY));
        Frame(0.001);
    }
    void Click(float hudX, float hudY)
    {
        PointAt(hudX, hudY);
        Press(hudX, hudY);
        Release(hudX, hudY);
    }
    // One key press and release a frame; the symbol matters only to keys that type nothing.
    void Type(std::u16string const& text)
    {
        for (char16_t unit : text)
        {
            PushKey(SDL_KEYDOWN, SDLK_a, unit);
            PushKey(SDL_KEYUP, SDLK_a, 0);
            Frame(0.001);
        }
    }
    void Key(SDLKey symbol, Uint16 unicode)
    {
        PushKey(SDL_KEYDOWN, symbol, unicode);
        PushKey(SDL_KEYUP, symbol, 0);
        Frame(0.001);
    }

    template <class T, class TDesc> T* AddToHUD(TDesc& desc)
    {
        T* widget = m_App.GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
        m_App.GetHUDRoot()->AddChild(widget);
        return widget;
    }
    NoxMenu* AddMenu(NoxVector3D const& position, bool toHUD)
    {
        NoxMenuDesc desc;
        desc.m_Position = position;
        desc.m_Font = m_App.font.get();
        NoxMenu* menu = toHUD ? AddToHUD<NoxMenu>(desc)
                              : m_App.GetGameAssetManager()->CreateGameAsset<NoxMenu, NoxMenuDesc>(&desc);
        menu->SetBackgroundColor(NoxColor(0.05f, 0.1f, 0.3f, 0.85f));
        return menu;
    }

    WidgetWindowApplication m_App;
};

const NoxColor kGrey(0.5f, 0.5f, 0.5f, 1.0f), kWhite(1.0f, 1.0f, 1.0f, 1.0f),
    kLightGrey(0.7f, 0.7f, 0.7f, 1.0f);

bool SameColor(NoxColor const& a, NoxColor const& b)
{
    return a.GetRed() == b.GetRed() && a.GetGreen() == b.GetGreen() && a.GetBlue() == b.GetBlue() &&
           a.GetAlpha() == b.GetAlpha();
}
} // namespace

// The button stands at (0, 200) on the HUD; its text "Jouer" spans 5 x 16 + 4 x 6 = 104 by 32 pixels.
TEST_F(NoxWidgetWindowTest, AButtonFollowsTheRealPointerAndButtons)
{
    NoxButtonDesc desc;
    desc.m_Position = NoxVector3D(0.0f, 200.0f, 0.0f);
    desc.m_LabelDesc.m_Text = NoxUnicode("Jouer");
    desc.m_LabelDesc.m_Font = m_App.font.get();
    NoxButton* button = AddToHUD<NoxButton>(desc);
    int clicks = 0;
    button->SetPressedAndReleasedCallback(CountClick, &clicks);
    Frame();

    PointAt(0.0f, 200.0f);
    EXPECT_TRUE(SameColor(button->GetLabel()->GetFontColor(), kGrey)) << "entered";
    Press(0.0f, 200.0f);
    EXPECT_TRUE(SameColor(button->GetLabel()->GetFontColor(), kLightGrey)) << "pressed";
    Release(0.0f, 200.0f);
    EXPECT_TRUE(SameColor(button->GetLabel()->GetFontColor(), kGrey)) << "released";
    EXPECT_EQ(clicks, 1);
    PointAt(300.0f, -300.0f);
    EXPECT_TRUE(SameColor(button->GetLabel()->GetFontColor(), kWhite)) << "left";

    // Pressed, left and released outside: no click.
    PointAt(0.0f, 200.0f);
    Press(0.0f, 200.0f);
    PointAt(300.0f, -300.0f);
    Release(300.0f, -300.0f);
    EXPECT_EQ(clicks, 1);
}

// Main menu at (-300, 300): "Fichier" (sub-menu) over "Quitter". Entries are 7 x 16 + 6 x 6 = 148 wide.
TEST_F(NoxWidgetWindowTest, MenuDelaysRunOnTheApplicationsTimers)
{
    NoxMenu* menu = AddMenu(NoxVector3D(-300.0f, 300.0f, 0.0f), true);
    NoxMenu* sub = AddMenu(NoxVector3D(0.0f, 0.0f, 0.0f), false);
    int created = 0;
    sub->AddActionButton(NoxUnicode("Nouveau"), CountClick, &created);
    sub->AddActionButton(NoxUnicode("Ouvrir"), nullptr, nullptr);
    menu->AddSubMenuButton(NoxUnicode("Fichier"), sub);
    menu->AddActionButton(NoxUnicode("Quitter"), nullptr, nullptr);
    Frame();

    PointAt(-300.0f, 300.0f);
    Wait(0.15);
    EXPECT_FALSE(Shown(sub)) << "opened before its delay";
    Wait(0.1);
    ASSERT_TRUE(Shown(sub)) << "resting on the button opens its sub-menu";

    // Into the sub-menu, which lies right of the button: both menus stay while the cursor works there.
    PointAt(-300.0f + 148.0f, 300.0f);
    Wait(0.5);
    EXPECT_TRUE(Shown(sub));
    EXPECT_TRUE(Shown(menu));
    Press(-300.0f + 148.0f, 300.0f);
    Release(-300.0f + 148.0f, 300.0f);
    EXPECT_EQ(created, 1);

    // Away from both: the sub-menu closes after its delay, then the menu after its own.
    PointAt(400.0f, -300.0f);
    Wait(0.15);
    EXPECT_TRUE(Shown(sub));
    Wait(0.1);
    EXPECT_FALSE(Shown(sub));
    EXPECT_TRUE(Shown(menu));
    Wait(0.2);
    EXPECT_FALSE(Shown(menu));
}

TEST_F(NoxWidgetWindowTest, TypedAccentedLettersReachTheField)
{
    NoxTextFieldDesc desc;
    desc.m_Font = m_App.font.get();
    desc.m_Position = NoxVector3D(-400.0f, -100.0f, 0.0f);
    NoxTextField* field = AddToHUD<NoxTextField>(desc);
    field->SetDimension(NoxVector2D(600.0f, 40.0f));

    const std::u16string text = u"Élève: café, niño, città, Straße, Ça";
    Type(text);
    EXPECT_EQ(Units(field->GetText()), text);
    Key(SDLK_BACKSPACE, '\b');
    Key(SDLK_KP_ENTER, '\r');
    EXPECT_TRUE(field->GetIsEditing()) << "the keypad's Return is an ordinary key";
    Key(SDLK_RETURN, '\r');
    EXPECT_FALSE(field->GetIsEditing());
    Type(u"x");
    EXPECT_EQ(Units(field->GetText()), text.substr(0, text.size() - 1));

    Click(-100.0f, -100.0f);
    EXPECT_TRUE(field->GetIsEditing());
    EXPECT_TRUE(field->GetText() == "");
}

TEST_F(NoxWidgetWindowTest, TabCompletesTheTypedText)
{
    NoxAutoTextFieldDesc desc;
    desc.m_Font = m_App.font.get();
    NoxAutoTextField* field = AddToHUD<NoxAutoTextField>(desc);
    for (char const* value : {"Yuppie", "RiotCop", "Rideau"})
        field->AddPossibleValue(NoxUnicode(value));
    Type(u"Ri");
    EXPECT_EQ(field->GetPossibleValue(), NoxUnicode("Rideau"));
    Type(u"o");
    Key(SDLK_TAB, '\t');
    EXPECT_EQ(field->GetText(), NoxUnicode("RiotCop"));
}

// A menu with its sub-menu open, a field holding accented text and a completing field, drawn by the
// OpenGL renderer. With NOX_WIDGETS_SCREENSHOT naming a file, the screen is saved there for a person to see.
TEST_F(NoxWidgetWindowTest, DrawsAMenuWithAnOpenSubMenuAndAccentedText)
{
    NoxMenu* menu = AddMenu(NoxVector3D(-500.0f, 250.0f, 0.0f), true);
    NoxMenu* sub = AddMenu(NoxVector3D(0.0f, 0.0f, 0.0f), false);
    sub->AddActionButton(NoxUnicode("Nouveau niveau"), nullptr, nullptr);
    sub->AddActionButton(NoxUnicode("Ouvrir..."), nullptr, nullptr);
    sub->AddActionButton(NoxUnicode("Enregistrer"), nullptr, nullptr);
    menu->AddSubMenuButton(NoxUnicode("Fichier"), sub);
    NoxUnicode edit;
    edit.SetFromUTF8("Édition", static_cast<unsigned int>(std::string("Édition").size()));
    menu->AddActionButton(edit, nullptr, nullptr);
    menu->AddActionButton(NoxUnicode("Quitter"), nullptr, nullptr);
    // Entries draw their box outlines: give them a colour that shows, and the sub-menu its own background.
    menu->SetBoundingBoxColor(NoxColor(0.4f, 0.6f, 1.0f, 1.0f), true);
    sub->SetBackgroundColor(NoxColor(0.3f, 0.05f, 0.1f, 0.85f));

    NoxLabelDesc caption;
    caption.m_Position = NoxVector3D(-500.0f, -150.0f, 0.0f);
    caption.m_Text = NoxUnicode("Nom du profil :");
    caption.m_Font = m_App.font.get();
    caption.m_FontColor = NoxColor(1.0f, 0.8f, 0.3f, 1.0f);
    AddToHUD<NoxLabel>(caption);

    NoxTextFieldDesc fieldDesc;
    fieldDesc.m_Font = m_App.font.get();
    fieldDesc.m_Position = NoxVector3D(-500.0f, -200.0f, 0.0f);
    NoxTextField* field = AddToHUD<NoxTextField>(fieldDesc);
    field->SetDimension(NoxVector2D(900.0f, 40.0f));

    NoxAutoTextFieldDesc autoDesc;
    autoDesc.m_Font = m_App.font.get();
    autoDesc.m_Position = NoxVector3D(-500.0f, -320.0f, 0.0f);
    autoDesc.m_FontColor = NoxColor(0.6f, 1.0f, 0.6f, 1.0f);
    NoxAutoTextField* completing = AddToHUD<NoxAutoTextField>(autoDesc);
    completing->AddPossibleValue(NoxUnicode("RiotCop"));
    Frame();

    Click(-500.0f, 250.0f);
    ASSERT_TRUE(Shown(sub));
    field->SetIsEditing(true);
    completing->SetIsEditing(false);
    Type(u"Élève Müßig: où, niño, città, ça");
    completing->SetIsEditing(true);
    field->SetIsEditing(false);
    Type(u"Ri");
    Frame();

    // Drawn once more without the swap, to read the frame back: some pixel of the field's first letter
    // is lit.
    m_App.GetRenderer()->PreRender();
    m_App.RenderWorld();
    m_App.RenderHUD();
    glReadBuffer(GL_BACK);
    std::vector<unsigned char> pixels(64 * 64 * 4);
    glReadPixels(960 - 500 - 16, 540 - 200 - 32, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200)
            ++lit;
    EXPECT_GT(lit, 20) << "the field's text is not on screen";

    if (char const* file = std::getenv("NOX_WIDGETS_SCREENSHOT"))
    {
        const std::string command = std::string("import -window root ") + file;
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}
