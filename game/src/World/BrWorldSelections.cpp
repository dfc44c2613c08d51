#include "BrWorldSelections.h"

#include "NoxGameAsset.h"

void BrWorldSelections::Select(NoxGameAsset* root, Test test, std::vector<NoxGameAsset*>& out)
{
    out.clear();
    if (root == nullptr)
        return;
    if (m_RootMark.Moves(root))
        m_Selections.clear();
    Selection* selection = nullptr;
    for (Selection& known : m_Selections)
        if (known.test == test)
            selection = &known;
    const uint32_t version = root->GetChildrenVersion();
    if (selection == nullptr)
    {
        m_Selections.push_back({test, version + 1, {}});
        selection = &m_Selections.back();
    }
    if (selection->version != version)
    {
        ++m_BuildCount;
        selection->version = version;
        selection->objects.clear();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (NoxGameAsset* child = root->GetChild(i); child != nullptr && test(child))
                selection->objects.push_back(child);
    }
    out = selection->objects;
}
