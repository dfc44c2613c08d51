/*
 * Gives each data document a size limit in bytes, chosen by its file name. Apply hands ForDocument
 * to the file manager as the function to ask; names in the table get their own limit, and any
 * other name gets the one for scenes.
 */
#include "BrDataLimits.h"

#include "BrLevel.h"
#include "NoxFileManager.h"

#include <algorithm>
#include <cctype>

// BrLevel has a constant of its own for the same file: changing only one of the two stops the
// build here.
static_assert(BrDataLimits::LEVELS_BYTES == BrLevel::MAX_LEVELS_FILE_BYTES, "one limit for the level list");

namespace
{
struct Limit
{
    char const* name; // lower case
    std::uint64_t bytes;
};

// ForDocument lowers the name it is asked about, so an entry written with a capital would never
// match.
Limit const kLimits[] = {
    {"animations.xml", BrDataLimits::SPRITE_CATALOGUE_BYTES},
    {"spritesets.xml", BrDataLimits::SPRITE_CATALOGUE_BYTES},
    {"characters.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"fr.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"en.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"sp.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"it.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"ge.xml", BrDataLimits::CHARACTERS_AND_TEXTS_BYTES},
    {"levels.xml", BrDataLimits::LEVELS_BYTES},
    {"obstacles.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"sounds.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"powerups.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"weapons.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"arena.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"dialogs.xml", BrDataLimits::SMALL_CATALOGUE_BYTES},
    {"profiles.xml", BrDataLimits::PROFILES_BYTES},
};
} // namespace

std::uint64_t BrDataLimits::ForDocument(std::string const& name)
{
    std::string lower = name;
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole name must match: "Levels.xml" finds its entry, while the same name with a folder
    // in front falls through to SCENE_BYTES.
    for (Limit const& limit : kLimits)
        if (lower == limit.name)
            return limit.bytes;
    return SCENE_BYTES;
}

void BrDataLimits::Apply(NoxFileManager& files)
{
    files.SetDocumentLimit(&BrDataLimits::ForDocument);
}
