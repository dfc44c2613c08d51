/*
 * Turns mouse events into enter, exit, press and click calls for each cursor, and drives the
 * sprite animation shown on the widget's quad. Create sets up mesh, player and mouse listening.
 * ProcessInputEvent then sends moves to ProcessMouseMove, which maintains the list of cursors over
 * the widget, and buttons to ProcessButton, which works from that list. SetEnabled empties the
 * cursor lists and notes where the cursors rest, so a widget appearing under a still pointer is
 * not entered until the pointer moves or presses. Update hands the player's current frame to the
 * mesh.
 */
#include "NoxWidget.h"

#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCursor.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxMouse.h"
#include "NoxSpriteAnimationMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSpriteManager.h"
#include "NoxVector2D.h"
#include "NoxVertex.h"
#include "NoxWidgetDesc.h"

#include <vector>

namespace
{
NoxRenderer* RendererOf(NoxApplication* application)
{
    return application != nullptr ? application->GetRenderer() : nullptr;
}

NoxInputManager* InputManagerOf(NoxApplication* application)
{
    return application != nullptr ? application->GetInputManager() : nullptr;
}

NoxSpriteManager* SpriteManagerOf(NoxApplication* application)
{
    return application != nullptr ? application->GetSpriteManager() : nullptr;
}

template <class T> bool Contains(NoxTObjectArray<T> const& list, T value)
{
    unsigned int index = 0;
    return list.Find(value, index);
}

// A value that is not in the list is simply ignored; callers rely on this because a handler may
// have cleared the list before they get here.
template <class T> void RemoveFirst(NoxTObjectArray<T>& list, T value)
{
    unsigned int index = 0;
    if (list.Find(value, index))
        list.RemoveIndex(index);
}
} // namespace

NoxWidget::NoxWidget()
    : m_EnterCallback(nullptr), m_pEnterData(nullptr), m_ExitCallback(nullptr), m_pExitData(nullptr),
      m_PressedAndReleasedCallback(nullptr), m_pPressedAndReleasedData(nullptr),
      m_pSpriteAnimationPlayer(nullptr), m_Mouse(true), m_OptimalSize(true)
{
}

NoxWidget::~NoxWidget()
{
    delete m_pSpriteAnimationPlayer;
}

NoxApplication* NoxWidget::GetApplication() const
{
    return GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetApplication() : nullptr;
}

void NoxWidget::Create(NoxWidgetDesc* desc)
{
    NoxMovingGameAsset::Create(desc);
    NoxApplication* application = GetApplication();
    // Without a sprite quad no player is made here, and while there is none Update and
    // PlaySpriteAnimation do nothing.
    if (MakesSpriteQuad())
    {
        delete GetMesh();
        SetMesh(new NoxSpriteAnimationMesh(RendererOf(application)));
        // Frees the player of an earlier Create, so that calling Create again does not leak it.
        delete m_pSpriteAnimationPlayer;
        m_pSpriteAnimationPlayer = new NoxSpriteAnimationPlayer();
    }
    m_Mouse = desc->m_Mouse;
    m_OptimalSize = desc->m_OptimalSize;
    // The quad is made after the asset was placed: give its box the asset's place now, or a widget that
    // never moves keeps its box at the origin.
    RefreshPosition(true);
    NoxInputManager* input = InputManagerOf(application);
    // A widget that ignores the mouse is not registered as a listener here.
    if (!m_Mouse || input == nullptr)
        return;
    NoxInputDevice* mouse = nullptr;
    for (unsigned int i = 0; i < input->GetDeviceCount() && mouse == nullptr; ++i)
        if (dynamic_cast<NoxMouse*>(input->GetDevice(i)) != nullptr)
            mouse = input->GetDevice(i);
    AddInputDevice(mouse);
    input->AddListner(this);
    // Marks the input event during which the widget was made. If that event is a press and also
    // reaches this widget, the equal counts make ProcessInputEvent skip its cursor refresh, the
    // list of cursors over it is still empty, and the press has no effect.
    m_EnabledAtEvent = input->GetEventCount();
}

