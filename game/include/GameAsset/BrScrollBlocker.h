#pragma once

#include "BrGameAsset.h"
#include "NoxVector3D.h"

// A level object that stops the world scrolling one way while it is on screen.
// Minimal stand-in until the level objects are built: the blocked direction is set directly.
class BrScrollBlocker : public BrGameAsset
{
public:
    BrScrollBlocker();
    ~BrScrollBlocker() override;

    // Adds itself to the application's blockers when it is on screen, the editor is not active and it
    // blocks the scrolling direction in force or the one requested.
    void CheckBlock();

    NoxVector3D GetBlockedDirection() const { return m_BlockedDirection; }
    void SetBlockedDirection(NoxVector3D const& direction) { m_BlockedDirection = direction; }

private:
    NoxVector3D m_BlockedDirection;
};
