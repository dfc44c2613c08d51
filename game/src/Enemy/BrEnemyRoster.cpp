/*
 * Connects the enemy classes to the scene files and holds helpers that the enemies share. A table
 * pairs type texts with classes, and registering it gives the scene functions to build, save and
 * link an enemy. Loading takes two steps: an enemy is built from its element first, and its held
 * objects and weapon are linked once the other objects exist. The helpers handle hits, including
 * the partner's share of a joint knock-out, and answer questions about players in reach, distance,
 * hit points and scroll blockers.
 */
#include "BrEnemyRoster.h"

#include "BrAIState.h"
#include "BrAgent.h"
#include "BrAgentNames.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrFatCat.h"
#include "BrFatCatNames.h"
#include "BrFRedore.h"
#include "BrFRedoreNames.h"
#include "BrFratBoy.h"
#include "BrFratBoyNames.h"
#include "BrFratBoyVespa.h"
#include "BrFratBoyVespaNames.h"
#include "BrGameConstants.h"
#include "BrHelico.h"
#include "BrHelicoNames.h"
#include "BrIvy.h"
#include "BrIvyNames.h"
#include "BrJunior.h"
#include "BrJuniorNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrRiotCop.h"
#include "BrRiotCopNames.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "BrScrollBlocker.h"
#include "BrSheperd.h"
#include "BrSheperdNames.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "BrWorld.h"
#include "BrYuppie.h"
#include "BrYuppieNames.h"
#include "BrZEV.h"
#include "BrZEVNames.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Enemies come before the plain objects in the save walk; no enemy class derives from another.
constexpr int kOrderEnemy = 5;
// Hit points below this share of the initial ones count as low (a float factor, just above 0.3).
constexpr float kLowHitPointsShare = 0.3f;

// Takes only the AI mode from the enemy values. The held enemies and the weapon are left to
// ConnectEnemy, since they may stand later in the file.
BrGameAsset* BuildEnemy(BrScene& scene, NoxXMLElement const& element, BrEnemyRoster::Factory const& factory)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrEnemyDesc desc;
    BrScene::FillDesc(desc, common);
    // The factory must return an enemy, as the result is used without a null test. The mode is set
    // after creation because reading it needs the class's highest mode.
    BrEnemy* enemy = factory(scene.GetGameAssetManager(), desc);
    // The class sets its highest mode in Create.
    enemy->SetAIMode(BrScene::ReadEnemyValues(element, enemy->GetMaxAIMode()).m_AIMode);
    return enemy;
}

void WriteEnemy(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    // The cast is unchecked and relies on the kind's class test having matched this object to an
    // enemy.
    auto* enemy = static_cast<BrEnemy*>(asset);
    std::vector<int> held;
    for (unsigned int i = 0; i < enemy->GetSpawnOnKOCount(); ++i)
        held.push_back(enemy->GetSpawnOnKO(i));
    BrScene::WriteEnemyChildren(element, held, enemy->GetWeaponID(), enemy->GetAIMode(),
                                enemy->GetMaxAIMode());
}

// Every object of the file exists now: the held enemies and the weapon are linked and hidden in play.
void ConnectEnemy(BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
{
    auto* enemy = static_cast<BrEnemy*>(asset);
    // The element is read a second time because BuildEnemy kept nothing of these values but the AI
    // mode.
    BrScene::BrSceneEnemyValues const values = BrScene::ReadEnemyValues(element, enemy->GetMaxAIMode());
    for (int const levelID : values.m_SpawnOnKO)
    {
        // A held object the scene keeps as it was read (a kind nobody registered) is held by its identifier
        // all the same.
        NoxGameAsset* held = scene.FindByLevelID(levelID);
        // An identifier that leads nowhere is skipped, and so is the enemy's own, which would
        // otherwise hide the enemy itself.
        if (held == nullptr || held == enemy)
            continue;
        // The file names objects by level identifier, but the enemy stores the object's own ID, so
        // the value must be translated here.
        enemy->AddSpawnOnKO(held->GetID());
        scene.HideInPlay(held);
    }
    // A weapon ID of 0 means no weapon, so no search is made.
    NoxGameAsset* weapon = values.m_WeaponID != 0 ? scene.FindByLevelID(values.m_WeaponID) : nullptr;
    if (weapon != nullptr && weapon != enemy)
    {
        enemy->SetWeaponID(weapon->GetID());
        scene.HideInPlay(weapon);
    }
}
} // namespace

