/*
 * Opens and changes the game window through SDL with an OpenGL surface. Create starts SDL and must
 * come before the other calls. ToggleFullScreen and SetWindowSize first update the base class,
 * whose stored size and flag ResetVideoMode then reads back to set the new mode. A mode that can't
 * be set ends in an exception.
 */
#include "NoxSDLRenderWindow.h"

#include "NoxGLContext.h"
#include "NoxRendererException.h"
#include "NoxVideoSubsystem.h"

#include <SDL.h>

#include <string>

namespace
{
void SetBufferAttributes(int depthBits)
{
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    // The swap waits for the display's refresh where the driver allows it; the frame loop paces the
    // frames where it does not.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
}

// Asks for a 24-bit depth buffer and falls back to SDL's usual 16 bits when the display has none.
SDL_Surface* SetMode(unsigned int width, unsigned int height, int bitsPerPixel, Uint32 flags)
{
    int const depths[] = {24, 16};
    for (int depth : depths)
    {
        // SDL applies these attributes only when a mode is set, so they are set again before each
        // try.
        SetBufferAttributes(depth);
        SDL_Surface* surface =
            SDL_SetVideoMode(static_cast<int>(width), static_cast<int>(height), bitsPerPixel, flags);
        NoxGLContext::OnVideoModeSet(surface != nullptr);
        if (surface)
            return surface;
    }
    return nullptr;
}

// The caller passes its own line, since __LINE__ here would name this function for every failure.
[[noreturn]] void RaiseVideoModeError(unsigned int width, unsigned int height, int line)
{
    throw NoxRendererException("Could not set the video mode " + std::to_string(width) + " x " +
                                   std::to_string(height) + ": " + SDL_GetError(),
                               __FILE__, line);
}
} // namespace

NoxSDLRenderWindow::NoxSDLRenderWindow() : m_Surface(nullptr) {}

// The surface is not shared: the copy has no window until Create is called on it.
NoxSDLRenderWindow::NoxSDLRenderWindow(NoxSDLRenderWindow const& other)
    : NoxRenderWindow(other), m_Surface(nullptr)
{
}

NoxSDLRenderWindow& NoxSDLRenderWindow::operator=(NoxSDLRenderWindow const&)
{
    return *this;
}

NoxSDLRenderWindow::~NoxSDLRenderWindow() = default;

void NoxSDLRenderWindow::Create(char const* caption, unsigned int width, unsigned int height, bool fullScreen)
{
    NoxRenderWindow::Create(caption, width, height, fullScreen);
    NoxVideoSubsystem::Start();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        throw NoxRendererException(std::string("Could not start SDL: ") + SDL_GetError(), __FILE__, __LINE__);

    Uint32 flags = SDL_HWSURFACE | SDL_OPENGL | SDL_HWPALETTE | SDL_DOUBLEBUF;
    if (fullScreen)
        flags |= SDL_FULLSCREEN;
    // A depth of 0 bits keeps the display's current one. The surface belongs to SDL, so this class
    // does not free it.
    m_Surface = SetMode(width, height, 0, flags);
    if (!m_Surface)
        RaiseVideoModeError(width, height, __LINE__);

    if (!fullScreen)
        SDL_WM_SetCaption(GetCaption(), nullptr);
    // The engine draws its own cursors.
    SDL_ShowCursor(SDL_DISABLE);
}

void NoxSDLRenderWindow::SwapBuffers()
{
    SDL_GL_SwapBuffers();
}

void NoxSDLRenderWindow::ToggleFullScreen()
{
    NoxRenderWindow::ToggleFullScreen();
    ResetVideoMode();
}

void NoxSDLRenderWindow::SetWindowSize(unsigned int width, unsigned int height)
{
    // Must come first, because ResetVideoMode reads the size back from the base class.
    NoxRenderWindow::SetWindowSize(width, height);
    ResetVideoMode();
}

void NoxSDLRenderWindow::ResetVideoMode()
{
    Uint32 flags = SDL_OPENGL | SDL_HWPALETTE;
    if (GetFullScreen())
        flags |= SDL_FULLSCREEN;
    m_Surface = SetMode(GetWidth(), GetHeight(), 32, flags);
    if (!m_Surface)
        RaiseVideoModeError(GetWidth(), GetHeight(), __LINE__);
}
