/*
 * Finds dialogs in the dialog document and picks the line that suits the heroes playing. Open
 * fetches the document and runs Check on it, Find locates a dialog by its identifier, and
 * ChooseLine selects a line through LineKeys and GetLocRef. Heroes are passed around as bits 1, 2
 * and 4, on which HeroBit, LineKeys and SpeakerBit must agree. Check also follows the links
 * between dialogs, so a conversation that passed it comes to an end.
 */
#include "BrDialogBook.h"

#include "BrGameAssetFileException.h"
#include "BrLocKit.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr char const* kDialog = "Dialog";
constexpr char const* kID = "ID";
// The first letter tells who speaks, with S for a hero playing alone; SpeakerBit decodes it. A key
// added here is accepted by Check but never chosen until LineKeys returns it too.
char const* const kLineKeys[] = {"SA", "SD", "SM", "DA", "AD", "DM", "MD", "AM", "MA"};

// The dialog is passed as an index from 0 and reported from 1, so index 0 reads "dialog 1".
[[noreturn]] void Fail(std::string const& message, unsigned int dialog, int line)
{
    throw BrGameAssetFileException(message + " (file \"" + BrDialogBook::FILE_NAME + "\", dialog " +
                                       std::to_string(dialog + 1) + ")",
                                   __FILE__, line);
}

bool IsLineKey(NoxUnicode const& name)
{
    for (char const* key : kLineKeys)
        if (name == key)
            return true;
    return false;
}
} // namespace

// Leaves the file registered, so later calls reuse it, and the returned root belongs to that file.
// The check is repeated on each call, so even a document already loaded can make this throw.
NoxXMLElement const* BrDialogBook::Open(NoxFileManager* files)
{
    if (files == nullptr)
        throw BrGameAssetFileException(std::string("No file manager to read ") + FILE_NAME, __FILE__,
                                       __LINE__);
    NoxXMLFile* file = files->GetOrLoadFile<NoxXMLFile>(NoxUnicode(FILE_NAME));
    NoxXMLElement const* root = file->GetXMLRoot();
    Check(root);
    return root;
}

// Answers without leaving the document registered when it was not so before. A null manager is
// sent through Open for its exception.
bool BrDialogBook::Holds(NoxFileManager* files, NoxUnicode const& id)
{
    if (files == nullptr || files->GetFile(NoxUnicode(FILE_NAME)) != nullptr)
        return Find(Open(files), id) != nullptr;
    auto* file = new NoxXMLFile();
    file->Create(files, files->NewFileID());
    files->AddNoxFile(file);
    // From here on the file is registered, so both ways out must delete it.
    try
    {
        file->Load(NoxUnicode(FILE_NAME), NoxUnicode(""));
        Check(file->GetXMLRoot());
        // Find returns an element of the file, so the answer is reduced to a bool before the file
        // is deleted.
        bool const holds = Find(file->GetXMLRoot(), id) != nullptr;
        files->DeleteNoxFile(file);
        return holds;
    }
    catch (...)
    {
        files->DeleteNoxFile(file);
        throw;
    }
}

// A dialog must begin with its identifier; after it, lines and links may come in any order.
// CheckChains runs last because it reads the first child of each dialog without testing that there
// is one.
void BrDialogBook::Check(NoxXMLElement const* root)
{
    if (root == nullptr || root->GetChildCount() == 0)
        throw BrGameAssetFileException(std::string("The file \"") + FILE_NAME + "\" holds no dialog",
                                       __FILE__, __LINE__);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* dialog = root->GetChild(i);
        if (dialog->GetName() != kDialog)
            Fail("Invalid node found while importing dialog from Dialogs.xml ! Should Be 'Dialog'", i,
                 __LINE__);
        if (dialog->GetChildCount() == 0 || dialog->GetChild(0)->GetName() != kID)
            Fail("Invalid node found while importing dialog from Dialogs.xml ! Should Be 'ID'", i, __LINE__);
        for (unsigned int k = 1; k < dialog->GetChildCount(); ++k)
        {
            NoxXMLElement const* child = dialog->GetChild(k);
            if (child->GetName() == NEXT)
                continue;
            if (!IsLineKey(child->GetName()))
                Fail("Unknown line \"" + child->GetName().ToUTF8() + "\" in dialog \"" +
                         dialog->GetChild(0)->GetContent().ToUTF8() + "\"",
                     i, __LINE__);
            if (!BrLocKit::IsLocRef(child->GetContent()))
                Fail("The line \"" + child->GetName().ToUTF8() + "\" of dialog \"" +
                         dialog->GetChild(0)->GetContent().ToUTF8() + "\" is not a text key",
                     i, __LINE__);
        }
    }
    CheckChains(root);
}

