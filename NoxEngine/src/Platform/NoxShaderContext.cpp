/*
 * Compiles GLSL stages, links them in pairs on demand and uploads their parameters before a draw.
 * CreateProgram compiles a stage and collects its parameters; after LoadProgram, BindProgram
 * merely notes the choice and raises m_Dirty. PrepareDraw turns the bound pair into a linked GL
 * program through FindOrLink, which caches links by pair and context generation, and sends the
 * values that changed. The context owns the programs, while bound pointers, links and bindings
 * refer to them by raw pointer, so destroying or unloading a program clears those first. GL names
 * are deleted just when their generation is still current.
 */
#include "NoxShaderContext.h"

#include "NoxGLContext.h"

#include <algorithm>
#include <cctype>

namespace
{
char const* StageName(NoxShaderStage stage)
{
    return stage == NoxShaderStage::Vertex ? "vertex" : "fragment";
}

// The entry name is pasted into generated GLSL, so it has to be a single identifier. Null fails
// the first test, and so does an empty string, whose first character is the terminator.
bool IsIdentifier(char const* text)
{
    if (!text || !(std::isalpha(static_cast<unsigned char>(*text)) || *text == '_'))
        return false;
    for (; *text; ++text)
        if (!(std::isalnum(static_cast<unsigned char>(*text)) || *text == '_'))
            return false;
    return true;
}

std::string ShaderLog(unsigned int shader)
{
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    GLint length = 0;
    gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminator and is 0 when there is no log; at least one byte
    // is kept so that &log[0] is a writable buffer.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    // Cuts the terminator and anything after it: a reported length of 12 with 11 characters of
    // text gives a string of size 11.
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

std::string ProgramLog(unsigned int program)
{
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    GLint length = 0;
    gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

bool IsSampler(GLenum type)
{
    switch (type)
    {
    case GL_SAMPLER_1D:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_3D:
    case GL_SAMPLER_CUBE:
    case GL_SAMPLER_1D_SHADOW:
    case GL_SAMPLER_2D_SHADOW:
        return true;
    default:
        return false;
    }
}

// Digits ending the name choose the unit: "Texture1" reads unit 1.
int SamplerUnit(std::string const& name)
{
    size_t end = name.size();
    size_t start = end;
    // At most two digits are taken, which also keeps std::stoi in range: "Noise123" gives 23, and
    // a name without digits at its end gives unit 0.
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])) && end - start < 2)
        --start;
    return start == end ? 0 : std::stoi(name.substr(start));
}

struct ActiveUniform
{
    std::string name;
    GLint size;
    GLenum type;
};

// Asks a linked program for the uniforms that survived linking; before a successful link there is
// nothing dependable to list. Arrays come back under the name of their first element, such as
// "Weights[0]".
std::vector<ActiveUniform> ActiveUniforms(unsigned int program)
{
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    GLint count = 0;
    GLint longest = 0;
    gl.GetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    gl.GetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::vector<ActiveUniform> result;
    std::string buffer(static_cast<size_t>(std::max(longest, 1)) + 1, '\0');
    for (GLint i = 0; i < count; ++i)
    {
        GLsizei length = 0;
        ActiveUniform uniform{std::string(), 0, 0};
        gl.GetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length,
                            &uniform.size, &uniform.type, &buffer[0]);
        uniform.name.assign(buffer.data(), static_cast<size_t>(std::max(length, 0)));
        // Built-in uniforms such as gl_ModelViewProjectionMatrix follow the fixed-function state
        // and cannot be set by location, so they do not become parameters.
        if (uniform.name.compare(0, 3, "gl_") == 0)
            continue;
        result.push_back(uniform);
    }
    return result;
}

// Types without a setter, such as vec2 or sampler2D, become Other: the parameter can be found by
// name but takes no value.
NoxShaderParameterType TypeOfDeclaration(std::string const& type)
{
    if (type == "float")
        return NoxShaderParameterType::Float;
    if (type == "vec4")
        return NoxShaderParameterType::Float4;
    if (type == "mat4")
        return NoxShaderParameterType::Float4x4;
    if (type == "int")
        return NoxShaderParameterType::Int;
    return NoxShaderParameterType::Other;
}

