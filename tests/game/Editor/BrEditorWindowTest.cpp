#include "BrCollisionZone.h"
#include "BrDataNumber.h"
#include "BrEditor.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStateLoadScene.h"
#include "BrEditorStateSetValue.h"
#include "BrEditorValueField.h"
#include "BrEditorWindowFixture.h"
#include "BrGuideLine.h"
#include "BrMain.h"
#include "BrObstacle.h"
#include "BrPowerUp.h"
#include "BrSpotLight.h"
#include "BrWayPoint.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxMenu.h"
#include "NoxMesh.h"
#include "NoxRenderer.h"
#include "NoxTextField.h"
#include "NoxTextFile.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"
// Last: Xlib's macros stay out of the game's headers.
#include "TestXKeys.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
class BrEditorWindowTest : public BrEditorWindowFixture
{
};

// The street opened in the editor; `prepare` is done to the data folder's obstacle catalogue before the game
// starts.
class BrEditorCatalogueWindowTest : public BrEditorWindowFixture
{
protected:
    void SetUp() override
    {
        m_Catalogue = DataDir() + "/Obstacles.xml";
        Prepare();
        testing::internal::CaptureStderr();
        BrEditorWindowFixture::SetUp();
        m_StartTold = testing::internal::GetCapturedStderr();
    }
    virtual void Prepare() {}

    // The street's crate, selected with a click, the editor idle again.
    BrObstacle* SelectCrate() { return SelectProp("Caisse"); }
    // The street's first prop of the type, selected with a click, the editor idle again.
    BrObstacle* SelectProp(char const* type)
    {
        EXPECT_TRUE(RunUntil(
            [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); },
            600, 0.05))
            << "the street opens in the editor";
        RunFrames(5);
        BrObstacle* crate = nullptr;
        for (BrObstacle* prop : WorldObjects<BrObstacle>())
            if (crate == nullptr && prop->GetType() == type)
                crate = prop;
        if (crate == nullptr)
            return nullptr;
        Editor()->SetCameraPosition(
            NoxVector3D(crate->GetPosition().GetX(), crate->GetPosition().GetY(), 1800.0f));
        Editor()->ApplyCameraPosition();
        RunFrames(1);
        PointAtObject(crate);
        for (int tab = 0; tab < 8 && Editor()->GetFocusedGameAsset() != crate; ++tab)
            TapKey(SDLK_TAB);
        ClickHere(SDL_BUTTON_LEFT);
        return Editor()->GetSelectedGameAsset() == crate ? crate : nullptr;
    }
    // A key pressed and let go through the X server, a frame each.
    void TapThroughX(TestXKeys& keys, KeySym symbol)
    {
        ASSERT_TRUE(keys.Send(symbol, true));
        RunFrames(1);
        ASSERT_TRUE(keys.Send(symbol, false));
        RunFrames(1);
    }
    // G, the value typed, Return.
    void GroundOffset(char const* typed)
    {
        TapKey(SDLK_g);
        for (int i = 0; i < 12; ++i)
            TapKey(SDLK_BACKSPACE);
        TypeText(typed);
        TapKey(SDLK_RETURN);
        RunFrames(2);
    }
    // The crate's entry as the catalogue on disk holds it.
    std::string CrateEntry() const
    {
        std::string const text = testfiles::ReadText(m_Catalogue);
        size_t const from = text.find("<Name>Caisse</Name>");
        return from == std::string::npos ? std::string()
                                         : text.substr(from, text.find("</Obstacle>", from) - from);
    }

    std::string m_Catalogue;
    std::string m_StartTold;
};

// A designer's change typed into the data folder's catalogue, as long as what it replaced.
class BrEditorHandEditedCatalogueWindowTest : public BrEditorCatalogueWindowTest
{
protected:
    void Prepare() override
    {
        std::string text = testfiles::ReadText(m_Catalogue);
        size_t const crate = text.find("<Name>Caisse</Name>");
        size_t const offset = text.find("<GroundOffset>0</GroundOffset>", crate);
        // Left as it is when the designer's route already made the change there.
        if (crate != std::string::npos && offset != std::string::npos &&
            offset < text.find("</Obstacle>", crate))
        {
            text[offset + 14] = '7';
            testfiles::WriteText(m_Catalogue, text);
            // Older than the archive, as when a build packed it after the change.
            std::filesystem::path const archive = DataDir() + "/MyBigFile.vbf";
            std::filesystem::last_write_time(m_Catalogue, std::filesystem::last_write_time(archive) -
                                                              std::chrono::seconds(10));
        }
        m_ByHand = testfiles::ReadText(m_Catalogue);
        // The level list changed there too, which the editor never opens.
        std::string const levels = DataDir() + "/Levels.xml";
        std::string list = testfiles::ReadText(levels);
        size_t const scene = list.find("<Scene>L1S2</Scene>");
        if (scene != std::string::npos)
            testfiles::WriteText(levels, list.replace(scene, 19, "<Scene>L1S3</Scene>"));
    }

    std::string m_ByHand;
};

// The street's file in the data folder changed by hand, as long as it was: a copy play does not read, for
// the archive holds another.
class BrEditorHandEditedStreetWindowTest : public BrEditorWindowFixture
{
protected:
    void SetUp() override
    {
        m_Path = DataDir() + "/L1S1.xml";
        m_Original = testfiles::ReadText(m_Path);
        std::string text = m_Original;
        size_t const sky = text.find("<Type>L1_Sky</Type>\n<XPos>0.000000</XPos>");
        if (sky != std::string::npos)
            text[sky + 26] = '9';
        testfiles::WriteText(m_Path, text);
        BrEditorWindowFixture::SetUp();
    }

