// The save that keeps a document's layout: any bytes read as a document, then edited as the level editor
// edits its files (nothing, leaf values changed, children appended like their siblings, last children
// dropped, elements renamed), saved keeping the layout and read back: the tree read back is the edited one
// (a leaf's content kept, an empty one read as empty or one line feed). Saved unedited, a plain document
// keeps every byte.
#include "FuzzFileSupport.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr size_t kMaxInput = 64 << 10;
constexpr unsigned int kMaxAppended = 8;

char const* const kSaved = "Saved.xml";

NoxFileManager& Files()
{
    static NoxFileManager* files = []
    {
        auto* made = new NoxFileManager();
        made->AddMediaPath(NoxUnicode(fuzzfiles::Folder().c_str()));
        // The save goes where the name is found: into this process's folder.
        fuzzfiles::WriteInput(nullptr, 0, kSaved);
        return made;
    }();
    return *files;
}

// Every element, depth first, parents before their children.
std::vector<NoxXMLElement*> Elements(NoxXMLElement& root)
{
    std::vector<NoxXMLElement*> order;
    std::vector<NoxXMLElement*> pending{&root};
    while (!pending.empty())
    {
        NoxXMLElement* element = pending.back();
        pending.pop_back();
        order.push_back(element);
        for (unsigned int i = element->GetChildCount(); i-- > 0;)
            pending.push_back(element->GetChild(i));
    }
    return order;
}

NoxXMLElement* Copy(NoxXMLElement const& original)
{
    auto* top = new NoxXMLElement(original.GetName(), original.GetContent());
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement*>> pending{{&original, top}};
    while (!pending.empty())
    {
        auto const [from, to] = pending.back();
        pending.pop_back();
        for (unsigned int i = 0; i < from->GetChildCount(); ++i)
        {
            NoxXMLElement const* child = from->GetChild(i);
            auto* copy = new NoxXMLElement(child->GetName(), child->GetContent());
            to->AddChild(copy);
            pending.emplace_back(child, copy);
        }
    }
    return top;
}

bool IsEmptyContent(NoxUnicode const& content)
{
    return content.Length() == 0 || (content.Length() == 1 && *content[0] == u'\n');
}

// Names and child counts alike; a leaf's content kept (empty and one line feed alike). The content of an
// element with children is the space before its closing tag, which no writer keeps.
void RequireSameTree(NoxXMLElement const& edited, NoxXMLElement const& read)
{
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement const*>> pending{{&edited, &read}};
    while (!pending.empty())
    {
        auto const [x, y] = pending.back();
        pending.pop_back();
        unsigned int const count = x->GetChildCount();
        fuzzfiles::Require(x->GetName() == y->GetName() && count == y->GetChildCount());
        if (count == 0)
            fuzzfiles::Require(x->GetContent() == y->GetContent() ||
                               (IsEmptyContent(x->GetContent()) && IsEmptyContent(y->GetContent())));
        for (unsigned int i = 0; i < count; ++i)
            pending.emplace_back(x->GetChild(i), y->GetChild(i));
    }
}

std::string ReadSaved()
{
    std::ifstream in(fuzzfiles::Folder() + kSaved, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The edits, each on the document as read.
std::vector<std::function<void(NoxXMLElement&)>> const& Edits()
{
    static std::vector<std::function<void(NoxXMLElement&)>> const edits = {
        [](NoxXMLElement&) {},
        [](NoxXMLElement& root)
        {
            std::vector<NoxXMLElement*> const all = Elements(root);
            for (size_t i = 0; i < all.size(); i += 3)
                if (all[i]->GetChildCount() == 0)
                    all[i]->SetContent(NoxUnicode(("v<&>" + std::to_string(i)).c_str()));
        },
        [](NoxXMLElement& root)
        {
            unsigned int appended = 0;
            for (NoxXMLElement* element : Elements(root))
                if (element->GetChildCount() > 0 && appended++ < kMaxAppended)
                    element->AddChild(Copy(*element->GetChild(element->GetChildCount() - 1)));
            root.AddChild(new NoxXMLElement(NoxUnicode("New"), NoxUnicode("1")));
        },
        [](NoxXMLElement& root)
        {
            std::vector<NoxXMLElement*> const all = Elements(root);
            std::vector<NoxXMLElement*> picked;
            for (size_t i = 0; i < all.size(); i += 4)
                picked.push_back(all[i]);
            // From the last, so that no element is met after an ancestor dropped it.
            for (auto it = picked.rbegin(); it != picked.rend(); ++it)
                if ((*it)->GetChildCount() > 0)
                {
                    NoxXMLElement* last = (*it)->GetChild((*it)->GetChildCount() - 1);
                    (*it)->RemoveChild(last);
                    delete last;
                }
        },
        [](NoxXMLElement& root)
        {
            std::vector<NoxXMLElement*> const all = Elements(root);
            for (size_t i = 1; i < all.size(); i += 5)
                all[i]->SetName(all[i]->GetName() + NoxUnicode("x"));
        },
    };
    return edits;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    NoxFileManager& files = Files();
    for (size_t e = 0; e < Edits().size(); ++e)
    {
        NoxXMLFile document;
        document.Create(&files, files.NewFileID());
        try
        {
            document.LoadFromMemory(data, size);
        }
        catch (NoxException const&)
        {
            return 0;
        }
        NoxXMLElement* root = document.GetXMLRoot();
        if (root == nullptr || root->GetName().Length() == 0)
            return 0;
        Edits()[e](*root);
        try
        {
            document.Save(NoxUnicode(kSaved), NoxFile::SAVE_KEEP_LAYOUT);
        }
        catch (NoxException const&)
        {
            // A tree that was read is no deeper than a document is read with, and the edits keep its depth.
            std::abort();
        }
        std::string const saved = ReadSaved();
        if (e == 0 && !document.GetLoadedCompressed())
            fuzzfiles::Require(saved == std::string(reinterpret_cast<char const*>(data), size));
        NoxXMLFile back;
        back.Create(&files, files.NewFileID());
        back.LoadFromMemory(saved.data(), saved.size());
        fuzzfiles::Require(back.GetXMLRoot() != nullptr);
        RequireSameTree(*root, *back.GetXMLRoot());
    }
    return 0;
}
