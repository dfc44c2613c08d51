#include "NoxGameAsset.h"

#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMaterial.h"
#include "NoxMesh.h"
#include "NoxMessage.h"
#include "NoxMessageException.h"
#include "NoxMessageManager.h"
#include "NoxPass.h"
#include "NoxRenderer.h"

#include <algorithm>

namespace
{
// Numbers each pass over a child list, so a child visited once in a pass is not visited again when the
// list changes under the pass. Only the main thread updates objects.
uint64_t s_ChildPass = 0;

NoxApplication* ApplicationOf(NoxGameAssetManager const* manager)
{
    return manager != nullptr ? manager->GetApplication() : nullptr;
}

NoxRenderer* RendererOf(NoxGameAssetManager const* manager)
{
    NoxApplication* application = ApplicationOf(manager);
    return application != nullptr ? application->GetRenderer() : nullptr;
}

NoxAxisAlignedBox* ScreenBoxOf(NoxGameAssetManager const* manager)
{
    NoxApplication* application = ApplicationOf(manager);
    return application != nullptr ? application->GetScreenBox() : nullptr;
}

// 4 x 4 products for the per-frame refresh, with the sums of NoxMatrix::operator* in the same order but
// without its temporaries. Entries are column by column, as NoxMatrix stores them.
void Multiply(float out[16], float const* a, float const* b)
{
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    }
}

void Store(NoxMatrix& matrix, float const values[16])
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            matrix.Set(row + 1, column + 1, values[column * 4 + row]);
}

// The point's image under the matrix, as NoxVector3D::Transform with the point flag gives it, and w.
void TransformPoint(float image[4], float const* m, NoxVector3D const& p)
{
    for (int row = 0; row < 4; ++row)
    {
        float sum = 0.0f;
        sum += m[row] * p.GetX();
        sum += m[4 + row] * p.GetY();
        sum += m[8 + row] * p.GetZ();
        sum += m[12 + row] * 1.0f;
        image[row] = sum;
    }
}

void PrefetchBlock(void const* block, size_t size)
{
    if (block == nullptr)
        return;
    char const* bytes = static_cast<char const*>(block);
    for (size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + size - 1);
}

// The object's own fields, and the first fields of a derived class.
void PrefetchObject(NoxGameAsset const* asset)
{
    char const* bytes = reinterpret_cast<char const*>(asset);
    for (unsigned int offset = 0; offset < sizeof(NoxGameAsset) + 192; offset += 64)
        __builtin_prefetch(bytes + offset);
}

NoxPass* PassOf(NoxMesh const* mesh, unsigned int pass)
{
    if (mesh == nullptr)
        return nullptr;
    NoxMaterial* material = mesh->GetMaterial();
    if (material == nullptr || pass >= material->GetPassCount())
        return nullptr;
    return material->GetPass(pass);
}
} // namespace

NoxGameAsset::NoxGameAsset()
    : m_pGameAssetManager(nullptr), m_pMesh(nullptr), m_pStateMachine(nullptr), m_ID(0), m_Render(true),
      m_Enabled(true), m_ToDelete(false), m_Position(0.0f, 0.0f, 0.0f), m_WorldPosition(0.0f, 0.0f, 0.0f),
      m_Scale(1.0f, 1.0f, 1.0f), m_Rotation(0.0f), m_LastTranslatedPosition(0.0f, 0.0f, 0.0f),
      m_LastScale(1.0f, 1.0f, 1.0f), m_LastRotation(0.0f)
{
}

NoxGameAsset::~NoxGameAsset()
{
    Unbind();
    NoxMessageManager::ForgetGameAssetEverywhere(this);
    ReleaseFromTree();
    // The states go before the mesh, as they may still look at it.
    m_pStateMachine = nullptr;
    m_StateMachine.reset();
    delete m_pMesh;
}

// A deleted object must leave no pointer to itself in the tree, whatever order the manager deletes in.
void NoxGameAsset::ReleaseFromTree()
{
    while (GetChildCount() > 0)
        RemoveChild(GetChild(GetChildCount() - 1));
    if (GetParent() != nullptr)
        GetParent()->RemoveChild(this);
}

