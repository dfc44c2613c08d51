#pragma once

#include "NoxSteeringBehaviorEvade.h"

class BrWorld;

// The game's evade: only pursuers within the friendly distance that face the owner and move push it. In
// the blocked mode the owner flees a point mirrored to its other side, so it escapes past a pursuer; the
// mode clears itself once a near pursuer is behind the owner.
class BrSteeringBehaviorEvade : public NoxSteeringBehaviorEvade
{
public:
    BrSteeringBehaviorEvade();
    // Copies the base part; the copy is not blocked.
    BrSteeringBehaviorEvade(BrSteeringBehaviorEvade const& other);
    BrSteeringBehaviorEvade& operator=(BrSteeringBehaviorEvade const& other);
    ~BrSteeringBehaviorEvade() override;

    NoxVector3D Compute() override;

    void SetBlocked(bool blocked) { m_Blocked = blocked; }
    bool IsBlocked() const { return m_Blocked; }
    // The set the behaviour is bound to; null while it is in none.
    NoxSteeringBehaviors* GetSteeringBehavior() const { return m_pSteeringBehaviors; }
    // True when every pursuer is at least 500 away (or none is listed). False while unbound.
    bool IsEnoughEvaded() const;

    // With this on, the application's players are listed as pursuers each time the behaviour is asked,
    // so a player who joins later is evaded like the others.
    void SetPursuedByPlayers(bool on) { m_PursuedByPlayers = on; }
    bool GetPursuedByPlayers() const { return m_PursuedByPlayers; }

private:
    // The world whose players are pursuers; null unless that mode is on and the behaviour is bound.
    BrWorld const* GetPlayersWorld() const;
    void AddPlayers();

    bool m_Blocked;
    bool m_PursuedByPlayers;
};
