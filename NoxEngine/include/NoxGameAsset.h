#pragma once

#include "CSelfBind.h"
#include "NoxMatrix.h"
#include "NoxTObjectArray.h"
#include "NoxTStateMachine.h"
#include "NoxTTreeNode.h"
#include "NoxTexture.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NoxColor;
class NoxGameAssetManager;
struct NoxGameAssetDesc;
class NoxMesh;
class NoxMessage;

// A node of the object tree: identity, a transform relative to its parent, an optional mesh, a state
// machine and the messages waiting to be handled. Objects are created and deleted by NoxGameAssetManager
// only; other objects refer to one through a CBind bound to it or through its identifier.
class NoxGameAsset : public NoxTTreeNode<NoxGameAsset>, public CSelfBind<NoxGameAsset>
{
public:
    NoxGameAsset();
    // Nothing copies a game object; a copy would share its mesh and state machine.
    NoxGameAsset(NoxGameAsset const&) = delete;
    NoxGameAsset& operator=(NoxGameAsset const&) = delete;
    // Leaves the tree as well: a parent that survives loses the child, children that survive lose
    // their parent. Messages addressed to the object are dropped.
    ~NoxGameAsset() override;

    // Attaching, detaching or re-parenting recomputes the whole subtree's transform.
    void SetParent(NoxGameAsset* parent) override;
    // Leaves the parent and marks the object and its subtree for deletion at the end of the frame.
    // False, with nothing done, for an object that no manager created.
    virtual bool DeleteThisGameAsset();
    virtual void Create(NoxGameAssetDesc* desc);
    // Frame messages, then a pending state change and the current state, then the children.
    virtual void Update(float dt); // dt in seconds
    virtual void RefreshPosition(bool parentChanged);
    virtual void Render();
    virtual void HandleFrameMessages();
    virtual void HandleMessage(NoxMessage* message);
    virtual void SetRender(bool value, bool recursive);
    virtual void SetEnabled(bool value, bool recursive);
    virtual void RenderElements() const;

    int GetID() const { return m_ID; }
    // Whether both were last updated in one pass of one parent's children: while one updates, the other's
    // turn in the frame came already.
    bool UpdatedInPassOf(NoxGameAsset const& other) const { return m_UpdatePass == other.m_UpdatePass; }
    NoxUnicode const& GetName() const { return m_Name; }
    NoxUnicode const& GetType() const { return m_Type; }
    void SetName(NoxUnicode const& name) { m_Name = name; }
    void SetType(NoxUnicode const& type) { m_Type = type; }
    NoxGameAssetManager* GetGameAssetManager() const { return m_pGameAssetManager; }
    NoxTStateMachine<NoxGameAsset>* GetStateMachine() const { return m_pStateMachine; }
    NoxMesh* GetMesh() const { return m_pMesh; }
    // The object owns the new mesh; one it replaces goes back to the caller.
    void SetMesh(NoxMesh* mesh) { m_pMesh = mesh; }
    bool GetRender() const { return m_Render; }
    bool GetEnabled() const { return m_Enabled; }
    bool GetToDelete() const { return m_ToDelete; }

    // Identifiers only.
    bool operator==(NoxGameAsset const& other) const { return m_ID == other.m_ID; }
    bool operator!=(NoxGameAsset const& other) const { return m_ID != other.m_ID; }

    NoxVector3D GetPosition() const { return m_Position; }
    NoxVector3D GetWorldPosition() const { return m_WorldPosition; }
    NoxVector3D GetScale() const { return m_Scale; }
    float GetRotation() const { return m_Rotation; }
    void SetPosition(NoxVector3D position);
    void SetScale(NoxVector3D scale);
    void SetRotation(float degrees);
    NoxMatrix GetCurrentTransformationMatrix() const { return m_World; }
    // Translation, rotation or scale accumulated along the chain of ancestors, each by itself.
    NoxMatrix ComputeTranslationMatrix() const;
    NoxMatrix ComputeRotationMatrix() const;
    NoxMatrix ComputeScaleMatrix() const;

    // Joins the parent; null only reports whether the object is a root. True when the parent now is p.
    bool AttachTo(NoxGameAsset* parent);
    // Leaves the parent; returns the former parent, or null.
    NoxGameAsset* Detach();
    // Hands every child to the manager for deletion at the end of the frame and empties the child list.
    void DeleteAllChildren();
    void SetToDelete(bool value, bool recursive);

    void SetRenderAndEnabled(bool value);
    void SetRenderBoundingBox(bool value, bool recursive);
    void SetBoundingBoxColor(NoxColor const& color, bool recursive);

