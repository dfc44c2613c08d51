#pragma once

// The Agent's names: its scene type and animations, as the data spells them.
namespace BrNames
{
namespace Agent
{
constexpr char const* TYPE = "AgentSecu";
constexpr char const* ANIM_IDLE = "AgentSecu_MouvBaz";
constexpr char const* ANIM_HIT1 = "AgentSecu_Coup1";       // the shared first punch, unarmed
constexpr char const* ANIM_TASER = "AgentSecu_TaserCoup1"; // the shared taser strike
} // namespace Agent
} // namespace BrNames
