/*
 * Drives the editor's placement prompts from the menu command to the finished object: a command
 * queues a prompt, a frame makes it the current state, a typed name and Return place the object,
 * and a further frame brings the editor back to idle. PlacementApp supplies the data files and
 * these steps, and PromptRows holds one row of expectations per prompt, shared by several tests.
 * Other tests set the scene's walking band and check how triggers, enemies, moves and saves
 * respect it. The last ones cover new catalogue entries, a malformed data file and a save and load
 * round trip.
 */
#include "BrCollisionZone.h"
#include "BrEditorMenuCommands.h"
#include "BrEditorStateAddEnemy.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStatePrompt.h"
#include "BrEditorTestApp.h"
#include "BrGuideLine.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrRiotCop.h"
#include "BrScene.h"
#include "BrSceneKeptElement.h"
#include "BrSceneRegistry.h"
#include "BrTriggerGenerator.h"
#include "NoxAutoTextField.h"
#include "NoxMenu.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// The editor over an empty level, with a trigger factory, pictures for the names the tests place and data
// files of the test's own (the obstacle catalogue is written by the tools).
class PlacementApp : public BrEditorTestApp
{
public:
    PlacementApp()
    {
        // Davaze stands for a character whose enemy kind the game does not build.
        GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode("Davaze"));
        m_pTriggerGenerator = new BrTriggerGenerator(this);
        m_pSpriteManager = new NoxSpriteManager(this);
        // Weapons and power-ups are typed without the prefix their picture carries: Golf goes with
        // Arme_Golf and Burger with Item_Burger. Crate and Barrel match their pictures directly.
        // Each picture is 8 by 8 pixels of 4 bytes, hence the 256 bytes.
        for (char const* picture : {"Crate", "Barrel", "Arme_Golf", "Item_Burger"})
            testfiles::WriteTGA(data.File(std::string(picture) + ".tga"), 8, 8, 32,
                                std::vector<unsigned char>(8 * 8 * 4, 200));
        // All three names are offered by the enemy prompt, but the table expects only RiotCop to
        // be placed; Razad and Davaze are there to be refused.
        testfiles::WriteText(data.File("Characters.xml"),
                             "<Characters><Character><Name>Razad</Name></Character>"
                             "<Character><Name>RiotCop</Name></Character>"
                             "<Character><Name>Davaze</Name></Character></Characters>");
        // Only Barrel has an entry. Crate has a picture but no entry, which is why the table lists
        // it among the refused obstacles.
        testfiles::WriteText(data.File("Obstacles.xml"), kCatalogue);
        Editor()->SetActivated(true);
        Frame();
    }
    // Opens the tool of the menu's button with the pointer over the world point (250, -120).
    BrEditorStatePrompt* Open(unsigned int button)
    {
        PointAtWorld(250.0f, -120.0f);
        // The order of this array gives the button numbers used in PlacementRow and in the tests:
        // 0 enemy, 1 obstacle, 2 decoration, 3 trigger, 4 weapon, 5 power-up.
        NoxWidget::CursorCallback const commands[] = {
            BrEditorMenuCommands::AddEnemyButtonCallback,  BrEditorMenuCommands::AddObstacleButtonCallback,
            BrEditorMenuCommands::AddSpriteButtonCallback, BrEditorMenuCommands::AddTriggerButtonCallback,
            BrEditorMenuCommands::AddWeaponButtonCallback, BrEditorMenuCommands::AddPowerUpButtonCallback};
        commands[button](nullptr, nullptr, Editor());
        // The command only queues the prompt; without this frame State() would not yet return it.
        Frame();
        // The pointer may wander afterwards: the point is the one of the click.
        PointAtWorld(-400.0f, 200.0f);
        // Null when the current state is not a prompt, so tests assert on the result before using
        // it.
        return dynamic_cast<BrEditorStatePrompt*>(State());
    }
    // Replaces the whole text of the field and confirms it. The object can be looked up right
    // afterwards, but tests run a Frame before they expect the editor to be idle.
    void Type(BrEditorStatePrompt* prompt, char const* text)
    {
        prompt->GetNameField()->SetText(NoxUnicode(text));
        Press(NOX_KEY_RETURN);
    }
    unsigned int WorldCount() const { return GetWorldRoot()->GetChildCount(); }
    // Finds a new object by its place as the last child of the world root, so call it before
    // anything else is added.
    BrGameAsset* Last() const
    {
        return dynamic_cast<BrGameAsset*>(GetWorldRoot()->GetChild(GetWorldRoot()->GetChildCount() - 1));
    }

    // Barrel's zone is the triangle (-10, -5), (10, -5), (0, 5); a later test counts its three
    // points. The refusal test compares the file with this exact text, so even a change of white
    // space in the file would show.
    static constexpr char const* kCatalogue =
        "<Obstacles><Obstacle><Name>Barrel</Name><CollisionZone><XPos>-10</XPos><YPos>-5</YPos><XPos>10</"
        "XPos>"
        "<YPos>-5</YPos><XPos>0</XPos><YPos>5</YPos></CollisionZone><Animations><Animation>Barrel</Animation>"
        "</Animations></Obstacle></Obstacles>\n";
};

