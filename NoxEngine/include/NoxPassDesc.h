#pragma once

#include "NoxBlendFactor.h"
#include "NoxUnicode.h"

class NoxRenderer;

// What NoxPass::Create needs. The two paths name the shader text files (they may be the same file).
struct NoxPassDesc
{
    NoxPassDesc();

    NoxRenderer* renderer;         // null
    NoxUnicode vertexShaderPath;   // empty
    NoxUnicode fragmentShaderPath; // empty
    NoxBlendFactor srcBlendFactor; // zero
    NoxBlendFactor dstBlendFactor; // destination colour
};
