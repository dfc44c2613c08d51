#pragma once

#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxGameAsset.h"
#include "NoxMesh.h"

#include <sstream>
#include <string>

// What the world camera shows at depth 0, and whether an object's drawn box lies inside it: empty when it
// does, else the box and the view in words, for a test's failure message.
inline std::string OutOfView(NoxApplication const& app, NoxGameAsset const& asset)
{
    NoxCamera const* camera = app.GetWorldCamera();
    NoxMesh const* mesh = asset.GetMesh();
    if (camera == nullptr || mesh == nullptr)
        return std::string();
    float const halfHeight = camera->GetHalfHeightAt(camera->GetPosition().GetZ());
    float const halfWidth = camera->GetHalfWidthAt(camera->GetPosition().GetZ());
    NoxVector3D const low = mesh->GetBoundingBox()->GetWorldMinimum();
    NoxVector3D const high = mesh->GetBoundingBox()->GetWorldMaximum();
    if (low.GetX() >= -halfWidth && high.GetX() <= halfWidth && low.GetY() >= -halfHeight &&
        high.GetY() <= halfHeight)
        return std::string();
    std::ostringstream out;
    out << "box x " << low.GetX() << " to " << high.GetX() << ", y " << low.GetY() << " to " << high.GetY()
        << " outside the view of " << halfWidth << " x " << halfHeight << " around the centre";
    return out.str();
}

// Where an object's drawn box lies across the view along x, for a trace: "picture x A to B, view L to R: in
// view", "partly in view" or "out of view".
inline std::string AcrossTheView(NoxApplication const& app, NoxGameAsset const& asset)
{
    NoxCamera const* camera = app.GetWorldCamera();
    NoxMesh const* mesh = asset.GetMesh();
    if (camera == nullptr || mesh == nullptr)
        return "no view";
    float const halfWidth = camera->GetHalfWidthAt(camera->GetPosition().GetZ());
    float const low = mesh->GetBoundingBox()->GetWorldMinimum().GetX();
    float const high = mesh->GetBoundingBox()->GetWorldMaximum().GetX();
    char const* const seen = low >= -halfWidth && high <= halfWidth   ? "in view"
                             : high <= -halfWidth || low >= halfWidth ? "out of view"
                                                                      : "partly in view";
    std::ostringstream out;
    out << "picture x " << static_cast<int>(low) << " to " << static_cast<int>(high) << ", view "
        << static_cast<int>(-halfWidth) << " to " << static_cast<int>(halfWidth) << ": " << seen;
    return out.str();
}