    std::string m_Path;
    std::string m_Original;
};

// Keys pressed through the X server to the game's window, as a keyboard's.
template <class Base> class WithXKeys : public Base
{
protected:
    // The key pressed and let go, with Control held around it when asked; a frame after each change.
    void XKey(KeySym key, bool control = false)
    {
        if (control)
        {
            ASSERT_TRUE(m_Keys.Send(XK_Control_L, true));
            this->RunFrames(1);
        }
        ASSERT_TRUE(m_Keys.Send(key, true));
        this->RunFrames(1);
        ASSERT_TRUE(m_Keys.Send(key, false));
        this->RunFrames(1);
        if (control)
        {
            ASSERT_TRUE(m_Keys.Send(XK_Control_L, false));
            this->RunFrames(1);
        }
    }
    // The street opened, one of its props moved.
    void OpenAndMoveAProp()
    {
        ASSERT_TRUE(this->RunUntil(
            [this]
            {
                return this->template Shows<BrMainMenuStateIdle>() && this->Editor()->GetActivated() &&
                       this->InState("idle");
            },
            600, 0.05))
            << "the street opens in the editor";
        this->RunFrames(2);
        std::vector<BrObstacle*> const props = this->template WorldObjects<BrObstacle>();
        ASSERT_FALSE(props.empty());
        props.front()->SetPosition(props.front()->GetPosition() + NoxVector3D(40.0f, 0.0f, 0.0f));
        this->RunFrames(1);
    }

    TestXKeys m_Keys;
};

class BrEditorXKeysWindowTest : public WithXKeys<BrEditorWindowFixture>
{
};

// The editor's save of the street under another case (l1s1.xml, listed as the game's) beside the build's
// L1S1.xml, as a build after such a save left the data folder.
class BrEditorCaseTwinWindowTest : public BrEditorWindowFixture
{
protected:
    void SetUp() override
    {
        m_Lower = DataDir() + "/l1s1.xml";
        std::string const list = DataDir() + "/" + NoxFileManager::kWrittenList;
        testfiles::WriteText(m_Lower, testfiles::ReadText(DataDir() + "/L1S1.xml"));
        testfiles::WriteText(list,
                             (std::filesystem::exists(list) ? testfiles::ReadText(list) : std::string()) +
                                 testfiles::WrittenLine("l1s1.xml", testfiles::ReadText(m_Lower)));
        testing::internal::CaptureStderr();
        BrEditorWindowFixture::SetUp();
        m_StartTold = testing::internal::GetCapturedStderr();
    }

    std::string m_Lower;
    std::string m_StartTold;
};

// The street's file changed by hand as in BrEditorHandEditedStreetWindowTest.
class BrEditorHandEditedStreetSaveWindowTest : public WithXKeys<BrEditorHandEditedStreetWindowTest>
{
protected:
    std::string HandEdited() const
    {
        std::string text = m_Original;
        size_t const sky = text.find("<Type>L1_Sky</Type>\n<XPos>0.000000</XPos>");
        if (sky != std::string::npos)
            text[sky + 26] = '9';
        return text;
    }
    // Once the editor is idle, Ctrl + N and the name typed and entered: what the mode label then asks.
    std::string NewSceneNamed(char const* name)
    {
        EXPECT_TRUE(RunUntil(
            [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); },
            600, 0.05));
        RunFrames(2);
        XKey(XK_n, true);
        TypeText(name);
        XKey(XK_Return);
        return Editor()->GetModeName().ToUTF8();
    }
};

// How many times the text holds the part.
size_t Count(std::string const& text, std::string const& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

constexpr unsigned int kWayPointButton = 9;
constexpr unsigned int kSpotLightButton = 10;
} // namespace