// A null object gives false, and a class derived from T is accepted too.
template <class T> bool PlacedAs(BrGameAsset const* object)
{
    return dynamic_cast<T const*>(object) != nullptr;
}

// A placed trigger is expected as a kept XML element, not as a trigger class, so the element's
// name has to be checked as well. The null test comes first because the cast fails for other
// objects.
bool IsKeptTrigger(BrGameAsset const* object)
{
    auto const* kept = dynamic_cast<BrSceneKeptElement const*>(object);
    return kept != nullptr && kept->GetElement()->GetName() == "Trigger";
}

struct PlacementRow
{
    // Index into the commands of PlacementApp::Open, which must stay in the same order.
    unsigned int button;
    char const* mode;
    // The name typed into the prompt, and also the type the placed object must report.
    char const* known;
    std::function<bool(BrGameAsset const*)> made;
    // Whether the new object becomes the editor's selection; only the trigger row says no.
    bool selects;
    float depth;
    std::vector<char const*> refused; // typos, and names the tool does not place
    char const* completes;            // typed start and the proposal it gets
    char const* proposal;
};

// Built once, on the first call, and shared by reference. The decoration row accepts any
// BrGameAsset, so its type and its depth of 2 are what tell that object apart. The refused names
// cover wrong case (golf), misspellings (Barell), path characters (../Crate), names that exist but
// cannot be placed by that tool (Razad) and a name belonging to another kind (Crate as a
// power-up).
std::vector<PlacementRow> const& PromptRows()
{
    // clang-format off
    static std::vector<PlacementRow> const rows = {
        {0, "Add Enemy", "RiotCop", PlacedAs<BrRiotCop>, true, 0.0f, {"Riotcop", "Razad", "Davaze"}, "Ri", "RiotCop"},
        {1, "Add Obstacle", "Barrel", PlacedAs<BrObstacle>, true, 0.0f, {"Barell", "../Crate", "Cr ate", "Crate", "Menu_Lock_00"}, "Barr", "Barrel"},
        {2, "Add Decoration", "Crate", PlacedAs<BrGameAsset>, true, 2.0f, {"Crates", "/Crate"}, "Cr", "Crate"},
        {3, "Add Trigger", "0402Portal", IsKeptTrigger, false, 0.0f, {"0101start", "Start"}, "0203F", "0203Free"},
        {4, "Add Weapon", "Golf", PlacedAs<BrWeapon>, true, 0.0f, {"golf", "Golff"}, "Go", "Golf"},
        {5, "Add Power Up", "Burger", PlacedAs<BrPowerUp>, true, 0.0f, {"Burgers", "Crate"}, "Bur", "Burger"},
    };
    // clang-format on
    return rows;
}
} // namespace

