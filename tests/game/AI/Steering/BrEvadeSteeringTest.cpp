/*
 * Checks the force an evade behaviour puts on a mover, and when it reports that enough distance
 * has been gained. The expected forces are rebuilt from the owner's position, velocity and speeds:
 * the sum of one flee force for every pursuer that should push, or a braking force when none
 * should. The table cases go through ForceOn, which binds and unbinds the behaviour. The other two
 * tests query it over several calls, so they bind it themselves and must unbind it before it goes
 * out of scope.
 */
#include "../../World/BrFakeWorld.h"
#include "../BrAITestSupport.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"

#include <vector>

using namespace BrAITest;

namespace
{
struct Pursuer
{
    NoxVector3D position;
    NoxVector3D velocity;
    // The x of the direction the pursuer faces. Zero counts as facing -x, so a pursuer at 700 with
    // 0 here faces an owner at 600.
    float headingX;
};

class BrEvadeSteering : public ::testing::Test
{
protected:
    // Flee force away from a point, at the owner's top speed, while within the friendly distance.
    static NoxVector3D FleeFrom(NoxMovingGameAsset* owner, NoxVector3D point)
    {
        // Normalizing leaves nothing of the distance to the point, so the force depends on the
        // side the point lies on. For an owner at 600 moving at -50 and a point at 525, (75, 0, 0)
        // becomes (1, 0, 0), and 300 + 50 gives a force of 350 along +x.
        NoxVector3D away = owner->GetPosition() - point;
        away.Normalize();
        return away * owner->GetMaxSpeed() - owner->GetVelocity();
    }
    // The evade's stop behaviour (0.3): minus the unit velocity x (speed x 0.3 + minimum speed).
    static NoxVector3D Brake(NoxMovingGameAsset* owner)
    {
        NoxVector3D v = owner->GetVelocity();
        // Normalize scales v to unit length and returns the length it had, so one call gives both
        // factors.
        const float speed = v.Normalize();
        return speed == 0.0f ? Zero : v * -(speed * 0.3f + owner->GetMinSpeed());
    }

    BrFakeWorld world;
};
} // namespace

// Owner at (600, 0) heading -x moving (-50, 0) unless said, top speed 300, friendly distance 200 unless said.
TEST_F(BrEvadeSteering, OnlyNearPursuersThatFaceTheOwnerAndMovePushIt)
{
    struct Case
    {
        char const* name;
        std::vector<Pursuer> pursuers;
        bool blocked;
        std::vector<NoxVector3D> fleePoints; // expected flee targets; none: the owner brakes
        // The flag as Compute leaves it. A near pursuer behind the owner clears it, but the force
        // of that same call is still mirrored: the predicted 675 becomes 2 x 600 - 675 = 525.
        bool blockedAfter;
        // The cancelling case needs a standing owner: every flee force subtracts the velocity, so
        // at -50 two opposite pushes would leave 350 - 250 = 100 instead of zero.
        NoxVector3D ownerVelocity = NoxVector3D(-50.0f, 0.0f, 0.0f);
    };
    const NoxVector3D still = Zero;
    const Case cases[] = {
        {"no pursuers", {}, false, {}, false},
        {"exactly at the friendly distance", {{NoxVector3D(400.0f, 0.0f, 0.0f), NoxVector3D(100.0f, 0, 0), 1.0f}},
         false, {}, false},
        {"looking away", {{NoxVector3D(500.0f, 0.0f, 0.0f), NoxVector3D(100.0f, 0, 0), -1.0f}}, false, {}, false},
        {"standing", {{NoxVector3D(500.0f, 0.0f, 0.0f), still, 1.0f}}, false, {}, false},
        // d = 100, look-ahead 100 / (100 + 300) = 0.25 s.
        {"facing and moving", {{NoxVector3D(500.0f, 0.0f, 0.0f), NoxVector3D(100.0f, 0, 0), 1.0f}}, false,
         {NoxVector3D(525.0f, 0.0f, 0.0f)}, false},
        {"heading x 0 faces an owner on its left", {{NoxVector3D(700.0f, 0.0f, 0.0f), NoxVector3D(-100.0f, 0, 0), 0.0f}},
         false, {NoxVector3D(675.0f, 0.0f, 0.0f)}, false},
        // Blocked: the predicted point (500) is mirrored about the owner (600) to 700.
        {"blocked mirrors the flee point", {{NoxVector3D(525.0f, 0.0f, 0.0f), NoxVector3D(-100.0f, 0, 0), 1.0f}},
         true, {NoxVector3D(675.0f, 0.0f, 0.0f)}, true},
        {"blocked clears once a near pursuer is behind", {{NoxVector3D(700.0f, 0.0f, 0.0f), NoxVector3D(-100.0f, 0, 0), 0.0f}},
         true, {NoxVector3D(525.0f, 0.0f, 0.0f)}, false},
        {"a far pursuer behind does not clear it", {{NoxVector3D(900.0f, 0.0f, 0.0f), still, 1.0f}}, true, {}, true},
        {"opposite pushes cancel and the owner brakes",
         {{NoxVector3D(500.0f, 0.0f, 0.0f), NoxVector3D(100.0f, 0, 0), 1.0f},
          {NoxVector3D(700.0f, 0.0f, 0.0f), NoxVector3D(-100.0f, 0, 0), -1.0f}},
         false, {}, false, Zero},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrGameAsset* owner = world.Place<BrGameAsset>(NoxVector3D(600.0f, 0.0f, 0.0f), c.ownerVelocity);
        BrSteeringBehaviorEvade evade;
        for (Pursuer const& p : c.pursuers)
            evade.AddPursurer(
                world.Place<BrGameAsset>(p.position, p.velocity, NoxVector3D(p.headingX, 0.0f, 0.0f)));
        evade.SetBlocked(c.blocked);
        NoxVector3D expected = Zero;
        for (NoxVector3D const& point : c.fleePoints)
            expected += FleeFrom(owner, point);
        if (c.fleePoints.empty())
            expected = Brake(owner);
        EXPECT_TRUE(Near(ForceOn(owner, evade), expected));
        EXPECT_EQ(c.blockedAfter, evade.IsBlocked());
    }
}

