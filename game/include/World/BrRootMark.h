#pragma once

#include "NoxGameAsset.h"

// The root a lookup over the world root's children was last built for, by its address, its manager and
// its identifier: compared, never followed, since the root asked about last may be gone.
class BrRootMark
{
public:
    // Whether the root is another than the one marked; it is the one marked from now on.
    bool Moves(NoxGameAsset const* root)
    {
        NoxGameAssetManager const* manager = root->GetGameAssetManager();
        const int rootID = root->GetID();
        if (m_pRoot == root && m_pManager == manager && m_RootID == rootID)
            return false;
        m_pRoot = root;
        m_pManager = manager;
        m_RootID = rootID;
        return true;
    }

private:
    NoxGameAsset const* m_pRoot = nullptr;
    NoxGameAssetManager const* m_pManager = nullptr;
    int m_RootID = 0;
};
