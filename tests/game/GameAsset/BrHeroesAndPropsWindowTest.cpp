#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "TestSDLEvents.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// The first street with the two tall props of the second, the vending machine and the parked car, placed
// as there (on the back half of the pavement) but near the hero's start; the hero walks into them.
class BrHeroesAndPropsWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "HeroesAndPropsStreet";
    static constexpr float kOutOfTheWayX = 5000.0f;

    static std::string PropElement(int id, char const* type, float x, float y)
    {
        using teststreet::Field;
        return "<Obstacle>\n" + Field("ID", std::to_string(id)) + Field("Type", type) +
               Field("XPos", std::to_string(x)) + Field("YPos", std::to_string(y)) + Field("Depth", "0") +
               Field("Rot", "0") + Field("Scale", "1") + Field("HScrollCoef", "1") +
               Field("VScrollCoef", "1") + "</Obstacle>\n";
    }

    void StartInTheStreet(std::vector<teststreet::Enemy> const& enemies = {})
    {
        StartLevelThroughMenus();
        ASSERT_EQ(m_App->GetPlayerCount(), 1u);
        teststreet::WriteStreet(
            *m_App, m_Scenes, SCENE,
            teststreet::StreetWith(enemies, PropElement(100, "Distributeur", kOutOfTheWayX, -80.0f) +
                                                PropElement(101, "Voiture", kOutOfTheWayX, -90.0f)));
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
        Hero()->SetEnableControls(true);
    }

    BrPlayer* Hero() const { return m_App->GetPlayer(0); }

    BrObstacle* Prop(char const* type) const
    {
        NoxGameAsset* world = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (auto* prop = dynamic_cast<BrObstacle*>(world->GetChild(i)))
                if (prop->GetType() == NoxUnicode(type))
                    return prop;
        return nullptr;
    }

    // Puts the centroid of the character's ground polygon there.
    static void Place(BrCharacter* character, float x, float y)
    {
        NoxVector2D const centroid = character->GetPerspectiveCollisionZone()->GetCentroid();
        NoxVector3D const at = character->GetPosition();
        character->SetPosition(
            NoxVector3D(at.GetX() + x - centroid.GetX(), at.GetY() + y - centroid.GetY(), 0.0f));
    }
    void PlaceHero(float x, float y) { Place(Hero(), x, y); }

    // How many pixels of the prop's picture the character changes, standing where he stands: the prop's
    // pixels are those it changes in a frame without him, his those he changes in a frame with it.
    int PixelsShownOver(BrCharacter* character, NoxGameAsset* prop)
    {
        std::vector<unsigned char> const all = DrawNextFrame();
        character->SetRender(false, false);
        std::vector<unsigned char> const withoutHim = DrawNextFrame();
        prop->SetRender(false, false);
        std::vector<unsigned char> const withoutEither = DrawNextFrame();
        prop->SetRender(true, false);
        character->SetRender(true, false);
        int shown = 0;
        for (size_t p = 0; p + 3 < all.size(); p += 4)
        {
            bool const ofTheProp = !std::equal(&withoutHim[p], &withoutHim[p] + 3, &withoutEither[p]);
            bool const ofHim = !std::equal(&all[p], &all[p] + 3, &withoutHim[p]);
            shown += ofTheProp && ofHim ? 1 : 0;
        }
        return shown;
    }

    // A polygon's "left" boundary is its largest x.
    static float LeftEdge(BrCollisionZone const* zone) { return zone->ComputeRightBoundary(); }
    static float RightEdge(BrCollisionZone const* zone) { return zone->ComputeLeftBoundary(); }

    int DrawnAt(NoxGameAsset const* asset) const
    {
        NoxGameAsset* world = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (world->GetChild(i) == asset)
                return static_cast<int>(i);
        return -1;
    }

    static bool PicturesOverlap(NoxGameAsset const* a, NoxGameAsset const* b)
    {
        NoxAxisAlignedBox const* p = a->GetMesh()->GetBoundingBox();
        NoxAxisAlignedBox const* q = b->GetMesh()->GetBoundingBox();
        return p->GetWorldMaximum().GetX() > q->GetWorldMinimum().GetX() &&
               p->GetWorldMinimum().GetX() < q->GetWorldMaximum().GetX() &&
               p->GetWorldMaximum().GetY() > q->GetWorldMinimum().GetY() &&
               p->GetWorldMinimum().GetY() < q->GetWorldMaximum().GetY();
    }

    TestTempDir m_Scenes;
};
} // namespace