TEST_F(BrEditorWindowTest, EditAStreetAddAndLinkObjectsSaveAndLoadItAgain)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(10);
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S1");
    unsigned int const shippedWayPoints = static_cast<unsigned int>(WorldObjects<BrWayPoint>().size());
    Shot("editor-1-open");

    // A click selects the object under the cursor.
    PointAtWorld(0.0f, -200.0f);
    NoxVector3D const pointed = Editor()->ComputeGroundPoint();
    EXPECT_NEAR(pointed.GetX(), 0.0f, 3.0f) << "the ground under the arrow's tip";
    EXPECT_NEAR(pointed.GetY(), -200.0f, 3.0f);
    BrGameAsset* focused = Editor()->GetFocusedGameAsset();
    ASSERT_NE(focused, nullptr) << "something of the street lies under the cursor";
    ClickHere(SDL_BUTTON_LEFT);
    EXPECT_EQ(Editor()->GetSelectedGameAsset(), focused);
    Shot("editor-2-selected");

    // A way point and a spot light from the right-click menu, each where the cursor clicked its button.
    MenuCommand(-500.0f, -150.0f, kWayPointButton);
    NoxVector3D const wayPointAt = Editor()->ComputeGroundPoint();
    std::vector<BrWayPoint*> const wayPoints = WorldObjects<BrWayPoint>();
    ASSERT_EQ(wayPoints.size(), shippedWayPoints + 1);
    BrWayPoint* wayPoint = wayPoints.back();
    EXPECT_NEAR(wayPoint->GetPosition().GetX(), wayPointAt.GetX(), 1.0f);
    EXPECT_NEAR(wayPoint->GetPosition().GetY(), wayPointAt.GetY(), 1.0f);
    MenuCommand(200.0f, -100.0f, kSpotLightButton);
    NoxVector3D const lightAt = Editor()->ComputeGroundPoint();
    std::vector<BrSpotLight*> const lights = WorldObjects<BrSpotLight>();
    ASSERT_FALSE(lights.empty());
    BrSpotLight* light = lights.back();
    EXPECT_NEAR(light->GetPosition().GetX(), lightAt.GetX(), 1.0f);
    Shot("editor-3-menu");

    // The light selected, L, a click on the way point, Return.
    PointAtObject(light);
    for (int tab = 0; tab < 8 && Editor()->GetFocusedGameAsset() != light; ++tab)
    {
        TapKey(SDLK_TAB);
        RunFrames(1);
    }
    ASSERT_EQ(Editor()->GetFocusedGameAsset(), light);
    ClickHere(SDL_BUTTON_LEFT);
    ASSERT_EQ(Editor()->GetSelectedGameAsset(), light);
    TapKey(SDLK_l);
    ASSERT_TRUE(InState("link"));
    PointAtObject(wayPoint);
    for (int tab = 0; tab < 8 && Editor()->GetFocusedGameAsset() != wayPoint; ++tab)
    {
        TapKey(SDLK_TAB);
        RunFrames(1);
    }
    ASSERT_EQ(Editor()->GetFocusedGameAsset(), wayPoint);
    ClickHere(SDL_BUTTON_LEFT);
    ASSERT_EQ(light->GetWayPointCount(), 1u);
    Shot("editor-4-linked");
    TapKey(SDLK_RETURN);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));

    // Ctrl + S writes the street; Ctrl + L and its name read it again.
    CtrlKey(SDLK_s);
    std::string const saved = testfiles::ReadText(m_Street);
    EXPECT_NE(saved, m_Shipped);
    EXPECT_NE(saved.find("<SpotLight>"), std::string::npos);
    CtrlKey(SDLK_l);
    ASSERT_TRUE(InState("load"));
    Shot("editor-5-load-prompt");
    for (char const c : std::string("L1S1"))
    {
        SDLKey const key =
            c >= 'A' && c <= 'Z' ? static_cast<SDLKey>(SDLK_a + (c - 'A')) : static_cast<SDLKey>(c);
        PushKey(SDL_KEYDOWN, key, static_cast<Uint16>(c));
        RunFrames(1);
        PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }
    TapKey(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([this] { return InState("idle"); }, 60)) << Editor()->GetModeName().ToUTF8();
    RunFrames(5);
    std::vector<BrSpotLight*> const reloaded = WorldObjects<BrSpotLight>();
    ASSERT_FALSE(reloaded.empty());
    ASSERT_EQ(reloaded.back()->GetWayPointCount(), 1u);
    EXPECT_NEAR(reloaded.back()->GetWayPoint(0)->GetPosition().GetX(), wayPointAt.GetX(), 0.01f);
    EXPECT_EQ(WorldObjects<BrWayPoint>().size(), shippedWayPoints + 1);
    Shot("editor-6-reloaded");
}

TEST_F(BrEditorWindowTest, ThePropertyToolsTakeTheMouseAndTypedValuesOnAPropOfTheStreet)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(10);
    std::vector<BrObstacle*> const props = WorldObjects<BrObstacle>();
    ASSERT_FALSE(props.empty()) << "the street has props";
    BrObstacle* prop = props.front();
    // The camera over the prop, the prop selected.
    Editor()->SetCameraPosition(NoxVector3D(prop->GetPosition().GetX(), prop->GetPosition().GetY(), 1800.0f));
    Editor()->ApplyCameraPosition();
    Editor()->SetSelectedGameAsset(prop);
    PointAtObject(prop);
    float const startScale = prop->GetScale().GetX();

    // S, then the mouse to the right: the prop grows as the pointer goes.
    TapKey(SDLK_s);
    auto* scale = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(Editor()->GetModeName(), "Scale");
    NoxVector3D const at = prop->GetPosition();
    PointAtWorld(at.GetX() + 150.0f, at.GetY());
    EXPECT_GT(prop->GetScale().GetX(), startScale);
    Shot("tools-1-scale-dragged");

    // A value typed into the field: its digits are no guide-line keys.
    NoxVector3D const vertical = Editor()->GetVerticalGuideLine()->GetPosition();
    for (int i = 0; i < 12; ++i)
        TapKey(SDLK_BACKSPACE);
    TypeText("1.25");
    EXPECT_EQ(scale->GetWidgets().GetValueField()->GetText(), "1.25");
    EXPECT_FLOAT_EQ(Editor()->GetVerticalGuideLine()->GetPosition().GetX(), vertical.GetX());
    Shot("tools-2-scale-typed");
    TapKey(SDLK_RETURN);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));
    EXPECT_FLOAT_EQ(prop->GetScale().GetX(), 1.25f);

    // R and the mouse to the left turns it; Shift alone keeps the tool, a click ends it.
    float const angle = prop->GetRotation();
    TapKey(SDLK_r);
    PointAtWorld(at.GetX() - 100.0f, at.GetY());
    EXPECT_GT(prop->GetRotation(), angle);
    TapKey(SDLK_LSHIFT);
    EXPECT_EQ(Editor()->GetModeName(), "Rotate");
    Shot("tools-3-rotate");
    ClickHere(SDL_BUTTON_LEFT);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));
}

