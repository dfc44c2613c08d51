#include "BrHelico.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrCollisionZone.h"
#include "BrEnemyHitReception.h"
#include "BrFxGenerator.h"
#include "BrGameAssetFileException.h"
#include "BrHelicoDesc.h"
#include "BrHelicoNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxTStateMachine.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cmath>
#include <string>

BrHelico::BrHelico()
    : m_DistanceFlown(0.0f), m_LineRow(0.0f), m_HoverTime(0.0f), m_BurstTimer(0.0f), m_Attacking(false),
      m_GunSoundOn(false)
{
}

BrHelico::~BrHelico()
{
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
}

void BrHelico::Create(BrHelicoDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrHelico::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    // The idle AI has no decision for a helicopter: only the level scripts move it.
    RequestAIState(new BrAIStateIdle(this));
    m_Attacking = false;
    SetCollisionBlock(false);
    ShowShadow(false);
}

void BrHelico::AttackLeft(float lineRow)
{
    Attack(lineRow, -1.0f);
}

void BrHelico::AttackRight(float lineRow)
{
    Attack(lineRow, 1.0f);
}

void BrHelico::Attack(float lineRow, float direction)
{
    // Brought down, it stays down: an order from a script's timer must not send a wreck out of sight to fire.
    if (IsKo())
        return;
    // A strafe ordered during a strafe starts again without a second rotor sound.
    if (!m_Attacking)
        OnBeginAttack();
    SetPosition(NoxVector3D(-direction * START_X, FLIGHT_HEIGHT, 0.0f));
    const NoxVector3D heading(direction, 0.0f, 0.0f);
    SetLastHitDirection(heading);
    if (m_pArrive)
    {
        m_pArrive->SetTarget(GetPosition() + heading * FAR_TARGET);
        AddSteering(m_pArrive.get());
    }
    SetGroundOffset(FLIGHT_HEIGHT);
    m_Attacking = true;
    m_LineRow = lineRow;
    m_DistanceFlown = 0.0f;
    m_CharactersHit.clear();
    m_BurstTimer = FIRST_BURST;
    m_HoverTime = 0.0f;
}

void BrHelico::Update(float dt)
{
    BrEnemy::Update(dt);
    if (m_Attacking && m_DistanceFlown >= GetHitRange(Hit1))
        EndStrafe();
    else if (m_Attacking)
    {
        Hover(dt);
        m_DistanceFlown += GetVelocity().Length() * dt;
        FireLine();
        UpdateBursts(dt);
    }
    // The ground polygon stays on the street below, however high the helicopter flies.
    SetGroundOffset(GetPosition().GetY());
}

void BrHelico::EndStrafe()
{
    const float side = GetLastHitDirection().GetX() > 0.0f ? 1.0f : -1.0f;
    if (m_pArrive)
        m_pArrive->SetTarget(GetPosition() + NoxVector3D(side * EXIT_X, EXIT_Y, 0.0f) * EXIT_DISTANCE);
    m_Attacking = false;
    if (m_GunSoundOn)
    {
        m_GunSoundOn = false;
        OnEndShoot();
    }
}

void BrHelico::Hover(float dt)
{
    m_HoverTime += dt;
    // Less than a unit a frame: a shake, not a flight.
    const float amount = static_cast<float>(NoxRandom::Cosmetic().Next() % 100) / 100.0f;
    NoxVector3D position = GetPosition();
    position.SetY(position.GetY() + std::sin(m_HoverTime * HOVER_FREQUENCY) * amount);
    SetPosition(position);
}

bool BrHelico::WasHit(NoxGameAsset const* character) const
{
    return std::any_of(m_CharactersHit.begin(), m_CharactersHit.end(),
                       [character](NoxGameAssetHandle const& hit) { return hit.Get() == character; });
}

