#pragma once

#include <string>

// The one window of the program, owner of the OpenGL context. This base only remembers what was asked
// for; NoxSDLRenderWindow opens the real thing.
class NoxRenderWindow
{
public:
    NoxRenderWindow();
    // A copy is a window in the initial state: it opens nothing and shares nothing.
    NoxRenderWindow(NoxRenderWindow const& other);
    // Leaves the window unchanged.
    NoxRenderWindow& operator=(NoxRenderWindow const& other);
    virtual ~NoxRenderWindow();

    virtual void Create(char const* caption, unsigned int width, unsigned int height, bool fullScreen);
    virtual void SwapBuffers() = 0;
    virtual void ToggleFullScreen();
    virtual void SetWindowSize(unsigned int width, unsigned int height);

    // The values last asked for, whatever the system made of them.
    unsigned int GetWidth() const { return m_Width; }
    unsigned int GetHeight() const { return m_Height; }
    bool GetFullScreen() const { return m_FullScreen; }
    char const* GetCaption() const { return m_Caption.c_str(); }

private:
    // A copy: the caller's text need not outlive the window.
    std::string m_Caption;
    unsigned int m_Width;
    unsigned int m_Height;
    bool m_FullScreen;
};