// The window's close button over a street with unsaved changes asks first, in the mode label, and the
// editor goes on; pressed again with nothing changed since, it ends the program as it does without changes.
TEST_F(BrEditorWindowTest, TheCloseButtonAsksBeforeUnsavedChangesAreLost)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05));
    RunFrames(2);
    auto close = [this]
    {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 0);
        RunFrames(2);
    };
    std::vector<BrObstacle*> const props = WorldObjects<BrObstacle>();
    ASSERT_FALSE(props.empty());
    props.front()->SetPosition(props.front()->GetPosition() + NoxVector3D(40.0f, 0.0f, 0.0f));
    close();
    ASSERT_TRUE(m_App->GetIsRunning()) << "the changes are not dropped without a word";
    std::string const asked = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(asked.rfind("Unsaved changes to L1S1.xml would be lost: close the window again", 0), 0u)
        << asked;
    Shot("editor-close-asks");
    EXPECT_EQ(testfiles::ReadText(m_Street), m_Shipped) << "nothing is written";
    close();
    EXPECT_FALSE(m_App->GetIsRunning());
}

// The designer's route: a ground offset changed by hand in the data folder's Obstacles.xml, its size kept,
// and a build that packed the archive since. The game says at its start, once, that the copy is not read (and
// so of a level list changed there, which the editor does not open), and a ground offset set with G is not
// written over it: the editor says why and what to do, and the copy keeps the hand's change.
TEST_F(BrEditorHandEditedCatalogueWindowTest, AGroundOffsetIsNotWrittenOverTheCatalogueChangedByHand)
{
    for (char const* name : {"Obstacles.xml", "Levels.xml"})
        EXPECT_EQ(
            Count(m_StartTold, std::string("The file \"./") + name +
                                   "\" is not read: the archive \"MyBigFile.vbf\" holds another copy of \"" +
                                   name + "\", which is read instead."),
            1u)
            << m_StartTold;
    ASSERT_NE(SelectCrate(), nullptr);
    GroundOffset("12");
    EXPECT_TRUE(InState("idle"));
    EXPECT_EQ(
        Editor()->GetModeName().ToUTF8(),
        "The file \"./Obstacles.xml\" is not written over: it holds what the game did not write, which would "
        "be "
        "lost (it differs from the copy of \"Obstacles.xml\" in the archive \"MyBigFile.vbf\", which this "
        "run "
        "read and changed instead of it). It is left as it is: to save, move it out of that folder first. To "
        "have it read, put it in data/obstacles/ in the sources and build: the build packs it into the "
        "archive. "
        "Scenes and Obstacles.xml saved from the editor are read from the data folder. (file "
        "\"Obstacles.xml\")");
    Shot("editor-catalogue-refused");
    EXPECT_TRUE(testfiles::ReadText(m_Catalogue) == m_ByHand) << "the hand's change was written over";
}

// The designer's route with the keyboard, each key through the X server: G on the street's crate, "1e309" and
// Return, then the field emptied and Return. Each text is refused as typed, saying what the catalogue takes,
// and the catalogue is not written.
TEST_F(BrEditorCatalogueWindowTest, AnEmptyAndAnOverlongTypedGroundOffsetAreRefusedAsTypedAndWriteNothing)
{
    ASSERT_NE(SelectCrate(), nullptr);
    std::string const catalogue = testfiles::ReadText(m_Catalogue);
    TestXKeys keys;
    auto const tap = [&](KeySym symbol) { TapThroughX(keys, symbol); };
    tap(XK_g);
    auto* tool = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(tool, nullptr);
    for (KeySym symbol : {XK_1, XK_e, XK_3, XK_0, XK_9, XK_Return})
        tap(symbol);
    RunFrames(2);
    EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText().ToUTF8(), "1e309");
    std::string const rule = "the 'GroundOffset' of Obstacles.xml must be a number from -1000000 to 1000000";
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Set Ground Offset: '1e309' is refused, " + rule);
    Shot("editor-typed-1e309");
    EXPECT_TRUE(testfiles::ReadText(m_Catalogue) == catalogue) << "Obstacles.xml written";

    for (int i = 0; i < 5; ++i)
        tap(XK_BackSpace);
    tap(XK_Return);
    RunFrames(2);
    EXPECT_EQ(Editor()->GetCurrentState(), tool) << "the tool stays";
    EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText().ToUTF8(), "");
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Set Ground Offset: an empty value is refused, " + rule);
    Shot("editor-typed-empty");
    EXPECT_TRUE(testfiles::ReadText(m_Catalogue) == catalogue) << "Obstacles.xml written";
    tap(XK_Escape);
    EXPECT_TRUE(InState("idle"));
    EXPECT_TRUE(testfiles::ReadText(m_Catalogue) == catalogue) << "Obstacles.xml written";
}

