#include "BrEditorStatePrompt.h"
#include "BrEditorWindowFixture.h"
#include "BrEnemy.h"
#include "BrObstacle.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxLabel.h"
#include "NoxMenu.h"
#include "NoxMesh.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The editor opened on the street: what the level holds is drawn as play draws it, the scene's own
// objects and the ones the placement tools add.
class BrEditorShowsTheLevelWindowTest : public BrEditorWindowFixture
{
protected:
    // The add menu's buttons.
    static constexpr unsigned int ADD_ENEMY = 0;
    static constexpr unsigned int ADD_WEAPON = 4;
    static constexpr unsigned int ADD_POWER_UP = 5;

    // The menu's placement button, then the name typed and Return.
    void Place(float x, float y, unsigned int button, char const* name)
    {
        MenuCommand(x, y, button);
        ASSERT_NE(dynamic_cast<BrEditorStatePrompt*>(Editor()->GetCurrentState()), nullptr)
            << Editor()->GetModeName().ToUTF8();
        TypeText(name);
        TapKey(SDLK_RETURN);
        RunFrames(2);
        // The new object is selected.
        placed.push_back(Editor()->GetSelectedGameAsset());
    }
    std::vector<BrGameAsset*> placed;

    // What of the object's picture the screen shows. The camera is put over it, nothing focused or
    // selected; the frame is drawn with the object and again with its own picture hidden (its shadow,
    // ground outline and children stay), and the pixels of its box on screen that differ are counted.
    struct Seen
    {
        int width = 0; // the box on screen, in pixels
        int height = 0;
        float changed = 0.0f; // the share of the box's pixels that its picture changes
    };
    Seen Look(BrGameAsset* object)
    {
        Editor()->SetSelectedGameAsset(nullptr);
        NoxVector3D const at = object->GetPosition();
        Editor()->SetCameraPosition(NoxVector3D(at.GetX(), at.GetY(), 1800.0f));
        Editor()->ApplyCameraPosition();
        PointAtHud(900.0f, -500.0f); // the pointer out of the way, over nothing to focus
        RunFrames(2);
        Editor()->SetFocusedGameAsset(nullptr);

        NoxCamera* camera = m_App->GetWorldCamera();
        float const halfHeight = camera->GetHalfHeightAt(1800.0f);
        float const pixels = 0.5f * static_cast<float>(camera->GetViewportHeight()) / halfHeight;
        NoxAxisAlignedBox const* box = object->GetMesh()->GetBoundingBox();
        auto screenX = [&](float x)
        { return static_cast<int>(0.5f * camera->GetViewportWidth() + (x - at.GetX()) * pixels); };
        auto screenY = [&](float y)
        { return static_cast<int>(0.5f * camera->GetViewportHeight() + (y - at.GetY()) * pixels); };
        int const left = std::max(0, screenX(box->GetWorldMinimum().GetX()));
        int const right = std::min(static_cast<int>(camera->GetViewportWidth()) - 1,
                                   screenX(box->GetWorldMaximum().GetX()));
        int const bottom = std::max(0, screenY(box->GetWorldMinimum().GetY()));
        int const top = std::min(static_cast<int>(camera->GetViewportHeight()) - 1,
                                 screenY(box->GetWorldMaximum().GetY()));

        std::vector<unsigned char> const shown = DrawNextFrame();
        object->SetRender(false, false);
        std::vector<unsigned char> const hidden = DrawNextFrame();
        object->SetRender(true, false);

        Seen seen;
        seen.width = right - left + 1;
        seen.height = top - bottom + 1;
        if (seen.width <= 0 || seen.height <= 0)
            return seen;
        int changed = 0;
        int const stride = static_cast<int>(camera->GetViewportWidth());
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
            {
                size_t const i = (static_cast<size_t>(y) * stride + x) * 4;
                int const difference = std::abs(shown[i] - hidden[i]) +
                                       std::abs(shown[i + 1] - hidden[i + 1]) +
                                       std::abs(shown[i + 2] - hidden[i + 2]);
                changed += difference > 30 ? 1 : 0;
            }
        seen.changed = static_cast<float>(changed) / static_cast<float>(seen.width * seen.height);
        return seen;
    }

    // The object's picture stands on screen at a figure's or an item's size and covers a good part of its
    // box (a figure's box holds air about its limbs).
    void ExpectShown(BrGameAsset* object, char const* what)
    {
        ASSERT_NE(object, nullptr) << what;
        Seen const seen = Look(object);
        std::string const name = std::string(what) + " " + object->GetType().ToUTF8();
        EXPECT_GE(seen.width, 20) << name;
        EXPECT_GE(seen.height, 15) << name;
        EXPECT_GE(seen.changed, 0.1f) << name << ": " << seen.width << " x " << seen.height;
    }

