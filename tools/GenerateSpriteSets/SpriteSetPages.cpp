#include "SpriteSetPages.h"

#include "NoxException.h"

// The page builder is the sprite-set generator of the trigger-factory part of the game, which is not in
// the game library yet: until it is, the tool stops here with a clear message rather than write pages
// of its own.
std::unique_ptr<BrSpriteSetPage> MakeSpriteSetPage(NoxFileManager*, std::string const& name, unsigned int)
{
    throw NoxException("Can't make the sprite-set page \"" + name +
                           "\": the game library has no sprite-set page builder (BrSpriteSetGenerator) yet",
                       __FILE__, __LINE__);
}
