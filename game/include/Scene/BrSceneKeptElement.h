#pragma once

#include "BrGameAsset.h"

#include <memory>

class NoxXMLElement;

// An element of a scene file whose kind no part of the game has registered yet, kept as it was read so
// that the next save writes it back unchanged. It stands in the world at the element's place, never
// drawn and never enabled, so links to it resolve as links to any object do. Being never drawn nor in
// play, it has no quad mesh, no sprite player and no ground polygon.
class BrSceneKeptElement : public BrGameAsset
{
public:
    using BrGameAsset::Create;
    static constexpr uint32_t KIND = KIND_SCENE_KEPT_ELEMENT;
    using KindOwner = BrSceneKeptElement;

    BrSceneKeptElement();
    ~BrSceneKeptElement() override;

    // The object owns a copy of the element with its whole subtree.
    void SetElement(NoxXMLElement const& element);
    // The object works on the element where it stands, in a document that must outlive it (the scene
    // holds the document of the scene in play), or until TakeElement moves the subtree into the object.
    void BorrowElement(NoxXMLElement& element);
    // Moves the borrowed element's children out of the document into an element of the object's own,
    // which then holds what SetElement would have copied; nothing when no element is borrowed.
    void TakeElement();
    NoxXMLElement* GetElement() const { return m_Borrowed != nullptr ? m_Borrowed : m_Element.get(); }
    // Asks the memory, ahead of a walk over many objects, for what reading the element takes: stage 0
    // where the object holds it, stages 1 to 3 the element's own stages 0 to 2.
    void PrefetchElement(unsigned int stage) const;

    // A new element with the same name, content and children, recursively.
    static NoxXMLElement* CopyElement(NoxXMLElement const& element);

    // Never in play, so never standing: a scroll blocker that waits for it is not held by it.
    bool IsOutOfHitPoints() const override { return true; }

protected:
    bool MakesSpriteQuad() const override { return false; }
    bool MakesPerspectiveCollisionZone() const override { return false; }

private:
    std::unique_ptr<NoxXMLElement> m_Element;
    NoxXMLElement* m_Borrowed = nullptr;
};
