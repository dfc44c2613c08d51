#include "BrKind.h"
#include "../Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrEnemy.h"
#include "BrFratBoy.h"
#include "BrFratBoyVespa.h"
#include "BrFreeFallZone.h"
#include "BrGameAsset.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrScrollBlocker.h"
#include "BrSheperd.h"
#include "BrUnjumpableZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The kind tag answers what a dynamic_cast would, for every class that has one.
template <class T> void ExpectKindCastIsDynamicCast(NoxGameAsset* object, std::string const& name)
{
    EXPECT_EQ(KindCast<T>(object), dynamic_cast<T*>(object)) << name << " as " << typeid(T).name();
    NoxGameAsset const* constant = object;
    EXPECT_EQ(KindCast<T>(constant), dynamic_cast<T const*>(constant)) << name;
}
} // namespace

// The classes a cast may name declare their own tag; a class that inherits its base's does not, and
// KindCast to it does not compile (its base's tag would accept every object of the base).
static_assert(HasOwnKind<BrGameAsset> && HasOwnKind<BrCharacter> && HasOwnKind<BrPlayer> &&
              HasOwnKind<BrEnemy> && HasOwnKind<BrFratBoy> && HasOwnKind<BrUnjumpableZone> &&
              HasOwnKind<BrFreeFallZone> && HasOwnKind<BrScrollBlocker> && HasOwnKind<BrSceneKeptElement> &&
              HasOwnKind<BrFratBoy const>);
static_assert(!HasOwnKind<BrFratBoyVespa> && !HasOwnKind<BrSheperd> && !HasOwnKind<BrFratBoyVespa const>);

TEST(BrKind, EveryObjectCarriesTheKindsOfTheClassesItIsMadeOf)
{
    BrTestApplication app;
    std::vector<std::pair<std::string, std::unique_ptr<NoxGameAsset>>> objects;
    objects.emplace_back("engine object", std::make_unique<NoxGameAsset>());
    objects.emplace_back("game object", std::make_unique<BrGameAsset>());
    objects.emplace_back("character", std::make_unique<BrCharacter>());
    objects.emplace_back("hero", std::make_unique<BrPlayer>());
    objects.emplace_back("enemy", std::make_unique<BrEnemy>());
    objects.emplace_back("FratBoy", std::make_unique<BrFratBoy>());
    objects.emplace_back("unjumpable zone", std::make_unique<BrUnjumpableZone>());
    objects.emplace_back("free-fall zone", std::make_unique<BrFreeFallZone>());
    objects.emplace_back("scroll blocker", std::make_unique<BrScrollBlocker>());
    objects.emplace_back("element kept as read", std::make_unique<BrSceneKeptElement>());
    for (auto const& [name, object] : objects)
    {
        ExpectKindCastIsDynamicCast<BrGameAsset>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrCharacter>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrPlayer>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrEnemy>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrFratBoy>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrUnjumpableZone>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrFreeFallZone>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrScrollBlocker>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrSceneKeptElement>(object.get(), name);
    }
    EXPECT_EQ(KindCast<BrGameAsset>(static_cast<NoxGameAsset*>(nullptr)), nullptr);
}