void BrDialogBook::CheckChains(NoxXMLElement const* root)
{
    // A second dialog of an identifier is never played: the first one is found.
    std::unordered_map<std::string, unsigned int> first;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        std::string const id = root->GetChild(i)->GetChild(0)->GetContent().ToUTF8();
        // emplace keeps the entry already there, so on a duplicate found still gives the index of
        // the earlier dialog for the message.
        auto const [found, added] = first.emplace(id, i);
        if (!added)
            Fail("The dialog identifier \"" + id + "\" is a duplicate of dialog " +
                     std::to_string(found->second + 1) + "'s",
                 i, __LINE__);
    }
    // Each dialog goes on to the first dialog its first "Next" names; a chain that comes back to a dialog
    // of its own would talk for ever.
    char const* const next[] = {NEXT};
    // Gives the index of the next dialog, or -1 where the conversation ends: no link, an empty
    // one, or an identifier no dialog carries.
    auto following = [&](unsigned int i) -> int
    {
        NoxXMLElement const* link = GetLocRef(root->GetChild(i), next, 1);
        if (link == nullptr || link->GetContent().Length() == 0)
            return -1;
        auto const found = first.find(link->GetContent().ToUTF8());
        return found == first.end() ? -1 : static_cast<int>(found->second);
    };
    // OnPath marks the dialogs of the walk in progress and Done those of finished walks. Meeting
    // an OnPath dialog means a circle, while meeting a Done one only means that two chains join.
    enum class Mark
    {
        Unseen,
        OnPath,
        Done
    };
    std::vector<Mark> marks(root->GetChildCount(), Mark::Unseen);
    for (unsigned int start = 0; start < root->GetChildCount(); ++start)
    {
        std::vector<unsigned int> path;
        int at = static_cast<int>(start);
        // If dialog 0 leads to 1, 1 to 2 and 2 back to 1, the path becomes 0, 1, 2 and the walk
        // stops with at = 1, still OnPath.
        while (at >= 0 && marks[static_cast<size_t>(at)] == Mark::Unseen)
        {
            marks[static_cast<size_t>(at)] = Mark::OnPath;
            path.push_back(static_cast<unsigned int>(at));
            at = following(static_cast<unsigned int>(at));
        }
        if (at >= 0 && marks[static_cast<size_t>(at)] == Mark::OnPath)
        {
            auto const id = [&](unsigned int i) { return root->GetChild(i)->GetChild(0)->GetContent().ToUTF8(); };
            if (following(static_cast<unsigned int>(at)) == at)
                Fail("The dialog \"" + id(static_cast<unsigned int>(at)) + "\" goes on to itself", static_cast<unsigned int>(at),
                     __LINE__);
            std::string circle;
            size_t k = 0;
            // Skips the dialogs that lead into the circle without being part of it. In the example
            // 0 is dropped and the message shows 1 -> 2 -> 1. The search ends because an OnPath
            // dialog is on the current path.
            while (path[k] != static_cast<unsigned int>(at))
                ++k;
            for (; k < path.size(); ++k)
                circle += id(path[k]) + " -> ";
            Fail("The dialogs go on to each other in a circle (" + circle + id(static_cast<unsigned int>(at)) + ")",
                 static_cast<unsigned int>(at), __LINE__);
        }
        // Later walks stop at these dialogs, so each one is walked only once.
        for (unsigned int i : path)
            marks[i] = Mark::Done;
    }
}

// Accepts a null root and dialogs without children, so it may be used on a document that was not
// checked.
NoxXMLElement const* BrDialogBook::Find(NoxXMLElement const* root, NoxUnicode const& id)
{
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* dialog = root->GetChild(i);
        if (dialog->GetChildCount() > 0 && dialog->GetChild(0)->GetContent() == id)
            return dialog;
    }
    return nullptr;
}

// Each hero has a bit of its own, so two heroes combine with a bitwise or: Dozi and Razad give 3.
// An unknown type gives 0 and adds nothing.
uint32_t BrDialogBook::HeroBit(NoxUnicode const& type)
{
    if (type == "Dozi")
        return 1;
    if (type == "Razad")
        return 2;
    if (type == "Zerido")
        return 4;
    return 0;
}

// The number of heroes must fit the number of players. Two players with a single bit between them,
// or one player with two bits, get no key and therefore no line.
std::vector<char const*> BrDialogBook::LineKeys(unsigned int players, uint32_t heroes)
{
    if (players == 1)
    {
        if (heroes == 1)
            return {"SA"};
        if (heroes == 2)
            return {"SD"};
        if (heroes == 4)
            return {"SM"};
    }
    if (players == 2)
    {
        if (heroes == (1 | 2))
            return {"DA", "AD"};
        if (heroes == (2 | 4))
            return {"DM", "MD"};
        if (heroes == (1 | 4))
            return {"AM", "MA"};
    }
    return {};
}

// "DA" gives 2, Razad's bit. The solo keys begin with S and give 0, as does an empty key.
uint32_t BrDialogBook::SpeakerBit(NoxUnicode const& lineKey)
{
    std::string const key = lineKey.ToUTF8();
    switch (key.empty() ? 'S' : key[0])
    {
    case 'A':
        return 1;
    case 'D':
        return 2;
    case 'M':
        return 4;
    default:
        return 0;
    }
}

NoxXMLElement const* BrDialogBook::ChooseLine(NoxXMLElement const* dialog, unsigned int players,
                                              uint32_t heroes)
{
    std::vector<char const*> const keys = LineKeys(players, heroes);
    return GetLocRef(dialog, keys.data(), static_cast<unsigned int>(keys.size()));
}

// The children's order decides, not that of the names: for {"DA", "AD"} a dialog that lists AD
// first yields AD. A count of 0 or a null element gives null.
NoxXMLElement const* GetLocRef(NoxXMLElement const* element, char const* const* names, unsigned int count)
{
    for (unsigned int i = 0; element != nullptr && i < element->GetChildCount(); ++i)
        for (unsigned int k = 0; k < count; ++k)
            if (element->GetChild(i)->GetName() == names[k])
                return element->GetChild(i);
    return nullptr;
}
