#pragma once

#include "NoxAxisAlignedBox.h"
#include "NoxTArray.h"
#include "NoxVertex.h"

class NoxMaterial;
class NoxRenderer;

// What a game object draws: quads of four vertices each, once per pass of its material (or once without
// one), and a bounding box that the object tree keeps in world space. The mesh owns its vertices, its
// material and its box. It sets no matrix: the caller has placed the world transform on the model stack.
// A derived mesh may keep vertices inside itself (see KeepInside): those are listed like the others but
// never deleted by the mesh or handed to a caller.
class NoxMesh
{
public:
    // The renderer may be null; such a mesh draws nothing.
    explicit NoxMesh(NoxRenderer* renderer);
    // Vertices, material and box are owned: copying would share them.
    NoxMesh(NoxMesh const&) = delete;
    NoxMesh& operator=(NoxMesh const&) = delete;
    virtual ~NoxMesh();

    // The mesh takes ownership; the same vertex may be added twice.
    void AddVertex(NoxVertex* vertex);
    // Takes the vertex out and gives it back to the caller, who owns it; null when the index is out of
    // range. A vertex kept inside the mesh leaves the list too, but the caller gets a new copy of it.
    NoxVertex* RemoveVertex(unsigned int index);
    NoxVertex* GetVertex(unsigned int index) const;
    unsigned int GetVertexCount() const;
    // Deletes the listed vertices (once each, however often listed) except those kept inside.
    void ClearVertices();
    // Makes the mesh the one quad of these corners: when it lists four distinct vertices they take the
    // corners' values, otherwise new vertices replace its own. The box is left to BuildBoundingVolumes.
    void SetQuad(NoxVertex const (&corners)[4]);

    // The mesh owns the new material; the one set before is left to whoever holds it.
    void SetMaterial(NoxMaterial* material) { m_Material = material; }
    NoxMaterial* GetMaterial() const { return m_Material; }
    NoxAxisAlignedBox* GetBoundingBox() const { return m_BoundingBox; }
    void SetRenderBoundingBox(bool render) { m_RenderBoundingBox = render; }
    bool GetRenderBoundingBox() const { return m_RenderBoundingBox; }

    // Fits the box's local extents to the vertices; its position and scale stay.
    void BuildBoundingVolumes();
    // The larger squared distance from the box's position to its world corners.
    float GetBoundingRadiusSquared() const;

    virtual void Render();

protected:
    // The count vertices from first on are the derived mesh's own (members): listed addresses are only
    // compared with this range, and none inside it is deleted. The derived destructor clears the list, so
    // it names none of them once they are gone.
    void KeepInside(NoxVertex const* first, unsigned int count);

private:
    bool IsKeptInside(NoxVertex const* vertex) const;
    void DrawVertices();

    NoxRenderer* m_Renderer;
    NoxTArray<NoxVertex> m_Vertices;
    NoxVertex const* m_InsideFirst;
    NoxVertex const* m_InsideEnd;
    NoxMaterial* m_Material;
    NoxAxisAlignedBox m_Box;
    NoxAxisAlignedBox* m_BoundingBox; // m_Box: the const getter hands out a box callers may change
    bool m_RenderBoundingBox;
};