void BrHelico::FireLine()
{
    BrWorld& world = GetWorld();
    const float x = GetPosition().GetX();
    const bool headingRight = GetLastHitDirection().GetX() >= 0.0f;
    const bool headingLeft = GetLastHitDirection().GetX() <= 0.0f;
    // The world's objects as they stand now: a character struck may leave the world while it is told.
    std::vector<BrCharacter*> struck;
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* character = dynamic_cast<BrCharacter*>(world.ObjectAt(i));
        if (character == nullptr || character == this || WasHit(character))
            continue;
        BrCollisionZone* zone = character->GetPerspectiveCollisionZone();
        if (zone == nullptr)
            continue;
        const NoxVector2D centroid = zone->GetCentroid();
        const float dx = centroid.GetX() - x;
        const float cy = centroid.GetY();
        const bool onLine = m_LineRow - LINE_HALF_WIDTH < cy && cy < m_LineRow + LINE_HALF_WIDTH;
        const bool ahead = (dx >= 0.0f && headingRight) || (dx <= 0.0f && headingLeft);
        const float distance = std::fabs(dx);
        if (onLine && ahead && distance >= LINE_NEAR && distance <= LINE_FAR)
            struck.push_back(character);
    }
    for (BrCharacter* character : struck)
    {
        m_CharactersHit.emplace_back(character);
        world.Send(this, character, BrNames::MSG_HIT_HELICO);
    }
}

void BrHelico::UpdateBursts(float dt)
{
    if (m_BurstTimer <= 0.0f)
        return;
    m_BurstTimer -= dt;
    if (m_BurstTimer > 0.0f)
        return;
    const bool right = GetLastHitDirection().GetX() > 0.0f;
    const float x = GetPosition().GetX() + (right ? BURST_AHEAD : -BURST_AHEAD);
    if (BrFxGenerator* effects = GetWorld().Effects())
        effects->GenerateFx(
            NoxUnicode(right ? BrNames::Helico::FX_BURST_RIGHT : BrNames::Helico::FX_BURST_LEFT),
            NoxVector3D(x, m_LineRow + BURST_HEIGHT, 0.0f), BURST_HEIGHT);
    if (!m_GunSoundOn)
    {
        m_GunSoundOn = true;
        OnBeginShoot();
    }
    m_BurstTimer = BURST_INTERVAL;
}

void BrHelico::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled() || message->GetMessage() != BrNames::MSG_HIT_MISSILE)
        return;
    SetCurrentHitPoints(std::max(0, GetCurrentHitPoints() - MISSILE_DAMAGE));
    if (GetCurrentHitPoints() < 1 && !HasSentKO())
        BringDown(message->GetSender());
}

// Out of sight and out of play at once, and knocked out as any enemy: a level script waiting for its
// knock-out sees it, and the hero who fired the last missile scores it once.
void BrHelico::BringDown(NoxGameAsset* sender)
{
    SetRender(false, true);
    SetEnabled(false, true);
    // The rotor loops: it would go on over the wreck.
    StopBrSound(NoxUnicode(BrNames::Helico::SND_ROTOR));
    PlayBrSound(NoxUnicode(BrNames::Helico::SND_EXPLOSION));
    EndStrafe();
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
    // A missile whose hero has left the game knocks it out for nobody.
    BrEnemyHitReception::SendKO(this, dynamic_cast<BrPlayer*>(sender));
    GetStateMachine()->ChangeState(new BrCharacterStateKO(this, KO_PRIORITY));
}

void BrHelico::OnBeginAttack()
{
    PlayBrSound(NoxUnicode(BrNames::Helico::SND_ROTOR));
}

void BrHelico::OnBeginShoot()
{
    PlayBrSound(NoxUnicode(BrNames::Helico::SND_GUN));
}

void BrHelico::OnEndShoot()
{
    const NoxUnicode gun(BrNames::Helico::SND_GUN);
    if (IsBrSoundPlaying(gun))
        StopBrSound(gun);
}

void BrHelico::Shoot(bool on)
{
    if (on == m_GunSoundOn)
        return;
    m_GunSoundOn = on;
    if (on)
        OnBeginShoot();
    else
        OnEndShoot();
}

void BrHelico::CheckCharacterEntry(NoxXMLElement* root)
{
    const NoxUnicode type(BrNames::Helico::TYPE);
    BrCharacter::CheckEntriesPresent(root, {type});
    NoxXMLElement* entry = BrCharacter::FindCharacterEntry(root, type);
    for (unsigned int i = 1; i < entry->GetChildCount(); ++i)
        if (entry->GetChild(i)->GetName() == BrNames::Helico::STRAFE_LENGTH_ELEMENT)
            return;
    const std::string element = BrNames::Helico::STRAFE_LENGTH_ELEMENT;
    throw BrGameAssetFileException("Missing node in Characters.xml, the helicopter's strafe length needs '" +
                                       element + "' (element '" + element + "' of '" + type.ToUTF8() + "')",
                                   "src/Enemy/Helico/BrHelico", __LINE__);
}
