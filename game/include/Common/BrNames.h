#pragma once

// Message names, type texts and data file names of the game, spelled once so that sender and receiver,
// writer and reader agree. Each area keeps its own block.
namespace BrNames
{
// --- Hit and notice messages between level objects ---

// --- Type texts of level objects ---

// --- Character type texts ---

// --- Data files ---

// --- Scene file element names ---

} // namespace BrNames
