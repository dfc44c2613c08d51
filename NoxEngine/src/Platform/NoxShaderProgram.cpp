#include "NoxShaderProgram.h"

#include <utility>

NoxShaderProgram::NoxShaderProgram(NoxShaderContext* context, NoxShaderStage stage, std::string entry,
                                   std::string sourceName)
    : m_Context(context), m_Stage(stage), m_Entry(std::move(entry)), m_SourceName(std::move(sourceName))
{
}

std::string NoxShaderProgram::Describe() const
{
    return m_SourceName.empty() ? m_Entry : m_Entry + " (" + m_SourceName + ")";
}

NoxShaderProgram::~NoxShaderProgram() = default;

NoxShaderParameter* NoxShaderProgram::GetParameter(char const* name) const
{
    if (!name)
        return nullptr;
    for (auto const& parameter : m_Parameters)
        if (parameter->GetName() == name)
            return parameter.get();
    return nullptr;
}
