#include "NoxQuitSignal.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t g_Requested = 0;
volatile std::sig_atomic_t g_KeepForFrames = 0;

int const kSignals[] = {SIGINT, SIGTERM};
struct sigaction g_Previous[2];
bool g_Installed = false;

void OnQuitSignal(int signal)
{
    // The default action is back already (SA_RESETHAND); raised again, the signal waits until this
    // handler returns and then ends the program.
    if (g_KeepForFrames == 0)
        std::raise(signal);
    else
        g_Requested = 1;
}
} // namespace

void NoxQuitSignal::Install()
{
    if (g_Installed)
        return;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Reads and writes under way go on; the program ends at the next frame.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &action, &g_Previous[i]);
    g_Installed = true;
}

void NoxQuitSignal::KeepForFrames()
{
    g_KeepForFrames = 1;
}

void NoxQuitSignal::Uninstall()
{
    if (!g_Installed)
        return;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &g_Previous[i], nullptr);
    g_Installed = false;
    g_KeepForFrames = 0;
    g_Requested = 0;
}

bool NoxQuitSignal::IsRequested()
{
    return g_Requested != 0;
}
