#pragma once

#include <string>

class NoxShaderProgram;

// Kinds of named parameter the engine sets. Anything else a program declares (vectors of other sizes,
// samplers, arrays) is Other: it exists, but no value can be given to it.
enum class NoxShaderParameterType
{
    Float,
    Float4,
    Float4x4,
    Int,
    Other
};

// A named uniform of one shader program. GLSL sets uniforms only on the program in use, while the engine
// sets parameters before it binds the program: so the parameter keeps its value, and the context uploads
// it whenever the program is in use at the next draw.
class NoxShaderParameter
{
public:
    NoxShaderParameter(NoxShaderProgram* program, std::string name, NoxShaderParameterType type);

    NoxShaderProgram* GetProgram() const { return m_Program; }
    std::string const& GetName() const { return m_Name; }
    NoxShaderParameterType GetType() const { return m_Type; }

    // A setter that does not match the parameter's type reports an error through the program's context
    // and keeps the old value.
    void SetFloat(float value);
    void SetFloat4(float const* values);
    // Sixteen values, column by column.
    void SetFloat4x4(float const* columnMajor);
    void SetInt(int value);

    bool HasValue() const { return m_HasValue; }
    float const* GetFloats() const { return m_Floats; }
    int GetInt() const { return m_Int; }

private:
    bool Accept(NoxShaderParameterType wanted);

    NoxShaderProgram* m_Program;
    std::string m_Name;
    NoxShaderParameterType m_Type;
    bool m_HasValue = false;
    float m_Floats[16] = {};
    int m_Int = 0;
};
