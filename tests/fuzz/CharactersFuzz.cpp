// Characters.xml as the game reads it: whatever the bytes, the start-up check and the reading of any entry
// raise a NoxException or succeed, never crash or hang; an entry the check passed reads without error, and
// what it reads stays within its bounds.
#include "../game/Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdint>

namespace
{
constexpr unsigned int MAX_ENTRIES_READ = 8;

BrTestApplication& Application()
{
    static BrTestApplication application;
    return application;
}

void ReadEntries(NoxXMLElement* root, bool checked)
{
    BrTestApplication& application = Application();
    BrCharacterDesc desc;
    BrCharacter* character = application.Create<BrCharacter, BrCharacterDesc>(desc);
    unsigned int const count =
        root->GetChildCount() < MAX_ENTRIES_READ ? root->GetChildCount() : MAX_ENTRIES_READ;
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement* entry = root->GetChild(i);
        NoxUnicode const name = entry->GetChildCount() > 0 ? entry->GetChild(0)->GetContent() : NoxUnicode();
        try
        {
            character->ImportCharacterParams(BrCharacter::FindCharacterEntry(root, name));
        }
        catch (NoxException const&)
        {
            fuzzfiles::Require(!checked);
        }
    }
    fuzzfiles::Require(character->GetComboHitCount() >= 0 && character->GetComboHitCount() <= 4);
    fuzzfiles::Require(character->GetCurrentLifeCount() == character->GetInitialLifeCount());
    character->DeleteThisGameAsset();
    application.GetGameAssetManager()->CleanUp();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NoxXMLFile document;
    try
    {
        document.LoadFromMemory(data, size);
    }
    catch (NoxException const&)
    {
        return 0;
    }
    NoxXMLElement* root = document.GetXMLRoot();
    bool checked = false;
    try
    {
        BrCharacter::CheckCharactersDocument(root);
        checked = true;
    }
    catch (NoxException const&)
    {
    }
    if (root != nullptr && root->GetName() == "Characters")
        ReadEntries(root, checked);
    return 0;
}
