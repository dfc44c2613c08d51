#pragma once

#include "BrRootMark.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

// Lists of the world root's direct children that pass a test, in child order, so that an object asking
// for the few of its kind does not walk the whole world each time. One list per test (the function is the
// key); a list is built again at the first asking after a child joined or left the root or the children
// were reordered (a deleted object leaves the root, so no list holds one). A test reads what an object
// keeps while it is in the world (its kind tags, its type, its class), never its state.
class BrWorldSelections
{
public:
    using Test = bool (*)(NoxGameAsset const*);

    // The root's children that pass the test, in child order; none without a root.
    void Select(NoxGameAsset* root, Test test, std::vector<NoxGameAsset*>& out);
    // The same, as the list kept for the test: no copy, so that the many objects that ask each frame for
    // the few of their kind cost the list, not the world. It holds until the next asking.
    std::vector<NoxGameAsset*> const& Selected(NoxGameAsset* root, Test test);
    // Puts objects that pass the test (a few of the list, found another way: near a place, say) in the
    // list's order, which is child order.
    void InSelectionOrder(NoxGameAsset* root, Test test, std::vector<NoxGameAsset*>& objects);

    unsigned int GetBuildCount() const { return m_BuildCount; }

private:
    struct Selection
    {
        Test test;
        uint32_t version; // the root's children version at the build
        std::vector<NoxGameAsset*> objects;
        // Each object's place in the list, made at the first ordering after a build.
        std::unordered_map<NoxGameAsset const*, unsigned int> places;
        bool placed = false;
    };
    Selection* Kept(NoxGameAsset* root, Test test);
    std::vector<NoxGameAsset*> const m_None{};

    BrRootMark m_RootMark;
    std::deque<Selection> m_Selections; // a kept list stays where it is as others are added
    unsigned int m_BuildCount = 0;
};