TEST(BrEditorPlacementTool, AKnownNameIsPlacedAtTheClickedPointAndTheEditorGoesIdle)
{
    for (PlacementRow const& row : PromptRows())
    {
        SCOPED_TRACE(row.mode);
        PlacementApp app;
        BrEditorStatePrompt* prompt = app.Open(row.button);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(app.Editor()->GetModeName(), row.mode);
        EXPECT_FALSE(app.Editor()->GetMenu()->GetRender()) << "the menu is hidden";
        unsigned int const before = app.WorldCount();
        app.Type(prompt, row.known);
        // Checked with ASSERT because Last() would otherwise return some older object. The
        // prompt's refusal is printed to tell why nothing was placed.
        ASSERT_EQ(app.WorldCount(), before + 1) << prompt->GetRefusal().ToUTF8();
        BrGameAsset* made = app.Last();
        EXPECT_TRUE(row.made(made));
        EXPECT_EQ(made->GetType(), row.known);
        EXPECT_NEAR(made->GetPosition().GetX(), 250.0f, 0.5f);
        EXPECT_NEAR(made->GetPosition().GetY(), -120.0f, 0.5f);
        EXPECT_FLOAT_EQ(made->GetDepth(), row.depth);
        EXPECT_FLOAT_EQ(made->GetHScrollingSpeedCoef(), 1.0f);
        EXPECT_FALSE(made->GetEnabled()) << "the level stays held";
        // Compares two booleans, so the trigger row fails if its object is selected and the other
        // rows fail if theirs is not.
        EXPECT_EQ(app.Editor()->GetSelectedGameAsset() == made, row.selects);
        // The prompt stays the current state until this frame, even though the object is already
        // in the world.
        app.Frame();
        EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(app.State()), nullptr);
        EXPECT_EQ(app.Editor()->GetModeName(), "Idle");
    }
}

// A zone the heroes walk into is laid across the scene's walking band where it is placed along the street,
// so that the data check takes the saved scene; a door, used where it stands, keeps the clicked point (the
// table above).
TEST(BrEditorPlacementTool, ATriggerTheHeroesWalkIntoIsLaidAcrossTheWalkingBand)
{
    struct Row
    {
        // The trigger is centred on the band: (-330 - 50) / 2 = -190, and its reach of 140 is half
        // of the band's 280. The second band is only 100 deep and half of it would be 50, yet the
        // expected scale is 100, so the trigger extends beyond both limits.
        float minY, maxY, y, reach;
    } const rows[] = {{-330.0f, -50.0f, -190.0f, 140.0f}, {-200.0f, -100.0f, -150.0f, 100.0f}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.minY);
        PlacementApp app;
        app.GetScene()->SetMinYPos(row.minY);
        app.GetScene()->SetMaxYPos(row.maxY);
        BrEditorStatePrompt* prompt = app.Open(3);
        ASSERT_NE(prompt, nullptr);
        unsigned int const before = app.WorldCount();
        app.Type(prompt, "0101Start");
        ASSERT_EQ(app.WorldCount(), before + 1) << prompt->GetRefusal().ToUTF8();
        BrGameAsset* made = app.Last();
        EXPECT_NEAR(made->GetPosition().GetX(), 250.0f, 0.5f);
        EXPECT_NEAR(made->GetPosition().GetY(), row.y, 0.01f);
        EXPECT_NEAR(made->GetScale().GetX(), row.reach, 0.01f);
        EXPECT_NEAR(made->GetScale().GetY(), row.reach, 0.01f);
    }
}

