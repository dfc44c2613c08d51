#include "BrFRedoreHitRows.h"

#include "BrEnemyHitReception.h"
#include "BrNames.h"

std::vector<BrHitRow> const& BrFRedoreHitRows::Rows()
{
    static const std::vector<BrHitRow> rows = []
    {
        using namespace BrNames;
        std::vector<BrHitRow> fredore;
        for (BrHitRow row : BrEnemyHitReception::BossRows())
        {
            const NoxUnicode name(row.message);
            // The hurt rule (a stagger that starts again) for the plain blows; his pain otherwise, which a
            // further hit does not prolong.
            if (!(name == MSG_HIT1 || name == MSG_HIT2 || name == MSG_HIT_BACK || name == MSG_HIT_JUMP))
                row = row.KeepsPainTime();
            fredore.push_back(row);
        }
        fredore.push_back(BrHitRow::For(MSG_HIT_OBSTACLE_FALL)
                              .Attacker(BrHitAttacker::None)
                              .Reaction(BrHitReaction::KnockDown)
                              .Priority(OBSTACLE_PRIORITY)
                              .CalmsAt(OBSTACLE_PRIORITY)
                              .Rule(BrHitRule::ObstacleTopple));
        return fredore;
    }();
    return rows;
}
