#pragma once

#include "NoxTBlockPool.h"

#include "NoxVector2D.h"
#include "NoxVector3D.h"

// One vertex of a mesh: position, texture coordinate and normal.
class NoxVertex
{
public:
    NoxVertex() : m_Normal(0.0f, 1.0f, 0.0f) {}
    NoxVertex(NoxVector3D position, NoxVector2D uv, NoxVector3D normal)
        : m_Position(position), m_UV(uv), m_Normal(normal)
    {
    }
    NoxVertex(NoxVertex const&) = default;
    NoxVertex& operator=(NoxVertex const&) = default;
    virtual ~NoxVertex();

    // Built and deleted by the thousand with each scene: pooled memory.
    static void* operator new(std::size_t size) { return NoxTBlockPool<sizeof(NoxVertex)>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { NoxTBlockPool<sizeof(NoxVertex)>::Release(block, size); }

    void SetPosition(NoxVector3D const& position) { m_Position = position; }
    NoxVector3D GetPosition() const { return m_Position; }
    void SetUV(NoxVector2D const& uv) { m_UV = uv; }
    NoxVector2D GetUV() const { return m_UV; }
    void SetNormal(NoxVector3D const& normal) { m_Normal = normal; }
    NoxVector3D GetNormal() const { return m_Normal; }

private:
    NoxVector3D m_Position;
    NoxVector2D m_UV;
    NoxVector3D m_Normal;
};