// A trigger the heroes walk into that a tool has taken off the walking band (scaled down, moved across the
// street, or the band's limits moved past it) is not saved: the save says why, as the data check would, and
// shows the trigger; moved along the street it still reaches across the band and is saved.
TEST(BrEditorPlacementTool, ASaveRefusesATriggerTheHeroesWalkIntoThatNoLongerSpansTheWalkingBand)
{
    // The trigger starts at y = -190 with a reach of 140, which covers -330 to -50 exactly. Scaled
    // to 100 it covers -290 to -90; moved by 60 its centre is -130 and it covers -270 to 10.
    // Widening the band leaves the trigger alone but moves the upper limit to -20. A move along x
    // changes none of these numbers.
    struct Row
    {
        char const* edit;
        std::function<void(BrScene&, BrGameAsset&)> apply;
        char const* message; // empty: saved
    } const rows[] = {
        {"scaled down", [](BrScene&, BrGameAsset& t) { t.SetScale(NoxVector3D(100.0f, 100.0f, 100.0f)); },
         "reaches from -290 to -90, not across the walking band from -330 to -50"},
        {"moved across the street",
         [](BrScene&, BrGameAsset& t) { t.SetPosition(t.GetPosition() + NoxVector3D(0.0f, 60.0f, 0.0f)); },
         "reaches from -270 to 10, not across the walking band from -330 to -50"},
        {"the band widened past it", [](BrScene& scene, BrGameAsset&) { scene.SetMaxYPos(-20.0f); },
         "reaches from -330 to -50, not across the walking band from -330 to -20"},
        {"moved along the street",
         [](BrScene&, BrGameAsset& t) { t.SetPosition(t.GetPosition() + NoxVector3D(500.0f, 0.0f, 0.0f)); },
         ""},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.edit);
        PlacementApp app;
        BrScene* scene = app.GetScene();
        scene->SetName("Street");
        // The band has to be set before the trigger is placed, since its position and scale are
        // taken from it.
        scene->SetMinYPos(-330.0f);
        scene->SetMaxYPos(-50.0f);
        app.Type(app.Open(3), "EnemyTriggerSpawn");
        BrGameAsset* trigger = app.Last();
        // Lets the prompt close, so that Ctrl+S reaches the idle editor and is not taken as
        // typing.
        app.Frame();
        app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        ASSERT_EQ(app.Editor()->GetModeName(), "Saved Street.xml") << "laid across the band";
        // The text of the good save is the reference: a refused save must leave the file equal to
        // it, an accepted one must change it.
        std::string const saved = app.ReadScene("Street");

        row.apply(*scene, *trigger);
        // Clears the selection, so that finding the trigger selected later can only come from the
        // refused save.
        app.Editor()->SetSelectedGameAsset(nullptr);
        app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        app.Frame();
        std::string const said = app.Editor()->GetModeName().ToUTF8();
        if (*row.message == '\0')
        {
            EXPECT_EQ(said, "Saved Street.xml");
            EXPECT_NE(app.ReadScene("Street"), saved);
            continue;
        }
        EXPECT_EQ(
            said,
            std::string("Invalid trigger while saving scene, the 'Trigger' EnemyTriggerSpawn of level ID "
                        "1 ") +
                row.message +
                ": a hero walking along the band's edge passes it by (file \"Street.xml\", not written)");
        EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), trigger) << "the trigger named is selected";
        EXPECT_EQ(app.ReadScene("Street"), saved) << "nothing is written";
    }
}

namespace
{
// RiotCop's ground is 10 units under his point at full size, 7.5 at the size enemies are placed.
void WriteRiotCopWithGround(PlacementApp& app, float minY, float maxY)
{
    // Replaces the character list written by the constructor. Call it before Open(0), because the
    // prompt reports on Characters.xml as soon as it opens. The zone spans y from -20 to 0.
    testfiles::WriteText(app.data.File("Characters.xml"),
                         "<Characters><Character><Name>RiotCop</Name><StandingCollisionZone>"
                         "<XPos>-20</XPos><YPos>-20</YPos><XPos>20</XPos><YPos>-20</YPos><XPos>20</XPos>"
                         "<YPos>0</YPos><XPos>-20</XPos><YPos>0</YPos></StandingCollisionZone></Character>"
                         "</Characters>");
    app.GetScene()->SetMinYPos(minY);
    app.GetScene()->SetMaxYPos(maxY);
}
} // namespace

TEST(BrEditorPlacementTool, AnEnemyIsPlacedOnlyWhereItsGroundFallsInsideTheWalkingBand)
{
    // The clicked point is (250, -120): RiotCop's ground at -127.5.
    struct Row
    {
        // The ground at -127.5 decides, not the clicked point. In the second row the click at -120
        // is right on the lower limit, but the ground is 7.5 below it. In the third the ground is
        // above the upper limit of -128 by only 0.5.
        float minY, maxY;
        bool placed;
    } const rows[] = {{-330.0f, -50.0f, true}, {-120.0f, -50.0f, false}, {-400.0f, -128.0f, false}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.minY);
        PlacementApp app;
        WriteRiotCopWithGround(app, row.minY, row.maxY);
        BrEditorStatePrompt* prompt = app.Open(0);
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(app.Editor()->GetRenderYLimits()) << "the band shows while an enemy is placed";
        unsigned int const before = app.WorldCount();
        // The same typed name is accepted or refused by position alone, so the refusal has to name
        // the height as well as the enemy.
        app.Type(prompt, "RiotCop");
        app.Frame();
        if (row.placed)
        {
            EXPECT_EQ(app.WorldCount(), before + 1) << prompt->GetRefusal().ToUTF8();
            EXPECT_FALSE(app.Editor()->GetRenderYLimits());
            continue;
        }
        EXPECT_EQ(app.WorldCount(), before);
        EXPECT_EQ(app.State(), prompt) << "the tool stays";
        EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("\"RiotCop\" would stand at -127.5"),
                  std::string::npos)
            << app.Editor()->GetModeName().ToUTF8();
        // A refusal leaves the prompt open with the band still shown; cancelling it has to hide
        // the band as well.
        app.Click(NOX_MOUSE_RIGHT);
        app.Frame();
        EXPECT_FALSE(app.Editor()->GetRenderYLimits());
    }
}

