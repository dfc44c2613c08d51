/*
 * Holds a vertex as a plain value: getters return copies, so a change counts only once set back.
 */
#pragma once

#include "NoxVector2D.h"
#include "NoxVector3D.h"

// One vertex of a mesh: position, texture coordinate and normal.
class NoxVertex
{
public:
    // Position and UV default to zero; the normal is +Y, since a zero one would have no direction.
    NoxVertex() : m_Normal(0.0f, 1.0f, 0.0f) {}
    NoxVertex(NoxVector3D position, NoxVector2D uv, NoxVector3D normal)
        : m_Position(position), m_UV(uv), m_Normal(normal)
    {
    }
    NoxVertex(NoxVertex const&) = default;
    NoxVertex& operator=(NoxVertex const&) = default;
    // Virtual destructors here and in the vectors add hidden pointers, so vertices are not packed
    // floats.
    virtual ~NoxVertex();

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