void NoxGameAsset::SetParent(NoxGameAsset* parent)
{
    if (GetParent() != nullptr)
    {
        ++GetParent()->m_ChildrenVersion;
        ++GetParent()->m_MembersVersion;
    }
    if (parent != nullptr)
    {
        ++parent->m_ChildrenVersion;
        ++parent->m_MembersVersion;
    }
    NoxTTreeNode<NoxGameAsset>::SetParent(parent);
    RefreshPosition(true);
}

void NoxGameAsset::SetChildOrder(std::vector<NoxGameAsset*> const& order)
{
    ReplaceChildOrder(order);
    ++m_ChildrenVersion;
}

void NoxGameAsset::Create(NoxGameAssetDesc* desc)
{
    m_pGameAssetManager = desc->m_pGameAssetManager;
    m_ID = desc->m_ID;
    m_Name = desc->m_Name;
    m_Type = desc->m_Type;
    m_Position = desc->m_Position;
    m_Scale = desc->m_Scale;
    m_Rotation = desc->m_Rotation;
    m_Render = desc->m_Render;
    m_Enabled = desc->m_Enabled;

    // A fresh machine: the states of a former one go.
    m_pStateMachine = nullptr;
    m_pStateMachine = &m_StateMachine.emplace();

    m_World = NoxMatrix::CreateIdentity(4);
    m_pLocalParts.reset();
    m_LastTranslatedPosition = m_Position;
    m_LastRotation = m_Rotation;
    m_LastScale = m_Scale;
    RefreshPosition(true);
}

// The local matrix: the identity translated by the last position, times the rotation matrix, times the
// scale matrix, with the sums of NoxMatrix's products.
void NoxGameAsset::ComputeLocalMatrix(float local[16])
{
    if (!m_pLocalParts || m_pLocalParts->rotation[15] == 0.0f)
    {
        if (!m_pLocalParts)
            m_pLocalParts = std::make_unique<LocalParts>();
        NoxMatrix rotation = NoxMatrix::CreateIdentity(4);
        rotation.Rotate(m_LastRotation);
        NoxMatrix scale = NoxMatrix::CreateIdentity(4);
        scale.Scale(m_LastScale);
        std::copy(rotation.GetValues(), rotation.GetValues() + 16, m_pLocalParts->rotation);
        std::copy(scale.GetValues(), scale.GetValues() + 16, m_pLocalParts->scale);
    }
    // The identity translated by the position: only the last column differs from the identity.
    float translation[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f,
                             0.0f + m_LastTranslatedPosition.GetX(), 0.0f + m_LastTranslatedPosition.GetY(),
                             0.0f + m_LastTranslatedPosition.GetZ(), 1.0f};
    float translationRotation[16];
    Multiply(translationRotation, translation, m_pLocalParts->rotation);
    Multiply(local, translationRotation, m_pLocalParts->scale);
}

// The world matrix is rebuilt only when this object or an ancestor changed; the world position is brought
// up to date on every call.
void NoxGameAsset::RefreshPosition(bool parentChanged)
{
    bool changed = false;
    if (m_Position != m_LastTranslatedPosition)
    {
        m_LastTranslatedPosition = m_Position;
        changed = true;
    }
    bool partsChanged = false;
    if (m_Rotation != m_LastRotation)
    {
        m_LastRotation = m_Rotation;
        partsChanged = true;
    }
    if (m_Scale != m_LastScale)
    {
        m_LastScale = m_Scale;
        partsChanged = true;
    }
    // Marked stale: the next local matrix builds them again (a built rotation matrix ends in 1).
    if (partsChanged && m_pLocalParts)
        m_pLocalParts->rotation[15] = 0.0f;
    changed = changed || partsChanged;
    // With no rotation and a unit scale the products reduce exactly to copies: the local matrix is the
    // translation, and the world matrix is the parent's with the world position as last column.
    const bool translationOnly = m_LastRotation == 0.0f && m_LastScale == NoxVector3D(1.0f, 1.0f, 1.0f);
    float product[16];

    NoxGameAsset* parent = GetParent();
    if (parent != nullptr)
    {
        float const* parentWorld = parent->m_World.GetValues();
        float image[4];
        TransformPoint(image, parentWorld, m_Position);
        m_WorldPosition = NoxVector3D(image[0], image[1], image[2]);
        if (parentChanged || changed)
        {
            if (translationOnly)
            {
                m_World = parent->m_World;
                for (int row = 0; row < 4; ++row)
                    m_World.Set(row + 1, 4, image[row]);
            }
            else
            {
                float local[16];
                ComputeLocalMatrix(local);
                Multiply(product, parentWorld, local);
                Store(m_World, product);
            }
        }
    }
    else
    {
        m_WorldPosition = m_Position;
        if (translationOnly)
        {
            m_World = NoxMatrix::CreateIdentity(4);
            m_World.Translate(m_LastTranslatedPosition);
        }
        else
        {
            ComputeLocalMatrix(product);
            Store(m_World, product);
        }
    }

    if (m_pMesh != nullptr)
    {
        // The box follows the object's own scale; rotation and the ancestors' scales are not applied.
        NoxAxisAlignedBox* box = m_pMesh->GetBoundingBox();
        box->SetPosition(m_WorldPosition);
        box->SetScale(m_Scale);
    }

    const bool childChanged = parentChanged || changed;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->RefreshPosition(childChanged);
}

