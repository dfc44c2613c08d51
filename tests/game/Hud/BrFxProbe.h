#pragma once

#include "BrFxGenerator.h"
#include "BrFxParticle.h"
#include "BrGameAsset.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <string>

// What the effect pools show, for tests of the code that asks for effects.
namespace BrFxProbe
{
// The effect sprite started last, or null when none shows.
inline BrGameAsset* LastEffect(BrFxGenerator const* fx)
{
    unsigned int const used = fx->GetUsedFxCount();
    return used > 0 ? fx->GetFxSprite(fx->GetUsedFxIndex(used - 1)) : nullptr;
}

// Particles in flight.
inline unsigned int FlyingParticles(BrFxGenerator const* fx)
{
    unsigned int count = 0;
    for (unsigned int i = 0; i < fx->GetParticleCount(); ++i)
        if (BrFxParticle const* particle = fx->GetParticle(i))
            count += particle->IsAlive() ? 1 : 0;
    return count;
}

// The name of the animation the object plays, empty without one.
inline std::string AnimationOf(NoxWidget const* asset)
{
    NoxSpriteAnimationPlayer* player = asset != nullptr ? asset->GetSpriteAnimationPlayer() : nullptr;
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    return animation != nullptr ? animation->GetName().ToUTF8() : std::string();
}
} // namespace BrFxProbe