// A typed value longer than the screen's width (160 keys through the X server) is shown
// by its end, after "...", and every glyph drawn stands within the screen; the field holds the whole text.
TEST_F(BrEditorCatalogueWindowTest, ALongTypedValueShowsItsEndWithinTheScreen)
{
    ASSERT_NE(SelectCrate(), nullptr);
    TestXKeys keys;
    auto const tap = [&](KeySym symbol) { TapThroughX(keys, symbol); };
    tap(XK_g);
    auto* tool = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(tool, nullptr);
    std::string typed;
    for (int i = 0; i < 160; ++i)
    {
        KeySym const digit = XK_0 + (i % 10);
        tap(digit);
        typed.push_back(static_cast<char>('0' + i % 10));
    }
    RunFrames(2);
    Shot("editor-typed-160");
    auto const* field = dynamic_cast<BrEditorValueField const*>(tool->GetWidgets().GetValueField());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText().ToUTF8(), typed) << "the field holds the whole text";
    std::string const shown = field->GetShownText().ToUTF8();
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(typed.substr(typed.size() - (shown.size() - 3)), shown.substr(3)) << "its end";
    NoxRenderer const* renderer = m_App->GetRenderer();
    NoxFont const* font = field->GetFont();
    float const scale = m_App->GetHUDRoot()->GetScale().GetX();
    float const cell = font->GetRealSymbolWidth() * field->GetFontSizeCoef();
    float const step = cell + font->GetRealSymbolSpacing() * field->GetFontSizeCoef();
    float const lastGlyphRight =
        field->GetPosition().GetX() + step * static_cast<float>(shown.size() - 1) + cell;
    EXPECT_LE(lastGlyphRight, 0.5f * static_cast<float>(renderer->GetViewportWidth()) / scale)
        << "the last glyph within the screen";
    EXPECT_GT(lastGlyphRight + 2.0f * step,
              0.5f * static_cast<float>(renderer->GetViewportWidth()) / scale - 8.0f)
        << "as much of the end as fits";
    tap(XK_Escape);
}

// On a data folder as the build left it, two ground offsets and a polygon drawn with C in one session are
// each written into the catalogue, the later ones over the copy the earlier ones wrote.
TEST_F(BrEditorCatalogueWindowTest, TwoGroundOffsetsAndAPolygonOfOneSessionAreAllWritten)
{
    EXPECT_EQ(m_StartTold.find("is not read"), std::string::npos) << m_StartTold;
    BrObstacle* crate = SelectCrate();
    ASSERT_NE(crate, nullptr);
    GroundOffset("12");
    EXPECT_NE(CrateEntry().find("<GroundOffset>12.000000</GroundOffset>"), std::string::npos)
        << Editor()->GetModeName().ToUTF8();
    GroundOffset("20");
    EXPECT_NE(CrateEntry().find("<GroundOffset>20.000000</GroundOffset>"), std::string::npos)
        << Editor()->GetModeName().ToUTF8();

    NoxVector3D const at = crate->GetPosition();
    TapKey(SDLK_c);
    BrCollisionZone* polygon = crate->GetPerspectiveCollisionZone();
    // Delete takes the catalogue's points back, down to the one under the pointer; the clicks place the new
    // ones.
    while (polygon->GetPointCount() > 1)
        TapKey(SDLK_DELETE);
    for (auto const& [x, y] :
         std::vector<std::pair<float, float>>{{-30.0f, -20.0f}, {30.0f, -20.0f}, {0.0f, 20.0f}})
    {
        PointAtWorld(at.GetX() + x, at.GetY() + y);
        ClickHere(SDL_BUTTON_LEFT);
    }
    TapKey(SDLK_RETURN);
    RunFrames(2);
    Shot("editor-catalogue-three-edits");
    std::string const entry = CrateEntry();
    EXPECT_EQ(entry.find("<XPos>-40</XPos>"), std::string::npos) << "the old polygon stays: " << entry;
    EXPECT_NE(entry.find("<GroundOffset>20.000000</GroundOffset>"), std::string::npos) << entry;
    EXPECT_EQ(polygon->GetPointCount(), 3u);
    EXPECT_NE(Editor()->GetModeName().ToUTF8().find("Obstacles.xml"), std::string::npos)
        << Editor()->GetModeName().ToUTF8();
}

