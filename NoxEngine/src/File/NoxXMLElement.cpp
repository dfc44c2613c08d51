#include "NoxXMLElement.h"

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
