/*
 * Builds a vertical stack of buttons that hides itself some time after a cursor leaves. The Add
 * methods place a new button just below the last child, add it and, with optimal size on, give the
 * entries one common size and fit the menu's quad around them. A cursor's exit starts a timer,
 * whose callback decides whether to close by checking the cursors against this menu and the open
 * ones below it. Closing passes upwards by restarting the timer of the nearest menu above.
 */
#include "NoxMenu.h"

#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxCursor.h"
#include "NoxMenuDesc.h"
#include "NoxSubMenuButton.h"
#include "NoxSubMenuButtonDesc.h"
#include "NoxTimer.h"
#include "NoxTimerManager.h"
#include "NoxTreeNodeException.h"
#include "NoxWidgetParts.h"

#include <algorithm>

namespace
{
// Whether a cursor touches the quad of an open menu under asset.
bool TouchesOpenSubMenu(NoxGameAsset* asset, NoxCursor* cursor)
{
    // A sub-menu hangs under its button, not directly under the menu, so the search goes down
    // through children of every kind.
    for (unsigned int i = 0; i < asset->GetChildCount(); ++i)
    {
        NoxGameAsset* child = asset->GetChild(i);
        const bool openMenu =
            dynamic_cast<NoxMenu*>(child) != nullptr && child->GetRender() && child->GetEnabled();
        if ((openMenu && child->IsColliding(cursor, false)) || TouchesOpenSubMenu(child, cursor))
            return true;
    }
    return false;
}

// The exit delay has run out: the menu stays while some cursor touches its quad or that of a sub-menu
// open under it. A sub-menu that closes lets the menu above it look again after a delay of its own: the
// cursor that kept that menu open may have left both.
void ExitedTimerEnd(NoxTimer*, void* data)
{
    auto* menu = static_cast<NoxMenu*>(data);
    NoxApplication* application = widgetparts::ApplicationOf(menu);
    if (application == nullptr)
        return;
    // Touch is tested afresh here, as a cursor may have come back or moved into a sub-menu during
    // the delay.
    for (unsigned int i = 0; i < application->GetCursorCount(); ++i)
    {
        NoxCursor* cursor = application->GetCursor(i);
        if (menu->IsColliding(cursor, false) || TouchesOpenSubMenu(menu, cursor))
            return;
    }
    menu->SetRender(false, true);
    menu->SetEnabled(false, true);
    NoxMenu* above = nullptr;
    // The direct parent of a sub-menu is its button, so the walk goes on until it meets a menu;
    // with no menu above, nothing is restarted.
    for (NoxGameAsset* ancestor = menu->GetParent(); ancestor != nullptr && above == nullptr;
         ancestor = ancestor->GetParent())
        above = dynamic_cast<NoxMenu*>(ancestor);
    if (above != nullptr && above->GetEnabled() && above->GetExitTimer() != nullptr)
        above->GetExitTimer()->Restart();
}

} // namespace

NoxMenu::NoxMenu() : m_Font(nullptr), m_FontSizeCoef(1.0f), m_ExitTimer(nullptr) {}

// The timer's callback holds a bare pointer to this menu, so the timer must not outlive it.
NoxMenu::~NoxMenu()
{
    // Once shutdown has deleted the timer manager, the timer went with it.
    if (NoxTimerManager* timers = widgetparts::TimerManagerOf(this))
        timers->DeleteTimer(m_ExitTimer);
    widgetparts::GiveBackColorMaterial(this);
}

void NoxMenu::Create(NoxMenuDesc* desc)
{
    NoxWidget::Create(desc);
    // The quad came after the transform: its box must learn where the widget stands.
    RefreshPosition(true);
    if (GetOptimalSize())
        ComputeOptimalSize();
    widgetparts::GiveColorMaterial(this, NoxColor(0.0f, 0.0f, 0.0f, 0.0f));
    m_Font = desc->m_Font;
    m_FontSizeCoef = desc->m_FontSizeCoef;
    NoxTimerManager* timers = widgetparts::TimerManagerOf(this);
    // Without a timer the menu can still be used, but CursorExit then starts no countdown to close
    // it.
    if (timers == nullptr)
        return;
    m_ExitTimer = timers->AddTimer();
    if (m_ExitTimer == nullptr)
        return;
    m_ExitTimer->SetEndCallBack(ExitedTimerEnd, this);
    m_ExitTimer->SetTimeLimit(EXIT_DELAY);
}

// Only starts the countdown; each exit starts it over, and ExitedTimerEnd decides whether the menu
// closes.
void NoxMenu::CursorExit(NoxCursor* cursor)
{
    NoxWidget::CursorExit(cursor);
    if (m_ExitTimer != nullptr)
        m_ExitTimer->Restart();
}

// Entries go downwards, the first at the origin: below a last entry at y -20 with height 20, the
// next stands at -40.
NoxVector3D NoxMenu::NextEntryPosition() const
{
    if (GetChildCount() == 0)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxGameAsset* last = GetChild(GetChildCount() - 1);
    return NoxVector3D(0.0f, last->GetPosition().GetY() - widgetparts::HeightOf(last), 0.0f);
}

