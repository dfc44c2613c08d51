#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

// Key events the X server hands to the game's window, as a keyboard's come: SDL reads them from its own
// connection and turns them into its events, so the whole way from the server to the game is taken.
class TestXKeys
{
public:
    TestXKeys() : m_Display(XOpenDisplay(nullptr)) {}
    TestXKeys(TestXKeys const&) = delete;
    TestXKeys& operator=(TestXKeys const&) = delete;
    ~TestXKeys()
    {
        if (m_Display != nullptr)
            XCloseDisplay(m_Display);
    }

    // The key's press or release sent to the game's window; true once SDL holds it in its queue (within 2 s
    // of real time), so that the next frame reads it however loaded the machine is.
    bool Send(KeySym symbol, bool down)
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (m_Display == nullptr || SDL_GetWMInfo(&info) != 1)
            return false;
        XEvent event = {};
        XKeyEvent& key = event.xkey;
        key.type = down ? KeyPress : KeyRelease;
        key.display = m_Display;
        // The window the window manager frames is the one that selects the keys.
        key.window = info.info.x11.wmwindow;
        key.root = DefaultRootWindow(m_Display);
        key.subwindow = None;
        key.time = CurrentTime;
        key.same_screen = True;
        key.keycode = XKeysymToKeycode(m_Display, symbol);
        if (key.keycode == 0 ||
            XSendEvent(m_Display, key.window, True, down ? KeyPressMask : KeyReleaseMask, &event) == 0)
            return false;
        XSync(m_Display, False);
        Uint32 const mask = down ? SDL_KEYDOWNMASK : SDL_KEYUPMASK;
        auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until)
        {
            SDL_PumpEvents();
            SDL_Event queued;
            if (SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, mask) > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    Display* m_Display;
};