// Words and single punctuation marks of the text, comments and preprocessor lines left out.
std::vector<std::string> Tokens(char const* text)
{
    std::vector<std::string> tokens;
    char const* p = text;
    // Stays true across spaces and block comments, so an indented "#" still starts a preprocessor
    // line; a word or punctuation mark clears it until the next newline.
    bool lineStart = true;
    while (*p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (p[0] == '/' && p[1] == '/')
        {
            // Stops on the newline without consuming it, so that the newline branch can set
            // lineStart again.
            while (*p && *p != '\n')
                ++p;
        }
        else if (p[0] == '/' && p[1] == '*')
        {
            p += 2;
            // A block comment that is not closed runs to the end of the text; the check below then
            // keeps p from stepping past the terminator.
            while (*p && !(p[0] == '*' && p[1] == '/'))
                ++p;
            if (*p)
                p += 2;
        }
        else if (c == '#' && lineStart)
        {
            while (*p && *p != '\n')
                ++p;
        }
        else if (c == '\n')
        {
            lineStart = true;
            ++p;
        }
        else if (std::isspace(c))
        {
            ++p;
        }
        else if (std::isalnum(c) || c == '_')
        {
            char const* start = p;
            while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_')
                ++p;
            tokens.emplace_back(start, p);
            lineStart = false;
        }
        else
        {
            // Punctuation is split one character at a time, so "b[4];" yields "b", "[", "4", "]"
            // and ";", which is what the array test in DeclaredUniforms relies on.
            tokens.emplace_back(1, static_cast<char>(c));
            ++p;
            lineStart = false;
        }
    }
    return tokens;
}

struct Declaration
{
    std::string name;
    NoxShaderParameterType type;
};

