#pragma once

#include "NoxSteeringBehaviorStop.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <functional>
#include <vector>

class BrAIState;
class BrCharacter;
class BrEnemy;
class BrGameAsset;
class BrPlayer;
class BrScene;
class NoxGameAsset;
class NoxGameAssetManager;
class NoxGameAssetState;
class NoxSteeringBehavior;
class NoxSteeringBehaviorEvade;
struct BrEnemyDesc;
struct BrReach;
struct BrHitRow;
using BrEnemyHitRow = BrHitRow;
class NoxMessage;

// What every enemy class of the roster shares: its kind in the scene files, and the small questions and
// requests its decide and attack states are made of.
class BrEnemyRoster
{
public:
    using Factory = std::function<BrEnemy*(NoxGameAssetManager* manager, BrEnemyDesc& desc)>;
    using ClassTest = std::function<bool(NoxGameAsset const* asset)>;

    // The scene kinds of every enemy class, one line each (the application calls it once).
    static void RegisterSceneKinds(BrScene& scene);
    // The type texts of those kinds, as a scene file names them.
    static std::vector<char const*> Types();
    static bool IsEnemyType(NoxUnicode const& type);

    // "Enemy" elements of the type text build a T: the common values, the AI mode (lowered to the class's
    // highest), the enemies held until the knock-out and the carried weapon, both hidden in play.
    template <class T> static void RegisterEnemy(BrScene& scene, char const* type)
    {
        RegisterEnemyKind(
            scene, type,
            [](NoxGameAssetManager* manager, BrEnemyDesc& desc) -> BrEnemy*
            { return Create<T>(manager, desc); },
            [](NoxGameAsset const* asset) { return dynamic_cast<T const*>(asset) != nullptr; });
    }
    static void RegisterEnemyKind(BrScene& scene, char const* type, Factory const& factory,
                                  ClassTest const& owns);

    // The enemy's hit rows; a co-operative attack's knock-out is noticed by both heroes.
    static bool HandleHit(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows);
    // After a hit: the partner of a co-operative attack that knocked the enemy out is told too.
    static void NoticePartner(BrEnemy* enemy, NoxMessage* message, bool noticedBefore);

    // The two reaches of enemy blows. Line: whoever stands on the enemy's depth line strictly within the
    // range, standing, lying or in the air, on either side. Ground: a living hero on the ground on that
    // line within the range (inclusive), not invincible, on either side. Neither counts props.
    static BrReach LineReach(float range);
    static BrReach GroundReach(float range);
    // The first of the world's players the enemy's blow reaches; null when it reaches none.
    static BrPlayer* FirstPlayerInReach(BrEnemy const* enemy, BrReach const& reach);
    // Every player the enemy's blow reaches, in the world's player order.
    static std::vector<BrPlayer*> PlayersInReach(BrEnemy const* enemy, BrReach const& reach);
    // The hunted character when it is a player, else null.
    static BrPlayer* TargetPlayer(BrEnemy const* enemy);
    static float DistanceTo(NoxGameAsset const* from, NoxGameAsset const* to);
    // Unit length; the zero vector when both stand on the same point.
    static NoxVector3D DirectionTo(NoxGameAsset const* from, NoxGameAsset const* to);
    // Ground polygons overlapping in depth.
    static bool InLine(BrGameAsset const* a, BrGameAsset* b);
    // Along x towards the view's centre: left from the right half, right otherwise.
    static NoxVector3D TowardsScreenCentre(NoxGameAsset const* asset);
    // Hit points under 30 % of the initial ones, by the single-precision factor taken unrounded.
    static bool IsLowOnHitPoints(BrCharacter const* character);
    // Shown, enabled and not knocked out: an enemy that takes part in the fight now.
    static bool IsInPlay(BrEnemy const* enemy);
    // The first of the world's enemies, in child order, that holds a hero and passes the test (the enemy
    // asking is never his own answer); null when none does. The world keeps who holds a hero from one
    // asking to the next (BrWorld::CollectHolders), so the question costs the same in a crowd of any size.
    static BrEnemy* FindHolder(BrEnemy const* asking, bool (*accept)(BrEnemy const*) = nullptr);
    // On the blocked side of a scroll blocker (or on its line): where the heroes cannot follow yet.
    static bool IsBeyondScrollBlocker(BrEnemy const* enemy);
    // Lists every player of the enemy's world as a pursuer to evade (each once); called again when the
    // enemy starts evading, so a player who joined since is evaded too.
    static void AddPlayersAsPursuers(BrEnemy const* enemy, NoxSteeringBehaviorEvade* evade);

private:
    template <class T> static T* Create(NoxGameAssetManager* manager, BrEnemyDesc& desc);
};

#include "NoxGameAssetManager.h"

template <class T> T* BrEnemyRoster::Create(NoxGameAssetManager* manager, BrEnemyDesc& desc)
{
    return manager->CreateGameAsset<T, BrEnemyDesc>(&desc);
}
