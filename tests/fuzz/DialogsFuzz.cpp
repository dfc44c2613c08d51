// "Dialogs.xml" as the dialog triggers read it: whatever the bytes, the book either opens or raises a
// NoxException, and a dialog found in an opened book gives lines and a following dialog as the trigger
// walks them.
#include "../game/Scene/BrSceneTestDocument.h"
#include "BrDialogBook.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"

using namespace BrSceneTestDocument;
using fuzzfiles::Require;

namespace
{
// Shipped identifiers, and a short one a mutation can reach.
char const* const kIDs[] = {"L11_Rue_01", "L12_Marche_01", "A"};
// Every party the trigger asks for: one hero, or two of the three.
struct Party
{
    unsigned int players;
    uint32_t heroes;
};
Party const kParties[] = {{1, 1}, {1, 2}, {1, 4}, {2, 1 | 2}, {2, 2 | 4}, {2, 1 | 4}};

// Follows a conversation from a dialog as the trigger does, one Next at a time, for a bounded number of
// steps (a chain that comes back to a dialog is the data check's matter, not a crash).
void Follow(NoxXMLElement const* root, NoxXMLElement const* dialog)
{
    char const* const next[] = {BrDialogBook::NEXT};
    for (int step = 0; dialog != nullptr && step < 16; ++step)
    {
        for (Party const& party : kParties)
            if (NoxXMLElement const* line = BrDialogBook::ChooseLine(dialog, party.players, party.heroes))
            {
                BrDialogBook::SpeakerBit(line->GetName());
                line->GetContent().ToUTF8();
            }
        NoxXMLElement const* following = GetLocRef(dialog, next, 1);
        dialog = following != nullptr ? BrDialogBook::Find(root, following->GetContent()) : nullptr;
    }
}

template <class Call> void Attempt(Call&& call)
{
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
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BrSceneTestApp app;
    NoxFileManager* files = app.GetFileManager();
    // The book is read once per run: forget the last input's.
    if (NoxFile* old = files->GetFile(BrDialogBook::FILE_NAME))
        files->DeleteNoxFile(old);
    app.WriteScene("Dialogs", std::string(reinterpret_cast<char const*>(data), size));
    // A scene's load asks whether the book holds an identifier before the book is open.
    bool held = false;
    bool refused = true;
    Attempt([&] {
        held = BrDialogBook::Holds(files, NoxUnicode(kIDs[0]));
        refused = false;
    });
    Require(files->GetFile(BrDialogBook::FILE_NAME) == nullptr);
    Attempt([&] {
        NoxXMLElement const* root = BrDialogBook::Open(files);
        // The same bytes: opened only when the first read took them.
        Require(!refused);
        Require((BrDialogBook::Find(root, NoxUnicode(kIDs[0])) != nullptr) == held);
        for (char const* id : kIDs)
            Follow(root, BrDialogBook::Find(root, NoxUnicode(id)));
        for (unsigned int i = 0; i < root->GetChildCount() && i < 8; ++i)
            Follow(root, root->GetChild(i));
        // Asked again, the open book answers as the first read did.
        Require(BrDialogBook::Holds(files, NoxUnicode(kIDs[0])) == held);
    });
    return 0;
}