// The designer's route over the street's crate, which holds a power-up. G, then C with more Deletes than the
// polygon has points and three clicks: the three points are written. A click on the crate's picture, and one
// inside its new polygon over the power-up, keep the crate selected, for it is drawn on top there. C with
// three clicks a step off one row: the label says that the polygon just drawn is refused and why, and the
// catalogue keeps the polygon before it.
TEST_F(BrEditorCatalogueWindowTest, ThePolygonToolAndPickingOnTheCrateThatHoldsAPowerUp)
{
    BrObstacle* crate = SelectCrate();
    ASSERT_NE(crate, nullptr);
    BrPowerUp* cup = nullptr;
    for (BrPowerUp* item : WorldObjects<BrPowerUp>())
        if (item->GetType() == "CoupeBronze")
            cup = item;
    ASSERT_NE(cup, nullptr) << "the crate's power-up";
    GroundOffset("20");
    NoxVector3D const at = crate->GetPosition();
    BrCollisionZone* polygon = crate->GetPerspectiveCollisionZone();
    auto draw = [&](std::vector<std::pair<float, float>> const& corners)
    {
        PointAtWorld(at.GetX() + corners[0].first, at.GetY() + corners[0].second);
        TapKey(SDLK_c);
        for (int i = 0; i < 6; ++i)
            TapKey(SDLK_DELETE);
        for (auto const& [x, y] : corners)
        {
            PointAtWorld(at.GetX() + x, at.GetY() + y);
            ClickHere(SDL_BUTTON_LEFT);
        }
        TapKey(SDLK_RETURN);
        RunFrames(2);
    };

    draw({{-45.0f, -70.0f}, {45.0f, -70.0f}, {0.0f, -20.0f}});
    Shot("editor-polygon-after-six-deletes");
    EXPECT_NE(Editor()->GetModeName().ToUTF8().find("written to Obstacles.xml"), std::string::npos)
        << Editor()->GetModeName().ToUTF8();
    ASSERT_EQ(polygon->GetPointCount(), 3u);
    EXPECT_NEAR(polygon->GetPoint(2).GetY(), at.GetY() - 20.0f, 6.0f);
    std::string const written = CrateEntry();
    EXPECT_EQ(Count(written, "<XPos>"), 3u) << written;

    // Its polygon nearer the front than the power-up's, the crate is drawn after it, over it.
    NoxGameAsset* world = m_App->GetWorldRoot();
    unsigned int cratePlace = 0;
    unsigned int cupPlace = 0;
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        cratePlace = world->GetChild(i) == crate ? i : cratePlace;
        cupPlace = world->GetChild(i) == cup ? i : cupPlace;
    }
    ASSERT_GT(cratePlace, cupPlace);
    PointAtObject(crate);
    ClickHere(SDL_BUTTON_LEFT);
    EXPECT_EQ(Editor()->GetSelectedGameAsset(), crate) << Editor()->GetModeName().ToUTF8();
    // Inside the new polygon, where the power-up's picture and the crate's both lie.
    NoxVector3D const inside(at.GetX(), at.GetY() - 40.0f, 0.0f);
    for (NoxGameAsset* under : {static_cast<NoxGameAsset*>(cup), static_cast<NoxGameAsset*>(crate)})
    {
        NoxAxisAlignedBox const* box = under->GetMesh()->GetBoundingBox();
        ASSERT_LT(box->GetWorldMinimum().GetY(), inside.GetY()) << under->GetType().ToUTF8();
        ASSERT_GT(box->GetWorldMaximum().GetY(), inside.GetY()) << under->GetType().ToUTF8();
    }
    PointAtWorld(inside.GetX(), inside.GetY());
    ClickHere(SDL_BUTTON_LEFT);
    Shot("editor-picking-crate-over-power-up");
    EXPECT_EQ(Editor()->GetSelectedGameAsset(), crate) << Editor()->GetModeName().ToUTF8();

    // A step is about 4 units on this screen at this zoom: the third click a step above the row.
    NoxCamera const* camera = m_App->GetWorldCamera();
    float const step = 2.0f * camera->GetHalfHeightAt(camera->GetPosition().GetZ()) /
                       static_cast<float>(camera->GetViewportHeight());
    draw({{-60.0f, -40.0f}, {0.0f, -40.0f}, {60.0f, -40.0f + step}});
    Shot("editor-polygon-thin-refused");
    std::string const told = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(told.find("the 'Obstacle' Caisse of level ID 23: the ground polygon just drawn is refused: "),
              0u)
        << told;
    EXPECT_NE(told.find("nothing written to Obstacles.xml"), std::string::npos) << told;
    EXPECT_EQ(told.find("Invalid"), std::string::npos) << told;
    EXPECT_EQ(CrateEntry(), written);
    EXPECT_EQ(polygon->GetPointCount(), 3u) << "the polygon before it is drawn again";
}

// "game --edit" on a street changed by hand beside the archive: the editor opens the archive's copy, which
// play reads, and says once, on standard error and in its mode label, that the copy is not read and how to
// have it read.
TEST_F(BrEditorHandEditedStreetWindowTest, TheEditorOpensTheCopyPlayReadsAndSaysTheHandEditedOneIsNotRead)
{
    testing::internal::CaptureStderr();
    bool const opened = RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05);
    std::string const told = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << "the street opens in the editor";
    RunFrames(2);
    Shot("editor-hand-edited-street");
    std::string const line =
        "The file \"./L1S1.xml\" is not read: the archive \"MyBigFile.vbf\" holds another "
        "copy of \"L1S1.xml\", which is read instead.";
    EXPECT_EQ(Count(told, line), 1u) << told;
    std::string const shown = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(shown.rfind(line, 0), 0u) << shown;
    EXPECT_NE(shown.find("put it in its folder under data/"), std::string::npos) << shown;
    BrGameAsset* sky = nullptr;
    for (BrGameAsset* object : WorldObjects<BrGameAsset>())
        if (object->GetType() == "L1_Sky")
            sky = object;
    ASSERT_NE(sky, nullptr);
    EXPECT_FLOAT_EQ(sky->GetPosition().GetX(), 0.0f) << "the archive's copy, not the hand's 9";
}