    // The camera at that height over the point, nothing focused or selected, the pointer out of the way.
    void LookAt(NoxVector3D const& at, float cameraZ)
    {
        Editor()->SetSelectedGameAsset(nullptr);
        Editor()->SetCameraPosition(NoxVector3D(at.GetX(), at.GetY(), cameraZ));
        Editor()->ApplyCameraPosition();
        PointAtHud(900.0f, -500.0f);
        RunFrames(2);
        Editor()->SetFocusedGameAsset(nullptr);
    }

    // Samples along the four sides of the box (world units, seen from the camera as it stands) that find,
    // within two pixels across the side, a pixel of the colour in the frame shown and not in the frame
    // without the outline; the samples at the middle of each side are left out (the guide lines cross
    // there). Returns the share of the samples found.
    float OutlineFound(std::vector<unsigned char> const& shown, std::vector<unsigned char> const& hidden,
                       NoxVector3D const& low, NoxVector3D const& high,
                       std::function<bool(unsigned char const*)> const& colour) const
    {
        NoxCamera* camera = m_App->GetWorldCamera();
        NoxVector3D const eye = camera->GetPosition();
        int const width = static_cast<int>(camera->GetViewportWidth());
        int const height = static_cast<int>(camera->GetViewportHeight());
        float const pixels = 0.5f * static_cast<float>(height) / camera->GetHalfHeightAt(eye.GetZ());
        auto screenX = [&](float x)
        { return static_cast<int>(std::lround(0.5f * width + (x - eye.GetX()) * pixels)); };
        auto screenY = [&](float y)
        { return static_cast<int>(std::lround(0.5f * height + (y - eye.GetY()) * pixels)); };
        auto is = [&](std::vector<unsigned char> const& picture, int x, int y)
        {
            if (x < 0 || y < 0 || x >= width || y >= height)
                return false;
            return colour(&picture[(static_cast<size_t>(y) * width + x) * 4]);
        };
        auto outlined = [&](int x, int y, bool across_y)
        {
            for (int d = -2; d <= 2; ++d)
            {
                int const px = across_y ? x : x + d;
                int const py = across_y ? y + d : y;
                if (is(shown, px, py) && !is(hidden, px, py))
                    return true;
            }
            return false;
        };
        int found = 0;
        int samples = 0;
        for (int step = 1; step < 20; ++step)
        {
            float const t = static_cast<float>(step) / 20.0f;
            float const x = low.GetX() + t * (high.GetX() - low.GetX());
            float const y = low.GetY() + t * (high.GetY() - low.GetY());
            if (step == 10)
                continue;
            found += outlined(screenX(x), screenY(low.GetY()), true) ? 1 : 0;
            found += outlined(screenX(x), screenY(high.GetY()), true) ? 1 : 0;
            found += outlined(screenX(low.GetX()), screenY(y), false) ? 1 : 0;
            found += outlined(screenX(high.GetX()), screenY(y), false) ? 1 : 0;
            samples += 4;
        }
        return static_cast<float>(found) / static_cast<float>(samples);
    }

    // The view frame, the red outline of the view play shows at the world origin, is drawn over the level
    // with the camera at that height: along each of its four sides, the screen shows red pixels where its
    // box lies (within two pixels) that are not red with the frame hidden. The guide lines through the
    // origin are red too: the samples keep away from them.
    void ExpectViewFrameOutline(float cameraZ)
    {
        BrGameAsset* frame = Editor()->GetViewFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->GetParent(), m_App->GetWorldRoot());
        LookAt(NoxVector3D(0.0f, 0.0f, 0.0f), cameraZ);
        std::vector<unsigned char> const shown = DrawNextFrame();
        frame->SetRender(false, false);
        std::vector<unsigned char> const hidden = DrawNextFrame();
        frame->SetRender(true, false);

