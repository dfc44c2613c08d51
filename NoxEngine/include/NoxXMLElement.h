#pragma once

#include "NoxUnicode.h"

#include <cstddef>
#include <cstdint>

class NoxXMLArena;
class NoxXMLReader;

// A node of a document tree: a name, a text content and ordered children, which it owns. Deleting an
// element deletes its whole subtree (without recursion, so a deep tree cannot exhaust the stack), but
// does not take it out of its parent's child list: delete roots, and children through DeleteAllChildren.
//
// The tree rules are those of NoxTTreeNode: a child has one parent, adding a child twice to the same parent
// is ignored, adding one that has another parent or a null child raises a NoxTreeNodeException, and a child
// index out of range raises a NoxArrayException.
//
// A loaded document keeps its elements in one block of memory (its arena), their names decoded once per
// distinct name and their contents as ranges of the loaded bytes, decoded the first time they are asked for;
// elements with the same bytes share one decoded text. Deleting the loaded root frees the block at once.
// Such elements behave as any other: they can be changed, moved to other trees and deleted one by one, and
// the block lives until the last of its elements is deleted.
class NoxXMLElement
{
public:
    NoxXMLElement();
    NoxXMLElement(NoxUnicode const& name, NoxUnicode const& content);
    // Copies name and content; a copy starts without parent and children, an assigned element keeps its own.
    NoxXMLElement(NoxXMLElement const& other);
    NoxXMLElement& operator=(NoxXMLElement const& other);
    virtual ~NoxXMLElement();

    // An element of a loaded document lies inside its arena, which its deletion does not free piecemeal.
    static void* operator new(std::size_t size);
    static void operator delete(void* element) noexcept;

    virtual void SetParent(NoxXMLElement* parent);
    NoxXMLElement* GetParent() const { return m_pParent; }
    unsigned int GetChildCount() const { return m_ChildCount; }
    NoxXMLElement* GetChild(unsigned int index) const
    {
        if (index >= m_ChildCount)
            ThrowBadIndex();
        return m_Children[index];
    }
    void AddChild(NoxXMLElement* child);
    // Takes the child out of the list (it is not deleted); nothing happens when it is not a child.
    void RemoveChild(NoxXMLElement* child);

    void SetName(NoxUnicode const& name);
    NoxUnicode const& GetName() const { return *m_Name; }
    void SetContent(NoxUnicode const& content);
    NoxUnicode const& GetContent() const
    {
        if (m_Flags & kPendingContent)
            DecodeContent();
        return *m_Content.text;
    }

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

protected:
    // The child list's storage, for asking the memory for it ahead of a walk; null without children.
    NoxXMLElement* const* GetChildData() const { return m_Children; }

private:
    // The reader makes the elements of a loaded document inside its arena.
    friend class NoxXMLReader;

    enum : uint8_t
    {
        kPendingContent = 1, // m_Content is still the range of loaded bytes
        kNameOwned = 2,      // m_Name was made for this element alone (by new), not shared
        kContentOwned = 4,
        kSubtreeGone = 8,    // the deletion of an ancestor has already emptied this element
        kHoldsArena = 16     // of an arena, under no parent of the same arena: keeps the arena alive
    };

    // An element of the arena with its (shared) name; its content is empty until SetLoadedContent.
    NoxXMLElement(NoxXMLArena& arena, NoxUnicode* name);
    void SetLoadedContent(char const* content, uint32_t bytes);

    void DecodeContent() const;
    // The text that an element's slot can be changed through: its own, made when it was shared.
    static NoxUnicode& OwnText(NoxUnicode*& text, uint8_t& flags, uint8_t owned);
    NoxUnicode& OwnName() { return OwnText(m_Name, m_Flags, kNameOwned); }
    NoxUnicode& OwnContent();
    // Marks the arena's elements as changed since loading: the arena is then freed element by element.
    void Touch() { if (m_Arena) MarkTouched(); }
    void MarkTouched();
    void Reserve(uint32_t count);
    void DeleteDescendants();
    [[noreturn]] static void ThrowBadIndex();

    // 64 bytes: a walk over a large document reads one cache line per element.
    NoxXMLElement* m_pParent;
    NoxXMLElement** m_Children;
    NoxXMLArena* m_Arena; // null for an element made by new
    NoxUnicode* m_Name;   // never null
    mutable union
    {
        char const* bytes; // while kPendingContent
        NoxUnicode* text;  // never null otherwise
    } m_Content;
    uint32_t m_ChildCount;
    uint32_t m_ChildCapacity; // 0 while the list lies in the arena (or there is none)
    uint32_t m_ContentByteCount;
    mutable uint8_t m_Flags;
};
