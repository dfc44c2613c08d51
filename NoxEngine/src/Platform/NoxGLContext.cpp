/*
 * Resolves OpenGL functions at run time and notices when a video mode change has replaced the
 * context. LoadEntryPoints fills the shared function table and records whether its shader part is
 * complete; OnVideoModeSet checks a marker texture and counts the generation up when it is gone.
 * Code that stores GL names can compare generations to learn whether those names still count.
 */
#include "NoxGLContext.h"

#include <SDL.h>

NoxGLEntryPoints NoxGLContext::s_EntryPoints;
bool NoxGLContext::s_HasShaders = false;
unsigned int NoxGLContext::s_Generation = 1;
unsigned int NoxGLContext::s_Marker = 0;
unsigned int NoxGLContext::s_StateSerial = 0;

namespace
{
template <typename Pointer> bool Fetch(Pointer& target, char const* name)
{
    target = reinterpret_cast<Pointer>(SDL_GL_GetProcAddress(name));
    return target != nullptr;
}
} // namespace

bool NoxGLContext::LoadEntryPoints()
{
    NoxGLEntryPoints& e = s_EntryPoints;
    bool texture = Fetch(e.ActiveTexture, "glActiveTexture");

    bool shaders = true;
    // &= evaluates its right side even after a miss, so one absent function does not stop the
    // later lookups.
    shaders &= Fetch(e.CreateShader, "glCreateShader");
    shaders &= Fetch(e.ShaderSource, "glShaderSource");
    shaders &= Fetch(e.CompileShader, "glCompileShader");
    shaders &= Fetch(e.GetShaderiv, "glGetShaderiv");
    shaders &= Fetch(e.GetShaderInfoLog, "glGetShaderInfoLog");
    shaders &= Fetch(e.DeleteShader, "glDeleteShader");
    shaders &= Fetch(e.CreateProgram, "glCreateProgram");
    shaders &= Fetch(e.AttachShader, "glAttachShader");
    shaders &= Fetch(e.DetachShader, "glDetachShader");
    shaders &= Fetch(e.LinkProgram, "glLinkProgram");
    shaders &= Fetch(e.GetProgramiv, "glGetProgramiv");
    shaders &= Fetch(e.GetProgramInfoLog, "glGetProgramInfoLog");
    shaders &= Fetch(e.DeleteProgram, "glDeleteProgram");
    shaders &= Fetch(e.UseProgram, "glUseProgram");
    shaders &= Fetch(e.GetActiveUniform, "glGetActiveUniform");
    shaders &= Fetch(e.GetUniformLocation, "glGetUniformLocation");
    shaders &= Fetch(e.Uniform1f, "glUniform1f");
    shaders &= Fetch(e.Uniform1i, "glUniform1i");
    shaders &= Fetch(e.Uniform4fv, "glUniform4fv");
    shaders &= Fetch(e.UniformMatrix4fv, "glUniformMatrix4fv");
    s_HasShaders = shaders;
    return texture && shaders;
}

void NoxGLContext::OnVideoModeSet(bool succeeded)
{
    StateChanged();
    if (!succeeded)
    {
        // After a failure the old context counts as lost: the marker name is forgotten without a
        // GL call, and the next success makes a new one.
        ++s_Generation;
        s_Marker = 0;
        return;
    }
    // The marker still being a texture means that the context survived, so names made earlier stay
    // valid and the generation stands.
    if (s_Marker != 0 && glIsTexture(s_Marker) == GL_TRUE)
        return;
    ++s_Generation;
    // A texture name only names an object once it has been bound.
    glGenTextures(1, &s_Marker);
    glBindTexture(GL_TEXTURE_2D, s_Marker);
    glBindTexture(GL_TEXTURE_2D, 0);
}