// The designer's route: the street changed by hand beside the archive, opened in the editor (which reads the
// archive's copy), a prop moved and Ctrl + S pressed on the keyboard. The hand's copy is not written over:
// the label names it and says what to do, and the file keeps the hand's change. Moved out of the folder, the
// street is saved, and the hand's copy stands where it was moved, as it was.
TEST_F(BrEditorHandEditedStreetSaveWindowTest, CtrlSDoesNotWriteOverTheStreetChangedByHand)
{
    std::string const byHand = HandEdited();
    ASSERT_NE(byHand, m_Original);
    OpenAndMoveAProp();
    XKey(XK_s, true);
    Shot("editor-hand-edited-street-save-refused");
    std::string const told = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(told.rfind(
                  "The file \"./L1S1.xml\" is not written over: it holds what the game did not write, which "
                  "would be lost (it differs from the copy of \"L1S1.xml\" in the archive \"MyBigFile.vbf\", "
                  "which this run read and changed instead of it). It is left as it is: to save, move it out "
                  "of that folder first. To have it read, put it in its folder under data/ (data/levels/ for "
                  "the scenes) in the sources and build",
                  0),
              0u)
        << told;
    EXPECT_TRUE(testfiles::ReadText(m_Path) == byHand) << "the hand's change was written over";

    std::string const aside = DataDir() + "/L1S1.mine.xml";
    std::filesystem::rename(m_Path, aside);
    XKey(XK_s, true);
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Saved L1S1.xml");
    EXPECT_TRUE(testfiles::ReadText(aside) == byHand);
    std::string const saved = testfiles::ReadText(m_Path);
    EXPECT_NE(saved, byHand);
    EXPECT_NE(saved.find("<Type>L1_Sky</Type>\n<XPos>0.000000</XPos>"), std::string::npos)
        << "the archive's street, as the editor showed it";
}

// A new scene given the name of the street changed by hand, its replacement asked for with Return again:
// the hand's copy, which the game never read, is not written over either.
TEST_F(BrEditorHandEditedStreetSaveWindowTest, ANewSceneOfTheNameDoesNotWriteOverTheStreetChangedByHand)
{
    std::string const byHand = HandEdited();
    std::string const asked = NewSceneNamed("L1S1");
    EXPECT_NE(asked.find("exists: Return again to replace it"), std::string::npos) << asked;
    XKey(XK_Return);
    RunFrames(2);
    Shot("editor-hand-edited-street-new-scene-refused");
    std::string const told = Editor()->GetModeName().ToUTF8();
    EXPECT_NE(
        told.find(
            "The file \"./L1S1.xml\" is not written over: it holds what the game did not write, which "
            "would be lost (it differs from the copy of \"L1S1.xml\" in the archive \"MyBigFile.vbf\"). "
            "It is left as it is: to save, move it out of that folder first."),
        std::string::npos)
        << told;
    EXPECT_TRUE(testfiles::ReadText(m_Path) == byHand) << "the hand's change was written over";
}

// Two copies of the street whose names differ only in case are told at the start, and again in the mode label
// when the street opens in the editor: the game reads one of them, the one spelled as the archive spells it.
TEST_F(BrEditorCaseTwinWindowTest, TwoCopiesOfTheStreetInTwoCasesAreToldAtTheStartAndWhenItOpens)
{
    std::string const told =
        "The folder \"./\" holds \"L1S1.xml\" and \"l1s1.xml\", whose names differ only in case: the game "
        "reads "
        "names without regard to case, so only one of them is read (\"L1S1.xml\", as the archive spells the "
        "name). "
        "Keep the copy wanted under the name \"L1S1.xml\" and move the other out of that folder.";
    EXPECT_EQ(Count(m_StartTold, told + "\n"), 1u) << m_StartTold;
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05));
    RunFrames(2);
    Shot("editor-case-twins-told");
    std::string const shown = Editor()->GetModeName().ToUTF8();
    EXPECT_NE(shown.find(told), std::string::npos) << shown;
}

// The designer's route with a name typed in another case: Ctrl + N "l1s1" over the street changed by hand is
// refused; with the hand's copy moved out, Ctrl + S saves the new scene under the archive's spelling,
// L1S1.xml, the one file of the name in the folder (where the build's copy of L1S1.xml would otherwise come
// back beside an l1s1.xml and be read instead).
TEST_F(BrEditorHandEditedStreetSaveWindowTest, ANewSceneTypedInAnotherCaseIsSavedUnderTheArchivesSpelling)
{
    std::string const byHand = HandEdited();
    std::string const asked = NewSceneNamed("l1s1");
    EXPECT_NE(asked.find("Scene l1s1 exists: Return again to replace it"), std::string::npos) << asked;
    XKey(XK_Return);
    RunFrames(2);
    std::string const refused = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(refused.rfind("The file \"./L1S1.xml\" is not written over", 0), 0u) << refused;
    EXPECT_TRUE(testfiles::ReadText(m_Path) == byHand) << "the hand's change was written over";

    std::string const aside = DataDir() + "/L1S1.mine.xml";
    std::filesystem::rename(m_Path, aside);
    XKey(XK_s, true);
    RunFrames(2);
    Shot("editor-new-scene-other-case-saved");
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Saved L1S1.xml");
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S1") << "the scene takes the archive's spelling";
    std::vector<std::string> named;
    for (auto const& entry : std::filesystem::directory_iterator(DataDir()))
        if (NoxFile::FoldedName(entry.path().filename().string()) == "l1s1.xml")
            named.push_back(entry.path().filename().string());
    EXPECT_EQ(named, std::vector<std::string>{"L1S1.xml"});
    EXPECT_TRUE(testfiles::ReadText(aside) == byHand);
    EXPECT_NE(testfiles::ReadText(m_Path).find("<Scene"), std::string::npos) << "the new scene";
}

