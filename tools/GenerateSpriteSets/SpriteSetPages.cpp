/*
 * Creates a BrSpriteSetGenerator and hands its ownership to the caller as a plain BrSpriteSetPage.
 */
#include "SpriteSetPages.h"

#include "BrSpriteSetGenerator.h"

std::unique_ptr<BrSpriteSetPage> MakeSpriteSetPage(NoxFileManager* files, std::string const& name,
                                                   unsigned int size)
{
    return std::make_unique<BrSpriteSetGenerator>(files, name, size);
}
