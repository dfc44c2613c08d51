#pragma once

// The FratBoys' names: their scene types, animations and the messages of their hold, as the data and the
// heroes spell them.
namespace BrNames
{
namespace FratBoy
{
// Three looks of one class; each type text has its own Characters.xml entry and animations.
constexpr char const* TYPE = "FratBoy";
constexpr char const* TYPE2 = "FratBoy2";
constexpr char const* TYPE3 = "FratBoy3";
// The hold: <type>_<hero type>Chope.
constexpr char const* ANIM_HOLD_SUFFIX = "Chope";
// The hold's conversation with the held hero's grabbed state.
constexpr char const* MSG_GOT_ME = "GotMe";
constexpr char const* MSG_SHAKE = "Shake";
constexpr char const* MSG_NO_SHAKE = "NoShake";
} // namespace FratBoy
} // namespace BrNames
