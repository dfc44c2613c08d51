#pragma once

#include "NoxTTreeNode.h"
#include "NoxUnicode.h"

class NoxXMLReader;

// A node of a document tree: a name, a text content and ordered children, which it owns. Deleting an
// element deletes its whole subtree (without recursion, so a deep tree cannot exhaust the stack), but
// does not take it out of its parent's child list: delete roots, and children through DeleteAllChildren.
class NoxXMLElement : public NoxTTreeNode<NoxXMLElement>
{
public:
    NoxXMLElement();
    NoxXMLElement(NoxUnicode const& name, NoxUnicode const& content);
    // Copies name and content; a copy starts without parent and children, an assigned element keeps its own.
    NoxXMLElement(NoxXMLElement const& other);
    NoxXMLElement& operator=(NoxXMLElement const& other);
    ~NoxXMLElement() override;

    void SetName(NoxUnicode const& name) { m_Name = name; }
    NoxUnicode const& GetName() const { return m_Name; }
    void SetContent(NoxUnicode const& content) { m_Content = content; }
    NoxUnicode const& GetContent() const { return m_Content; }

    // The first direct child with exactly this name, or null.
    NoxXMLElement* SearchChildNamed(NoxUnicode const& name) const;

    // Asks the memory, ahead of a walk over many elements, for what reading this one takes: stage 0 the
    // element itself, stage 1 its child list, stage 2 its children. Each stage reads what the one before
    // asked for, so the stages go to elements further and further ahead of the walk.
    void Prefetch(unsigned int stage) const;
    // The same for the children of this element, from child index on: the one at the index + 8 at stage
    // 0, at the index + 4 at stage 1, at the index + 2 at stage 2. Nothing for a short child list, which
    // the caches hold anyway.
    void PrefetchChildrenAhead(unsigned int index) const;
    // The same for a walk from the last child back: index - 8, index - 4 and index - 2.
    void PrefetchChildrenBehind(unsigned int index) const;

    // Deletes every child with its subtree, last child first; name and content stay.
    void DeleteAllChildren();
    // Moves the other element's children, with their subtrees, to the end of this one's, in order (this
    // element must not lie inside the other's subtree).
    void TakeChildren(NoxXMLElement& other);

private:
    // The reader fills names and contents in place rather than through copies.
    friend class NoxXMLReader;

    void DeleteDescendants();

    NoxUnicode m_Name;
    NoxUnicode m_Content;
    // Set on descendants that the deletion of an ancestor has already emptied.
    bool m_SubtreeGone;
};
