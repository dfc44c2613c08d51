/*
 * Caches, per test function, the direct children of a root that pass it, so repeated queries skip
 * the scan. Select, Selected and InSelectionOrder all go through Kept, which refills an entry when
 * the root's children version differs from the stored one. A test's answers are therefore reused
 * until that version changes.
 */
#include "BrWorldSelections.h"

#include "NoxGameAsset.h"

#include <algorithm>

BrWorldSelections::Selection* BrWorldSelections::Kept(NoxGameAsset* root, Test test)
{
    if (root == nullptr)
        return nullptr;
    // Entries carry no root of their own, so they must go once the mark reports a move.
    if (m_RootMark.Moves(root))
        m_Selections.clear();
    Selection* selection = nullptr;
    for (Selection& known : m_Selections)
        if (known.test == test)
            selection = &known;
    const uint32_t version = root->GetChildrenVersion();
    if (selection == nullptr)
    {
        // The stored version differs from the current one on purpose: with version 7 the entry
        // starts at 8, so the check below fills it at once.
        m_Selections.push_back({test, version + 1, {}, {}, false});
        selection = &m_Selections.back();
    }
    if (selection->version != version)
    {
        ++m_BuildCount;
        selection->version = version;
        selection->objects.clear();
        selection->placed = false;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (NoxGameAsset* child = root->GetChild(i); child != nullptr && test(child))
                selection->objects.push_back(child);
    }
    return selection;
}

void BrWorldSelections::Select(NoxGameAsset* root, Test test, std::vector<NoxGameAsset*>& out)
{
    // Copies the list, so the caller's vector is unaffected by later rebuilds.
    out = Selected(root, test);
}

std::vector<NoxGameAsset*> const& BrWorldSelections::Selected(NoxGameAsset* root, Test test)
{
    Selection const* selection = Kept(root, test);
    return selection != nullptr ? selection->objects : m_None;
}

void BrWorldSelections::InSelectionOrder(NoxGameAsset* root, Test test, std::vector<NoxGameAsset*>& objects)
{
    Selection* selection = Kept(root, test);
    if (selection == nullptr || objects.size() < 2)
        return;
    // The place map is built on first use after a rebuild, which clears this flag.
    if (!selection->placed)
    {
        selection->places.clear();
        for (unsigned int i = 0; i < selection->objects.size(); ++i)
            selection->places.emplace(selection->objects[i], i);
        selection->placed = true;
    }
    auto const place = [selection](NoxGameAsset const* object)
    {
        auto const found = selection->places.find(object);
        // Objects outside the selection get the largest unsigned value and so sort last, where the
        // stable sort keeps their given order.
        return found != selection->places.end() ? found->second : static_cast<unsigned int>(-1);
    };
    std::stable_sort(objects.begin(), objects.end(),
                     [&place](NoxGameAsset const* a, NoxGameAsset const* b) { return place(a) < place(b); });
}
