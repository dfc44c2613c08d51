#pragma once

#include "NoxGameAsset.h"

#include <cstdint>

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
};

// The object as a T (a class with a KIND) when it is one, else null: what a dynamic_cast answers, from
// the tag.
template <class T> T* KindCast(NoxGameAsset* asset)
{
    return asset != nullptr && asset->IsKind(T::KIND) ? static_cast<T*>(asset) : nullptr;
}

template <class T> T const* KindCast(NoxGameAsset const* asset)
{
    return asset != nullptr && asset->IsKind(T::KIND) ? static_cast<T const*>(asset) : nullptr;
}
