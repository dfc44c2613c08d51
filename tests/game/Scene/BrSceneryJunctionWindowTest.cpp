#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxGameAsset.h"
#include "NoxMaterial.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxRenderer.h"
#include "TestShots.h"
#include "TestTGA.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Pictures of the scenery laid edge to edge: the game scrolls every piece by its own steps, and the pieces
// must still meet on screen wherever the view stops, or the layer behind shows through a crack between
// them.
class BrSceneryJunctionWindowTest : public TestGameWindowFixture
{
protected:
    struct Junction
    {
        NoxGameAsset* left;
        NoxGameAsset* right;
    };

    static float LeftEdge(NoxGameAsset const* piece)
    {
        return piece->GetMesh()->GetBoundingBox()->GetWorldMinimum().GetX();
    }
    static float RightEdge(NoxGameAsset const* piece)
    {
        return piece->GetMesh()->GetBoundingBox()->GetWorldMaximum().GetX();
    }

    // Decorations of one layer (depth, scale and scrolling alike) whose pictures meet edge to edge as the
    // scene lays them, over a common height.
    std::vector<Junction> Junctions() const
    {
        std::vector<BrGameAsset*> pieces;
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            auto* child = dynamic_cast<BrGameAsset*>(root->GetChild(i));
            if (child != nullptr && m_App->GetScene()->IsDecoration(child) && child->GetMesh() != nullptr &&
                child->GetMesh()->GetBoundingBox() != nullptr)
                pieces.push_back(child);
        }
        std::vector<Junction> junctions;
        for (BrGameAsset* a : pieces)
            for (BrGameAsset* b : pieces)
            {
                NoxAxisAlignedBox const* boxA = a->GetMesh()->GetBoundingBox();
                NoxAxisAlignedBox const* boxB = b->GetMesh()->GetBoundingBox();
                bool const layer = a != b && a->GetDepth() == b->GetDepth() &&
                                   a->GetPosition().GetZ() == b->GetPosition().GetZ() &&
                                   a->GetScale().GetX() == b->GetScale().GetX() &&
                                   a->GetHScrollingSpeedCoef() == b->GetHScrollingSpeedCoef() &&
                                   a->GetVScrollingSpeedCoef() == b->GetVScrollingSpeedCoef();
                float const overlapY =
                    std::fmin(boxA->GetWorldMaximum().GetY(), boxB->GetWorldMaximum().GetY()) -
                    std::fmax(boxA->GetWorldMinimum().GetY(), boxB->GetWorldMinimum().GetY());
                if (layer && std::fabs(RightEdge(a) - LeftEdge(b)) < 0.01f && overlapY > 1.0f)
                    junctions.push_back(Junction{a, b});
            }
        return junctions;
    }

    // The scene's decorations alone, scrolled by the game as a hero walking along would scroll it:
    // `frames` frames of 1/60 s at `speed` world units a second towards `direction`.
    void Scroll(float speed, float direction, int frames)
    {
        m_App->StartAutoScroll(speed, NoxVector3D(direction, 0.0f, 0.0f));
        for (int i = 0; i < frames; ++i)
            RunUndrawnFrame(1.0 / 60.0);
        m_App->StopAutoScroll();
        RunUndrawnFrame(1.0 / 60.0);
    }

    // Loads the scene and keeps only its decorations, so that nothing but the scrolling moves them.
    void LoadSceneryOf(char const* name)
    {
        BrScene* scene = m_App->GetScene();
        scene->Load(NoxUnicode(name), false);
        RunUndrawnFrame(1.0 / 60.0);
        ASSERT_TRUE(scene->GetIsLoaded()) << name;
        m_App->DeleteAllPlayers();
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (!scene->IsDecoration(root->GetChild(i)))
                m_App->GetGameAssetManager()->DeleteGameAsset(root->GetChild(i));
        RunUndrawnFrame(1.0 / 60.0);
    }

    // The world drawn alone and read back: RGBA rows from the bottom.
    std::vector<unsigned char> DrawWorld()
    {
        NoxRenderer* renderer = m_App->GetRenderer();
        std::vector<unsigned char> frame(static_cast<size_t>(renderer->GetViewportWidth()) *
                                         renderer->GetViewportHeight() * 4);
        renderer->PreRender();
        m_App->RenderWorld();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(renderer->GetViewportWidth()),
                     static_cast<GLsizei>(renderer->GetViewportHeight()), GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        renderer->PostRender();
        return frame;
    }

    // The window column (from the viewport's left) where a world x at depth 0 lands.
    float WindowX(float worldX) const
    {
        float const width = static_cast<float>(m_App->GetRenderer()->GetViewportWidth());
        return (worldX + 640.0f) * width / 1280.0f;
    }

    // Rows of the frame (from the bottom) over which both pieces are drawn, inside the view.
    void CommonRows(Junction const& junction, int& low, int& high) const
    {
        float const height = static_cast<float>(m_App->GetRenderer()->GetViewportHeight());
        auto row = [height](float y) { return (y + 360.0f) * height / 720.0f; };
        NoxAxisAlignedBox const* a = junction.left->GetMesh()->GetBoundingBox();
        NoxAxisAlignedBox const* b = junction.right->GetMesh()->GetBoundingBox();
        float const bottom = std::fmax(a->GetWorldMinimum().GetY(), b->GetWorldMinimum().GetY());
        float const top = std::fmin(a->GetWorldMaximum().GetY(), b->GetWorldMaximum().GetY());
        low = std::max(0, static_cast<int>(std::ceil(row(bottom))) + 2);
        high = std::min(static_cast<int>(height) - 1, static_cast<int>(std::floor(row(top))) - 2);
    }

    // The junction's pieces alone over the clear colour, moved across two pixels by the game's own
    // scrolling in small steps; a pixel of their common rows at the junction left uncovered is a crack.
    // Answers the cracked steps; writes the first cracked frame (or the last) as <name>.tga into SHOTS_DIR,
    // and the same moment with every layer drawn as <name>-scene.tga.
    int CrackedSteps(Junction const& junction, std::string const& name)
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        std::vector<bool> shown;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            shown.push_back(root->GetChild(i)->GetRender());
        // Drawn alone, the two pieces are plain grey quads: their pictures may be clear in places by design,
        // the quads themselves must cover every pixel between them.
        NoxMesh* const pieces[2] = {junction.left->GetMesh(), junction.right->GetMesh()};
        NoxMaterial* const pictures[2] = {pieces[0]->GetMaterial(), pieces[1]->GetMaterial()};
        NoxMaterialShelf* shelf = m_App->GetMaterialShelf();
        NoxColorMaterial* greys[2] = {shelf->CreateColorMaterial(), shelf->CreateColorMaterial()};
        greys[0]->SetColor(NoxColor(0.6f, 0.6f, 0.6f, 1.0f));
        greys[1]->SetColor(NoxColor(0.4f, 0.4f, 0.4f, 1.0f));
        auto showAll = [&](bool all)
        {
            for (unsigned int i = 0; i < root->GetChildCount() && i < shown.size(); ++i)
            {
                NoxGameAsset* child = root->GetChild(i);
                child->SetRender(all ? shown[i] : child == junction.left || child == junction.right, true);
            }
            for (int i = 0; i < 2; ++i)
                pieces[i]->SetMaterial(all ? pictures[i] : greys[i]);
        };
        showAll(false);
        NoxRenderer* renderer = m_App->GetRenderer();
        // Magenta, which no picture of the scenery holds, where nothing is drawn.
        renderer->SetClearColor(NoxColor(255, 0, 255, 255));
        int const width = static_cast<int>(renderer->GetViewportWidth());
        float const pixel = 1280.0f / static_cast<float>(width);
        int cracked = 0;
        std::vector<unsigned char> kept;
        std::vector<unsigned char> scene;
        for (int step = 0; step < 64; ++step)
        {
            int low = 0;
            int high = 0;
            CommonRows(junction, low, high);
            float const at = WindowX(RightEdge(junction.left));
            std::vector<unsigned char> const frame = DrawWorld();
            // A pixel at the junction that neither quad covers.
            int const column = static_cast<int>(at);
            bool crack = false;
            for (int y = low; y <= high && !crack; ++y)
                for (int x = std::max(0, column - 1); x <= std::min(width - 1, column + 1) && !crack; ++x)
                {
                    unsigned char const* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
                    crack = p[0] >= 250 && p[1] <= 5 && p[2] >= 250;
                    if (crack && m_Where.empty())
                        m_Where =
                            "column " + std::to_string(x) + ", row " + std::to_string(y) + " from the bottom";
                }
            if (crack)
                ++cracked;
            if (kept.empty() && (crack || step == 63))
            {
                kept = frame;
                // The same moment with every layer, as the player sees it.
                renderer->SetClearColor(NoxColor(0, 0, 0, 255));
                showAll(true);
                scene = DrawWorld();
                showAll(false);
                renderer->SetClearColor(NoxColor(255, 0, 255, 255));
            }
            // A thirty-second of a pixel further, as a slow walk scrolls the street.
            Scroll(pixel / 32.0f * 60.0f / Coefficient(junction), -1.0f, 1);
        }
        if (char const* folder = std::getenv("SHOTS_DIR"))
        {
            testfiles::WriteTGA(std::string(folder) + "/" + name + ".tga", static_cast<unsigned int>(width),
                                renderer->GetViewportHeight(), 32, kept);
            testfiles::WriteTGA(std::string(folder) + "/" + name + "-scene.tga",
                                static_cast<unsigned int>(width), renderer->GetViewportHeight(), 32, scene);
        }
        renderer->SetClearColor(NoxColor(0, 0, 0, 255));
        showAll(true);
        for (NoxColorMaterial* grey : greys)
        {
            shelf->DeleteMaterial(grey);
            delete grey;
        }
        return cracked;
    }

    // How fast the junction's layer scrolls against the world.
    static float Coefficient(Junction const& junction)
    {
        auto const* piece = dynamic_cast<BrGameAsset const*>(junction.left);
        return piece != nullptr ? piece->GetHScrollingSpeedCoef() : 0.0f;
    }

    // Of the junctions of layers that scroll, the one whose pieces stand furthest apart (the first when none
    // does): where a crack would show. False when no layer that has junctions scrolls.
    static bool Widest(std::vector<Junction> const& junctions, Junction& widest)
    {
        bool found = false;
        for (Junction const& junction : junctions)
            if (Coefficient(junction) > 0.0f &&
                (!found || LeftEdge(junction.right) - RightEdge(junction.left) >
                               LeftEdge(widest.right) - RightEdge(widest.left)))
            {
                widest = junction;
                found = true;
            }
        return found;
    }

    std::string m_Where; // the first crack seen

    // Brings the junction to about a quarter of the view from its left edge by the game's scrolling.
    void BringIntoView(Junction const& junction)
    {
        float const distance = (RightEdge(junction.left) - (-320.0f)) / Coefficient(junction);
        if (std::fabs(distance) > 1.0f)
            Scroll(std::fabs(distance) * 60.0f / 200.0f, distance > 0.0f ? -1.0f : 1.0f, 200);
    }
};
} // namespace

