/*
 * Checks that casts by kind tag give the same pointers as dynamic_cast. Static asserts first pin
 * which classes have a tag of their own, since that decides whether KindCast compiles for a class
 * and which way KindOrDynamicCast goes. The first test then casts one object of each listed class
 * to the tagged classes through a shared helper, and the second does the same for the cast that
 * also accepts untagged classes. A class that gains or loses its tag has to be moved between the
 * asserts and the cast lists.
 */
#include "BrKind.h"
#include "../Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrEnemy.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrFratBoy.h"
#include "BrFratBoyVespa.h"
#include "BrFreeFallZone.h"
#include "BrGameAsset.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrScriptTrigger.h"
#include "BrScrollBlocker.h"
#include "BrSheperd.h"
#include "BrTrigger.h"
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
    // Comparing the pointers, not just whether they are null, also catches a cast that accepts the
    // right object but returns a wrong address.
    EXPECT_EQ(KindCast<T>(object), dynamic_cast<T*>(object)) << name << " as " << typeid(T).name();
    // The const overload is a separate path and is held to the same answer.
    NoxGameAsset const* constant = object;
    EXPECT_EQ(KindCast<T>(constant), dynamic_cast<T const*>(constant)) << name;
}
} // namespace

// The classes a cast may name declare their own tag; a class that inherits its base's does not, and
// KindCast to it does not compile (its base's tag would accept every object of the base).
static_assert(HasOwnKind<BrGameAsset> && HasOwnKind<BrCharacter> && HasOwnKind<BrPlayer> &&
              HasOwnKind<BrEnemy> && HasOwnKind<BrFratBoy> && HasOwnKind<BrUnjumpableZone> &&
              HasOwnKind<BrFreeFallZone> && HasOwnKind<BrScrollBlocker> && HasOwnKind<BrSceneKeptElement> &&
              HasOwnKind<BrObstacle> && HasOwnKind<BrScriptTrigger> && HasOwnKind<BrFratBoy const> &&
              HasOwnKind<BrEnemyTriggerYuppieResurrect>);
// A const class is looked up like the plain one: BrFratBoy const has its own tag above, and
// BrFratBoyVespa const has none here.
static_assert(!HasOwnKind<BrFratBoyVespa> && !HasOwnKind<BrSheperd> && !HasOwnKind<BrFratBoyVespa const>);

TEST(BrKind, EveryObjectCarriesTheKindsOfTheClassesItIsMadeOf)
{
    // Declared before the objects, so it is destroyed after them and they live entirely within the
    // application's lifetime.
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
    objects.emplace_back("prop", std::make_unique<BrObstacle>());
    objects.emplace_back("script", std::make_unique<BrScriptTrigger>());
    // Present as an object only: BrTrigger has no tag to cast by, as asserted below, but the
    // tagged casts must still answer rightly for it.
    objects.emplace_back("trigger", std::make_unique<BrTrigger>());
    objects.emplace_back("Yuppie's resurrection trigger", std::make_unique<BrEnemyTriggerYuppieResurrect>());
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
        ExpectKindCastIsDynamicCast<BrObstacle>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrScriptTrigger>(object.get(), name);
        ExpectKindCastIsDynamicCast<BrEnemyTriggerYuppieResurrect>(object.get(), name);
    }
    // A null pointer has no tag to read and must come back as null, as dynamic_cast does. The
    // static_cast gives the null a type to cast from.
    EXPECT_EQ(KindCast<BrGameAsset>(static_cast<NoxGameAsset*>(nullptr)), nullptr);
}

// A walk over the world that may look for any class casts by the tag where the class has one of its own and
// by a dynamic_cast otherwise (no tag, or only its base's): the answers are a dynamic_cast's.
static_assert(HasKindTag<BrPlayer>::value && HasKindTag<BrScriptTrigger const>::value);
// For these three KindOrDynamicCast has to take the dynamic_cast way.
static_assert(!HasKindTag<NoxGameAsset>::value && !HasKindTag<BrTrigger>::value &&
              !HasKindTag<BrSheperd>::value);

TEST(BrKind, ACastForAnyClassAnswersAsADynamicCast)
{
    BrTestApplication app;
    std::vector<std::unique_ptr<NoxGameAsset>> objects;
    objects.push_back(std::make_unique<NoxGameAsset>());
    objects.push_back(std::make_unique<BrTrigger>());
    objects.push_back(std::make_unique<BrScriptTrigger>());
    objects.push_back(std::make_unique<BrEnemy>());
    objects.push_back(std::make_unique<BrSheperd>());
    for (auto const& object : objects)
    {
        // The four casts below mix both ways: BrTrigger and BrSheperd go by dynamic_cast,
        // BrScriptTrigger and BrEnemy by their tags.
        NoxGameAsset* asset = object.get();
        EXPECT_EQ(KindOrDynamicCast<BrTrigger>(asset), dynamic_cast<BrTrigger*>(asset));
        EXPECT_EQ(KindOrDynamicCast<BrScriptTrigger const>(asset),
                  dynamic_cast<BrScriptTrigger const*>(asset));
        EXPECT_EQ(KindOrDynamicCast<BrEnemy>(asset), dynamic_cast<BrEnemy*>(asset));
        // Going by an inherited tag here would also accept other objects of the base as BrSheperd.
        EXPECT_EQ(KindOrDynamicCast<BrSheperd>(asset), dynamic_cast<BrSheperd*>(asset));
    }
}
