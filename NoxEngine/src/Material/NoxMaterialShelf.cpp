#include "NoxMaterialShelf.h"

NoxMaterialShelf::NoxMaterialShelf() : m_Renderer(nullptr) {}

NoxMaterialShelf::NoxMaterialShelf(NoxMaterialShelf const&) : NoxMaterialShelf() {}

NoxMaterialShelf& NoxMaterialShelf::operator=(NoxMaterialShelf const&)
{
    return *this;
}

// The materials still on the shelf belong to whoever took them.
NoxMaterialShelf::~NoxMaterialShelf() = default;
