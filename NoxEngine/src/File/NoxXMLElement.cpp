#include "NoxXMLElement.h"

#include <cstddef>
#include <utility>
#include <vector>

NoxXMLElement::NoxXMLElement() : m_SubtreeGone(false) {}

NoxXMLElement::NoxXMLElement(NoxUnicode const& name, NoxUnicode const& content)
    : m_Name(name), m_Content(content), m_SubtreeGone(false)
{
}

NoxXMLElement::NoxXMLElement(NoxXMLElement const& other)
    : NoxTTreeNode<NoxXMLElement>(other), m_Name(other.m_Name), m_Content(other.m_Content), m_SubtreeGone(false)
{
}

NoxXMLElement& NoxXMLElement::operator=(NoxXMLElement const& other)
{
    if (this != &other)
    {
        m_Name = other.m_Name;
        m_Content = other.m_Content;
    }
    return *this;
}

NoxXMLElement::~NoxXMLElement()
{
    if (!m_SubtreeGone)
        DeleteDescendants();
}

NoxXMLElement* NoxXMLElement::SearchChildNamed(NoxUnicode const& name) const
{
    unsigned int const count = GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement* child = GetChild(i);
        if (child->m_Name == name)
            return child;
    }
    return nullptr;
}

namespace
{
constexpr unsigned int kPrefetchMinChildren = 256; // a walk over fewer children stays in the caches

void PrefetchElementBlock(NoxXMLElement const* element)
{
    auto const* bytes = reinterpret_cast<char const*>(element);
    for (std::size_t offset = 0; offset < sizeof(NoxXMLElement); offset += 64)
        __builtin_prefetch(bytes + offset);
}
} // namespace

void NoxXMLElement::Prefetch(unsigned int stage) const
{
    if (stage == 0)
    {
        PrefetchElementBlock(this);
        return;
    }
    unsigned int const count = GetChildCount();
    if (count == 0)
        return;
    if (stage == 1)
    {
        auto const* list = reinterpret_cast<char const*>(GetChildData());
        for (std::size_t offset = 0; offset < count * sizeof(NoxXMLElement*) && offset < 256; offset += 64)
            __builtin_prefetch(list + offset);
        return;
    }
    for (unsigned int i = 0; i < count && i < 16; ++i)
        PrefetchElementBlock(GetChild(i));
}

void NoxXMLElement::PrefetchChildrenBehind(unsigned int index) const
{
    if (GetChildCount() < kPrefetchMinChildren)
        return;
    if (index >= 8)
        GetChild(index - 8)->Prefetch(0);
    if (index >= 4)
        GetChild(index - 4)->Prefetch(1);
    if (index >= 2)
        GetChild(index - 2)->Prefetch(2);
}

void NoxXMLElement::PrefetchChildrenAhead(unsigned int index) const
{
    unsigned int const count = GetChildCount();
    if (count < kPrefetchMinChildren)
        return;
    if (index + 8 < count)
        GetChild(index + 8)->Prefetch(0);
    if (index + 4 < count)
        GetChild(index + 4)->Prefetch(1);
    if (index + 2 < count)
        GetChild(index + 2)->Prefetch(2);
}

void NoxXMLElement::DeleteAllChildren()
{
    for (unsigned int count = GetChildCount(); count > 0; count = GetChildCount())
    {
        NoxXMLElement* child = GetChild(count - 1);
        RemoveChild(child);
        child->DeleteDescendants();
        child->m_SubtreeGone = true;
        delete child;
    }
}

void NoxXMLElement::TakeChildren(NoxXMLElement& other)
{
    if (&other == this)
        return;
    unsigned int const count = other.GetChildCount();
    std::vector<NoxXMLElement*> moved;
    moved.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        moved.push_back(other.GetChild(i));
    // From the last child: each is found at once and leaves no gap to close.
    for (unsigned int i = count; i > 0; --i)
        other.RemoveChild(moved[i - 1]);
    for (NoxXMLElement* child : moved)
        AddChild(child);
}

// Deletes every descendant, last child first, each after its own subtree. The child lists are left as
// they are: the caller deletes this element right after, so nobody reads them again.
void NoxXMLElement::DeleteDescendants()
{
    if (GetChildCount() == 0)
        return;
    std::vector<std::pair<NoxXMLElement*, unsigned int>> pending;
    pending.emplace_back(this, GetChildCount());
    while (!pending.empty())
    {
        auto& top = pending.back();
        if (top.second > 0)
        {
            // A large document outgrows the caches: the children deleted next are fetched meanwhile.
            top.first->PrefetchChildrenBehind(top.second - 1);
            NoxXMLElement* child = top.first->GetChild(--top.second);
            pending.emplace_back(child, child->GetChildCount());
            continue;
        }
        NoxXMLElement* done = top.first;
        pending.pop_back();
        if (done != this)
        {
            done->m_SubtreeGone = true;
            delete done;
        }
    }
}
