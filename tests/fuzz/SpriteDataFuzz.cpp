// Reads any bytes as the two sprite files: the part before the first NUL is "SpriteSets.xml", the rest
// "Animations.xml". Sets may name the sheets "Sheet" and "Other"; "Lone" is a stand-alone image.
// Whatever the manager returns must be whole: every frame shows a sprite with a texture.
#include "FuzzFileSupport.h"

#include "NoxException.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "TestSpriteServices.h"

#include <algorithm>
#include <vector>

namespace
{
void WriteSheet(char const* name, unsigned int side)
{
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(side), 0, uint8_t(side), 0, 32, 8};
    tga.resize(tga.size() + size_t(side) * side * 4, 200);
    fuzzfiles::WriteInput(tga.data(), tga.size(), name);
}

void Check(NoxSpriteAnimation const* animation)
{
    fuzzfiles::Require(animation != nullptr);
    for (unsigned int i = 0; i < animation->GetFrameCount(); ++i)
    {
        NoxSprite const* sprite = animation->GetFrame(i)->GetSprite();
        fuzzfiles::Require(sprite != nullptr && sprite->GetTexture() != nullptr);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool sheets = (WriteSheet("Sheet.tga", 8), WriteSheet("Other.tga", 4), WriteSheet("Lone.tga", 2), true);
    (void)sheets;
    const uint8_t* split = std::find(data, data + size, uint8_t(0));
    fuzzfiles::WriteInput(data, size_t(split - data), "SpriteSets.xml");
    const uint8_t* rest = split == data + size ? split : split + 1;
    fuzzfiles::WriteInput(rest, size_t(data + size - rest), "Animations.xml");

    TestSpriteServices services;
    services.AddMediaPath(fuzzfiles::Folder());
    for (char const* name : {"A", "B", "Lone", "S0"})
    {
        try
        {
            NoxSpriteAnimation* animation = services.sprites.ImportSpriteAnimation(NoxUnicode(name));
            Check(animation);
            animation->AddUser();
            services.sprites.CleanUp();
            Check(animation);
            animation->RemoveUser();
        }
        catch (const NoxException&)
        {
        }
    }
    services.sprites.CleanUp();
    fuzzfiles::Require(services.sprites.GetSpriteCount() == 0 && services.sprites.GetSpriteAnimationCount() == 0);
    return 0;
}