namespace
{
// Every enemy kind a scene file may place, by its type text, and the class it builds.
struct RosterRow
{
    char const* m_Type;
    // A plain function pointer, with the class already fixed by the template, so that different
    // classes fit in one table.
    void (*m_Register)(BrScene& scene, char const* type);
};

// Registration, Types and IsEnemyType all read this table, so a new enemy kind needs just one row
// here to be known to them. Several type texts may share a class, but a type text should appear
// once.
RosterRow const kRoster[] = {
    {BrNames::RiotCop::TYPE, &BrEnemyRoster::RegisterEnemy<BrRiotCop>},
    {BrNames::ZEV::TYPE, &BrEnemyRoster::RegisterEnemy<BrZEV>},
    {BrNames::Yuppie::TYPE, &BrEnemyRoster::RegisterEnemy<BrYuppie>},
    {BrNames::TFox::TYPE, &BrEnemyRoster::RegisterEnemy<BrTFox>},
    {BrNames::Sheperd::TYPE, &BrEnemyRoster::RegisterEnemy<BrSheperd>},
    {BrNames::Schuld::TYPE, &BrEnemyRoster::RegisterEnemy<BrSchuld>},
    {BrNames::Agent::TYPE, &BrEnemyRoster::RegisterEnemy<BrAgent>},
    {BrNames::Junior::TYPE, &BrEnemyRoster::RegisterEnemy<BrJunior>},
    // Three looks of one class.
    {BrNames::FratBoy::TYPE, &BrEnemyRoster::RegisterEnemy<BrFratBoy>},
    {BrNames::FratBoy::TYPE2, &BrEnemyRoster::RegisterEnemy<BrFratBoy>},
    {BrNames::FratBoy::TYPE3, &BrEnemyRoster::RegisterEnemy<BrFratBoy>},
    {BrNames::FratBoyVespa::TYPE, &BrEnemyRoster::RegisterEnemy<BrFratBoyVespa>},
    {BrNames::FatCat::TYPE, &BrEnemyRoster::RegisterEnemy<BrFatCat>},
    {BrNames::Ivy::TYPE, &BrEnemyRoster::RegisterEnemy<BrIvy>},
    {BrNames::Davaze::TYPE, &BrEnemyRoster::RegisterEnemy<BrDavaze>},
    {BrNames::FRedore::TYPE, &BrEnemyRoster::RegisterEnemy<BrFRedore>},
    {BrNames::Helico::TYPE, &BrEnemyRoster::RegisterEnemy<BrHelico>},
};
} // namespace

void BrEnemyRoster::RegisterSceneKinds(BrScene& scene)
{
    for (RosterRow const& row : kRoster)
        row.m_Register(scene, row.m_Type);
}

// The pointers are those of the table, in its order; the caller must not free them.
std::vector<char const*> BrEnemyRoster::Types()
{
    std::vector<char const*> types;
    for (RosterRow const& row : kRoster)
        types.push_back(row.m_Type);
    return types;
}

bool BrEnemyRoster::IsEnemyType(NoxUnicode const& type)
{
    for (RosterRow const& row : kRoster)
        if (type == row.m_Type)
            return true;
    return false;
}

// Fills in the functions by which the scene treats this type and registers them under the enemy
// element. The order value places enemies in the save walk.
void BrEnemyRoster::RegisterEnemyKind(BrScene& scene, char const* type, Factory const& factory,
                                      ClassTest const& owns)
{
    BrSceneKind kind;
    // The factory is captured by copy because the lambda stays in the registered kind after this
    // call returns; a captured reference could dangle.
    kind.m_Build = [factory](BrScene& s, NoxXMLElement const& element)
    { return BuildEnemy(s, element, factory); };
    kind.m_Owns = owns;
    kind.m_OwnsByClass = true; // RegisterEnemy's test of the enemy's class
    kind.m_Write = WriteEnemy;
    kind.m_Connect = ConnectEnemy;
    scene.GetRegistry().Register(kOrderEnemy, BrNames::SCENE_ENEMY, NoxUnicode(type), kind);
}

// Enemies handle hits through this wrapper when a joint attack should credit both players. The KO
// mark has to be read before Handle, which may set it; read afterwards, an old knock-out could not
// be told from a new one.
bool BrEnemyRoster::HandleHit(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows)
{
    const bool noticed = enemy->HasSentKO();
    const bool hit = BrEnemyHitReception::Handle(enemy, message, rows);
    if (hit)
        NoticePartner(enemy, message, noticed);
    return hit;
}

// Acts only if this very message caused the knock-out: the mark was unset before, is set now, and
// the message is the joint special.
void BrEnemyRoster::NoticePartner(BrEnemy* enemy, NoxMessage* message, bool noticedBefore)
{
    if (noticedBefore || !enemy->HasSentKO() || message->GetMessage() != BrNames::MSG_HIT_SPECIAL_COLLAB)
        return;
    auto* attacker = dynamic_cast<BrPlayer*>(message->GetSender());
    // The partner of the attack, when there is one, scores the knock-out as well.
    BrPlayer* other = attacker != nullptr ? enemy->GetWorld().OtherPlayer(attacker) : nullptr;
    // Sent directly rather than through SendKO, which would refuse because the mark is already set
    // by the attacker's own message.
    if (other != nullptr && other != attacker)
        enemy->GetWorld().Send(enemy, other, BrNames::MSG_KO);
}

// Accepts players on either side and leaves props out, like GroundReach, but is strict and carries
// a warning.
BrReach BrEnemyRoster::LineReach(float range)
{
    BrReach reach(range);
    reach.strict = true;
    // Warned enemies are whoever stands there, as here.
    reach.warning = true;
    reach.side = BrReach::Side::Any;
    reach.props = false;
    return reach;
}

