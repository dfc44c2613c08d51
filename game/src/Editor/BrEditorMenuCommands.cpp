/*
 * Fills the editor's menu with its placement buttons and carries out their clicks. The first six
 * buttons start a placement tool by changing the editor's state; the others create an object at
 * once at the editor's ground point. AddButtons registers the editor as the untyped data pointer
 * that each callback casts back, and the work runs inside the editor's Guard. For direct creation
 * a description is filled, CreateInWorld makes the object and attaches it to the world root, and
 * the menu is hidden last.
 */
#include "BrEditorMenuCommands.h"

#include "BrDoze.h"
#include "BrDozeDesc.h"
#include "BrEditor.h"
#include "BrEditorState.h"
#include "BrScrollBlocker.h"
#include "BrScrollBlockerDesc.h"
#include "BrSpotLight.h"
#include "BrSpotLightDesc.h"
#include "BrSpotLightOrigin.h"
#include "BrSpotLightOriginDesc.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxMenu.h"

namespace
{
float const kPlacedScrollCoef = 1.0f;
float const kSmallScale = 0.75f;
NoxVector3D const kLampAboveLight(0.0f, 200.0f, 0.0f); // world units

// The labels of the six placement tools, in the order of their buttons.
char const* const kPlacementLabels[] = {"Add Enemy",   "Add Obstacle", "Add Decoration",
                                        "Add Trigger", "Add Weapon",   "Add Power Up"};

void HideMenu(BrEditor* editor)
{
    if (NoxMenu* menu = editor->GetMenu())
    {
        menu->SetRender(false, true);
        menu->SetEnabled(false, true);
    }
}

// A new object of the level, shown and not enabled, with both scrolling coefficients 1.
template <class TDesc> void PrepareDesc(TDesc& desc, char const* type, NoxVector3D const& position)
{
    // Only the shared fields are filled. Callers set the others, such as scale, colour or start
    // animation, between this call and CreateInWorld.
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Render = true;
    desc.m_Enabled = false;
    desc.m_HScrollingSpeedCoef = kPlacedScrollCoef;
    desc.m_VScrollingSpeedCoef = kPlacedScrollCoef;
}

// TDesc must be the description type that belongs to T. The object is already a child of the world
// root when it is returned, and callers may go on adjusting it.
template <class T, class TDesc> T* CreateInWorld(BrEditor* editor, TDesc& desc)
{
    NoxApplication* engine = editor->GetEngine();
    T* object = engine->GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
    engine->GetWorldRoot()->AddChild(object);
    // Drawn with the others while the editor shows the ground polygons.
    object->SetRenderPerspectiveCollisionZone(editor->GetActivated());
    return object;
}

void AddScrollBlocker(void* data, char const* type)
{
    // The cast checks nothing, so data must be the BrEditor pointer that AddButtons registered.
    auto* editor = static_cast<BrEditor*>(data);
    editor->Guard(
        [editor, type]
        {
            BrScrollBlockerDesc desc;
            PrepareDesc(desc, type, editor->ComputeGroundPoint());
            auto* blocker = CreateInWorld<BrScrollBlocker>(editor, desc);
            // The in-game flags are the opposite of the description's: the blocker works in the
            // game without being seen, while the editor draws it and leaves it disabled.
            blocker->SetIsEnabledInGame(true);
            blocker->SetIsVisibleInGame(false);
            HideMenu(editor);
        });
}

// The button number picks both the label and the tool, so it must be below 6 and follow the order
// of kPlacementLabels.
void StartPlacementTool(void* data, unsigned int button)
{
    auto* editor = static_cast<BrEditor*>(data);
    editor->Guard(
        [editor, button]
        {
            NoxVector2D const point = editor->GetCursorPoint();
            BrEditor::PlacementTool const& tool = editor->GetPlacementTool(button);
            // An empty tool only shows a message such as "Add Weapon : not available yet". No
            // state is entered in that case, so the menu has to be hidden here.
            if (!tool)
            {
                editor->SetModeNameLabel(NoxUnicode(kPlacementLabels[button]) +
                                         NoxUnicode(" : not available yet"));
                HideMenu(editor);
                return;
            }
            // A refused request is deleted by the machine; the tool's Enter hides the menu.
            editor->ChangeState(tool(editor, point));
        });
}
} // namespace

