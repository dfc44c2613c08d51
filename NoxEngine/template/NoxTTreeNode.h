#pragma once

#include "NoxTObjectArray.h"
#include "NoxTreeNodeException.h"

#include <algorithm>
#include <vector>

// A node with a parent and ordered children; T is the derived node class. The node owns neither its
// parent nor its children.
template <typename T> class NoxTTreeNode
{
public:
    NoxTTreeNode() : m_pParent(nullptr) {}
    // A copy starts detached and childless; an assigned node keeps its own place in its tree.
    NoxTTreeNode(NoxTTreeNode const&) : m_pParent(nullptr) {}
    NoxTTreeNode& operator=(NoxTTreeNode const&) { return *this; }
    virtual ~NoxTTreeNode() = default;

    virtual void SetParent(T* parent) { m_pParent = parent; }
    T* GetParent() const { return m_pParent; }

    unsigned int GetChildCount() const { return m_Children.GetSize(); }
    T* GetChild(unsigned int index) const { return m_Children[index]; }

    void AddChild(T* child)
    {
        if (!child)
            throw NoxTreeNodeException("You tried to add a Null pointer as a child", __FILE__, __LINE__);
        T* parent = child->GetParent();
        // A child without a parent is in no child list, so big trees are built without a search per child.
        if (parent != nullptr)
        {
            unsigned int index = 0;
            if (parent == static_cast<T*>(this) && m_Children.Find(child, index))
                return;
            throw NoxTreeNodeException("You tried to add a child that already has a parent", __FILE__,
                                       __LINE__);
        }
        m_Children.Add(child);
        child->SetParent(static_cast<T*>(this));
    }

    void RemoveChild(T* child)
    {
        if (!child)
            throw NoxTreeNodeException("You tried to remove a Null pointer as a child", __FILE__, __LINE__);
        unsigned int index = 0;
        if (!FindChildFromEnd(child, index))
            return;
        child->SetParent(nullptr);
        // SetParent is virtual and may have changed the list; remove the child where it is now.
        if (FindChildFromEnd(child, index))
            m_Children.RemoveIndex(index);
    }

    // Takes the given children out (each a child of this node, listed once), in that order, as RemoveChild
    // of each in turn would, in time linear in the number of children.
    void RemoveChildren(std::vector<T*> const& children)
    {
        std::vector<T*> listed(m_Children.GetData(), m_Children.GetData() + m_Children.GetSize());
        std::sort(listed.begin(), listed.end());
        std::vector<T*> leaving;
        leaving.reserve(children.size());
        for (T* child : children)
        {
            if (!child)
                throw NoxTreeNodeException("You tried to remove a Null pointer as a child", __FILE__, __LINE__);
            if (!std::binary_search(listed.begin(), listed.end(), child))
                continue;
            child->SetParent(nullptr);
            leaving.push_back(child);
        }
        std::sort(leaving.begin(), leaving.end());
        NoxTObjectArray<T*> kept;
        for (unsigned int i = 0; i < m_Children.GetSize(); ++i)
            if (!std::binary_search(leaving.begin(), leaving.end(), m_Children[i]))
                kept.Add(m_Children[i]);
        m_Children = kept;
    }

protected:
    // Rewrites the child list with the same children in another order (order lists each child once).
    void ReplaceChildOrder(std::vector<T*> const& order)
    {
        if (order.size() != m_Children.GetSize())
            throw NoxTreeNodeException("A new child order must list every child once", __FILE__, __LINE__);
        for (unsigned int i = 0; i < m_Children.GetSize(); ++i)
            m_Children[i] = order[i];
    }

    // The child list's storage, for asking the memory for it ahead of a walk; null without children.
    T* const* GetChildData() const { return m_Children.GetData(); }

private:
    // A child is listed once; searching from the end makes emptying a large node from its last child
    // linear instead of quadratic.
    bool FindChildFromEnd(T const* child, unsigned int& index) const
    {
        for (unsigned int i = m_Children.GetSize(); i > 0; --i)
        {
            if (m_Children[i - 1] == child)
            {
                index = i - 1;
                return true;
            }
        }
        return false;
    }

    T* m_pParent;
    NoxTObjectArray<T*> m_Children;
};
