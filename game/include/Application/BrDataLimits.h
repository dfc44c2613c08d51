#pragma once

#include <cstdint>
#include <string>

class NoxFileManager;

// The most bytes each kind of the game's documents may hold, expanded from its compressed form or as it
// stands: many times the largest file of its kind that ships, so that a designer's larger file still reads,
// while a compressed file that would expand a thousandfold is refused at once, naming it and the limit.
class BrDataLimits
{
public:
    static constexpr std::uint64_t KiB = 1024;
    static constexpr std::uint64_t MiB = 1024 * KiB;

    // Animations.xml and SpriteSets.xml (the largest ships at 370 KB).
    static constexpr std::uint64_t SPRITE_CATALOGUE_BYTES = 8 * MiB;
    // Characters.xml (58 KB) and the five language files (49 KB).
    static constexpr std::uint64_t CHARACTERS_AND_TEXTS_BYTES = 1 * MiB;
    // Levels.xml: the level list's own limit (BrLevel::MAX_LEVELS_FILE_BYTES).
    static constexpr std::uint64_t LEVELS_BYTES = 1 * MiB;
    // Obstacles.xml, Sounds.xml, PowerUps.xml, Weapons.xml, Arena.xml, Dialogs.xml (12 KB at most).
    static constexpr std::uint64_t SMALL_CATALOGUE_BYTES = 256 * KiB;
    // Profiles.xml: five slots with every achievement and control take about 20 KB.
    static constexpr std::uint64_t PROFILES_BYTES = 512 * KiB;
    // Scenes and any other document (the largest scene ships at 18 KB; room for over 10,000 objects).
    static constexpr std::uint64_t SCENE_BYTES = 4 * MiB;
    // A frame table of the data check (tools/datacheck; the largest ships at 3 KB).
    static constexpr std::uint64_t FRAME_TABLE_BYTES = 256 * KiB;

    // The limit for a document of that plain file name (letter case aside).
    static std::uint64_t ForDocument(std::string const& name);
    // Makes the manager refuse documents beyond these limits.
    static void Apply(NoxFileManager& files);
};
