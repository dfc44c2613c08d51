/*
 * Keeps a deep copy of an XML element, so the kept object does not depend on the document it was
 * read from.
 */
#include "BrSceneKeptElement.h"

#include "NoxXMLElement.h"

#include <utility>
#include <vector>

BrSceneKeptElement::BrSceneKeptElement() = default;

BrSceneKeptElement::~BrSceneKeptElement() = default;

void BrSceneKeptElement::SetElement(NoxXMLElement const& element)
{
    // The copy is complete before reset lets go of the former element.
    m_Element.reset(CopyElement(element));
}

NoxXMLElement* BrSceneKeptElement::CopyElement(NoxXMLElement const& element)
{
    // Without recursion, so a deep element cannot exhaust the stack.
    auto* copy = new NoxXMLElement(element.GetName(), element.GetContent());
    // Each pair holds a source whose children are still to be copied and the copy that receives
    // them.
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement*>> pending{{&element, copy}};
    while (!pending.empty())
    {
        auto const [source, target] = pending.back();
        pending.pop_back();
        for (unsigned int i = 0; i < source->GetChildCount(); ++i)
        {
            NoxXMLElement const* child = source->GetChild(i);
            auto* childCopy = new NoxXMLElement(child->GetName(), child->GetContent());
            // Children are attached in source order here, so taking the pending pairs last first
            // does not reorder siblings.
            target->AddChild(childCopy);
            pending.emplace_back(child, childCopy);
        }
    }
    return copy;
}
