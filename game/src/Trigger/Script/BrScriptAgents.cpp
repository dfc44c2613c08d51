/*
 * Creates agents for scripts and later brings them into play. Create can make one hidden and
 * disabled ahead of time, with its AI off; BringIn then places it, resets it and shows it, with
 * the AI as the caller asks.
 */
#include "BrScriptAgents.h"

#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrAgentNames.h"
#include "BrScriptActors.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"

BrAgent* BrScriptAgents::Create(NoxGameAssetManager* manager, BrWorld& world, NoxVector3D const& place,
                                bool shown)
{
    // Without a manager nothing is created, and BringIn accepts the resulting null.
    if (manager == nullptr)
        return nullptr;
    BrAgentDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = BrNames::Agent::TYPE;
    desc.m_Position = place;
    desc.m_Scale = NoxVector3D(SCALE, SCALE, SCALE);
    BrScriptActors::GoWithTheStreet(desc);
    // One flag drives both, so an agent is never created visible but disabled or the reverse.
    desc.m_Enabled = shown;
    desc.m_Render = shown;
    auto* agent = manager->CreateGameAsset<BrAgent, BrAgentDesc>(&desc, true);
    agent->SetIsAIActive(false);
    world.AddObject(agent);
    return agent;
}

void BrScriptAgents::BringIn(BrAgent* agent, BrWorld const& world, NoxVector3D const& place, bool ai)
{
    if (agent == nullptr)
        return;
    // Only y is clamped: with a band of -200 to 50, a y of 80 becomes 50 and -300 becomes -200.
    // With no band the place is used unchanged.
    NoxVector3D position = place;
    float minY = 0.0f;
    float maxY = 0.0f;
    // Off the band an Agent would stand where no hero can reach him.
    if (world.GetWalkableBand(minY, maxY))
        position.SetY(position.GetY() < minY ? minY : (position.GetY() > maxY ? maxY : position.GetY()));
    agent->SetPosition(position);
    agent->Reset();
    agent->SetRender(true, true);
    agent->SetEnabled(true, true);
    // Set after Reset, so the caller's choice is the last word on the AI.
    agent->SetIsAIActive(ai);
}
