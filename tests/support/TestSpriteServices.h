#pragma once

#include "NoxFileManager.h"
#include "NoxNullRenderer.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"

#include <string>

// The graphics services that fonts and sprites need, without a window or an application: a set-up null
// renderer reading through a file manager, its texture manager and a sprite manager.
struct TestSpriteServices
{
    TestSpriteServices()
    {
        renderer.SetFileManager(&files);
        renderer.Setup(0, 0, 1920, 1080);
    }

    // A folder searched for data files; its name ends with '/'.
    void AddMediaPath(std::string const& folder) { files.AddMediaPath(NoxUnicode(folder.c_str())); }

    NoxFileManager files;
    NoxNullRenderer renderer;
    NoxTextureManager textures{&renderer};
    NoxSpriteManager sprites{&textures};
};
