#pragma once

#include "BrRootMark.h"

#include <cstdint>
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

    unsigned int GetBuildCount() const { return m_BuildCount; }

private:
    struct Selection
    {
        Test test;
        uint32_t version; // the root's children version at the build
        std::vector<NoxGameAsset*> objects;
    };

    BrRootMark m_RootMark;
    std::vector<Selection> m_Selections;
    unsigned int m_BuildCount = 0;
};
