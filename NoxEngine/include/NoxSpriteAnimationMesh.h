#pragma once

#include "NoxMesh.h"
#include "NoxVector3D.h"
#include "NoxVertex.h"

class NoxColoredTextureMaterial;
class NoxRenderer;
class NoxSpriteAnimationFrame;

// The drawable of an animated object: one quad of four vertices showing a frame's sprite at the sprite's
// size in pixels, centred on the frame's offset, mirrored on request. It owns a coloured-texture material
// whose texture follows the frame's sprite. The quad's corners live inside the mesh; an owner that clears
// them and adds its own vertices gives those to the mesh as with any other.
class NoxSpriteAnimationMesh : public NoxMesh
{
public:
    explicit NoxSpriteAnimationMesh(NoxRenderer* renderer);
    ~NoxSpriteAnimationMesh() override;

    // A null frame, or one without a sprite, leaves the quad as it is.
    void SetSpriteAnimationFrame(NoxSpriteAnimationFrame* frame, bool mirrorX, bool mirrorY);
    NoxSpriteAnimationFrame* GetSpriteAnimationFrame() const { return m_Frame; }
    // Until a frame is shown the quad has no picture and draws nothing (a widget that only writes text
    // would otherwise leave a dot in the current colour at its centre); a material an owner put in place
    // of its own draws as given.
    void Render() override;

private:
    NoxVertex m_Corners[4];
    NoxSpriteAnimationFrame* m_Frame; // not owned
    NoxColoredTextureMaterial* m_OwnMaterial;
    // The box's extents as BuildBoundingVolumes last fitted them to the corners.
    bool m_Fitted = false;
    NoxVector3D m_FittedMinimum;
    NoxVector3D m_FittedMaximum;
};
