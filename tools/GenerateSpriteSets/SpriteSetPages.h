#pragma once

#include "BrSpriteSetPage.h"

#include <memory>
#include <string>

class NoxFileManager;

// The page builder the tool packs with: the game's sprite-set generator page.
std::unique_ptr<BrSpriteSetPage> MakeSpriteSetPage(NoxFileManager* files, std::string const& name,
                                                   unsigned int size);