void BrEditorMenuCommands::AddButtons(NoxMenu* menu, BrEditor* editor)
{
    // Must keep the order of kPlacementLabels, as the loop pairs the two arrays by index. Each
    // callback also passes its own place in that order to StartPlacementTool.
    NoxWidget::CursorCallback const placement[] = {AddEnemyButtonCallback,  AddObstacleButtonCallback,
                                                   AddSpriteButtonCallback, AddTriggerButtonCallback,
                                                   AddWeaponButtonCallback, AddPowerUpButtonCallback};
    for (unsigned int i = 0; i < 6; ++i)
        menu->AddActionButton(NoxUnicode(kPlacementLabels[i]), placement[i], editor);
    // These buttons have no placement tool behind them; their callbacks create the object
    // directly.
    menu->AddActionButton(NoxUnicode("Add Right Scroll Blocker"), AddRightScrollBlockerButtonCallback,
                          editor);
    menu->AddActionButton(NoxUnicode("Add Left Scroll Blocker"), AddLeftScrollBlockerButtonCallback, editor);
    menu->AddActionButton(NoxUnicode("Add Doze"), AddDozeButtonCallback, editor);
    menu->AddActionButton(NoxUnicode("Add Way Point"), AddWayPointButtonCallback, editor);
    menu->AddActionButton(NoxUnicode("Add Spot Light"), AddSpotLightButtonCallback, editor);
}

void BrEditorMenuCommands::AddEnemyButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 0);
}

void BrEditorMenuCommands::AddObstacleButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 1);
}

// Answers the button labelled "Add Decoration", which is at index 2.
void BrEditorMenuCommands::AddSpriteButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 2);
}

void BrEditorMenuCommands::AddTriggerButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 3);
}

void BrEditorMenuCommands::AddWeaponButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 4);
}

void BrEditorMenuCommands::AddPowerUpButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StartPlacementTool(data, 5);
}

// Both blocker buttons create the same class; only the type text tells right from left.
void BrEditorMenuCommands::AddRightScrollBlockerButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    AddScrollBlocker(data, "RightScrollBlocker");
}

void BrEditorMenuCommands::AddLeftScrollBlockerButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    AddScrollBlocker(data, "LeftScrollBlocker");
}

void BrEditorMenuCommands::AddDozeButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* editor = static_cast<BrEditor*>(data);
    editor->Guard(
        [editor]
        {
            BrDozeDesc desc;
            PrepareDesc(desc, "Doze", editor->ComputeGroundPoint());
            // Set after PrepareDesc, which leaves the scale alone; 0.75 on each axis keeps the
            // proportions.
            desc.m_Scale = NoxVector3D(kSmallScale, kSmallScale, kSmallScale);
            CreateInWorld<BrDoze>(editor, desc);
            HideMenu(editor);
        });
}

void BrEditorMenuCommands::AddWayPointButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* editor = static_cast<BrEditor*>(data);
    editor->Guard(
        [editor]
        {
            BrWayPointDesc desc;
            PrepareDesc(desc, "WayPoint", editor->ComputeGroundPoint());
            desc.m_Scale = NoxVector3D(kSmallScale, kSmallScale, kSmallScale);
            desc.m_StartAnimation = "Editor_WayPoint";
            CreateInWorld<BrWayPoint>(editor, desc);
            HideMenu(editor);
        });
}

void BrEditorMenuCommands::AddSpotLightButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* editor = static_cast<BrEditor*>(data);
    editor->Guard(
        [editor]
        {
            BrSpotLightDesc desc;
            PrepareDesc(desc, "SpotLight", editor->ComputeGroundPoint());
            desc.m_StartAnimation = "Gen_SpotLight";
            desc.m_Color = NoxColor(255, 255, 60, 255);
            // The light is created first because the origin's position is taken from it.
            auto* light = CreateInWorld<BrSpotLight>(editor, desc);

            BrSpotLightOriginDesc originDesc;
            // A light at (10, 50, 0) gets its origin at (10, 250, 0).
            PrepareDesc(originDesc, "SpotLightOrigin", light->GetPosition() + kLampAboveLight);
            auto* origin = CreateInWorld<BrSpotLightOrigin>(editor, originDesc);
            // The two objects are joined in both directions, so each can reach the other.
            light->SetOrigin(origin);
            origin->SetSpotLight(light);
            HideMenu(editor);
        });
}
