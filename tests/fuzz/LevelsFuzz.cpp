// "Levels.xml" as the level sequence reads it: whatever the bytes, every request either moves through
// the levels or raises a NoxException, and the indices stay within what the file holds.
#include "../game/Scene/BrSceneTestDocument.h"
#include "BrLevel.h"
#include "BrMainMenu.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"

using namespace BrSceneTestDocument;

namespace
{
class BrLevelsFuzzApp : public BrSceneTestApp
{
public:
    BrLevelsFuzzApp()
    {
        m_pLevel = new BrLevel(this);
        SetMainMenu(new BrMainMenu(this));
        LoadProfiles();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BrLevelsFuzzApp app;
    // The list is read once per run: forget the last input's.
    if (NoxFile* old = app.GetFileManager()->GetFile("Levels.xml"))
        app.GetFileManager()->DeleteNoxFile(old);
    app.WriteScene("Levels", std::string(reinterpret_cast<char const*>(data), size));
    BrLevel* level = app.GetLevel();
    auto attempt = [](auto&& call) {
        try
        {
            call();
        }
        catch (NoxException const&)
        {
        }
        catch (...)
        {
            std::abort();
        }
    };
    for (unsigned int l = 0; l < 3; ++l)
        for (unsigned int s = 0; s < 3; ++s)
            attempt([&] { level->LoadScene(l, s); });
    attempt([&] { level->LoadScene(0, 0); });
    for (int i = 0; i < 12; ++i)
        attempt([&] { level->LoadNextScene(); });
    return 0;
}