void NoxWidget::Update(float dt)
{
    NoxMovingGameAsset::Update(dt);
    if (m_pSpriteAnimationPlayer == nullptr)
        return;
    // Time advances before the frame is read, so the mesh shows the state after dt. A null frame
    // leaves the mesh as it was.
    m_pSpriteAnimationPlayer->AddTime(dt);
    NoxSpriteAnimationFrame* frame = m_pSpriteAnimationPlayer->GetCurrentFrame();
    // A game class that gave the widget another kind of mesh plays no animation.
    auto* mesh = dynamic_cast<NoxSpriteAnimationMesh*>(GetMesh());
    if (frame != nullptr && mesh != nullptr)
        mesh->SetSpriteAnimationFrame(frame, m_pSpriteAnimationPlayer->GetMirrorX(),
                                      m_pSpriteAnimationPlayer->GetMirrorY());
}

void NoxWidget::PrefetchUpdateData(unsigned int depth) const
{
    NoxMovingGameAsset::PrefetchUpdateData(depth);
    // A prefetch is only a hint and does not fault on a bad address, so a null player needs no
    // check.
    if (depth == 0)
        __builtin_prefetch(m_pSpriteAnimationPlayer);
}

void NoxWidget::SetEnabled(bool value, bool recursive)
{
    NoxMovingGameAsset::SetEnabled(value, recursive);
    // The lists are emptied without calling CursorExit, on enabling as well as on disabling: code
    // that pairs enter with exit must not count on an exit here.
    m_CursorsOver.Clear();
    m_CursorsPressed.Clear();
    if (value && GetInputManager() != nullptr)
        m_EnabledAtEvent = GetInputManager()->GetEventCount();
    m_Resting = 0;
    // Left null when disabling, which skips the loop below and leaves no cursor marked as resting.
    NoxApplication* application = value ? GetApplication() : nullptr;
    for (unsigned int i = 0;
         application != nullptr && i < application->GetCursorCount() && i < RESTING_CURSORS; ++i)
    {
        NoxVector3D const at = application->GetCursor(i)->GetHotSpot();
        m_RestingX[i] = at.GetX();
        m_RestingY[i] = at.GetY();
        // Bit i says that m_RestingX[i] and m_RestingY[i] hold a position: cursors 0 and 2 give 1
        // | 4 = 5. RESTING_CURSORS limits both the bits and the array slots used.
        m_Resting |= 1u << i;
    }
}

void NoxWidget::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!GetEnabled() || !m_Mouse)
        return;
    switch (event.GetType())
    {
    case NOX_EVENT_MOUSE_MOVED:
        ProcessMouseMove(true);
        break;
    case NOX_EVENT_MOUSE_BUTTON_DOWN:
        // A press is taken where the cursors stand now: a widget enabled or made under a cursor that has
        // not moved since (a screen that came back under the pointer) has heard no move to tell it. One
        // enabled by this very press (a menu a press opens under the pointer) does not take it.
        if (GetInputManager() == nullptr || m_EnabledAtEvent != GetInputManager()->GetEventCount())
            ProcessMouseMove(false);
        ProcessButton(true);
        break;
    case NOX_EVENT_MOUSE_BUTTON_UP:
        ProcessButton(false);
        break;
    default:
        break;
    }
}