// The catalogue changed by hand (BrEditorHandEditedCatalogueWindowTest), its ground offset set with G, the
// value and Return typed on the keyboard: refused, and the file keeps the hand's change.
TEST_F(BrEditorHandEditedCatalogueWindowTest,
       AGroundOffsetTypedOnTheKeyboardIsNotWrittenOverTheHandsCatalogue)
{
    ASSERT_NE(SelectCrate(), nullptr);
    TestXKeys keys;
    for (KeySym const key :
         {KeySym(XK_g), KeySym(XK_BackSpace), KeySym(XK_1), KeySym(XK_2), KeySym(XK_Return)})
    {
        ASSERT_TRUE(keys.Send(key, true));
        RunFrames(1);
        ASSERT_TRUE(keys.Send(key, false));
        RunFrames(1);
    }
    RunFrames(2);
    std::string const told = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(
        told.rfind("The file \"./Obstacles.xml\" is not written over: it holds what the game did not "
                   "write, which would be lost (it differs from the copy of \"Obstacles.xml\" in the "
                   "archive \"MyBigFile.vbf\", which this run read and changed instead of it). It is left "
                   "as it is: to save, move it out of that folder first.",
                   0),
        0u)
        << told;
    EXPECT_TRUE(testfiles::ReadText(m_Catalogue) == m_ByHand) << "the hand's change was written over";
}

// The folder's list of the files the game wrote, changed by hand while the editor runs (a name added): a save
// that lists the street, Ctrl + S pressed on the keyboard, keeps the hand's line.
TEST_F(BrEditorXKeysWindowTest, ASaveKeepsWhatTheListOfWrittenFilesGotByHand)
{
    OpenAndMoveAProp();
    std::string const line = testfiles::WrittenLine("Handmade.xml", "made by hand");
    std::string const byHand = testfiles::ReadText(m_WrittenList) + line;
    testfiles::WriteText(m_WrittenList, byHand);
    XKey(XK_s, true);
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Saved L1S1.xml");
    std::string const list = testfiles::ReadText(m_WrittenList);
    EXPECT_NE(list.find(line), std::string::npos) << list;
    EXPECT_NE(list.find(testfiles::WrittenLine("L1S1.xml", testfiles::ReadText(DataDir() + "/L1S1.xml"))),
              std::string::npos)
        << list;
}

// The designer's route, every key through the X server: G on the street's bin, the pointer 100 pixels down,
// Escape. The value the mouse gave stays, and the label says it is written; after Ctrl+S the catalogue on
// disk is the one before with the bin's offset line alone changed, byte for byte, and G shows the value
// again.
TEST_F(BrEditorCatalogueWindowTest, AGroundOffsetTheMouseGaveAndEscapeKeptIsTheOneTheCatalogueHolds)
{
    BrObstacle* bin = SelectProp("Poubelle");
    ASSERT_NE(bin, nullptr);
    std::string const before = testfiles::ReadText(m_Catalogue);
    TestXKeys keys;
    auto const tap = [&](KeySym symbol) { TapThroughX(keys, symbol); };
    tap(XK_g);
    auto* tool = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(tool, nullptr);
    float const start = bin->GetGroundOffset();
    NoxVector3D const at = m_App->GetCursor(0)->GetHotSpot();
    int wx = 0;
    int wy = 0;
    ViewportToWindow(at.GetX(), at.GetY(), wx, wy);
    PointAtWindow(wx, wy + 100);
    RunFrames(2);
    float const moved = bin->GetGroundOffset();
    EXPECT_GT(moved, start) << "the pointer down raises the bin";
    std::string const shown = tool->GetWidgets().GetValueField()->GetText().ToUTF8();
    EXPECT_EQ(shown, NoxUnicode(moved).ToUTF8()) << "the field shows the value";
    Shot("editor-offset-dragged");
    tap(XK_Escape);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));
    std::string const value = BrDataNumber::Plain(moved);
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(),
              "Set Ground Offset: " + value + " kept, written to Obstacles.xml");
    Shot("editor-offset-kept");

    ASSERT_TRUE(keys.Send(XK_Control_L, true));
    RunFrames(1);
    tap(XK_s);
    ASSERT_TRUE(keys.Send(XK_Control_L, false));
    RunFrames(2);
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Saved L1S1.xml");
    std::string expected = before;
    size_t const entry = expected.find("<Name>Poubelle</Name>");
    ASSERT_NE(entry, std::string::npos);
    size_t const line = expected.find("<GroundOffset>", entry);
    size_t const end = expected.find("</GroundOffset>", line);
    ASSERT_LT(end, expected.find("</Obstacle>", entry));
    char written[64];
    std::snprintf(written, sizeof written, "%f", static_cast<double>(moved));
    expected.replace(line + 14, end - line - 14, written);
    std::string const after = testfiles::ReadText(m_Catalogue);
    EXPECT_EQ(after.size(), expected.size());
    EXPECT_TRUE(after == expected) << "Obstacles.xml differs from the one before but for the bin's offset";
    std::printf("[ route ] shown %s; label \"%s\"; Obstacles.xml %zu bytes, byte for byte as expected: %s\n",
                shown.c_str(), value.c_str(), after.size(), after == expected ? "yes" : "no");

    tap(XK_g);
    tool = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText().ToUTF8(), shown);
    tap(XK_Escape);
    EXPECT_EQ(Editor()->GetModeName().ToUTF8(), "Idle") << "nothing changed, nothing said";
}