TEST(BrEditorPlacementTool, AMoveThatWouldTakeAnEnemyOffTheStreetPutsItBackAndSaysWhy)
{
    PlacementApp app;
    WriteRiotCopWithGround(app, -330.0f, -50.0f);
    app.Type(app.Open(0), "RiotCop");
    BrGameAsset* enemy = app.Last();
    app.Frame();
    ASSERT_EQ(enemy->GetType(), "RiotCop");
    NoxVector3D const start = enemy->GetPosition();
    // Performs one complete move: select, press T, run a frame so that the translate tool is
    // current, aim, send the mouse movement, and confirm with a left click. The last frame returns
    // the editor to idle. The result tells whether the band was shown during the move, which is
    // expected for an enemy and not for a prop.
    auto move = [&app](BrGameAsset* object, float x, float y)
    {
        app.Editor()->SetSelectedGameAsset(object);
        app.Press(NOX_KEY_T);
        app.Frame();
        bool const bandShown = app.Editor()->GetRenderYLimits();
        app.PointAtWorld(x, y);
        // Built from app.mouse after the pointer has been aimed, and passed to the editor by hand
        // before the click ends the move.
        NoxInputEvent moved(NOX_EVENT_MOUSE_MOVED, app.mouse);
        app.Editor()->ProcessInputEvent(moved);
        app.Click(NOX_MOUSE_LEFT);
        app.Frame();
        EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(app.State()), nullptr);
        EXPECT_FALSE(app.Editor()->GetRenderYLimits());
        return bandShown;
    };
    // The target of -1000 is far below the lower limit of -330. The whole move is undone, so x
    // must return to its start too, although 400 alone would be allowed.
    EXPECT_TRUE(move(enemy, 400.0f, -1000.0f)) << "the band shows while an enemy moves";
    EXPECT_FLOAT_EQ(enemy->GetPosition().GetX(), start.GetX());
    EXPECT_FLOAT_EQ(enemy->GetPosition().GetY(), start.GetY());
    EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("outside the walking band from -330"),
              std::string::npos)
        << app.Editor()->GetModeName().ToUTF8();

    // His feet (RiotCop's ground, 7.5 below his place at his scale) land where the pointer is.
    move(enemy, 400.0f, -200.0f);
    // The ground lands at the pointer's -200, inside the band, and the enemy's own position is 7.5
    // higher.
    EXPECT_NEAR(enemy->GetPosition().GetY(), -192.5f, 1.0f) << "a move along the street is kept";
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the message and leaves the exact y open.
    EXPECT_EQ(app.Editor()->GetModeName().ToUTF8().rfind("Translate: x 400, y ", 0), 0u)
        << app.Editor()->GetModeName().ToUTF8();

    // One waiting off the street on purpose (a van rider) moves freely, and so does any other object.
    enemy->SetPosition(NoxVector3D(500.0f, -1000.0f, 0.0f));
    // Set directly, the enemy starts this move with his ground already outside the band, and the
    // limit then no longer applies: -900 + 7.5 = -892.5 is accepted although it is also outside.
    move(enemy, 300.0f, -900.0f);
    EXPECT_NEAR(enemy->GetPosition().GetY(), -892.5f, 1.0f);
    app.Type(app.Open(1), "Barrel");
    BrGameAsset* prop = app.Last();
    app.Frame();
    EXPECT_FALSE(move(prop, 300.0f, -1000.0f));
    // A prop has no ground offset to add, so its y is the pointer's own.
    EXPECT_NEAR(prop->GetPosition().GetY(), -1000.0f, 1.0f);
}

