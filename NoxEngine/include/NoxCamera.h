#pragma once

#include "NoxVector2D.h"
#include "NoxVector3D.h"

class NoxApplication;
class NoxPlane;
class NoxRenderer;

// A viewpoint that always looks down the negative z axis with +y up, and the projection parameters that
// it loads into the application renderer's view and projection matrices.
class NoxCamera
{
public:
    explicit NoxCamera(NoxApplication* application);
    NoxCamera(NoxApplication* application, NoxVector3D const& position);
    // Copies the application, the position and the projection; the default position is not taken over.
    NoxCamera(NoxCamera const& other);
    // Takes the position and projection; the application and the default position stay.
    NoxCamera& operator=(NoxCamera const& other);
    virtual ~NoxCamera();

    // Also recomputes the aspect ratio from the viewport size.
    void SetPerspective(float fovy, unsigned int width, unsigned int height, float zNear, float zFar);

    NoxVector3D GetPosition() const { return m_Position; }
    void SetPosition(NoxVector3D const& position) { m_Position = position; }
    void SetDefaultPosition(NoxVector3D const& position) { m_DefaultPosition = position; }
    void SetToDefaultPosition() { m_Position = m_DefaultPosition; }

    float GetFOVY() const { return m_FOVY; }
    float GetAspectRatio() const { return m_AspectRatio; }
    float GetZNear() const { return m_ZNear; }
    float GetZFar() const { return m_ZFar; }
    unsigned int GetViewportWidth() const { return m_ViewportWidth; }
    unsigned int GetViewportHeight() const { return m_ViewportHeight; }

    // A viewport narrower than this aspect ratio widens the vertical field instead of cutting the
    // horizontal one, so a world laid out for it shows whole at every window shape; 0 (the default)
    // keeps the vertical field at FOVY always.
    void SetFittedAspectRatio(float aspect) { m_FittedAspectRatio = aspect; }
    float GetFittedAspectRatio() const { return m_FittedAspectRatio; }
    // Half the height and half the width of what shows at this distance in front of the camera.
    float GetHalfHeightAt(float distance) const;
    float GetHalfWidthAt(float distance) const { return GetHalfHeightAt(distance) * m_AspectRatio; }

    // View matrix moved by minus the position, symmetric frustum of FOVY degrees.
    void ActivatePerspective();
    // Identity view, x from 0 to the viewport width and y from 0 to its height, depth 0 to 1.
    void ActivateOthographic();

    // The point of the plane under a viewport position (x to the right, y up from the bottom edge);
    // (0, 0, 0) when the line of sight runs parallel to the plane.
    NoxVector3D ComputePickPosition(NoxVector2D const& screen, NoxPlane const& plane) const;

private:
    NoxRenderer* GetRenderer() const;
    void UpdateAspectRatio();

    NoxApplication* m_Application;
    NoxVector3D m_DefaultPosition;
    NoxVector3D m_Position;
    float m_FOVY;
    unsigned int m_ViewportWidth;
    unsigned int m_ViewportHeight;
    float m_AspectRatio;
    float m_FittedAspectRatio;
    float m_ZNear;
    float m_ZFar;
};