void NoxWidget::ProcessMouseMove(bool moved)
{
    NoxApplication* application = GetApplication();
    if (application == nullptr)
        return;
    for (unsigned int i = 0; i < application->GetCursorCount(); ++i)
    {
        NoxCursor* cursor = application->GetCursor(i);
        // A cursor is itself a widget, so it must not be tested against itself.
        if (static_cast<NoxWidget*>(cursor) == this)
            continue;
        bool resting = false;
        if (i < RESTING_CURSORS && (m_Resting & (1u << i)) != 0)
        {
            NoxVector3D const at = cursor->GetHotSpot();
            resting = at.GetX() == m_RestingX[i] && at.GetY() == m_RestingY[i];
            // Once a cursor has left its resting place the bit stays clear until the next
            // SetEnabled. Resting at (100, 50), seen at (101, 50) and then back at (100, 50), it
            // enters like any other cursor.
            if (!resting)
                m_Resting &= ~(1u << i);
        }
        if (!cursor->IsOver(this))
        {
            if (!Contains(m_CursorsOver, cursor))
                continue;
            CursorExit(cursor);
            // The callback may have emptied the lists already.
            RemoveFirst(m_CursorsOver, cursor);
            // Forgetting the press here means that pressing, dragging off, coming back and
            // releasing does not count as a click.
            RemoveFirst(m_CursorsPressed, cursor);
        }
        else if (!Contains(m_CursorsOver, cursor) && !(moved && resting))
        {
            CursorEntered(cursor);
            m_CursorsOver.Add(cursor);
        }
    }
}

// Counts for the cursors that were over the widget at the last move. The handlers may change the lists
// or disable the widget, so the pass walks a copy and stops once the widget is disabled.
void NoxWidget::ProcessButton(bool down)
{
    std::vector<NoxCursor*> over;
    for (unsigned int i = 0; i < m_CursorsOver.GetSize(); ++i)
        over.push_back(m_CursorsOver[i]);
    for (NoxCursor* cursor : over)
    {
        if (!GetEnabled())
            return;
        if (down)
        {
            CursorPressed(cursor);
            m_CursorsPressed.Add(cursor);
            continue;
        }
        CursorReleased(cursor);
        // Only a cursor whose press was recorded here completes a click; a release that began
        // elsewhere stops at CursorReleased. Since SetEnabled clears the pressed list, disabling
        // the widget in CursorReleased also cancels the click.
        if (Contains(m_CursorsPressed, cursor))
        {
            CursorPressedAndReleased(cursor);
            RemoveFirst(m_CursorsPressed, cursor);
        }
    }
}

void NoxWidget::CursorEntered(NoxCursor* cursor)
{
    if (m_EnterCallback != nullptr)
        m_EnterCallback(this, cursor, m_pEnterData);
}

void NoxWidget::CursorExit(NoxCursor* cursor)
{
    if (m_ExitCallback != nullptr)
        m_ExitCallback(this, cursor, m_pExitData);
}

// The base widget does nothing on a bare press or release; callbacks exist only for enter, exit
// and the completed pair.
void NoxWidget::CursorPressed(NoxCursor*) {}

void NoxWidget::CursorReleased(NoxCursor*) {}

void NoxWidget::CursorPressedAndReleased(NoxCursor* cursor)
{
    if (m_PressedAndReleasedCallback != nullptr)
        m_PressedAndReleasedCallback(this, cursor, m_pPressedAndReleasedData);
}

// The data pointer is kept as given and handed back on each call, so it must stay valid while the
// callback is set. A null callback turns the notification off.
void NoxWidget::SetEnterCallback(CursorCallback callback, void* data)
{
    m_EnterCallback = callback;
    m_pEnterData = data;
}

void NoxWidget::SetExitCallback(CursorCallback callback, void* data)
{
    m_ExitCallback = callback;
    m_pExitData = data;
}

void NoxWidget::SetPressedAndReleasedCallback(CursorCallback callback, void* data)
{
    m_PressedAndReleasedCallback = callback;
    m_pPressedAndReleasedData = data;
}

void NoxWidget::PlaySpriteAnimation(NoxUnicode const& name, bool mirrorX, bool mirrorY)
{
    NoxSpriteManager* sprites = SpriteManagerOf(GetApplication());
    if (sprites == nullptr || m_pSpriteAnimationPlayer == nullptr)
        return;
    m_pSpriteAnimationPlayer->SetSpriteAnimation(sprites->ImportSpriteAnimation(name), mirrorX, mirrorY);
    // Clears the follow-up that an earlier call may have queued, so it does not play after this
    // animation.
    m_pSpriteAnimationPlayer->SetNextSpriteAnimation(nullptr, false, false);
    m_pSpriteAnimationPlayer->SetIsPlaying(true);
}