// The entry must have a mesh. It is added before the sizing so that its own width and height
// count.
void NoxMenu::AppendEntry(NoxWidget* entry)
{
    // Every entry shows the outline of its box.
    entry->GetMesh()->SetRenderBoundingBox(true);
    AddChild(entry);
    if (GetOptimalSize())
        ComputeOptimalSize();
}

void NoxMenu::AddActionButton(NoxUnicode const& text, CursorCallback callback, void* data)
{
    NoxButtonDesc desc;
    desc.m_Type = NoxUnicode("Button_") + text;
    desc.m_LabelDesc.m_Text = text;
    desc.m_LabelDesc.m_Font = m_Font;
    desc.m_LabelDesc.m_FontSizeCoef = m_FontSizeCoef;
    desc.m_LabelDesc.m_Align = NOX_FONT_ALIGN_CENTER;
    // Read before the button is added, while the last child is still the entry above.
    desc.m_Position = NextEntryPosition();
    NoxButton* button = GetGameAssetManager()->CreateGameAsset<NoxButton, NoxButtonDesc>(&desc, false);
    button->SetPressedAndReleasedCallback(callback, data);
    AppendEntry(button);
}

// NoxSubMenuButton::Create also throws when the sub-menu already has a parent; on success the
// sub-menu becomes a child of the new button.
void NoxMenu::AddSubMenuButton(NoxUnicode const& text, NoxMenu* subMenu)
{
    if (subMenu == nullptr)
        throw NoxTreeNodeException("You tried to add a Null pointer as a child", __FILE__, __LINE__);
    subMenu->SetType(NoxUnicode("SubMenu_") + text);
    NoxSubMenuButtonDesc desc;
    desc.m_Type = NoxUnicode("Button_") + text;
    desc.m_LabelDesc.m_Text = text;
    desc.m_LabelDesc.m_Font = m_Font;
    desc.m_LabelDesc.m_Align = NOX_FONT_ALIGN_CENTER;
    desc.m_SubMenu = subMenu;
    desc.m_Position = NextEntryPosition();
    NoxSubMenuButton* button =
        GetGameAssetManager()->CreateGameAsset<NoxSubMenuButton, NoxSubMenuButtonDesc>(&desc, false);
    AppendEntry(button);
}

void NoxMenu::ClearButtons()
{
    DeleteAllChildren();
}

void NoxMenu::SetBackgroundColor(NoxColor const& color)
{
    if (NoxColorMaterial* material = widgetparts::ColorMaterialOf(this))
        material->SetColor(color);
}

NoxColor NoxMenu::GetBackgroundColor() const
{
    NoxColorMaterial* material = widgetparts::ColorMaterialOf(this);
    return material != nullptr ? material->GetColor() : NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// Gives the entries the largest width and the largest height found, which may come from different
// entries, then fits the menu's quad around them.
void NoxMenu::ComputeOptimalSize()
{
    NoxMesh* mesh = GetMesh();
    if (mesh == nullptr)
        return;
    const unsigned int count = GetChildCount();
    if (count == 0)
    {
        mesh->ClearVertices();
        mesh->BuildBoundingVolumes();
        return;
    }
    float width = 0.0f;
    float height = 0.0f;
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxGameAsset* entry = GetChild(i);
        if (widgetparts::WidthOf(entry) > width)
            width = widgetparts::WidthOf(entry);
        if (widgetparts::HeightOf(entry) > height)
            height = widgetparts::HeightOf(entry);
    }
    for (unsigned int i = 0; i < count; ++i)
        if (NoxMesh* entryMesh = GetChild(i)->GetMesh())
            widgetparts::SetQuad(entryMesh, -width * 0.5f, width * 0.5f, -height * 0.5f, height * 0.5f);

    // From the first entry's left side to the last one's right side where it stands: the rectangle
    // around those four corners, which encloses the whole stack.
    NoxGameAsset* first = GetChild(0);
    NoxGameAsset* last = GetChild(count - 1);
    // NextEntryPosition puts the first entry at the origin, so only the last one's corners need
    // its position added. Two entries 40 by 10 at y 0 and -10 give x from -20 to 20 and y from -15
    // to 5.
    const NoxVector3D corners[4] = {widgetparts::VertexOf(first, 0), widgetparts::VertexOf(first, 1),
                                    widgetparts::VertexOf(last, 2) + last->GetPosition(),
                                    widgetparts::VertexOf(last, 3) + last->GetPosition()};
    float left = corners[0].GetX(), right = left, bottom = corners[0].GetY(), top = bottom;
    for (NoxVector3D const& corner : corners)
    {
        left = std::min(left, corner.GetX());
        right = std::max(right, corner.GetX());
        bottom = std::min(bottom, corner.GetY());
        top = std::max(top, corner.GetY());
    }
    widgetparts::SetQuad(mesh, left, right, bottom, top);
}