void NoxGameAsset::SetPosition(NoxVector3D position)
{
    if (position == m_Position)
        return;
    m_Position = position;
    RefreshPosition(false);
}

void NoxGameAsset::SetScale(NoxVector3D scale)
{
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    RefreshPosition(false);
}

void NoxGameAsset::SetRotation(float degrees)
{
    if (degrees == m_Rotation) // a NaN is never equal, so it always applies
        return;
    m_Rotation = degrees;
    if (m_pMesh != nullptr)
        m_pMesh->BuildBoundingVolumes();
    RefreshPosition(false);
}

NoxMatrix NoxGameAsset::ComputeTranslationMatrix() const
{
    NoxMatrix result =
        GetParent() != nullptr ? GetParent()->ComputeTranslationMatrix() : NoxMatrix::CreateIdentity(4);
    result.Translate(m_Position);
    return result;
}

NoxMatrix NoxGameAsset::ComputeRotationMatrix() const
{
    NoxMatrix result =
        GetParent() != nullptr ? GetParent()->ComputeRotationMatrix() : NoxMatrix::CreateIdentity(4);
    result.Rotate(m_Rotation);
    return result;
}

NoxMatrix NoxGameAsset::ComputeScaleMatrix() const
{
    NoxMatrix result =
        GetParent() != nullptr ? GetParent()->ComputeScaleMatrix() : NoxMatrix::CreateIdentity(4);
    result.Scale(m_Scale);
    return result;
}

void NoxGameAsset::Update(float dt)
{
    HandleFrameMessages();
    if (m_pStateMachine != nullptr)
        m_pStateMachine->Update(dt);
    UpdateChildren(dt);
}

// Children may join, leave or reorder the list while they update: a child that joins during the pass is
// updated in it, one that left before its turn is not, and none is updated twice.
void NoxGameAsset::UpdateChildren(float dt)
{
    if (GetChildCount() == 0)
        return;
    const uint64_t pass = ++s_ChildPass;
    unsigned int i = 0;
    while (i < GetChildCount())
    {
        NoxGameAsset* child = GetChild(i);
        if (child->m_UpdatePass == pass)
        {
            ++i;
            continue;
        }
        child->m_UpdatePass = pass;
        // Large worlds outgrow the caches: the objects updated next are fetched while this one updates,
        // each a step further along the pointers as its turn comes closer. A short list is left to the
        // caches (the children of a large world's objects are fetched with their parent).
        const unsigned int count = GetChildCount();
        if (count >= PREFETCH_MIN_CHILDREN)
        {
            if (i + 5 < count)
                PrefetchObject(GetChild(i + 5));
            for (unsigned int depth = 0; depth < PREFETCH_DEPTHS; ++depth)
                if (i + 4 - depth < count)
                    GetChild(i + 4 - depth)->PrefetchUpdateData(depth);
        }
        const uint32_t version = m_ChildrenVersion;
        child->Update(dt);
        i = (version == m_ChildrenVersion) ? i + 1 : 0;
    }
}