// Walking right into a prop on the back half of its ground, the hero is held at its side, level with it:
// he stands against it and is drawn in front of it, not behind its picture.
TEST_F(BrHeroesAndPropsWindowTest, AHeroPushingAgainstAPropFromTheBackIsDrawnInFrontOfIt)
{
    StartInTheStreet();
    for (char const* type : {"Distributeur", "Voiture"})
    {
        SCOPED_TRACE(type);
        BrObstacle* prop = Prop(type);
        ASSERT_NE(prop, nullptr);
        prop->SetPosition(NoxVector3D(250.0f, prop->GetPosition().GetY(), 0.0f));
        BrCollisionZone const* ground = prop->GetPerspectiveCollisionZone();
        float const centroidY = ground->GetCentroid().GetY();
        // Further back than the prop's centroid, yet in front of its back edge.
        float const y = (centroidY + ground->ComputeTopBoundary()) / 2.0f;
        PlaceHero(LeftEdge(ground) - 150.0f, y);
        RunFrames(3);
        PushKey(SDL_KEYDOWN, SDLK_d, 'd');
        int against = 0;
        for (int frame = 0; frame < 90; ++frame)
        {
            RunFrames(1);
            BrCollisionZone const* feet = Hero()->GetPerspectiveCollisionZone();
            if (RightEdge(feet) < LeftEdge(ground) - 1.0f || !PicturesOverlap(Hero(), prop))
                continue;
            ++against;
            ASSERT_GT(DrawnAt(Hero()), DrawnAt(prop))
                << "frame " << frame << ": the hero is drawn behind it";
        }
        PushKey(SDL_KEYUP, SDLK_d, 'd');
        RunFrames(2);
        EXPECT_GT(against, 20) << "he was held at its side";
        EXPECT_GT(Hero()->GetPerspectiveCollisionZone()->GetCentroid().GetY(), centroidY)
            << "he stayed on the back half of its ground";
        Shot((std::string("hero-against-") + type).c_str());
        prop->SetPosition(NoxVector3D(kOutOfTheWayX, prop->GetPosition().GetY(), 0.0f));
        RunFrames(1);
    }
}

// Standing behind the vending machine, the hero is drawn before it, as he stands further back; its picture
// hides all of him, so he shows through it, faint. In front of it, or with only his feet behind it, he
// does not: on the back row his head shows above it.
TEST_F(BrHeroesAndPropsWindowTest, AHeroHiddenBehindATallPropShowsThroughIt)
{
    StartInTheStreet();
    BrObstacle* machine = Prop("Distributeur");
    ASSERT_NE(machine, nullptr);
    machine->SetPosition(NoxVector3D(0.0f, machine->GetPosition().GetY(), 0.0f));
    BrCollisionZone const* ground = machine->GetPerspectiveCollisionZone();
    struct Case
    {
        char const* name;
        float y; // of the hero's ground centroid
        bool hidden;
    };
    Case const cases[] = {
        {"just behind it", ground->ComputeTopBoundary() + 10.0f, true},
        {"on the back row, his head above it", m_App->GetScene()->GetMaxYPos(), false},
        {"in front of it", ground->ComputeBotBoundary() - 20.0f, false},
    };
    Hero()->SetEnableControls(false);
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlaceHero(ground->GetCentroid().GetX(), c.y);
        RunFrames(3);
        // What the hero adds to the picture: the frame with him less the frame without him.
        std::vector<unsigned char> const shown = DrawNextFrame();
        Hero()->SetRender(false, false);
        std::vector<unsigned char> const without = DrawNextFrame();
        Hero()->SetRender(true, false);
        EXPECT_EQ(m_App->IsHiddenByProps(Hero()), c.hidden);
        EXPECT_TRUE(shown != without) << "the hero is seen";
        if (c.hidden)
            Shot("hero-behind-the-vending-machine");
    }
}

