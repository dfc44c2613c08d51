// A scene file as the game loads it, with the kinds the game builds (mentor, enemies, weapons, power-ups)
// and so their links: whatever the bytes, loading either builds the scene or raises a NoxException with the
// scene in play kept; a scene that loads is saved or refused with a NoxException, and a saved file loads again
// and saves to the same bytes.
#include "../game/Scene/BrSceneTestDocument.h"
#include "BrScene.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"

using namespace BrSceneTestDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    static bool const registered = (BrApplication::RegisterSceneKinds(*scene), true);
    (void)registered;
    app.WriteScene("Fuzz", std::string(reinterpret_cast<char const*>(data), size));
    try
    {
        scene->Load("Fuzz", false);
    }
    catch (NoxException const&)
    {
        return 0;
    }
    catch (...)
    {
        std::abort();
    }
    try
    {
        scene->SetName("FuzzCopy1");
        scene->Save();
    }
    catch (NoxException const&)
    {
        // The save checks more than the load (a trigger the heroes walk into must span the walking band):
        // it may refuse, with its message, a scene the game plays.
        scene->Close();
        return 0;
    }
    catch (...)
    {
        std::abort();
    }
    try
    {
        scene->Load("FuzzCopy1", false);
        scene->SetName("FuzzCopy2");
        scene->Save();
    }
    catch (...)
    {
        std::abort();
    }
    fuzzfiles::Require(app.ReadScene("FuzzCopy1") == app.ReadScene("FuzzCopy2"));
    // No object outlives the input: the application lives to the end of the run, after the objects' own
    // static registries are gone.
    scene->Close();
    return 0;
}