    // False when there is no mesh, material or pass at that index.
    bool SetMaterialMipMapParameters(MIPMAP_METHOD method, unsigned int pass);
    bool SetMaterialWrapParameters(WRAP_METHOD method, unsigned int pass);
    bool SetMaterialMipMapAndWrapParameters(MIPMAP_METHOD mipMap, WRAP_METHOD wrap, unsigned int pass);

    // Called by the message manager when a message is due; it is handled at the next Update.
    void ReceiveMessage(NoxMessage* message);
    unsigned int GetQueuedMessageCount() const { return m_Messages.GetSize(); }
    // Changes whenever a child joins or leaves this object (or is deleted, which makes it leave), and when
    // the children are given another order.
    uint32_t GetChildrenVersion() const { return m_ChildrenVersion; }
    // Changes whenever a child joins or leaves this object, not when they are only put in another order.
    uint32_t GetMembersVersion() const { return m_MembersVersion; }
    // Gives the children this order, a rearrangement of the present ones, in place: no child leaves or
    // joins, so none is re-placed.
    void SetChildOrder(std::vector<NoxGameAsset*> const& order);

    // What the object is, as bits its classes' constructors set (the game names them), so that a walk
    // over many objects tests a kind without a dynamic_cast. IsKind: every bit given is set.
    uint32_t GetKinds() const { return m_Kinds; }
    bool IsKind(uint32_t kinds) const { return (m_Kinds & kinds) == kinds; }
    // Asks the memory for the object's first block and its kinds, ahead of a walk that tests them.
    void PrefetchKinds() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_Kinds);
    }

    // Bounding-sphere pre-test, then the boxes; both objects need a mesh and must be enabled.
    bool IsColliding(NoxGameAsset* other, bool unused) const;
    // Asks the memory for what a look at the object's extent reads (its mesh's box here), ahead of a walk
    // over many objects: stage 0 the blocks the object points to, stage 1 what those point to.
    virtual void PrefetchExtent(unsigned int stage) const;
    bool IsOnScreen() const;

protected:
    void AddKinds(uint32_t kinds) { m_Kinds |= kinds; }

    // Asks the memory for what Update is about to read, so that a parent updating many children does
    // not wait for each in turn. Depth 0 is what the object's own fields point to, depth 1 what those
    // blocks point to (asked for later, once they have arrived). Classes that add data read by their
    // update add it here.
    virtual void PrefetchUpdateData(unsigned int depth) const;
    static constexpr unsigned int PREFETCH_DEPTHS = 4;
    static constexpr unsigned int PREFETCH_MIN_CHILDREN = 16; // shorter child lists stay in the caches

private:
    void UpdateChildren(float dt);
    void ReleaseFromTree();
    // The rotation and scale matrices of an object that has either, built when they change.
    struct LocalParts
    {
        float rotation[16];
        float scale[16];
    };
    void ComputeLocalMatrix(float local[16]);

    // Fields read by every frame's update and transform refresh come first, so that a crowd's update
    // touches few cache lines of each object.
    NoxGameAssetManager* m_pGameAssetManager;
    NoxMesh* m_pMesh;
    NoxTStateMachine<NoxGameAsset>* m_pStateMachine;
    NoxTObjectArray<NoxMessage*> m_Messages; // belong to the message manager
    int m_ID;
    bool m_Render;
    bool m_Enabled;
    bool m_ToDelete;
    // Changes whenever a child joins or leaves, so a child update that reshapes the list is noticed.
    uint32_t m_ChildrenVersion = 0;
    uint32_t m_Kinds = 0;
    // The child pass of the parent that last updated this object.
    uint64_t m_UpdatePass = 0;
    NoxVector3D m_Position;
    NoxVector3D m_WorldPosition;
    NoxVector3D m_Scale;
    float m_Rotation; // degrees about z
    // The values the world matrix was last built from; the local matrix is the identity translated by
    // the position, times the rotation, times the scale.
    NoxVector3D m_LastTranslatedPosition;
    NoxVector3D m_LastScale;
    float m_LastRotation;
    NoxMatrix m_World;
    std::unique_ptr<LocalParts> m_pLocalParts; // null while the object was never rotated nor scaled
    NoxUnicode m_Name;
    NoxUnicode m_Type;
    uint32_t m_MembersVersion = 0; // changes as a child joins or leaves
    // Inside the object rather than a heap block of its own; m_pStateMachine points here once created.
    std::optional<NoxTStateMachine<NoxGameAsset>> m_StateMachine;
};