void NoxWidget::PlaySpriteAnimation(NoxUnicode const& name, bool mirrorX, bool mirrorY,
                                    NoxUnicode const& nextName, bool nextMirrorX, bool nextMirrorY)
{
    NoxSpriteManager* sprites = SpriteManagerOf(GetApplication());
    if (sprites == nullptr || m_pSpriteAnimationPlayer == nullptr)
        return;
    m_pSpriteAnimationPlayer->SetSpriteAnimation(sprites->ImportSpriteAnimation(name), mirrorX, mirrorY);
    m_pSpriteAnimationPlayer->SetNextSpriteAnimation(sprites->ImportSpriteAnimation(nextName), nextMirrorX,
                                                     nextMirrorY);
    m_pSpriteAnimationPlayer->SetIsPlaying(true);
}

void NoxWidget::PlaySpriteAnimation(NoxUnicode const& name, NoxUnicode const& nextName, bool nextMirrorX,
                                    bool nextMirrorY)
{
    // The mirror flags apply to the follow-up only; the first animation plays unmirrored.
    PlaySpriteAnimation(name, false, false, nextName, nextMirrorX, nextMirrorY);
}

void NoxWidget::SetWidth(float width)
{
    m_OptimalSize = false;
    NoxMesh* mesh = GetMesh();
    if (mesh == nullptr || mesh->GetVertexCount() < 4)
        return;
    const float half = width * 0.5f;
    // Follows the corner order bottom-left, top-left, top-right, bottom-right: a width of 10 gives
    // x = -5, -5, 5, 5, centred on the local origin, while each corner keeps its y.
    const float sides[4] = {-half, -half, half, half};
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxVertex* vertex = mesh->GetVertex(i);
        vertex->SetPosition(NoxVector3D(sides[i], vertex->GetPosition().GetY(), 0.0f));
    }
    // GetWidth reads the bounding box, not the vertices, so the box must be rebuilt after the
    // corners move.
    mesh->BuildBoundingVolumes();
}

void NoxWidget::SetHeight(float height)
{
    // An explicit height ends optimal sizing, even when there is no quad to resize yet.
    m_OptimalSize = false;
    NoxMesh* mesh = GetMesh();
    if (mesh == nullptr || mesh->GetVertexCount() < 4)
        return;
    const float half = height * 0.5f;
    // Same corner order as in SetWidth: a height of 4 gives y = -2, 2, 2, -2.
    const float sides[4] = {-half, half, half, -half};
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxVertex* vertex = mesh->GetVertex(i);
        vertex->SetPosition(NoxVector3D(vertex->GetPosition().GetX(), sides[i], 0.0f));
    }
    mesh->BuildBoundingVolumes();
}

// Each setter keeps the other axis, so their order does not matter; the box is rebuilt twice.
void NoxWidget::SetDimension(NoxVector2D const& dimension)
{
    SetWidth(dimension.GetX());
    SetHeight(dimension.GetY());
}

// Measures the box in world space, so the result can differ from the local width given to
// SetWidth.
float NoxWidget::GetWidth() const
{
    if (GetMesh() == nullptr)
        return 0.0f;
    NoxAxisAlignedBox const* box = GetMesh()->GetBoundingBox();
    return box->GetWorldMaximum().GetX() - box->GetWorldMinimum().GetX();
}

float NoxWidget::GetHeight() const
{
    if (GetMesh() == nullptr)
        return 0.0f;
    NoxAxisAlignedBox const* box = GetMesh()->GetBoundingBox();
    return box->GetWorldMaximum().GetY() - box->GetWorldMinimum().GetY();
}