        NoxAxisAlignedBox const* box = frame->GetMesh()->GetBoundingBox();
        NoxVector3D const low = box->GetWorldMinimum();
        NoxVector3D const high = box->GetWorldMaximum();
        EXPECT_NEAR(high.GetX() - low.GetX(), 1280.0f, 1.0f) << "the view play shows, 1280 x 720 units";
        EXPECT_NEAR(high.GetY() - low.GetY(), 720.0f, 1.0f);
        auto red = [](unsigned char const* p) { return p[0] > 180 && p[1] < 80 && p[2] < 80; };
        EXPECT_GE(OutlineFound(shown, hidden, low, high, red), 0.9f)
            << "red outline samples found at camera height " << cameraZ;
    }

    // The first object of that kind that stands free: not inside a prop, as a power-up a bin holds until
    // it breaks, which the bin hides in the editor as in play.
    template <class T> T* FirstFree() const
    {
        for (T* object : WorldObjects<T>())
        {
            bool inside = false;
            for (BrObstacle* prop : WorldObjects<BrObstacle>())
            {
                NoxAxisAlignedBox const* box = prop->GetMesh()->GetBoundingBox();
                NoxVector3D const at = object->GetPosition();
                inside = inside || (at.GetX() >= box->GetWorldMinimum().GetX() &&
                                    at.GetX() <= box->GetWorldMaximum().GetX() &&
                                    at.GetY() >= box->GetWorldMinimum().GetY() &&
                                    at.GetY() <= box->GetWorldMaximum().GetY());
            }
            if (!inside)
                return object;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(BrEditorShowsTheLevelWindowTest, TheStreetsFiguresAndItemsAndThosePlacedAreDrawnAsInPlay)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(5);
    // The view frame shows, near and zoomed out.
    ExpectViewFrameOutline(1800.0f);
    ExpectViewFrameOutline(4000.0f);
    Shot("editor-shows-view-frame");
    BrEnemy* ownEnemy = FirstFree<BrEnemy>();
    BrWeapon* ownWeapon = FirstFree<BrWeapon>();
    BrPowerUp* ownPowerUp = FirstFree<BrPowerUp>();

    // His ground (150 units under his point at full size) inside the street's walking band.
    Place(-850.0f, -150.0f, ADD_ENEMY, "RiotCop");
    Place(-650.0f, -260.0f, ADD_WEAPON, "Golf");
    Place(600.0f, -260.0f, ADD_POWER_UP, "Burger");
    ASSERT_EQ(placed.size(), 3u);
    auto* placedEnemy = dynamic_cast<BrEnemy*>(placed[0]);
    auto* placedWeapon = dynamic_cast<BrWeapon*>(placed[1]);
    auto* placedPowerUp = dynamic_cast<BrPowerUp*>(placed[2]);
    Editor()->SetSelectedGameAsset(nullptr);
    RunFrames(2);
    Shot("editor-shows-placed");

    ExpectShown(ownEnemy, "the street's enemy");
    ExpectShown(ownWeapon, "the street's weapon");
    ExpectShown(ownPowerUp, "the street's power-up");
    ExpectShown(placedEnemy, "a placed enemy");
    ExpectShown(placedWeapon, "a placed weapon");
    ExpectShown(placedPowerUp, "a placed power-up");

    // Shown, not played: the held level keeps its figures where they stand.
    NoxVector3D const stands = placedEnemy->GetPosition();
    RunFrames(30);
    EXPECT_FLOAT_EQ(placedEnemy->GetPosition().GetX(), stands.GetX());
    EXPECT_FLOAT_EQ(placedEnemy->GetPosition().GetY(), stands.GetY());

    // The add menu and the translate tool's label at the screen's right edge, over the road's markings:
    // the label stays whole on screen.
    Editor()->SetCameraPosition(NoxVector3D(0.0f, 250.0f, 1800.0f));
    Editor()->ApplyCameraPosition();
    PointAtHud(940.0f, -420.0f);
    ClickHere(SDL_BUTTON_RIGHT);
    ASSERT_TRUE(Editor()->GetMenu()->GetRender());
    Shot("editor-shows-menu");
    PointAtHud(-940.0f, 520.0f); // off the menu, which closes
    RunFrames(20);
    Editor()->SetSelectedGameAsset(placedEnemy);
    TapKey(SDLK_t);
    PointAtHud(950.0f, -420.0f);
    ASSERT_EQ(Editor()->GetModeName(), "Translate");
    NoxLabel* label = nullptr;
    NoxGameAsset* hud = m_App->GetHUDRoot();
    for (unsigned int i = 0; i < hud->GetChildCount(); ++i)
        if (hud->GetChild(i)->GetType() == "InfoLabel")
            label = dynamic_cast<NoxLabel*>(hud->GetChild(i));
    ASSERT_NE(label, nullptr);
    float const halfWidth =
        0.5f * static_cast<float>(m_App->GetRenderer()->GetViewportWidth()) / hud->GetScale().GetX();
    EXPECT_LE(label->GetPosition().GetX() + label->GetWidth(), halfWidth) << label->GetText().ToUTF8();
    Shot("editor-shows-label");
    ClickHere(SDL_BUTTON_RIGHT);
}

// The street's exit, which the mentor's script puts ahead of the meeting at a place fixed in its code, is
// drawn where it will stand: an orange box across the walking band, the words above it naming the script.
TEST_F(BrEditorShowsTheLevelWindowTest, TheStreetsScriptedExitIsDrawnWhereItsScriptPutsIt)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(5);
    std::vector<BrEditor::ScriptedExitMark> const exits = Editor()->GetScriptedExits();
    ASSERT_EQ(exits.size(), 1u);
    NoxVector3D const low = exits[0].m_Low;
    NoxVector3D const high = exits[0].m_High;
    LookAt((low + high) * 0.5f + NoxVector3D(0.0f, 100.0f, 0.0f), 1800.0f);
    BrGameAsset* script = nullptr;
    for (BrGameAsset* object : WorldObjects<BrGameAsset>())
        if (object->GetType() == "0101Doze")
            script = object;
    ASSERT_NE(script, nullptr);
    std::vector<unsigned char> const shown = DrawNextFrame();
    NoxGameAsset* world = m_App->GetWorldRoot();
    world->RemoveChild(script);
    std::vector<unsigned char> const hidden = DrawNextFrame();
    world->AddChild(script);
    auto orange = [](unsigned char const* p) { return p[0] > 200 && p[1] > 50 && p[1] < 140 && p[2] < 70; };
    EXPECT_GE(OutlineFound(shown, hidden, low, high, orange), 0.9f);
    // Its words, above the box's top side.
    NoxCamera* camera = m_App->GetWorldCamera();
    int const width = static_cast<int>(camera->GetViewportWidth());
    float const pixels =
        0.5f * static_cast<float>(camera->GetViewportHeight()) / camera->GetHalfHeightAt(1800.0f);
    int const left = static_cast<int>(0.5f * width + (low.GetX() - camera->GetPosition().GetX()) * pixels);
    int const bottom = static_cast<int>(0.5f * camera->GetViewportHeight() +
                                        (high.GetY() - camera->GetPosition().GetY()) * pixels);
    int words = 0;
    for (int y = bottom + 6; y < bottom + 60 && y < static_cast<int>(camera->GetViewportHeight()); ++y)
        for (int x = std::max(0, left); x < std::min(width, left + 600); ++x)
        {
            size_t const i = (static_cast<size_t>(y) * width + x) * 4;
            words += orange(&shown[i]) && !orange(&hidden[i]) ? 1 : 0;
        }
    EXPECT_GT(words, 200) << "orange pixels of the words";
    RunFrames(2);
    Shot("editor-exit");
}

