/*
 * Builds small fake worlds in which enemies and players refer to one another, then deletes them
 * and lets play go on. The first test uses a test enemy whose AI state registers steering
 * behaviours that point into the enemy himself, sets up a hunt, a grab and mutual spawn links, and
 * runs every order of three deletion events on a fresh world. The second marks the whole world
 * before a single clean-up. Objects are looked up again by ID after a deletion, since the raw
 * pointers taken during the setup may no longer be valid.
 */
#include "BrEnemyTestSupport.h"

#include "BrAIStateIdle.h"
#include "BrNames.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviors.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace BrAITest;
using namespace BrEnemyTest;

namespace
{
// An enemy that pursues its hunted target and evades the players while doing so.
class ChasingEnemy : public Enemy
{
public:
    // Enter and Exit must mirror each other: the steering set receives the addresses of two
    // members of the enemy, so whatever Enter adds, Exit has to take out.
    class Chase : public BrAIState
    {
    public:
        explicit Chase(ChasingEnemy* owner) : BrAIState(owner), m_Chaser(owner) {}
        void Enter() override
        {
            // The evader is read once, on entry; a target acquired later would not reach the
            // pursuit, because Update does nothing.
            m_Chaser->pursuit.SetEvader(m_Chaser->GetTargetPredated());
            m_Chaser->pursuit.SetOffset(100.0f);
            m_Chaser->GetSteeringBehaviors()->AddSteeringBehavior(&m_Chaser->pursuit);
            m_Chaser->GetSteeringBehaviors()->AddSteeringBehavior(&m_Chaser->evade);
            m_Chaser->SetAITarget(m_Chaser->ComputeClosestPlayer(), true);
        }
        void Update(float) override {}
        void Exit() override
        {
            m_Chaser->GetSteeringBehaviors()->RemoveSteeringBehavior(&m_Chaser->pursuit);
            m_Chaser->GetSteeringBehaviors()->RemoveSteeringBehavior(&m_Chaser->evade);
        }
        void HandleMessage(NoxMessage*) override {}

    private:
        ChasingEnemy* m_Chaser;
    };

    ChasingEnemy() { evade.SetPursuedByPlayers(true); }
    BrAIState* CreateDecideState() override { return new Chase(this); }

    BrSteeringBehaviorPursuitOffset pursuit;
    BrSteeringBehaviorEvade evade;
};

// std::next_permutation compares these values, so their declared order is the sorted order the
// first test starts from.
enum class Event
{
    DeleteEnemy,
    DeletePlayer,
    ChangeScene
};

// Every level object under the world root goes; the players stay for the next scene.
void ChangeScene(BrTestApplication& app)
{
    NoxGameAsset* root = app.GetWorldRoot();
    // Deleting a child takes it off the root's list, which would shift the indices of a loop still
    // walking it, so the objects are collected first.
    std::vector<NoxGameAsset*> leaving;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (dynamic_cast<BrPlayer*>(root->GetChild(i)) == nullptr)
            leaving.push_back(root->GetChild(i));
    for (NoxGameAsset* object : leaving)
        object->DeleteThisGameAsset();
}
} // namespace

