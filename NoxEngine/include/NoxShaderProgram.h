#pragma once

#include "NoxShaderParameter.h"

#include <memory>
#include <string>
#include <vector>

class NoxShaderContext;

enum class NoxShaderStage
{
    Vertex,
    Fragment
};

// One stage of a shader effect, compiled from GLSL 1.20 source text. Made, loaded, bound and destroyed
// through its NoxShaderContext, which owns it.
class NoxShaderProgram
{
public:
    NoxShaderProgram(NoxShaderProgram const&) = delete;
    NoxShaderProgram& operator=(NoxShaderProgram const&) = delete;
    ~NoxShaderProgram();

    NoxShaderContext* GetContext() const { return m_Context; }
    NoxShaderStage GetStage() const { return m_Stage; }
    std::string const& GetEntry() const { return m_Entry; }
    // Where the text came from (a file name), for messages; may be empty.
    std::string const& GetSourceName() const { return m_SourceName; }
    bool IsLoaded() const { return m_Loaded; }

    // The parameter of that name, or null. The uniforms the compiled stage uses are parameters, and so is
    // every uniform declared in its text (in any preprocessor block): one file may hold both stages, and a
    // linked pair has one uniform of each name, so a value set through either stage reaches it.
    NoxShaderParameter* GetParameter(char const* name) const;
    unsigned int GetParameterCount() const { return static_cast<unsigned int>(m_Parameters.size()); }
    NoxShaderParameter* GetParameterAt(unsigned int index) const { return m_Parameters[index].get(); }

private:
    friend class NoxShaderContext;

    NoxShaderProgram(NoxShaderContext* context, NoxShaderStage stage, std::string entry,
                     std::string sourceName);
    // "entry (source)" or the entry alone.
    std::string Describe() const;

    NoxShaderContext* m_Context;
    NoxShaderStage m_Stage;
    std::string m_Entry;
    std::string m_SourceName;
    unsigned int m_Shader = 0;
    unsigned int m_Generation = 0;
    bool m_Loaded = false;
    std::vector<std::unique_ptr<NoxShaderParameter>> m_Parameters;
    // The last names found, by address: every drawn object asks for the same few, from the same literals.
    struct Found
    {
        char const* name = nullptr;
        NoxShaderParameter* parameter = nullptr;
    };
    mutable Found m_Found[4];
    mutable unsigned int m_NextFound = 0;
};
