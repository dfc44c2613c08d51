#include "BrSteeringSeparation.h"

#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrWorldGrid.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace
{
bool Standing(BrEnemy const& enemy)
{
    return enemy.GetEnabled() && enemy.GetCurrentHitPoints() > 0 && !enemy.IsKo();
}

// Left to its AI on its feet, before its character's state is looked at.
bool OnItsFeetUnderItsAI(BrEnemy const& enemy)
{
    return Standing(enemy) && enemy.GetIsAIActive() && !enemy.GetIsScriptPuppet() &&
           enemy.GetGroundOffset() == 0.0f;
}

bool IsTurn(NoxTState<NoxGameAsset> const& state)
{
    std::type_info const& kind = typeid(state);
    return kind == typeid(BrCharacterStateIdle) || kind == typeid(BrCharacterStateWalk);
}

// Standing or walking, with nothing else asked for: only the turn between the two may wait.
bool StandsOrWalks(BrEnemy const& enemy)
{
    NoxTStateMachine<NoxGameAsset> const* machine = enemy.GetStateMachine();
    NoxTState<NoxGameAsset> const* pending = machine->GetPendingState();
    NoxTState<NoxGameAsset> const* state = machine->GetCurrentState();
    return state != nullptr && IsTurn(*state) && (pending == nullptr || IsTurn(*pending));
}
// The enemies by their x as the frame began, for the lookup among many: each enemy finds those near it by
// a search on x instead of a query of the world. Built again when an enemy asks a second time (a new
// frame), when more have asked than there are enemies, and whenever an enemy was made or deleted, so it
// never holds a deleted one. Those that moved since are found while they moved less than MARGIN.
class EnemiesByX
{
public:
    static constexpr float MARGIN = BrWorldGrid::MARGIN; // world units of movement between two builds

    // The enemies whose x, as built, lies within reach of x: [first, last).
    void Near(BrEnemy const& asker, float x, float reach, BrEnemy const* const*& first,
              BrEnemy const* const*& last)
    {
        Refresh(asker);
        auto const from = std::lower_bound(m_X.begin(), m_X.end(), x - reach - MARGIN);
        auto const to = std::upper_bound(from, m_X.end(), x + reach + MARGIN);
        first = m_Enemies.data() + (from - m_X.begin());
        last = m_Enemies.data() + (to - m_X.begin());
    }

private:
    void Refresh(BrEnemy const& asker)
    {
        std::vector<BrEnemy*> const& everyone = BrEnemy::GetInstances();
        ++m_Asked;
        if (m_Version == BrEnemy::GetInstancesVersion() && &asker != m_FirstAsker &&
            m_Asked <= everyone.size())
            return;
        m_Version = BrEnemy::GetInstancesVersion();
        m_FirstAsker = &asker;
        m_Asked = 1;
        m_Order.clear();
        for (BrEnemy const* enemy : everyone)
            m_Order.emplace_back(enemy->GetPosition().GetX(), enemy);
        std::sort(m_Order.begin(), m_Order.end(),
                  [](auto const& a, auto const& b) { return a.first < b.first; });
        m_X.clear();
        m_Enemies.clear();
        for (auto const& entry : m_Order)
        {
            m_X.push_back(entry.first);
            m_Enemies.push_back(entry.second);
        }
    }

    uint64_t m_Version = ~uint64_t(0);
    BrEnemy const* m_FirstAsker = nullptr; // only compared, never followed
    size_t m_Asked = 0;
    std::vector<std::pair<float, BrEnemy const*>> m_Order;
    std::vector<float> m_X;
    std::vector<BrEnemy const*> m_Enemies;
};
} // namespace

NoxVector3D BrSteeringSeparation::Compute(BrEnemy const& enemy)
{
    NoxVector3D const zero(0.0f, 0.0f, 0.0f);
    if (!OnItsFeetUnderItsAI(enemy))
        return zero;
    NoxVector3D push = zero;
    bool pushed = false;
    NoxVector3D const at = enemy.GetPosition();
    std::type_info const& kind = typeid(enemy);
    NoxGameAsset const* const world = enemy.GetParent();
    float const x = at.GetX();
    float const y = at.GetY();
    // Inlined at both of its calls: it runs for every pair.
    auto consider = [&](BrEnemy const* other) __attribute__((always_inline))
    {
        // The distance first, the cheapest test that turns most away.
        NoxVector3D const there = other->GetPosition();
        float const dx = x - there.GetX();
        if (!(std::fabs(dx) < RADIUS))
            return;
        float const dy = y - there.GetY();
        float const squared = dx * dx + dy * dy;
        // Only those in the same world as it, as the band holds.
        if (!(squared < RADIUS * RADIUS) || other == &enemy || typeid(*other) != kind ||
            other->GetParent() != world || !Standing(*other))
            return;
        // Apart along the street only: pushed off a hero's ground line, both would stand where neither
        // reaches him. One straight above the other, or on its spot, goes by the order they were made in.
        float away = dx > 0.0f ? 1.0f : -1.0f;
        if (dx == 0.0f)
            away = enemy.GetID() < other->GetID() ? -1.0f : 1.0f;
        float const distance = std::sqrt(squared);
        push += NoxVector3D(away * enemy.GetMaxSpeed() * (RADIUS - distance) / RADIUS, 0.0f, 0.0f);
        pushed = true;
    };
    // A few enemies are looked through directly; among many, those in the band around it on x.
    std::vector<BrEnemy*> const& everyone = BrEnemy::GetInstances();
    if (everyone.size() <= DIRECT_LIMIT)
    {
        for (BrEnemy const* other : everyone)
            consider(other);
    }
    else
    {
        // Kept from call to call so a frame's pushes allocate nothing.
        static EnemiesByX byX;
        BrEnemy const* const* first = nullptr;
        BrEnemy const* const* last = nullptr;
        byX.Near(enemy, x, RADIUS, first, last);
        for (; first != last; ++first)
            consider(*first);
    }
    if (!pushed || !StandsOrWalks(enemy))
        return zero;
    // Steered by behaviours of his own, he is slowed by them (a brake, an arrival); slowed once more here,
    // his speed would swing from frame to frame and drop below his minimum on the way. Left to the push
    // alone, he is slowed while pushed.
    if (enemy.GetSteeringBehaviors()->GetSteeringBehaviorCount() > 0)
        return push;
    return push - enemy.GetVelocity() * DAMPING;
}