TEST_F(BrEvadeSteering, EnoughEvadedWhenEveryPursuerIsFiveHundredAway)
{
    BrGameAsset* owner = world.Place<BrGameAsset>(Zero);
    BrSteeringBehaviorEvade evade;
    // Unbound, the evade has no owner to measure distances from and reports not enough, even with
    // no pursuers.
    EXPECT_EQ(nullptr, evade.GetSteeringBehavior());
    EXPECT_FALSE(evade.IsEnoughEvaded());
    owner->GetSteeringBehaviors()->AddSteeringBehavior(&evade);
    EXPECT_EQ(owner->GetSteeringBehaviors(), evade.GetSteeringBehavior());
    EXPECT_TRUE(evade.IsEnoughEvaded());
    // Exactly 500 still counts as enough; 499.9 below does not.
    BrGameAsset* far = world.Place<BrGameAsset>(NoxVector3D(500.0f, 0.0f, 0.0f));
    evade.AddPursurer(far);
    EXPECT_TRUE(evade.IsEnoughEvaded());
    far->SetPosition(NoxVector3D(499.9f, 0.0f, 0.0f));
    EXPECT_FALSE(evade.IsEnoughEvaded());
    // A deleted pursuer no longer counts.
    world.DeleteNow(far);
    EXPECT_TRUE(evade.IsEnoughEvaded());
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(&evade);
}

TEST_F(BrEvadeSteering, PlayersWhoJoinLaterAreEvadedToo)
{
    BrGameAsset* owner =
        world.Place<BrGameAsset>(NoxVector3D(600.0f, 0.0f, 0.0f), NoxVector3D(-50.0f, 0.0f, 0.0f));
    BrSteeringBehaviorEvade evade;
    evade.SetPursuedByPlayers(true);
    owner->GetSteeringBehaviors()->AddSteeringBehavior(&evade);
    EXPECT_TRUE(Near(evade.Compute(), Brake(owner)));
    world.app.AddPlayer("Razad");
    BrPlayer* late = world.app.GetPlayer(0);
    late->SetPosition(NoxVector3D(500.0f, 0.0f, 0.0f));
    late->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
    late->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    // No Compute has run since the player joined, so this query has to notice new players by
    // itself.
    EXPECT_FALSE(evade.IsEnoughEvaded());
    EXPECT_TRUE(Near(evade.Compute(), FleeFrom(owner, NoxVector3D(525.0f, 0.0f, 0.0f))));
    EXPECT_EQ(1u, evade.GetPursurerCount());
    // A second Compute must not list the same player again.
    evade.Compute();
    EXPECT_EQ(1u, evade.GetPursurerCount());
    // The player drops out: nothing is left to flee.
    world.app.DeletePlayer(late);
    world.app.GetGameAssetManager()->CleanUp();
    EXPECT_TRUE(Near(evade.Compute(), Brake(owner)));
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(&evade);
}