// In every order, with the enemy hunting, pursuing, evading and front-attacking the player, holding a
// spawn link and being held by him: no object keeps a dangling reference (the sanitizer build checks).
TEST(BrEnemyLifetime, EnemyPlayerAndSceneGoInAnyOrder)
{
    // The array must start sorted: next_permutation returns false on wrapping round to the sorted
    // order, so a later start would skip orders.
    std::array<Event, 3> order = {Event::DeleteEnemy, Event::DeletePlayer, Event::ChangeScene};
    int runs = 0;
    do
    {
        auto world = std::make_unique<BrFakeWorld>();
        BrTestApplication* app = &world->app;
        app->AddPlayer("Zerido");
        app->AddPlayer("Dozi");
        BrPlayer* player = app->GetPlayer(0);
        app->GetPlayer(1)->SetCurrentHitPoints(50);
        // At x 900 the second player is 1100 from the enemy at -200, while the first, at 200, is
        // 400 away and so is the closest.
        app->GetPlayer(1)->SetPosition(NoxVector3D(900.0f, -200.0f, 0.0f));
        player->SetCurrentHitPoints(50);
        player->SetPosition(NoxVector3D(200.0f, -200.0f, 0.0f));
        const int playerID = player->GetID();

        BrEnemyDesc desc;
        desc.m_Mouse = false;
        desc.m_MaxSpeed = 300.0f;
        desc.m_Position = NoxVector3D(-200.0f, -200.0f, 0.0f);
        auto* enemy = app->Create<ChasingEnemy>(desc);
        enemy->SetCurrentHitPoints(20); // on his feet: one falling with none takes no grab
        app->GetWorldRoot()->AddChild(enemy);
        const int enemyID = enemy->GetID();
        Enemy* held = MakeEnemy(*world, NoxVector3D(-300.0f, -200.0f, 0.0f));
        // The two enemies hold links to each other, so whichever goes first leaves an ID behind in
        // the other.
        enemy->AddSpawnOnKO(held->GetID());
        held->AddSpawnOnKO(enemyID);
        enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
        app->RunFor(0.5f);
        ASSERT_NE(nullptr, enemy->GetTargetPredated());
        ASSERT_EQ(1u, player->GetFrontAttackEnemyCount());
        // The first argument is the sender and the second the receiver: the enemy ends up with the
        // player as his grabber.
        app->GetMessageManager()->SendMessage(player, enemy, NoxUnicode(BrNames::MSG_GRABBED), nullptr, 0);
        app->RunFor(0.2f);
        ASSERT_EQ(player, enemy->GetGrabber());

        for (Event event : order)
        {
            NoxGameAssetManager* manager = app->GetGameAssetManager();
            if (event == Event::DeleteEnemy)
            {
                // The enemy may be gone already: in the order ChangeScene, DeleteEnemy the scene
                // change has taken him with the other level objects.
                if (NoxGameAsset* e = manager->GetGameAssetByID(enemyID))
                    e->DeleteThisGameAsset();
            }
            else if (event == Event::DeletePlayer)
            {
                if (auto* p = dynamic_cast<BrPlayer*>(manager->GetGameAssetByID(playerID)))
                    app->DeletePlayer(p);
            }
            else
                ChangeScene(*app);
            // Messages to and from the ones that went are still on their way.
            if (NoxGameAsset* e = manager->GetGameAssetByID(enemyID))
                if (NoxGameAsset* p = manager->GetGameAssetByID(playerID))
                {
                    app->GetMessageManager()->SendMessage(p, e, NoxUnicode(BrNames::MSG_HIT2), nullptr, 0);
                    app->GetMessageManager()->SendMessage(e, p, NoxUnicode(BrNames::MSG_KO), nullptr, 0);
                }
            // Three frames of 0.1 s separate the events, so the messages just sent and the AI meet
            // the gap before the next deletion.
            for (int frame = 0; frame < 3; ++frame)
            {
                app->Update(0.1f);
                app->GetGameAssetManager()->CleanUp(); // the end of the frame
            }
        }
        EXPECT_EQ(nullptr, app->GetGameAssetManager()->GetGameAssetByID(enemyID));
        EXPECT_EQ(nullptr, app->GetGameAssetManager()->GetGameAssetByID(playerID));
        ++runs;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(6, runs);
}

// Players and enemies all marked in one frame: the manager deletes them in its own order.
TEST(BrEnemyLifetime, EverythingDeletedAtOnce)
{
    // The player is added after the enemies in one pass and before them in the other, which
    // changes the order of creation.
    for (bool enemiesFirst : {true, false})
    {
        auto world = std::make_unique<BrFakeWorld>();
        BrTestApplication* app = &world->app;
        if (!enemiesFirst)
            app->AddPlayer("Razad");
        std::vector<Enemy*> enemies;
        for (int i = 0; i < 5; ++i)
            enemies.push_back(MakeEnemy(*world, NoxVector3D(i * 50.0f, -200.0f, 0.0f)));
        if (enemiesFirst)
            app->AddPlayer("Razad");
        BrPlayer* player = app->GetPlayer(0);
        player->SetCurrentHitPoints(10);
        for (Enemy* e : enemies)
        {
            e->SetAITarget(player, true);
            // The first enemy also gets a link to himself here.
            e->AddSpawnOnKO(enemies[0]->GetID());
        }
        app->RunFor(0.3f);
        NoxGameAsset* root = app->GetWorldRoot();
        // The loop ends because a deleted child leaves the root at once, so index 0 is the next
        // one each time.
        while (root->GetChildCount() > 0)
            root->GetChild(0)->DeleteThisGameAsset();
        app->GetGameAssetManager()->CleanUp();
        // DeletePlayer was not called, yet the application must have let go of its player too.
        EXPECT_EQ(nullptr, app->GetPlayer(0));
        app->RunFor(0.2f);
    }
}