// The first street, walked to its end: its pavement and road pieces still meet wherever within a pixel the
// view stops, with nothing of the layers behind between them.
TEST_F(BrSceneryJunctionWindowTest, TheFirstStreetsPiecesStillMeetAtItsEnd)
{
    StartEmptyLevelThroughMenus();
    LoadSceneryOf("L1S1");
    std::vector<Junction> const before = Junctions();
    std::vector<Junction> street;
    for (Junction const& junction : before)
        if (junction.left->GetType() == "L1_Street")
            street.push_back(junction);
    ASSERT_GE(street.size(), 6u) << "the street is laid in pieces";
    // Along the street at a walk (a hero's speed and the frames' rounding), about 7000 units.
    Scroll(287.3f, -1.0f, 1460);
    for (Junction const& junction : street)
        EXPECT_EQ(RightEdge(junction.left), LeftEdge(junction.right))
            << junction.left->GetPosition().GetX() << " and " << junction.right->GetPosition().GetX()
            << " no longer meet";
    Junction shown{};
    ASSERT_TRUE(Widest(street, shown));
    BringIntoView(shown);
    EXPECT_EQ(CrackedSteps(shown, "junction-L1S1"), 0) << "a line between the street's pieces at " << m_Where;
}

// Every street and arena: the pieces of each layer that meet as a scene lays them still meet after the
// scene has been scrolled along and back, and the junction whose pieces stand furthest apart shows no
// crack on screen.
TEST_F(BrSceneryJunctionWindowTest, EveryScenesPiecesStillMeetAfterAScrollAlongAndBack)
{
    StartEmptyLevelThroughMenus();
    char const* const scenes[] = {
        "L1S1",          "L1S2",          "L1S3",          "L2S1",          "L2S2",          "L2S3",
        "L2S4",          "L3S1",          "L3S2",          "L3S3",          "L4S1",          "L4S2",
        "L4S3",          "L5S1",          "L5S2",          "L6S1",          "L6S2",          "L6S3",
        "L7S1",          "Survie-Arena1", "Survie-Arena2", "Survie-Arena3", "Survie-Arena4", "Survie-Arena5",
        "Survie-Arena6", "Survie-ArenaUR"};
    unsigned int withJunctions = 0;
    for (char const* name : scenes)
    {
        SCOPED_TRACE(name);
        LoadSceneryOf(name);
        std::vector<Junction> const junctions = Junctions();
        if (junctions.empty())
            continue;
        ++withJunctions;
        Scroll(263.7f, -1.0f, 900);
        Scroll(191.3f, 1.0f, 500);
        for (Junction const& junction : junctions)
            EXPECT_EQ(RightEdge(junction.left), LeftEdge(junction.right))
                << junction.left->GetType().ToUTF8() << " at " << junction.left->GetPosition().GetX()
                << " and " << junction.right->GetType().ToUTF8() << " at "
                << junction.right->GetPosition().GetX();
        Junction shown{};
        if (!Widest(junctions, shown))
            continue;
        BringIntoView(shown);
        m_Where.clear();
        EXPECT_EQ(CrackedSteps(shown, std::string("junction-") + name), 0) << m_Where;
    }
    EXPECT_GE(withJunctions, 10u) << "scenes laid in pieces";
}
