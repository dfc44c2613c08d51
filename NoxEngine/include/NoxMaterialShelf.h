#pragma once

#include "NoxColorMaterial.h"
#include "NoxRendererException.h"

#include "NoxTPointerSet.h"

class NoxRenderer;

// The application's source of colour materials for outlines and debug shapes. Users give their material
// back with DeleteMaterial; whatever is still on the shelf when it goes is not deleted.
class NoxMaterialShelf
{
public:
    NoxMaterialShelf();
    // A copy is an empty shelf without renderer.
    NoxMaterialShelf(NoxMaterialShelf const& other);
    // Does nothing.
    NoxMaterialShelf& operator=(NoxMaterialShelf const& other);
    virtual ~NoxMaterialShelf();

    void Init(NoxRenderer* renderer) { m_Renderer = renderer; }
    NoxRenderer* GetRenderer() const { return m_Renderer; }
    unsigned int GetMaterialCount() const { return static_cast<unsigned int>(m_Materials.GetSize()); }

    // Raises NoxRendererException unless there is a shelf and it has its renderer.
    static void CheckReady(NoxMaterialShelf const* shelf)
    {
        if (shelf == nullptr || shelf->m_Renderer == nullptr)
            throw NoxRendererException("Renderer is null, can't use material shelf (try calling Init method)",
                                       __FILE__, __LINE__);
    }

    NoxColorMaterial* CreateColorMaterial()
    {
        CheckReady(this);
        NoxColorMaterial* material = new NoxColorMaterial(m_Renderer);
        m_Materials.Insert(material);
        return material;
    }

    // Deletes a material of the shelf and clears the caller's pointer; any other material is left alone.
    void DeleteMaterial(NoxMaterial*& material)
    {
        if (!material || !m_Materials.Erase(material))
            return;
        delete material;
        material = nullptr;
    }

    // The same for a pointer of a derived material type (the caller's pointer is cleared likewise).
    template <typename DerivedMaterial> void DeleteMaterial(DerivedMaterial*& material)
    {
        NoxMaterial* base = material;
        DeleteMaterial(base);
        if (!base)
            material = nullptr;
    }

private:
    // A flat set: a shelf of thousands of materials still finds and removes one at once.
    NoxTPointerSet<NoxMaterial> m_Materials;
    NoxRenderer* m_Renderer;
};
