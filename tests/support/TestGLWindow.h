#pragma once

#include "NoxGLContext.h"
#include "NoxSDLRenderWindow.h"

#include <GL/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <array>
#include <cstring>
#include <string>

// A small windowed SDL OpenGL window for one test, with the GL entry points loaded; SDL is shut down when
// it goes, so every test starts from a fresh context.
class TestGLWindow
{
public:
    using Rgba = std::array<int, 4>;

    explicit TestGLWindow(unsigned int width = 64, unsigned int height = 48)
    {
        KeepServerConnection();
        m_Window.Create("The Brawlers", width, height, false);
        NoxGLContext::LoadEntryPoints();
        PinGLDriver();
    }
    ~TestGLWindow() { SDL_Quit(); }
    TestGLWindow(TestGLWindow const&) = delete;
    TestGLWindow& operator=(TestGLWindow const&) = delete;

    NoxSDLRenderWindow& Window() { return m_Window; }

    // The pixel at (x, y) of the frame being drawn, y counted up from the bottom edge.
    static Rgba Pixel(int x, int y)
    {
        unsigned char p[4] = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }

    // The window's caption as SDL holds it.
    static std::string Caption()
    {
        char* title = nullptr;
        char* icon = nullptr;
        SDL_WM_GetCaption(&title, &icon);
        return title ? title : "";
    }

    // An X server resets itself whenever its last client leaves and refuses connections meanwhile, so a
    // window opened right after SDL_Quit may fail. One connection held for the whole run prevents that.
    static void KeepServerConnection()
    {
        static void* display = []
        {
            void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
            auto open = x11 ? reinterpret_cast<void* (*)(char const*)>(dlsym(x11, "XOpenDisplay")) : nullptr;
            return open ? open(nullptr) : nullptr;
        }();
        (void)display;
    }

    // The OpenGL driver is unloaded when SDL closes its display; whatever the driver left allocated then
    // shows in leak reports without a name to suppress it by. Keeping it loaded keeps the names.
    static void PinGLDriver()
    {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*)
            {
                if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }

private:
    NoxSDLRenderWindow m_Window;
};
