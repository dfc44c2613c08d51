#pragma once

#include "NoxShaderProgram.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A small layer over GLSL 1.20 (OpenGL 2.1) that gives the renderer separately compiled vertex and
// fragment programs with named parameters:
// - a program is made from source text for one stage with an entry point; the text must not carry a
//   #version line. The layer adds "#version 120", defines NOX_VERTEX or NOX_FRAGMENT for the stage being
//   compiled (one file may hold both stages), and a main() that calls the entry point;
// - one program of each stage is bound at a time; the pair is linked on first use and kept;
// - sampler uniforms go to the texture unit given by the digits that end their name ("Texture1" reads
//   unit 1), or unit 0 when the name ends in no digit.
// Every failure stores a text and calls the error handler inside the failing call; a handler that raises
// ends that call, one that returns lets it return a null or do nothing.
class NoxShaderContext
{
public:
    using ErrorHandler = void (*)(NoxShaderContext& context);

    // Makes no OpenGL call: the programs need the context current when they are created and drawn.
    NoxShaderContext();
    NoxShaderContext(NoxShaderContext const&) = delete;
    NoxShaderContext& operator=(NoxShaderContext const&) = delete;
    // Destroys the programs still held.
    ~NoxShaderContext();

    void SetErrorHandler(ErrorHandler handler) { m_ErrorHandler = handler; }
    std::string const& GetLastError() const { return m_LastError; }

    // Compiles the text for the stage. Null (after the error handler) when it does not compile. The source
    // name (a file name) only goes into messages.
    NoxShaderProgram* CreateProgram(NoxShaderStage stage, char const* source, char const* entry,
                                    char const* sourceName = nullptr);
    void DestroyProgram(NoxShaderProgram* program);
    // A program must be loaded to be bound; unloading one that is bound unbinds it.
    void LoadProgram(NoxShaderProgram* program);
    void UnloadProgram(NoxShaderProgram* program);
    // Binds the program for its stage; null is refused.
    void BindProgram(NoxShaderProgram* program);
    NoxShaderProgram* GetBoundProgram(NoxShaderStage stage) const;
    unsigned int GetProgramCount() const { return static_cast<unsigned int>(m_Programs.size()); }

    // Makes the bound pair the program in use and uploads the parameter values. The renderer calls it
    // right before it starts a primitive.
    void PrepareDraw();
    // Called by the parameters: their value must reach OpenGL before the next draw.
    void MarkDirty() { m_Dirty = true; }

    void ReportError(std::string const& text);

private:
    // One uniform of a linked pair. A name both stages declare is one uniform: it takes the vertex
    // program's value, or the fragment program's while the vertex program's has none.
    struct Binding
    {
        NoxShaderParameter* vertex;
        NoxShaderParameter* fragment;
        int location;
        // What the program holds now: a value equal to it is not sent again, since every upload makes
        // OpenGL finish the primitives before it and restate the stages that read the uniform.
        bool uploaded = false;
        std::array<float, 16> floats{};
        int integer = 0;
    };
    struct Link
    {
        NoxShaderProgram* vertex;
        NoxShaderProgram* fragment;
        unsigned int program;
        unsigned int generation;
        std::vector<Binding> bindings;
    };

    bool CompileStage(NoxShaderProgram& program, char const* source);
    bool ReadUniforms(NoxShaderProgram& program, char const* source);
    Link* FindOrLink(NoxShaderProgram* vertex, NoxShaderProgram* fragment);
    // True when the values differ from what the binding last sent (or it sent nothing yet); records them.
    static bool ChangeUploaded(Binding& binding, float const* values, size_t count);
    void DropLinks(NoxShaderProgram* program);
    void DeleteLink(Link& link);
    bool Owns(NoxShaderProgram* program) const;

    ErrorHandler m_ErrorHandler = nullptr;
    std::string m_LastError;
    std::vector<std::unique_ptr<NoxShaderProgram>> m_Programs;
    std::vector<Link> m_Links;
    NoxShaderProgram* m_BoundVertex = nullptr;
    NoxShaderProgram* m_BoundFragment = nullptr;
    bool m_Dirty = true;
    unsigned int m_DrawGeneration = 0;
};
