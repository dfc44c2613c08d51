#pragma once

#include "NoxGameAsset.h"

#include <cstdint>
#include <type_traits>

// The kinds of the game's objects (NoxGameAsset::GetKinds), each set by its class's constructor: an
// object carries the bits of every class it is made of.
enum BrKind : uint32_t
{
    KIND_GAME_ASSET = 1u << 0,
    KIND_CHARACTER = 1u << 1,
    KIND_PLAYER = 1u << 2,
    KIND_ENEMY = 1u << 3,
    KIND_UNJUMPABLE_ZONE = 1u << 4,
    KIND_FREE_FALL_ZONE = 1u << 5,
    KIND_SCROLL_BLOCKER = 1u << 6,
    KIND_FRAT_BOY = 1u << 7,
    KIND_SCENE_KEPT_ELEMENT = 1u << 8,
};

// A class with a tag of its own declares, beside its KIND, `using KindOwner = <the class>;`. A class that
// only inherits them has no tag of its own: a cast to it would answer for every object of its base.
template <class T> constexpr bool HasOwnKind = std::is_same_v<typename T::KindOwner, std::remove_const_t<T>>;

// The object as a T (a class with a KIND of its own) when it is one, else null: what a dynamic_cast
// answers, from the tag.
template <class T> T* KindCast(NoxGameAsset* asset)
{
    static_assert(HasOwnKind<T>, "KindCast: this class has no kind tag of its own (see BrKind.h)");
    return asset != nullptr && asset->IsKind(T::KIND) ? static_cast<T*>(asset) : nullptr;
}

template <class T> T const* KindCast(NoxGameAsset const* asset)
{
    static_assert(HasOwnKind<T>, "KindCast: this class has no kind tag of its own (see BrKind.h)");
    return asset != nullptr && asset->IsKind(T::KIND) ? static_cast<T const*>(asset) : nullptr;
}
