/*
 * Holds one shader stage, with its names and parameters, and finds parameters by name.
 * GetParameter tries a small cache keyed by the caller's string address before it searches the
 * whole list.
 */
#include "NoxShaderProgram.h"

#include <cstring>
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
    // An address says nothing of what it holds now: the name is compared still, but with one candidate.
    for (Found const& found : m_Found)
        if (found.name == name && std::strcmp(found.parameter->GetName().c_str(), name) == 0)
            return found.parameter;
    for (auto const& parameter : m_Parameters)
        if (parameter->GetName() == name)
        {
            // The four entries are overwritten in turn, so a fifth distinct address replaces the
            // first. Callers passing string literals gain most.
            m_Found[m_NextFound] = {name, parameter.get()};
            m_NextFound = (m_NextFound + 1) % 4;
            return parameter.get();
        }
    return nullptr;
}
