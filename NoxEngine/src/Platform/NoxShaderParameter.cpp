/*
 * Keeps the value of one shader parameter on the program side until a draw needs it. A setter
 * checks the type through Accept, copies the value and marks the context dirty;
 * NoxShaderContext::PrepareDraw later uploads it, so setting makes no GL call.
 */
#include "NoxShaderParameter.h"

#include "NoxShaderContext.h"
#include "NoxShaderProgram.h"

#include <cstring>
#include <utility>

NoxShaderParameter::NoxShaderParameter(NoxShaderProgram* program, std::string name,
                                       NoxShaderParameterType type)
    : m_Program(program), m_Name(std::move(name)), m_Type(type)
{
}

// Types must match exactly, without conversion: SetInt on a Float parameter reports an error and
// leaves the old value.
bool NoxShaderParameter::Accept(NoxShaderParameterType wanted)
{
    if (m_Type == wanted)
        return true;
    m_Program->GetContext()->ReportError("The shader parameter \"" + m_Name +
                                         "\" does not take a value of that type");
    return false;
}

void NoxShaderParameter::SetFloat(float value)
{
    if (!Accept(NoxShaderParameterType::Float))
        return;
    m_Floats[0] = value;
    m_HasValue = true;
    m_Program->GetContext()->MarkDirty();
}

void NoxShaderParameter::SetFloat4(float const* values)
{
    if (!Accept(NoxShaderParameterType::Float4))
        return;
    std::memcpy(m_Floats, values, 4 * sizeof(float));
    m_HasValue = true;
    m_Program->GetContext()->MarkDirty();
}

void NoxShaderParameter::SetFloat4x4(float const* columnMajor)
{
    if (!Accept(NoxShaderParameterType::Float4x4))
        return;
    // Copies sixteen floats, column by column, so element 12 begins the fourth column.
    std::memcpy(m_Floats, columnMajor, 16 * sizeof(float));
    m_HasValue = true;
    m_Program->GetContext()->MarkDirty();
}

void NoxShaderParameter::SetInt(int value)
{
    if (!Accept(NoxShaderParameterType::Int))
        return;
    m_Int = value;
    m_HasValue = true;
    m_Program->GetContext()->MarkDirty();
}
