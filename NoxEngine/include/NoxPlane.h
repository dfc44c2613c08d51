#pragma once

#include "NoxVector3D.h"

// The points p with normal . p + distance = 0. The normal is kept as given, not normalised.
class NoxPlane
{
public:
    NoxPlane() : m_Distance(0.0f) {}
    NoxPlane(float distance, NoxVector3D const& normal) : m_Distance(distance), m_Normal(normal) {}
    NoxPlane(NoxPlane const&) = default;
    NoxPlane& operator=(NoxPlane const&) = default;
    virtual ~NoxPlane();

    void SetDistance(float distance) { m_Distance = distance; }
    float GetDistance() const { return m_Distance; }
    void SetNormal(NoxVector3D const& normal) { m_Normal = normal; }
    NoxVector3D GetNormal() const { return m_Normal; }

private:
    float m_Distance;
    NoxVector3D m_Normal;
};
