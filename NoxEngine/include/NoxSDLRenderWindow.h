#pragma once

#include "NoxRenderWindow.h"

struct SDL_Surface;

// The render window on SDL 1.2: a double-buffered OpenGL video mode with an 8-bit stencil buffer and,
// when the display offers it, a 24-bit depth buffer.
//
// Every video mode set here replaces the OpenGL context: whoever calls Create a second time,
// ToggleFullScreen or SetWindowSize then sets the renderer up again (Setup), redeclares the effects and
// reloads the textures.
//
// A mode SDL refuses raises NoxRendererException with SDL's reason; the stored size and flag keep the
// values asked for.
class NoxSDLRenderWindow : public NoxRenderWindow
{
public:
    NoxSDLRenderWindow();
    NoxSDLRenderWindow(NoxSDLRenderWindow const& other);
    NoxSDLRenderWindow& operator=(NoxSDLRenderWindow const& other);
    // Leaves SDL running: the application shuts it down.
    ~NoxSDLRenderWindow() override;

    // Starts SDL (video and joystick; a display that cannot be opened is asked again, see
    // NoxVideoSubsystem), opens the window, gives it the caption unless it is full screen (a
    // window created full screen never gets one), and hides the system mouse pointer.
    void Create(char const* caption, unsigned int width, unsigned int height, bool fullScreen) override;
    void SwapBuffers() override;
    void ToggleFullScreen() override;
    void SetWindowSize(unsigned int width, unsigned int height) override;

    SDL_Surface* GetSurface() const { return m_Surface; }

private:
    void ResetVideoMode();

    SDL_Surface* m_Surface;
};