// Every "uniform <type> <name>[, <name>...];" of the text, whatever preprocessor block holds it.
std::vector<Declaration> DeclaredUniforms(char const* text)
{
    std::vector<Declaration> result;
    std::vector<std::string> tokens = Tokens(text);
    // A declaration needs at least three tokens: the keyword, a type and a name. Adding to i
    // instead of subtracting from the size avoids unsigned wrap-around on short texts.
    for (size_t i = 0; i + 2 < tokens.size(); ++i)
    {
        if (tokens[i] != "uniform")
            continue;
        NoxShaderParameterType type = TypeOfDeclaration(tokens[i + 1]);
        size_t j = i + 2;
        while (j < tokens.size() && tokens[j] != ";")
        {
            std::string const& name = tokens[j];
            // Something other than a name here ends this declaration, and the outer search goes on
            // after it.
            if (!(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
                break;
            // For "uniform float a, b[4];" this records a as Float and b as Other, since the
            // setters store one value and not an array.
            bool array = j + 1 < tokens.size() && tokens[j + 1] == "[";
            result.push_back(Declaration{name, array ? NoxShaderParameterType::Other : type});
            ++j;
            // Skips the rest of this declarator, such as "[4]", up to the comma before the next
            // name or the closing semicolon.
            while (j < tokens.size() && tokens[j] != "," && tokens[j] != ";")
                ++j;
            if (j < tokens.size() && tokens[j] == ",")
                ++j;
        }
        i = j;
    }
    return result;
}
} // namespace

NoxShaderContext::NoxShaderContext() = default;

// Links go before the shaders they were built from. After a context change the old numbers may
// name other objects in the new context, so shaders of an earlier generation are left alone.
NoxShaderContext::~NoxShaderContext()
{
    for (Link& link : m_Links)
        DeleteLink(link);
    m_Links.clear();
    unsigned int generation = NoxGLContext::GetGeneration();
    for (auto const& program : m_Programs)
        if (program->m_Shader && program->m_Generation == generation && NoxGLContext::HasShaders())
            NoxGLContext::Get().DeleteShader(program->m_Shader);
}

// The text is stored before the handler runs, because the handler receives just the context and
// has to find the message there. Without a handler the error is still kept.
void NoxShaderContext::ReportError(std::string const& text)
{
    m_LastError = text;
    if (m_ErrorHandler)
        m_ErrorHandler(*this);
}

// Compares addresses and does not look inside the program, so a pointer that is not in m_Programs
// can be tested without being dereferenced.
bool NoxShaderContext::Owns(NoxShaderProgram* program) const
{
    return std::any_of(m_Programs.begin(), m_Programs.end(),
                       [program](auto const& owned) { return owned.get() == program; });
}

// Returns a pointer that stays valid until DestroyProgram or the end of this context, which keeps
// ownership. On failure it reports an error and returns null, and nothing is added to m_Programs.
NoxShaderProgram* NoxShaderContext::CreateProgram(NoxShaderStage stage, char const* source, char const* entry,
                                                  char const* sourceName)
{
    if (!source)
    {
        ReportError("A shader program needs source text");
        return nullptr;
    }
    if (!IsIdentifier(entry))
    {
        ReportError(std::string("Invalid shader entry point \"") + (entry ? entry : "") + "\"");
        return nullptr;
    }
    if (!NoxGLContext::HasShaders())
    {
        ReportError("OpenGL shaders are not available: no OpenGL 2.0 context is set up");
        return nullptr;
    }
    std::unique_ptr<NoxShaderProgram> program(
        new NoxShaderProgram(this, stage, entry, sourceName ? sourceName : ""));
    if (!CompileStage(*program, source))
        return nullptr;
    if (!ReadUniforms(*program, source))
    {
        // The destructor of the program makes no GL call, so the shader that CompileStage left in
        // it has to be deleted here. A failed CompileStage has already deleted its own.
        NoxGLContext::Get().DeleteShader(program->m_Shader);
        return nullptr;
    }
    m_Programs.push_back(std::move(program));
    return m_Programs.back().get();
}

// Wraps the source with a version line, a stage macro and a main that calls the entry function,
// then compiles the result. The source must therefore define that function, without arguments, and
// no main of its own.
bool NoxShaderContext::CompileStage(NoxShaderProgram& program, char const* source)
{
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    bool vertex = program.m_Stage == NoxShaderStage::Vertex;
    // "#line 0" makes the messages count the lines of the text itself (GLSL 1.20 numbers the line after
    // the directive as one more than given).
    std::string text = "#version 120\n";
    // The macro lets one text hold both stages, each in its own preprocessor block. It comes after
    // #version, which GLSL wants ahead of other directives.
    text += vertex ? "#define NOX_VERTEX 1\n" : "#define NOX_FRAGMENT 1\n";
    text += "#line 0\n";
    text += source;
    // The newline in front keeps main out of a "//" comment or directive that ends the source
    // without a line break.
    text += "\nvoid main()\n{\n    " + program.m_Entry + "();\n}\n";

    GLuint shader = gl.CreateShader(vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    if (!shader)
    {
        ReportError(std::string("OpenGL could not make a ") + StageName(program.m_Stage) + " shader");
        return false;
    }
    char const* pieces[] = {text.c_str()};
    gl.ShaderSource(shader, 1, pieces, nullptr);
    gl.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
    {
        // The log belongs to the shader object and has to be read before the shader is deleted.
        std::string log = ShaderLog(shader);
        gl.DeleteShader(shader);
        ReportError(std::string("The ") + StageName(program.m_Stage) + " program " + program.Describe() +
                    " does not compile: " + log);
        return false;
    }
    program.m_Shader = shader;
    // Remembers which context the shader name belongs to; binding and deletion check this later.
    program.m_Generation = NoxGLContext::GetGeneration();
    return true;
}

// The parameters of a stage are its active uniforms, found by linking the stage alone against the
// fixed-function other stage (OpenGL 2.1 compatibility), and every uniform its text declares: alone, a
// vertex stage loses the uniforms that only feed varyings, and a declared parameter that nothing reads
// may still be set (its value goes nowhere).
bool NoxShaderContext::ReadUniforms(NoxShaderProgram& program, char const* source)
{
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    GLuint probe = gl.CreateProgram();
    gl.AttachShader(probe, program.m_Shader);
    gl.LinkProgram(probe);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(probe, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        std::string log = ProgramLog(probe);
        gl.DetachShader(probe, program.m_Shader);
        gl.DeleteProgram(probe);
        ReportError(std::string("The ") + StageName(program.m_Stage) + " program " + program.Describe() +
                    " does not link: " + log);
        return false;
    }
    for (ActiveUniform const& uniform : ActiveUniforms(probe))
    {
        NoxShaderParameterType type = NoxShaderParameterType::Other;
        std::string name = uniform.name;
        // "Weights[0]" is stored as "Weights", the name used in the source, and keeps the type
        // Other.
        size_t bracket = name.find('[');
        if (bracket != std::string::npos)
            name.erase(bracket);
        else if (uniform.size == 1)
        {
            switch (uniform.type)
            {
            case GL_FLOAT:
                type = NoxShaderParameterType::Float;
                break;
            case GL_FLOAT_VEC4:
                type = NoxShaderParameterType::Float4;
                break;
            case GL_FLOAT_MAT4:
                type = NoxShaderParameterType::Float4x4;
                break;
            case GL_INT:
                type = NoxShaderParameterType::Int;
                break;
            default:
                break;
            }
        }
        program.m_Parameters.push_back(std::make_unique<NoxShaderParameter>(&program, name, type));
    }
    // The probe was needed just for its uniform list. The shader itself lives on, to be attached
    // again in FindOrLink.
    gl.DetachShader(probe, program.m_Shader);
    gl.DeleteProgram(probe);
    // Active uniforms were added first, so a name found in both lists keeps the type that GL
    // reported and is not entered twice.
    for (Declaration const& declaration : DeclaredUniforms(source))
        if (!program.GetParameter(declaration.name.c_str()))
            program.m_Parameters.push_back(
                std::make_unique<NoxShaderParameter>(&program, declaration.name, declaration.type));
    return true;
}

// Null is ignored without an error. For an owned program the pointer, its parameters and its GL
// shader are gone afterwards.
void NoxShaderContext::DestroyProgram(NoxShaderProgram* program)
{
    if (!program)
        return;
    if (!Owns(program))
    {
        ReportError("You tried to destroy a shader program of another context");
        return;
    }
    if (m_BoundVertex == program)
        m_BoundVertex = nullptr;
    if (m_BoundFragment == program)
        m_BoundFragment = nullptr;
    // Has to come before the erase: the bindings in these links point at parameters that die with
    // the program.
    DropLinks(program);
    if (program->m_Shader && program->m_Generation == NoxGLContext::GetGeneration() &&
        NoxGLContext::HasShaders())
        NoxGLContext::Get().DeleteShader(program->m_Shader);
    m_Programs.erase(std::find_if(m_Programs.begin(), m_Programs.end(),
                                  [program](auto const& owned) { return owned.get() == program; }));
    m_Dirty = true;
}

// Sets a flag and makes no GL call, as the shader was compiled in CreateProgram. BindProgram
// refuses a program without the flag.
void NoxShaderContext::LoadProgram(NoxShaderProgram* program)
{
    if (!program || !Owns(program))
    {
        ReportError("You tried to load a shader program that this context did not make");
        return;
    }
    program->m_Loaded = true;
}

// Takes the program out of use but keeps its compiled shader and parameter values. After another
// load and bind it needs a new link, not a new compile.
void NoxShaderContext::UnloadProgram(NoxShaderProgram* program)
{
    if (!program || !Owns(program))
    {
        ReportError("You tried to unload a shader program that this context did not make");
        return;
    }
    program->m_Loaded = false;
    if (m_BoundVertex == program)
        m_BoundVertex = nullptr;
    if (m_BoundFragment == program)
        m_BoundFragment = nullptr;
    DropLinks(program);
    m_Dirty = true;
}

// Replaces the choice for the program's own stage and leaves the other stage as it was. No GL
// state changes until PrepareDraw, so several binds before a draw cost one switch.
void NoxShaderContext::BindProgram(NoxShaderProgram* program)
{
    if (!program || !Owns(program))
    {
        ReportError("You tried to bind a shader program that this context did not make");
        return;
    }
    if (!program->m_Loaded)
    {
        ReportError("You tried to bind the shader program " + program->Describe() + " before loading it");
        return;
    }
    if (program->m_Generation != NoxGLContext::GetGeneration())
    {
        ReportError("The shader program " + program->Describe() +
                    " was made for an OpenGL context that has since been replaced");
        return;
    }
    if (program->m_Stage == NoxShaderStage::Vertex)
        m_BoundVertex = program;
    else
        m_BoundFragment = program;
    m_Dirty = true;
}

NoxShaderProgram* NoxShaderContext::GetBoundProgram(NoxShaderStage stage) const
{
    return stage == NoxShaderStage::Vertex ? m_BoundVertex : m_BoundFragment;
}

// Zeroes the name even when no GL call is made; DropLinks uses that zero to recognise the entries
// it has to erase.
void NoxShaderContext::DeleteLink(Link& link)
{
    if (link.program && link.generation == NoxGLContext::GetGeneration() && NoxGLContext::HasShaders())
        NoxGLContext::Get().DeleteProgram(link.program);
    link.program = 0;
}

void NoxShaderContext::DropLinks(NoxShaderProgram* program)
{
    for (Link& link : m_Links)
        if (link.vertex == program || link.fragment == program)
            DeleteLink(link);
    m_Links.erase(
        std::remove_if(m_Links.begin(), m_Links.end(), [](Link const& link) { return !link.program; }),
        m_Links.end());
}

// Returns the cached link of this pair or builds one; either stage may be null, which leaves it to
// the fixed-function pipeline. The pointer refers into m_Links and holds until that vector next
// changes, so callers must not store it.
NoxShaderContext::Link* NoxShaderContext::FindOrLink(NoxShaderProgram* vertex, NoxShaderProgram* fragment)
{
    unsigned int generation = NoxGLContext::GetGeneration();
    for (Link& link : m_Links)
        if (link.vertex == vertex && link.fragment == fragment && link.generation == generation)
            return &link;

    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    GLuint program = gl.CreateProgram();
    if (vertex)
        gl.AttachShader(program, vertex->m_Shader);
    if (fragment)
        gl.AttachShader(program, fragment->m_Shader);
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        // Both stages compiled alone, yet can still disagree, for instance over a varying. A
        // failed pair is not cached, so the next request links it again.
        std::string log = ProgramLog(program);
        gl.DeleteProgram(program);
        ReportError("The shader programs " + (vertex ? vertex->Describe() : std::string("(none)")) + " and " +
                    (fragment ? fragment->Describe() : std::string("(none)")) +
                    " do not link together: " + log);
        return nullptr;
    }

    Link link{vertex, fragment, program, generation, {}};
    // glUniform1i writes to the program in use, so the new one has to be current before its
    // samplers are assigned.
    gl.UseProgram(program);
    for (ActiveUniform const& uniform : ActiveUniforms(program))
        if (IsSampler(uniform.type))
            gl.Uniform1i(gl.GetUniformLocation(program, uniform.name.c_str()), SamplerUnit(uniform.name));
    for (NoxShaderProgram* stage : {vertex, fragment})
    {
        if (!stage)
            continue;
        for (auto const& parameter : stage->m_Parameters)
        {
            if (parameter->GetType() == NoxShaderParameterType::Other)
                continue;
            GLint location = gl.GetUniformLocation(program, parameter->GetName().c_str());
            // A uniform that the linker removed from this pair has location -1; its parameter may
            // still hold a value but gets no binding here.
            if (location < 0)
                continue;
            // A uniform declared in both stages has one location in the linked program, so its two
            // parameters share one binding instead of overwriting each other's upload.
            auto binding = std::find_if(link.bindings.begin(), link.bindings.end(),
                                        [location](Binding const& b) { return b.location == location; });
            if (binding == link.bindings.end())
                binding = link.bindings.insert(link.bindings.end(), Binding{nullptr, nullptr, location});
            (stage == vertex ? binding->vertex : binding->fragment) = parameter.get();
        }
    }
    m_Links.push_back(std::move(link));
    return &m_Links.back();
}

// Returns whether the value must be sent, and records it if so. GL keeps uniform values inside the
// program object, so an equal value needs no second upload, even after other programs were in use.
// The uploaded flag covers the first time, when the stored floats mean nothing yet.
bool NoxShaderContext::ChangeUploaded(Binding& binding, float const* values, size_t count)
{
    if (binding.uploaded && std::equal(values, values + count, binding.floats.begin()))
        return false;
    binding.uploaded = true;
    std::copy(values, values + count, binding.floats.begin());
    return true;
}

// Has to run before drawing for binds and parameter changes to take effect. It returns at once
// while nothing has changed; a new generation counts as a change, because a new context starts
// with no program in use.
void NoxShaderContext::PrepareDraw()
{
    unsigned int generation = NoxGLContext::GetGeneration();
    if (!m_Dirty && generation == m_DrawGeneration)
        return;
    if (!NoxGLContext::HasShaders())
        return;
    NoxGLEntryPoints const& gl = NoxGLContext::Get();
    if (!m_BoundVertex && !m_BoundFragment)
    {
        gl.UseProgram(0);
    }
    else
    {
        Link* link = FindOrLink(m_BoundVertex, m_BoundFragment);
        if (!link)
        {
            // Falls back to fixed-function drawing. m_Dirty stays set, so the next call tries the
            // link again and reports the error again if it still fails.
            gl.UseProgram(0);
            return;
        }
        gl.UseProgram(link->program);
        for (Binding& binding : link->bindings)
        {
            // For a shared uniform the vertex value wins once it has been set, otherwise the
            // fragment value is used. With 2.0 set in the vertex stage and 5.0 in the fragment
            // stage, 2.0 is sent.
            NoxShaderParameter const* chosen =
                binding.vertex && binding.vertex->HasValue() ? binding.vertex : binding.fragment;
            if (!chosen || !chosen->HasValue())
                continue;
            NoxShaderParameter const& parameter = *chosen;
            switch (parameter.GetType())
            {
            case NoxShaderParameterType::Float:
                if (ChangeUploaded(binding, parameter.GetFloats(), 1))
                    gl.Uniform1f(binding.location, parameter.GetFloats()[0]);
                break;
            case NoxShaderParameterType::Float4:
                if (ChangeUploaded(binding, parameter.GetFloats(), 4))
                    gl.Uniform4fv(binding.location, 1, parameter.GetFloats());
                break;
            case NoxShaderParameterType::Float4x4:
                // GL_FALSE means no transposing: the sixteen floats are already in column-major
                // order.
                if (ChangeUploaded(binding, parameter.GetFloats(), 16))
                    gl.UniformMatrix4fv(binding.location, 1, GL_FALSE, parameter.GetFloats());
                break;
            case NoxShaderParameterType::Int:
                if (!binding.uploaded || binding.integer != parameter.GetInt())
                {
                    binding.uploaded = true;
                    binding.integer = parameter.GetInt();
                    gl.Uniform1i(binding.location, parameter.GetInt());
                }
                break;
            case NoxShaderParameterType::Other:
                break;
            }
        }
    }
    // Reached after the program and its values are in place; the early returns above skip this so
    // that the work stays pending.
    m_Dirty = false;
    m_DrawGeneration = generation;
}