TEST(BrEditorPlacementTool, ATypoOrAnEmptyFieldIsRefusedWithAMessageAndTheToolStays)
{
    for (PlacementRow const& row : PromptRows())
    {
        SCOPED_TRACE(row.mode);
        PlacementApp app;
        BrEditorStatePrompt* prompt = app.Open(row.button);
        ASSERT_NE(prompt, nullptr);
        unsigned int const before = app.WorldCount();
        std::vector<char const*> refused = row.refused;
        // The empty field joins every row's refused names, so that Return on nothing typed is
        // covered for all six prompts.
        refused.push_back("");
        for (char const* name : refused)
        {
            SCOPED_TRACE(name);
            // One prompt takes all the wrong names in turn, which also shows that a refusal does
            // not spoil the next attempt.
            app.Type(prompt, name);
            app.Frame();
            EXPECT_EQ(app.State(), prompt) << "the tool stays";
            EXPECT_EQ(app.WorldCount(), before) << "nothing is made";
            EXPECT_GT(prompt->GetRefusal().Length(), 0u);
            EXPECT_EQ(app.Editor()->GetModeName(), prompt->GetRefusal()) << "the message is shown";
        }
        // A mistyped obstacle must not end up in the catalogue, so the file is compared with its
        // original text after all the refusals.
        EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), PlacementApp::kCatalogue)
            << "no data file is written";
        // The right name after the typos places the object.
        app.Type(prompt, row.known);
        EXPECT_EQ(app.WorldCount(), before + 1) << prompt->GetRefusal().ToUTF8();
    }
}

TEST(BrEditorPlacementTool, TheFieldCompletesFromItsToolsListAndTakesEveryKey)
{
    // All rows share one editor here, so each pass has to cancel its prompt before the next one is
    // opened.
    PlacementApp app;
    for (PlacementRow const& row : PromptRows())
    {
        SCOPED_TRACE(row.mode);
        BrEditorStatePrompt* prompt = app.Open(row.button);
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->TakesTyping());
        NoxAutoTextField* field = prompt->GetNameField();
        if (row.completes != nullptr)
        {
            field->SetText(NoxUnicode(row.completes));
            EXPECT_EQ(field->ComputePossibleValue(), row.proposal);
        }
        if (row.button == 3)
        {
            // Follows the number of names the trigger factory lists and has to change with it.
            EXPECT_EQ(field->GetPossibleValueCount(), 54u) << "the trigger factory's names";
        }
        // A digit typed into the name leaves the guide lines where they are.
        BrGuideLine* line = app.Editor()->GetVerticalGuideLine();
        NoxVector3D const lineAt = line->GetPosition();
        app.PointAtWorld(300.0f, 0.0f);
        // The digit is pressed after the pointer has moved to x = 300, and only the x of the
        // vertical line is compared with its earlier value.
        app.Press(NOX_KEY_1);
        EXPECT_EQ(line->GetPosition().GetX(), lineAt.GetX());
        // Cancels the prompt and, with the frame after it, returns to idle for the next row.
        app.Click(NOX_MOUSE_RIGHT);
        app.Frame();
    }
    // Only names the factory lists are offered for triggers, and Characters.xml's for enemies.
    BrEditorStatePrompt* enemy = app.Open(0);
    ASSERT_NE(enemy, nullptr);
    // Razad, RiotCop and Davaze: the prompt offers every name of the file, including the two it
    // then refuses to place.
    EXPECT_EQ(enemy->GetNameField()->GetPossibleValueCount(), 3u);
}

TEST(BrEditorPlacementTool, EveryMouseButtonCancelsEveryPromptWithoutMakingAnything)
{
    for (PlacementRow const& row : PromptRows())
        for (NoxMouseButton button : {NOX_MOUSE_LEFT, NOX_MOUSE_MIDDLE, NOX_MOUSE_RIGHT})
        {
            SCOPED_TRACE(row.mode);
            PlacementApp app;
            BrEditorStatePrompt* prompt = app.Open(row.button);
            ASSERT_NE(prompt, nullptr);
            unsigned int const before = app.WorldCount();
            // A valid name is already in the field, so only the cancelling click keeps the object
            // from being made.
            prompt->GetNameField()->SetText(NoxUnicode(row.known));
            app.Click(button);
            app.Frame();
            EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(app.State()), nullptr);
            EXPECT_EQ(app.WorldCount(), before);
        }
}

