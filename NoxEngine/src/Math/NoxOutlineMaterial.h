#pragma once

// How boxes get and give back the colour material of their outline: through the material shelf of their
// renderer's application. A renderer that belongs to no application (headless runs and tests) has no
// shelf; the box then makes and deletes a material of its own. Boxes take the material when they first
// draw their outline, and check at construction that they will be able to.

#include "NoxApplication.h"
#include "NoxColorMaterial.h"
#include "NoxMaterialShelf.h"
#include "NoxRenderer.h"

namespace outline
{
// Raises, without making anything, where TakeMaterial would: an application whose shelf is missing or
// has no renderer yet.
inline void CheckShelf(NoxRenderer* renderer)
{
    NoxApplication* application = renderer != nullptr ? renderer->GetApplication() : nullptr;
    if (application == nullptr)
        return;
    NoxMaterialShelf::CheckReady(application->GetMaterialShelf());
}

// A box without a renderer draws nothing and needs no material. An application whose shelf is missing or
// has no renderer yet is refused.
inline NoxColorMaterial* TakeMaterial(NoxRenderer* renderer)
{
    if (renderer == nullptr)
        return nullptr;
    NoxApplication* application = renderer->GetApplication();
    if (application == nullptr)
        return new NoxColorMaterial(renderer);
    NoxMaterialShelf* shelf = application->GetMaterialShelf();
    NoxMaterialShelf::CheckReady(shelf);
    return shelf->CreateColorMaterial();
}

// Removes the material from the shelf and deletes it, clearing the pointer; a material the shelf does not
// hold is left alone. A material of the box's own is deleted. The material's renderer tells where it came
// from, whatever renderer the box was given since.
inline void GiveBackMaterial(NoxColorMaterial*& material)
{
    if (material == nullptr)
        return;
    NoxRenderer* renderer = material->GetRenderer();
    NoxApplication* application = renderer != nullptr ? renderer->GetApplication() : nullptr;
    if (application == nullptr)
    {
        delete material;
        material = nullptr;
    }
    else if (NoxMaterialShelf* shelf = application->GetMaterialShelf())
    {
        shelf->DeleteMaterial(material);
    }
}
} // namespace outline
