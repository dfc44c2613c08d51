#pragma once

#include <GL/gl.h>

// The OpenGL entry points beyond version 1.1 that the engine uses. libGL exports them on Linux too, but
// only a pointer fetched from the current context is guaranteed to work, so they are looked up at run
// time. They live in this table under names of our own: a global named like a GL function would clash
// with the GL headers and interpose libGL's own symbol.
struct NoxGLEntryPoints
{
    PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;

    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;

    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLDETACHSHADERPROC DetachShader = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;

    PFNGLGETACTIVEUNIFORMPROC GetActiveUniform = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORM1FPROC Uniform1f = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM4FVPROC Uniform4fv = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
};

// Process-wide view of the OpenGL context that SDL gives the window.
class NoxGLContext
{
public:
    // Fetches every entry point from the context current now. Returns false when one is missing; the
    // table then holds what was found.
    static bool LoadEntryPoints();
    static NoxGLEntryPoints const& Get() { return s_EntryPoints; }
    // True once LoadEntryPoints found the shader entry points.
    static bool HasShaders() { return s_HasShaders; }

    // A video mode may come with a new context, in which the names of textures and shaders made before
    // mean nothing and must be neither used nor deleted. The window calls this after every mode it sets;
    // when the context turns out to be a new one (a marker texture of the old one is gone), the
    // generation goes up. GL objects remember the generation they were made in.
    static void OnVideoModeSet(bool succeeded);
    static unsigned int GetGeneration() { return s_Generation; }

    // Bound textures, programs and blending as the renderer keeps them: code that changes them behind its
    // back (a texture upload binds the texture) calls StateChanged, and the renderer, which compares the
    // serial before it trusts what it set, sets everything anew.
    static void StateChanged() { ++s_StateSerial; }
    static unsigned int GetStateSerial() { return s_StateSerial; }

private:
    static NoxGLEntryPoints s_EntryPoints;
    static bool s_HasShaders;
    static unsigned int s_Generation;
    static unsigned int s_Marker;
    static unsigned int s_StateSerial;
};
