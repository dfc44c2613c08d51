/*
 * Keeps a window's caption, size and full-screen flag without opening anything on the display. The
 * setters only record values, so a derived window must act on them itself.
 */
#include "NoxRenderWindow.h"

NoxRenderWindow::NoxRenderWindow() : m_Width(0), m_Height(0), m_FullScreen(false) {}

// Copies nothing: the new window starts out empty, as if default-constructed.
NoxRenderWindow::NoxRenderWindow(NoxRenderWindow const&) : NoxRenderWindow() {}

NoxRenderWindow& NoxRenderWindow::operator=(NoxRenderWindow const&)
{
    return *this;
}

NoxRenderWindow::~NoxRenderWindow() = default;

void NoxRenderWindow::Create(char const* caption, unsigned int width, unsigned int height, bool fullScreen)
{
    m_Caption = caption ? caption : "";
    m_Width = width;
    m_Height = height;
    m_FullScreen = fullScreen;
}

void NoxRenderWindow::ToggleFullScreen()
{
    m_FullScreen = !m_FullScreen;
}

void NoxRenderWindow::SetWindowSize(unsigned int width, unsigned int height)
{
    m_Width = width;
    m_Height = height;
}