// Limits the reach to targets on the ground, and leaves strict and warning at their defaults.
BrReach BrEnemyRoster::GroundReach(float range)
{
    BrReach reach(range);
    reach.groundOnly = true;
    reach.side = BrReach::Side::Any;
    reach.props = false;
    return reach;
}

// The world's player order decides, not the distance: if two players are in reach, the one with
// the lower index is returned. Null if there is none.
BrPlayer* BrEnemyRoster::FirstPlayerInReach(BrEnemy const* enemy, BrReach const& reach)
{
    BrWorld& world = enemy->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player != nullptr && reach.Reaches(enemy, player))
            return player;
    }
    return nullptr;
}

// Keeps the world's player order and is empty when nobody is in reach.
std::vector<BrPlayer*> BrEnemyRoster::PlayersInReach(BrEnemy const* enemy, BrReach const& reach)
{
    std::vector<BrPlayer*> players;
    BrWorld& world = enemy->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player != nullptr && reach.Reaches(enemy, player))
            players.push_back(player);
    }
    return players;
}

// Null when the target is not a player, so callers have to test the result.
BrPlayer* BrEnemyRoster::TargetPlayer(BrEnemy const* enemy)
{
    return dynamic_cast<BrPlayer*>(enemy->GetTargetPredated());
}

// The straight distance over all three axes: a gap of (3, 4, 0) gives 5.
float BrEnemyRoster::DistanceTo(NoxGameAsset const* from, NoxGameAsset const* to)
{
    return (to->GetPosition() - from->GetPosition()).Length();
}

NoxVector3D BrEnemyRoster::DirectionTo(NoxGameAsset const* from, NoxGameAsset const* to)
{
    NoxVector3D d = to->GetPosition() - from->GetPosition();
    // Two assets at the same spot have no direction, so the zero vector is returned as it is;
    // normalizing it would divide by zero. Otherwise the length is 1: a gap of (3, 4, 0) becomes
    // (0.6, 0.8, 0).
    if (d.LengthSquared() > 0.0f)
        d.Normalize();
    return d;
}

bool BrEnemyRoster::InLine(BrGameAsset const* a, BrGameAsset* b)
{
    // Compared with exactly zero, so even a tiny distance in Y means out of line.
    return a->ComputeAxisDistance(b).GetY() == 0.0f;
}

NoxVector3D BrEnemyRoster::TowardsScreenCentre(NoxGameAsset const* asset)
{
    // Takes X = 0 as the centre. An asset exactly there gets +1, so the result is never a zero
    // vector.
    return NoxVector3D(asset->GetPosition().GetX() > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
}

bool BrEnemyRoster::IsLowOnHitPoints(BrCharacter const* character)
{
    // Done in double to keep the small excess of the float factor. With 10 initial hit points the
    // limit is just above 3, so 3 counts as low and 4 does not; a float product would round to 3
    // and leave 3 out.
    return static_cast<double>(character->GetCurrentHitPoints()) <
           static_cast<double>(character->GetInitialHitPoints()) * static_cast<double>(kLowHitPointsShare);
}

bool BrEnemyRoster::IsInPlay(BrEnemy const* enemy)
{
    return enemy->GetEnabled() && enemy->GetRender() && !enemy->IsKo();
}

// Returns the first holder, in the order the world collects them, that is not the asking enemy and
// passes the test. A null accept takes any other holder.
BrEnemy* BrEnemyRoster::FindHolder(BrEnemy const* asking, bool (*accept)(BrEnemy const*))
{
    std::vector<BrEnemy*> holders;
    asking->GetWorld().CollectHolders(holders);
    for (BrEnemy* holder : holders)
        if (holder != asking && (accept == nullptr || accept(holder)))
            return holder;
    return nullptr;
}

bool BrEnemyRoster::IsBeyondScrollBlocker(BrEnemy const* enemy)
{
    BrWorld& world = enemy->GetWorld();
    const float x = enemy->GetPosition().GetX();
    for (unsigned int i = 0; i < world.CountScrollBlockers(); ++i)
    {
        BrScrollBlocker* blocker = world.ScrollBlockerAt(i);
        if (blocker == nullptr)
            continue;
        const float blocked = blocker->GetBlockedDirection().GetX();
        const float blockerX = blocker->GetPosition().GetX();
        // A blocker that stops movement to the left has its far side on the right, and the other
        // way round. With blocked direction -1 at X = 100, an enemy at 100 or 120 is beyond it and
        // one at 80 is not. A blocker with no X direction never matches, and one match among the
        // blockers is enough.
        if ((blocked < 0.0f && x >= blockerX) || (blocked > 0.0f && x <= blockerX))
            return true;
    }
    return false;
}

// Adds the players present at the moment of the call, skipping empty places; one who joins later
// needs another call.
void BrEnemyRoster::AddPlayersAsPursuers(BrEnemy const* enemy, NoxSteeringBehaviorEvade* evade)
{
    BrWorld& world = enemy->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* player = world.PlayerAt(i))
            evade->AddPursurer(player);
}
