// Animations.xml as the game reads it: whatever the bytes, the start-up check and the sprite manager's
// reading of any animation raise a NoxException or succeed, never crash or hang; an animation the check
// passed reads without a file error, has a frame to show, ends each frame in a finite time and keeps its
// pictures near its owner. The frames may show "Lone", a stand-alone image; any other sprite name is missing.
#include "BrAnimationCatalogue.h"
#include "FuzzFileSupport.h"
#include "NoxAnimationFileCurruptedException.h"
#include "NoxArrayException.h"
#include "NoxException.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestSpriteServices.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr unsigned int MAX_ANIMATIONS_READ = 8;

void WriteLone()
{
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    tga.resize(tga.size() + 2 * 2 * 4, 200);
    fuzzfiles::WriteInput(tga.data(), tga.size(), "Lone.tga");
    static uint8_t const sets[] = "<SpriteSets/>";
    fuzzfiles::WriteInput(sets, sizeof(sets) - 1, "SpriteSets.xml");
}

bool IsNear(NoxVector2D const& point)
{
    double const limit = BrAnimationCatalogue::MAX_OFFSET;
    return std::fabs(point.GetX()) <= limit && std::fabs(point.GetY()) <= limit;
}

void Check(NoxSpriteAnimation const* animation)
{
    fuzzfiles::Require(animation != nullptr && animation->GetFrameCount() > 0);
    float const seconds = animation->GetSpeed();
    fuzzfiles::Require(std::isfinite(seconds) && seconds > 0.0f &&
                       seconds <= 1.0f / BrAnimationCatalogue::MIN_SPEED + 1e-3f);
    for (unsigned int i = 0; i < animation->GetFrameCount(); ++i)
    {
        NoxSpriteAnimationFrame const* frame = animation->GetFrame(i);
        fuzzfiles::Require(frame->GetSprite() != nullptr);
        fuzzfiles::Require(IsNear(frame->GetSpriteOffset()) && IsNear(frame->GetCustomPosition()));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool const lone = (WriteLone(), true);
    (void)lone;
    NoxXMLFile document;
    try
    {
        document.LoadFromMemory(data, size);
    }
    catch (NoxException const&)
    {
        return 0;
    }
    NoxXMLElement* root = document.GetXMLRoot();
    bool checked = false;
    try
    {
        BrAnimationCatalogue::CheckDocument(root);
        checked = true;
    }
    catch (NoxException const&)
    {
    }
    if (root == nullptr)
        return 0;

    fuzzfiles::WriteInput(data, size, "Animations.xml");
    TestSpriteServices services;
    services.AddMediaPath(fuzzfiles::Folder());
    unsigned int const count =
        root->GetChildCount() < MAX_ANIMATIONS_READ ? root->GetChildCount() : MAX_ANIMATIONS_READ;
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement const* element = root->GetChild(i);
        if (element->GetChildCount() == 0)
            continue;
        NoxUnicode const name = element->GetChild(0)->GetContent();
        try
        {
            NoxSpriteAnimation* animation = services.sprites.ImportSpriteAnimation(name);
            // The file's first animation of that name is the one read; a later one of the same name is not.
            if (checked)
                Check(animation);
        }
        catch (NoxAnimationFileCurruptedException const&)
        {
            fuzzfiles::Require(!checked);
        }
        catch (NoxArrayException const&)
        {
            fuzzfiles::Require(!checked);
        }
        catch (NoxException const&)
        {
            // A sprite no set and no image holds: the check leaves the pictures to the data check's tables.
        }
    }
    services.sprites.CleanUp();
    return 0;
}
