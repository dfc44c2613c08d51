#include "BrSceneKeptElement.h"

#include "NoxXMLElement.h"

#include <utility>
#include <vector>

BrSceneKeptElement::BrSceneKeptElement()
{
    AddKinds(KIND);
}

BrSceneKeptElement::~BrSceneKeptElement() = default;

void BrSceneKeptElement::PrefetchElement(unsigned int stage) const
{
    if (stage == 0)
    {
        __builtin_prefetch(&m_Borrowed);
        __builtin_prefetch(&m_Element);
    }
    else if (NoxXMLElement const* element = GetElement())
        element->Prefetch(stage - 1);
}

void BrSceneKeptElement::SetElement(NoxXMLElement const& element)
{
    m_Borrowed = nullptr;
    m_Element.reset(CopyElement(element));
}

void BrSceneKeptElement::BorrowElement(NoxXMLElement& element)
{
    m_Element.reset();
    m_Borrowed = &element;
}

namespace
{
// Text beside child elements is not something the reader gives back as written, so only a leaf keeps its
// text: a kept element then writes the same bytes on every save.
NoxXMLElement* NewKeptCopy(NoxXMLElement const& source)
{
    return new NoxXMLElement(source.GetName(),
                             source.GetChildCount() == 0 ? source.GetContent() : NoxUnicode());
}
} // namespace

void BrSceneKeptElement::TakeElement()
{
    if (m_Borrowed == nullptr)
        return;
    std::unique_ptr<NoxXMLElement> element(NewKeptCopy(*m_Borrowed));
    element->TakeChildren(*m_Borrowed);
    m_Borrowed = nullptr;
    // The moved subtree drops the text beside child elements, as a copy does.
    std::vector<NoxXMLElement*> pending;
    for (unsigned int i = 0; i < element->GetChildCount(); ++i)
        if (element->GetChild(i)->GetChildCount() > 0)
            pending.push_back(element->GetChild(i));
    while (!pending.empty())
    {
        NoxXMLElement* inner = pending.back();
        pending.pop_back();
        inner->SetContent(NoxUnicode());
        for (unsigned int i = 0; i < inner->GetChildCount(); ++i)
            if (inner->GetChild(i)->GetChildCount() > 0)
                pending.push_back(inner->GetChild(i));
    }
    m_Element = std::move(element);
}

NoxXMLElement* BrSceneKeptElement::CopyElement(NoxXMLElement const& element)
{
    // Without recursion, so a deep element cannot exhaust the stack.
    auto* copy = NewKeptCopy(element);
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement*>> pending{{&element, copy}};
    while (!pending.empty())
    {
        auto const [source, target] = pending.back();
        pending.pop_back();
        for (unsigned int i = 0; i < source->GetChildCount(); ++i)
        {
            NoxXMLElement const* child = source->GetChild(i);
            auto* childCopy = NewKeptCopy(*child);
            target->AddChild(childCopy);
            pending.emplace_back(child, childCopy);
        }
    }
    return copy;
}