// A message of the mode label over the street's pale buildings: its white letters stand in a dark outline,
// so that they read over any part of the level.
TEST_F(BrEditorShowsTheLevelWindowTest, TheModeLabelsMessageIsOutlinedInDarkOverThePaleBuildings)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(5);
    // The street's first buildings behind the label at the screen's top left.
    NoxVector3D const eye = m_App->GetWorldCamera()->GetPosition();
    LookAt(NoxVector3D(eye.GetX() + 300.0f, eye.GetY() - 350.0f, 0.0f), eye.GetZ());
    TapKey(SDLK_DELETE);
    RunFrames(2);
    ASSERT_EQ(Editor()->GetModeName(), "Delete works on an object of the level: select one first");
    NoxGameAsset* label = nullptr;
    NoxGameAsset* hud = m_App->GetHUDRoot();
    for (unsigned int i = 0; i < hud->GetChildCount(); ++i)
        if (hud->GetChild(i)->GetType() == "ModeNameLabel")
            label = hud->GetChild(i);
    ASSERT_NE(label, nullptr);
    std::vector<unsigned char> const shown = DrawNextFrame();
    label->SetRender(false, false);
    std::vector<unsigned char> const hidden = DrawNextFrame();
    label->SetRender(true, false);
    // Of the pixels the label changes: the letters' white ones, and the dark ones on what was not dark
    // before that stand off the letters (not next to a white pixel).
    int const width = static_cast<int>(m_App->GetRenderer()->GetViewportWidth());
    int const height = static_cast<int>(m_App->GetRenderer()->GetViewportHeight());
    auto at = [width](std::vector<unsigned char> const& picture, int x, int y)
    { return &picture[(static_cast<size_t>(y) * width + x) * 4]; };
    auto white = [&](int x, int y)
    {
        unsigned char const* p = at(shown, x, y);
        return p[0] > 200 && p[1] > 200 && p[2] > 200 && !std::equal(p, p + 3, at(hidden, x, y));
    };
    auto dark = [](unsigned char const* p) { return p[0] < 50 && p[1] < 50 && p[2] < 50; };
    int letters = 0;
    int outline = 0;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x)
        {
            if (white(x, y))
            {
                ++letters;
                continue;
            }
            if (!dark(at(shown, x, y)) || dark(at(hidden, x, y)))
                continue;
            bool nextToLetter = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nextToLetter = nextToLetter || white(x + dx, y + dy);
            outline += nextToLetter ? 0 : 1;
        }
    EXPECT_GT(letters, 500) << "the message is drawn";
    // The glyphs' own edge alone gives fewer dark pixels than white ones; the outline, three times as many.
    EXPECT_GT(outline, 2 * letters) << letters << " white pixels of letters";
    RunFrames(2);
    Shot("editor-outlined-message");
}
