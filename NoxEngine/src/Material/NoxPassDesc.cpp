/*
 * Starts a description without a renderer, which must be filled in before NoxPass::Create.
 */
#include "NoxPassDesc.h"

NoxPassDesc::NoxPassDesc()
    : renderer(nullptr), vertexShaderPath(""), fragmentShaderPath(""), srcBlendFactor(NOX_BLEND_ZERO),
      dstBlendFactor(NOX_BLEND_DST_COLOR)
{
}
