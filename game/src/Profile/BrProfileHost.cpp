#include "BrProfileHost.h"

namespace
{
BrProfileHost* g_host = nullptr;
}

BrProfileHost::~BrProfileHost()
{
    if (g_host == this)
        g_host = nullptr;
}

void BrProfileHost::Install(BrProfileHost* host)
{
    g_host = host;
}

BrProfileHost* BrProfileHost::Get()
{
    return g_host;
}