// Depth 0 and 1 are the object's own blocks, 2 and 3 the same for its first children (effects, shadows).
void NoxGameAsset::PrefetchUpdateData(unsigned int depth) const
{
    const unsigned int children = std::min(GetChildCount(), 4u);
    switch (depth)
    {
    case 0:
        __builtin_prefetch(m_World.GetValues());
        __builtin_prefetch(m_World.GetValues() + 15);
        __builtin_prefetch(m_pStateMachine);
        PrefetchBlock(m_pMesh, sizeof(NoxMesh));
        if (children > 0)
            __builtin_prefetch(GetChildData());
        break;
    case 1:
        if (m_pStateMachine != nullptr)
            __builtin_prefetch(m_pStateMachine->GetCurrentState());
        if (m_pMesh != nullptr)
            PrefetchBlock(m_pMesh->GetBoundingBox(), sizeof(NoxAxisAlignedBox));
        for (unsigned int i = 0; i < children; ++i)
            PrefetchObject(GetChild(i));
        break;
    default:
        for (unsigned int i = 0; i < children; ++i)
            GetChild(i)->PrefetchUpdateData(depth - 2);
        break;
    }
}

void NoxGameAsset::PrefetchExtent(unsigned int stage) const
{
    if (stage == 0)
    {
        __builtin_prefetch(m_pMesh);
        __builtin_prefetch(m_pStateMachine);
    }
    else if (m_pMesh != nullptr)
    {
        PrefetchBlock(m_pMesh->GetBoundingBox(), sizeof(NoxAxisAlignedBox));
    }
}

void NoxGameAsset::ReceiveMessage(NoxMessage* message)
{
    m_Messages.Add(message);
}

void NoxGameAsset::HandleFrameMessages()
{
    if (m_Messages.GetSize() == 0)
        return;
    unsigned int handled = 0;
    try
    {
        // Messages that arrive while handling are handled in the same pass.
        while (handled < m_Messages.GetSize())
        {
            NoxMessage* message = m_Messages[handled];
            HandleMessage(message);
            // The application's message manager, which sent it.
            if (NoxMessageManager* owner = message->GetMessageManager())
                owner->DeleteMessage(message);
            ++handled;
        }
    }
    catch (...)
    {
        // The queue keeps only what was not handled, so no deleted message stays in it.
        while (handled-- > 0)
            m_Messages.RemoveIndex(0);
        throw;
    }
    m_Messages.Clear();
}

void NoxGameAsset::HandleMessage(NoxMessage* message)
{
    if (message == nullptr || message->GetReceiver() == nullptr || message->GetReceiver()->GetID() != m_ID)
        throw NoxMessageException("A game asset received a message that it shouldn't have !", __FILE__,
                                  __LINE__);
    if (m_pStateMachine == nullptr)
        return;
    if (auto* state = dynamic_cast<NoxGameAssetState*>(m_pStateMachine->GetCurrentState()))
        state->HandleMessage(message);
}

// Every object loads its own world matrix, so one entry of the model stack serves a tree of any depth.
void NoxGameAsset::Render()
{
    // The renderer may gather the tree's sprites into few draw calls; all is drawn when the tree is.
    NoxRenderBatch batch(RendererOf(m_pGameAssetManager));
    const float z = m_Position.GetZ();
    for (unsigned int i = 0; i < GetChildCount(); ++i)
    {
        NoxGameAsset* child = GetChild(i);
        if (child->GetPosition().GetZ() < z)
            child->Render();
    }
    if (m_Render)
    {
        NoxRenderer* renderer = RendererOf(m_pGameAssetManager);
        if (renderer != nullptr)
        {
            renderer->PushMatrix(NOX_MODEL_MATRIX);
            renderer->LoadMatrix(NOX_MODEL_MATRIX, m_World);
        }
        if (m_pMesh != nullptr)
            m_pMesh->Render();
        RenderElements();
        if (renderer != nullptr)
            renderer->PopMatrix(NOX_MODEL_MATRIX);
    }
    for (unsigned int i = 0; i < GetChildCount(); ++i)
    {
        NoxGameAsset* child = GetChild(i);
        if (child->GetPosition().GetZ() >= z)
            child->Render();
    }
}

void NoxGameAsset::RenderElements() const {}

bool NoxGameAsset::AttachTo(NoxGameAsset* parent)
{
    if (parent == nullptr)
        return GetParent() == nullptr;
    if (parent == GetParent())
        return true;
    // Joining itself or one of its descendants would make the tree a loop.
    for (NoxGameAsset* ancestor = parent; ancestor != nullptr; ancestor = ancestor->GetParent())
        if (ancestor == this)
            return false;
    Detach();
    parent->AddChild(this);
    return GetParent() == parent;
}

NoxGameAsset* NoxGameAsset::Detach()
{
    NoxGameAsset* parent = GetParent();
    if (parent != nullptr)
        parent->RemoveChild(this);
    return parent;
}