TEST(BrEditorPlacementTool, ANewObstacleNameThatNamesAPictureGetsItsEntryOnce)
{
    PlacementApp app;
    // The game's animations and one more, of the picture lying in the data folder.
    std::string animations = testfiles::ReadText(testpaths::DataDir() + "/Animations.xml");
    // Adds the new animation just before the last closing tag. The tag must be present: if rfind
    // found nothing, insert would throw out_of_range.
    animations.insert(animations.rfind("</Animations>"),
                      "<Animation><Name>Crate</Name><Speed>1</Speed><Loop>1</Loop><Frame><Name>Crate</Name>"
                      "<XOffset>0</XOffset><YOffset>0</YOffset></Frame></Animation>\n");
    // Has to be written before the prompt opens. This animation named Crate is what lets the
    // obstacle prompt accept a name that the table test sees refused.
    testfiles::WriteText(app.data.File("Animations.xml"), animations);
    BrEditorStatePrompt* prompt = app.Open(1);
    ASSERT_NE(prompt, nullptr);
    // An animation of that picture is offered before it has an entry.
    prompt->GetNameField()->SetText(NoxUnicode("Cr"));
    EXPECT_EQ(prompt->GetNameField()->ComputePossibleValue(), "Crate");
    app.Type(prompt, "Crate");
    ASSERT_TRUE(PlacedAs<BrObstacle>(app.Last())) << prompt->GetRefusal().ToUTF8();
    // Read after the first placement, which adds the entry; the second placement must leave the
    // file identical to this text.
    std::string const written = testfiles::ReadText(app.data.File("Obstacles.xml"));
    EXPECT_NE(written.find("<Name>Crate</Name>"), std::string::npos);
    app.Frame();
    // Offered by the next prompt, and placed again without a second entry.
    prompt = app.Open(1);
    ASSERT_NE(prompt, nullptr);
    prompt->GetNameField()->SetText(NoxUnicode("Cr"));
    EXPECT_EQ(prompt->GetNameField()->ComputePossibleValue(), "Crate");
    app.Type(prompt, "Crate");
    EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), written);
    app.Frame();
    // A listed obstacle keeps the polygon of its entry, as a load gives it.
    prompt = app.Open(1);
    ASSERT_NE(prompt, nullptr);
    app.Type(prompt, "Barrel");
    EXPECT_EQ(app.Last()->GetPerspectiveCollisionZone()->GetPointCount(), 3u);
}

TEST(BrEditorPlacementTool, AMalformedDataFileIsToldAndNothingCanBePlaced)
{
    PlacementApp app;
    // The character has a Nom element where Name is expected, so the file is well-formed XML but
    // cannot be used as a list of names.
    testfiles::WriteText(app.data.File("Characters.xml"),
                         "<Characters><Character><Nom>X</Nom></Character></Characters>");
    BrEditorStatePrompt* prompt = app.Open(0);
    ASSERT_NE(prompt, nullptr);
    // The refusal is there before anything is typed, and it names the file at fault.
    EXPECT_NE(prompt->GetRefusal().ToUTF8().find("Characters.xml"), std::string::npos)
        << prompt->GetRefusal().ToUTF8();
    unsigned int const before = app.WorldCount();
    // RiotCop is a good name with the usual file; here it must be refused because no list could be
    // read.
    app.Type(prompt, "RiotCop");
    EXPECT_EQ(app.State(), prompt);
    EXPECT_EQ(app.WorldCount(), before);
}

TEST(BrEditorPlacementTool, PlacedObjectsAreSavedAndLoadedAgainAsPlaced)
{
    PlacementApp app;
    // Indexed by button number, in the same order as the commands in PlacementApp::Open.
    char const* const names[] = {"RiotCop", "Barrel", "Crate", "EnemyTriggerSpawn", "Golf", "Burger"};
    for (unsigned int button = 0; button < 6; ++button)
    {
        BrEditorStatePrompt* prompt = app.Open(button);
        ASSERT_NE(prompt, nullptr);
        app.Type(prompt, names[button]);
        app.Frame();
    }
    app.GetScene()->SetName(NoxUnicode("Placed"));
    app.GetScene()->Save();
    std::string const saved = app.ReadScene("Placed");
    for (char const* element :
         {"<Enemy>", "<Obstacle>", "<Decoration>", "<Trigger>", "<Weapon>", "<PowerUp>"})
        EXPECT_NE(saved.find(element), std::string::npos) << element;
    // The position must directly follow the type in the file. Only the start of the x value is
    // compared, so decimals after 250 do not matter.
    EXPECT_NE(saved.find("<Type>EnemyTriggerSpawn</Type>\n<XPos>250"), std::string::npos) << saved;
    app.GetScene()->Load(NoxUnicode("Placed"), false);
    app.GetScene()->Save();
    // Saving what was just loaded must give the same text, so anything that the save or the load
    // drops or changes between the two shows as a difference.
    EXPECT_EQ(app.ReadScene("Placed"), saved);
}