// Whoever can strike shows through a prop that hides him, the enemies as the heroes: a riot cop behind the
// vending machine, only his helmet above it, is seen through it, faint, before his blow comes. In front of
// it nobody is drawn over it again.
TEST_F(BrHeroesAndPropsWindowTest, EveryFighterHiddenBehindATallPropShowsThroughIt)
{
    StartInTheStreet({{200, "RiotCop", kOutOfTheWayX, -150.0f},
                      {201, "ZEV", kOutOfTheWayX, -150.0f},
                      {202, "FratBoy", kOutOfTheWayX, -150.0f}});
    BrObstacle* machine = Prop("Distributeur");
    ASSERT_NE(machine, nullptr);
    machine->SetPosition(NoxVector3D(0.0f, machine->GetPosition().GetY(), 0.0f));
    BrCollisionZone const* ground = machine->GetPerspectiveCollisionZone();
    Hero()->SetEnableControls(false);
    std::vector<BrCharacter*> fighters{Hero()};
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
    {
        enemy->SetIsAIActive(false);
        fighters.push_back(enemy);
    }
    ASSERT_EQ(fighters.size(), 4u);
    struct Case
    {
        char const* name;
        float y; // of the fighter's ground centroid
        bool hidden;
    };
    Case const cases[] = {
        {"just behind it", ground->ComputeTopBoundary() + 10.0f, true},
        {"in front of it", ground->ComputeBotBoundary() - 20.0f, false},
    };
    for (BrCharacter* fighter : fighters)
    {
        SCOPED_TRACE(fighter->GetType().ToUTF8());
        // The others wait in front of the machine, away from it.
        for (BrCharacter* other : fighters)
            if (other != fighter)
                Place(other, ground->GetCentroid().GetX() - 450.0f, ground->ComputeBotBoundary() - 40.0f);
        for (Case const& c : cases)
        {
            SCOPED_TRACE(c.name);
            Place(fighter, ground->GetCentroid().GetX(), c.y);
            RunFrames(3);
            EXPECT_EQ(m_App->IsHiddenByProps(fighter), c.hidden);
            if (c.hidden)
            {
                EXPECT_GT(PixelsShownOver(fighter, machine), 200) << "he shows through the machine";
            }
        }
        Place(fighter, ground->GetCentroid().GetX() - 450.0f, ground->ComputeBotBoundary() - 40.0f);
    }
}

// The second street as shipped, its riot cop standing behind its vending machine with only his helmet above
// it: he shows through the machine, faint, and the hero sees him coming.
TEST_F(BrHeroesAndPropsWindowTest, TheSecondStreetsRiotCopBehindItsVendingMachineShowsThroughIt)
{
    StartLevelThroughMenus();
    m_App->ChangeScene("L1S2");
    RunFrames(2);
    ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
    BrEnemy* cop = nullptr;
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
    {
        enemy->SetIsAIActive(false);
        if (enemy->GetType() == NoxUnicode("RiotCop"))
            cop = enemy;
    }
    ASSERT_NE(cop, nullptr) << "the street's riot cop";
    BrObstacle* machine = Prop("Distributeur");
    ASSERT_NE(machine, nullptr) << "the street's vending machine";
    // The street scrolls on until its machine stands a little right of the view's middle.
    m_App->StartAutoScroll(1000.0f, NoxVector3D(-1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return machine->GetPosition().GetX() < 200.0f; }, 100, 0.1))
        << "the machine came into view: it is at " << machine->GetPosition().GetX();
    m_App->StopAutoScroll();
    RunFrames(2);
    BrCollisionZone const* ground = machine->GetPerspectiveCollisionZone();
    Hero()->SetEnableControls(false);
    PlaceHero(ground->GetCentroid().GetX() - 350.0f, ground->ComputeBotBoundary() - 60.0f);
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
        if (enemy != cop)
            Place(enemy, kOutOfTheWayX, ground->ComputeBotBoundary() - 60.0f);
    cop->SetRender(true, false);
    cop->SetEnabled(true, false);
    // Behind the machine, then further back until his helmet rises above it.
    Place(cop, ground->GetCentroid().GetX(), ground->ComputeTopBoundary() + 10.0f);
    RunFrames(1);
    NoxAxisAlignedBox const* coverBox = machine->GetMesh()->GetBoundingBox();
    NoxAxisAlignedBox const* copBox = cop->GetMesh()->GetBoundingBox();
    float const rise = coverBox->GetWorldMaximum().GetY() - copBox->GetWorldMaximum().GetY() +
                       0.2f * (copBox->GetWorldMaximum().GetY() - copBox->GetWorldMinimum().GetY());
    NoxVector2D const feet = cop->GetPerspectiveCollisionZone()->GetCentroid();
    Place(cop, feet.GetX(), feet.GetY() + std::max(rise, 0.0f));
    RunFrames(3);
    EXPECT_GT(copBox->GetWorldMaximum().GetY(), coverBox->GetWorldMaximum().GetY()) << "his helmet shows";
    EXPECT_TRUE(m_App->IsHiddenByProps(cop));
    EXPECT_GT(PixelsShownOver(cop, machine), 200) << "he shows through the machine";
    RunFrames(1);
    Shot("riotcop-behind-machine");
}
