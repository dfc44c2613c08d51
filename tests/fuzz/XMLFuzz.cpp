// Reads any bytes as an XML document, as stored and wrapped in a valid compressed form. Whatever reads must
// write out and read back to the same tree (a leaf's content unchanged), and writing is stable from then on;
// the tree read from the bytes must equal the one the text builder makes from the decoded text; a loaded
// tree stays whole when parts of it are moved out and the rest is deleted, and its elements' texts are
// changed one by one.
#include "CStdBuffer.h"
#include "CZLibBuffer.h"
#include "NoxException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string Print(NoxXMLFile const& document)
{
    CStdBuffer buffer;
    document.PrintElement(document.GetXMLRoot(), buffer);
    return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The tree read back from the written form: names kept, a leaf's content kept unless it was empty, and one
// line feed for every other content.
void CheckReadBack(NoxXMLElement const& written, NoxXMLElement const& read)
{
    Require(written.GetName() == read.GetName());
    Require(written.GetChildCount() == read.GetChildCount());
    bool const keepsContent = written.GetChildCount() == 0 && written.GetContent().Length() != 0;
    Require(read.GetContent() == (keepsContent ? written.GetContent() : NoxUnicode("\n")));
    for (unsigned int i = 0; i < written.GetChildCount(); ++i)
        CheckReadBack(*written.GetChild(i), *read.GetChild(i));
}

void CheckSameTree(NoxXMLElement const& a, NoxXMLElement const& b)
{
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement const*>> pending{{&a, &b}};
    while (!pending.empty())
    {
        auto const [x, y] = pending.back();
        pending.pop_back();
        Require(x->GetName() == y->GetName() && x->GetContent() == y->GetContent());
        Require(x->GetChildCount() == y->GetChildCount());
        for (unsigned int i = 0; i < x->GetChildCount(); ++i)
            pending.emplace_back(x->GetChild(i), y->GetChild(i));
    }
}

// The loaded root is released; its first child's children move to an element of the heap, its last child
// is taken out, the root is deleted: what was moved or taken out still reads and writes as before.
void CheckMovedOut(NoxXMLFile& document)
{
    NoxXMLElement* root = document.ReleaseXMLRoot();
    unsigned int const count = root->GetChildCount();
    if (count == 0)
    {
        delete root;
        return;
    }
    NoxXMLElement* first = root->GetChild(0);
    std::string const firstBytes = [&]
    {
        CStdBuffer buffer;
        document.PrintElement(first, buffer);
        return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
    }();
    std::unique_ptr<NoxXMLElement> moved(new NoxXMLElement(first->GetName(), first->GetContent()));
    moved->TakeChildren(*first);
    NoxXMLElement* last = count > 1 ? root->GetChild(count - 1) : nullptr;
    std::unique_ptr<NoxXMLElement> taken(last);
    std::string lastBytes;
    if (last)
    {
        root->RemoveChild(last);
        CStdBuffer buffer;
        document.PrintElement(last, buffer);
        lastBytes.assign(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
    }
    delete root;
    CStdBuffer buffer;
    document.PrintElement(moved.get(), buffer);
    Require(std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize()) == firstBytes);
    if (last)
    {
        CStdBuffer again;
        document.PrintElement(last, again);
        Require(std::string(reinterpret_cast<char const*>(again.GetData()), again.GetSize()) == lastBytes);
    }
}

// Loaded elements may share their texts: every third element gets texts of its own, every third after it is
// read first, the rest only at the end; each keeps reading what the reference tree holds, or what it was given.
void CheckChangedOneByOne(NoxXMLElement& loaded, NoxXMLElement const& reference)
{
    NoxUnicode const changed("~");
    std::vector<std::pair<NoxXMLElement*, NoxXMLElement const*>> order;
    std::vector<std::pair<NoxXMLElement*, NoxXMLElement const*>> pending{{&loaded, &reference}};
    while (!pending.empty())
    {
        auto const [x, y] = pending.back();
        pending.pop_back();
        order.emplace_back(x, y);
        for (unsigned int i = x->GetChildCount(); i > 0; --i)
            pending.emplace_back(x->GetChild(i - 1), y->GetChild(i - 1));
    }
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (i % 3 == 0)
        {
            order[i].first->SetName(changed);
            order[i].first->SetContent(changed);
        }
        else if (i % 3 == 2)
        {
            Require(order[i].first->GetName() == order[i].second->GetName());
            Require(order[i].first->GetContent() == order[i].second->GetContent());
        }
    }
    for (size_t i = 0; i < order.size(); ++i)
    {
        NoxUnicode const& name = i % 3 == 0 ? changed : order[i].second->GetName();
        NoxUnicode const& content = i % 3 == 0 ? changed : order[i].second->GetContent();
        Require(order[i].first->GetName() == name && order[i].first->GetContent() == content);
    }
}

void CheckDocument(uint8_t const* data, size_t size)
{
    NoxXMLFile document;
    try
    {
        document.LoadFromMemory(data, size);
    }
    catch (NoxException const&)
    {
        return;
    }
    if (!document.GetXMLRoot())
        return;
    // The text builder over the decoded text reads the same tree.
    NoxXMLFile fromText;
    fromText.LoadFromMemory(data, size);
    fromText.BuildTree();
    CheckSameTree(*document.GetXMLRoot(), *fromText.GetXMLRoot());
    std::string const first = Print(document);
    NoxXMLFile again;
    again.LoadFromMemory(first.data(), first.size());
    CheckReadBack(*document.GetXMLRoot(), *again.GetXMLRoot());
    std::string const second = Print(again);
    NoxXMLFile third;
    third.LoadFromMemory(second.data(), second.size());
    Require(Print(third) == second);
    CheckMovedOut(third);
    CheckChangedOneByOne(*document.GetXMLRoot(), *fromText.GetXMLRoot());
}

// The piece array and the older builder over the text, on small inputs (the latter searches end tags).
void CheckOtherBuilders(uint8_t const* data, size_t size)
{
    if (size == 0 || size > 4096)
        return;
    NoxUnicode text;
    text.SetFromUTF8(reinterpret_cast<char const*>(data), static_cast<unsigned int>(size));
    NoxXMLFile document;
    try
    {
        NoxTObjectArray<NoxUnicode> tokens;
        document.BuildXMLElementArray(text, tokens);
        unsigned int index = 0;
        while (NoxXMLElement* element = document.BuildElement(tokens, index))
            delete element;
    }
    catch (NoxException const&)
    {
    }
    try
    {
        unsigned int position = 0;
        delete document.BuildElement(text, position);
    }
    catch (NoxException const&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    CheckDocument(data, size);
    CZLibBuffer packed;
    if (packed.Compress(data, size, 1) == CZLibBuffer::RESULT_DONE)
        CheckDocument(packed.GetData(), packed.GetSize());
    CheckOtherBuilders(data, size);
    return 0;
}