bool NoxGameAsset::DeleteThisGameAsset()
{
    if (m_pGameAssetManager == nullptr)
        return false;
    Detach();
    m_pGameAssetManager->DeleteGameAsset(this);
    return true;
}

void NoxGameAsset::DeleteAllChildren()
{
    if (m_pGameAssetManager == nullptr)
        return;
    // A large world outgrows the caches: each pass fetches the objects it reaches next.
    for (unsigned int i = 0; i < GetChildCount(); ++i)
    {
        unsigned int const count = GetChildCount();
        if (i + 8 < count)
            PrefetchObject(GetChild(i + 8));
        if (i + 4 < count)
            __builtin_prefetch(GetChild(i + 4)->GetChildData());
        m_pGameAssetManager->DeleteGameAsset(GetChild(i));
    }
    while (GetChildCount() > 0)
    {
        unsigned int const last = GetChildCount() - 1;
        if (last >= 8)
            PrefetchObject(GetChild(last - 8));
        if (last >= 4)
            GetChild(last - 4)->PrefetchUpdateData(0);
        RemoveChild(GetChild(last));
    }
}

void NoxGameAsset::SetToDelete(bool value, bool recursive)
{
    m_ToDelete = value;
    if (!recursive)
        return;
    const unsigned int count = GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
        GetChild(i)->SetToDelete(value, true);
}

void NoxGameAsset::SetRender(bool value, bool recursive)
{
    m_Render = value;
    if (!recursive)
        return;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetRender(value, true);
}

void NoxGameAsset::SetEnabled(bool value, bool recursive)
{
    m_Enabled = value;
    if (!recursive)
        return;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetEnabled(value, true);
}

void NoxGameAsset::SetRenderAndEnabled(bool value)
{
    SetRender(value, true);
    SetEnabled(value, true);
}

void NoxGameAsset::SetRenderBoundingBox(bool value, bool recursive)
{
    if (m_pMesh != nullptr)
        m_pMesh->SetRenderBoundingBox(value);
    if (!recursive)
        return;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetRenderBoundingBox(value, true);
}

void NoxGameAsset::SetBoundingBoxColor(NoxColor const& color, bool recursive)
{
    if (m_pMesh != nullptr)
        m_pMesh->GetBoundingBox()->SetRenderColor(color);
    if (!recursive)
        return;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetBoundingBoxColor(color, true);
}

bool NoxGameAsset::SetMaterialMipMapParameters(MIPMAP_METHOD method, unsigned int pass)
{
    NoxPass* found = PassOf(m_pMesh, pass);
    return found != nullptr && found->SetMipMapMethod(method);
}

bool NoxGameAsset::SetMaterialWrapParameters(WRAP_METHOD method, unsigned int pass)
{
    NoxPass* found = PassOf(m_pMesh, pass);
    return found != nullptr && found->SetWrapMethod(method);
}

bool NoxGameAsset::SetMaterialMipMapAndWrapParameters(MIPMAP_METHOD mipMap, WRAP_METHOD wrap,
                                                      unsigned int pass)
{
    NoxPass* found = PassOf(m_pMesh, pass);
    if (found == nullptr)
        return false;
    const bool mipMapSet = found->SetMipMapMethod(mipMap);
    const bool wrapSet = found->SetWrapMethod(wrap);
    return mipMapSet && wrapSet;
}

// The pre-test compares with the sum of the squared radii, so boxes that only touch near their corners
// may not count. World positions keep it meaningful for objects under different parents.
bool NoxGameAsset::IsColliding(NoxGameAsset* other, bool) const
{
    if (other == nullptr || m_pMesh == nullptr || other->m_pMesh == nullptr || !m_Enabled ||
        !other->m_Enabled)
        return false;
    const float distanceSquared = (m_WorldPosition - other->m_WorldPosition).LengthSquared();
    if (distanceSquared > m_pMesh->GetBoundingRadiusSquared() + other->m_pMesh->GetBoundingRadiusSquared())
        return false;
    return m_pMesh->GetBoundingBox()->IsColliding(other->m_pMesh->GetBoundingBox());
}

bool NoxGameAsset::IsOnScreen() const
{
    NoxAxisAlignedBox* screen = ScreenBoxOf(m_pGameAssetManager);
    if (screen == nullptr || m_pMesh == nullptr)
        return false;
    return screen->IsColliding(m_pMesh->GetBoundingBox());
}
