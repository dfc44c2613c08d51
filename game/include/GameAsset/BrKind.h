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
    KIND_OBSTACLE = 1u << 9,
    KIND_SCRIPT_TRIGGER = 1u << 10,
    KIND_YUPPIE_RESURRECT = 1u << 11,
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

// Whether the object is a T (a class with a KIND of its own): a test for BrWorld::Select.
template <class T> bool IsOfKind(NoxGameAsset const* asset)
{
    return KindCast<T>(asset) != nullptr;
}

// Whether T has a kind tag of its own (false for a class with no tag at all, where HasOwnKind does not
// compile).
template <class T, class = void> struct HasKindTag : std::false_type
{
};
template <class T>
struct HasKindTag<T, std::void_t<typename T::KindOwner>> : std::bool_constant<HasOwnKind<T>>
{
};

// The object as a T, or null: from the kind tag where T has one of its own, else by a dynamic_cast. For
// walks over the world that may look for any class.
template <class T> T* KindOrDynamicCast(NoxGameAsset* asset)
{
    if constexpr (HasKindTag<T>::value)
        return KindCast<T>(asset);
    else
        return dynamic_cast<T*>(asset);
}
