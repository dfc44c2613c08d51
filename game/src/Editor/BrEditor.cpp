#include "BrEditor.h"

#include "BrApplication.h"
#include "BrCollisionZone.h"
#include "BrEditorKeptTrigger.h"
#include "BrEditorLabel.h"
#include "BrEditorMenuCommands.h"
#include "BrEditorState.h"
#include "BrEditorStateAddDecoration.h"
#include "BrEditorStateAddEnemy.h"
#include "BrEditorStateAddObstacle.h"
#include "BrEditorStateAddPowerUp.h"
#include "BrEditorStateAddTrigger.h"
#include "BrEditorStateAddWeapon.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrGuideLine.h"
#include "BrGuideLineDesc.h"
#include "BrHud.h"
#include "BrMainMenu.h"
#include "BrNoWorld.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrTextLines.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxCursor.h"
#include "NoxException.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMenu.h"
#include "NoxMenuDesc.h"
#include "NoxMesh.h"
#include "NoxMouse.h"
#include "NoxMouseButtonEvent.h"
#include "NoxPlane.h"
#include "NoxSoundManager.h"
#include "NoxSpriteAnimationMesh.h"

#include "NoxFileManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

NoxColor const BrEditor::FOCUS_COLOR(198, 190, 100, 50);
NoxColor const BrEditor::SELECTION_COLOR(198, 190, 100, 255);

namespace
{
constexpr float kWidgetDepth = 100.0f;       // drawn over the level
constexpr float kGuideLineLength = 62000.0f; // world units
constexpr float kGuideLineWidth = 2.0f;      // world units
constexpr float kZoomStep = 200.0f;          // world units per wheel notch
constexpr float kFastZoomStep = 500.0f;      // with the right Shift key held
NoxColor const kMenuBackground(0.0f, 0.0f, 0.0f, 0.75f);

template <class TDevice> TDevice* FirstDevice(NoxInputManager* input)
{
    if (input == nullptr)
        return nullptr;
    for (unsigned int i = 0; i < input->GetDeviceCount(); ++i)
        if (auto* device = dynamic_cast<TDevice*>(input->GetDevice(i)))
            return device;
    return nullptr;
}

BrGameAsset* LiveObject(NoxGameAssetManager* objects, int id)
{
    if (id == 0 || objects == nullptr)
        return nullptr;
    NoxGameAsset* asset = objects->GetGameAssetByID(id);
    return asset != nullptr && !asset->GetToDelete() ? dynamic_cast<BrGameAsset*>(asset) : nullptr;
}

// The HUD once its panels are made (its Init makes the time label with them).
BrHud* BuiltHud(BrApplication* app)
{
    BrHud* hud = app->GetHud();
    return hud != nullptr && hud->GetTimeLabel() != nullptr ? hud : nullptr;
}

template <class TTool> BrEditorState* MakeTool(BrEditor* editor, NoxVector2D const& position)
{
    return new TTool(editor, position);
}

void Mark(BrGameAsset* asset, bool show, NoxColor const& color)
{
    if (asset == nullptr)
        return;
    asset->SetRenderBoundingBox(show, true);
    if (show)
        asset->SetBoundingBoxColor(color, true);
}
} // namespace

BrEditor::BrEditor(BrApplication* application)
    : m_Application(application), m_CameraPosition(0.0f, 0.0f, START_CAMERA_Z),
      m_StateMachine(std::make_unique<NoxTStateMachine<BrEditor>>(this))
{
    m_StateMachine->ChangeState(new BrEditorStateIdle(this));
    SetPlacementTool(0, MakeTool<BrEditorStateAddEnemy>);
    SetPlacementTool(1, MakeTool<BrEditorStateAddObstacle>);
    SetPlacementTool(2, MakeTool<BrEditorStateAddDecoration>);
    SetPlacementTool(3, MakeTool<BrEditorStateAddTrigger>);
    SetPlacementTool(4, MakeTool<BrEditorStateAddWeapon>);
    SetPlacementTool(5, MakeTool<BrEditorStateAddPowerUp>);
    NoxInputManager* input = application != nullptr ? application->GetInputManager() : nullptr;
    m_pMouse = FirstDevice<NoxMouse>(input);
    m_pKeyboard = FirstDevice<NoxKeyboard>(input);
    if (input != nullptr && m_pMouse != nullptr && m_pKeyboard != nullptr)
    {
        AddInputDevice(m_pMouse);
        AddInputDevice(m_pKeyboard);
        input->AddListner(this);
    }
}

// The states go before the font their widgets draw with; the furniture belongs to the object manager.
BrEditor::~BrEditor()
{
    m_StateMachine.reset();
    if (m_Font != nullptr && m_Application != nullptr)
    {
        ForgetClosedFurniture();
        SetRenderWidgets(false);
        if (NoxGameAssetManager* objects = m_Application->GetGameAssetManager())
            for (NoxGameAsset* widget :
                 {static_cast<NoxGameAsset*>(m_pModeNameLabel), static_cast<NoxGameAsset*>(m_pMenu),
                  static_cast<NoxGameAsset*>(m_pViewFrame), static_cast<NoxGameAsset*>(m_pVerticalGuideLine),
                  static_cast<NoxGameAsset*>(m_pHorisontalGuideLine)})
                objects->DeleteGameAsset(widget);
    }
    m_Font.reset();
}

void BrEditor::BuildFurniture()
{
    // An application without graphics (a test of play logic) gets an editor without furniture.
    if (m_Application->GetTextureManager() == nullptr)
        return;
    if (m_Font == nullptr)
        BuildHudFurniture();
    BuildWorldFurniture();
}

void BrEditor::BuildHudFurniture()
{
    NoxFontDesc fontDesc;
    fontDesc.ImageName = "DebugFont.tga";
    fontDesc.SymbolSpacing = 5.0f;
    fontDesc.ImageHeight = 256.0f;
    fontDesc.ImageWidth = 256.0f;
    fontDesc.SymbolHeight = 16.0f;
    fontDesc.SymbolWidth = 16.0f;
    fontDesc.SizeCoef = 1.0f;
    auto font = std::make_unique<NoxFont>();
    font->Create(m_Application, fontDesc);
    m_Font = std::move(font);

    NoxGameAssetManager* objects = m_Application->GetGameAssetManager();
    NoxMenuDesc menuDesc;
    menuDesc.m_Type = "EditorMenu";
    menuDesc.m_Font = m_Font.get();
    menuDesc.m_FontSizeCoef = 0.5f;
    menuDesc.m_Position = NoxVector3D(300.0f, 400.0f, 0.0f);
    m_pMenu = objects->CreateGameAsset<NoxMenu, NoxMenuDesc>(&menuDesc);
    BrEditorMenuCommands::AddButtons(m_pMenu, this);
    // Its small white text stands on a dark box over the level's pale parts.
    m_pMenu->SetBackgroundColor(kMenuBackground);
    m_pMenu->SetRender(false, true);
    m_pMenu->SetEnabled(false, true);

    NoxLabelDesc labelDesc;
    labelDesc.m_Type = "ModeNameLabel";
    labelDesc.m_Font = m_Font.get();
    labelDesc.m_Position = NoxVector3D(-590.0f, 340.0f, 0.0f);
    labelDesc.m_Text = "Idle";
    labelDesc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    labelDesc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_pModeNameLabel = objects->CreateGameAsset<BrEditorLabel, NoxLabelDesc>(&labelDesc);
}

// The view frame and the guide lines live in the world, so a scene's close takes them with the level's
// objects: each switch-on makes again those that are gone.
void BrEditor::BuildWorldFurniture()
{
    ForgetClosedFurniture();
    NoxGameAssetManager* objects = m_Application->GetGameAssetManager();
    if (m_pViewFrame == nullptr)
    {
        BrGameAssetDesc frameDesc;
        frameDesc.m_Type = "ViewFrame";
        m_pViewFrame = objects->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&frameDesc);
        m_pViewFrame->SetScale(NoxVector3D(640.0f, 360.0f, 1.0f));
        m_pViewFrame->SetDepth(kWidgetDepth);
        m_pViewFrame->SetEnabled(false, true);
        if (NoxMesh* mesh = m_pViewFrame->GetMesh())
            if (auto* material = dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()))
                material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
        m_pViewFrame->SetBoundingBoxColor(NoxColor(1.0f, 0.0f, 0.0f, 1.0f), false);
        m_pViewFrame->SetRenderBoundingBox(true, false);
        m_ViewFrameHandle = NoxGameAssetHandle(m_pViewFrame);
    }

    BrGuideLineDesc lineDesc;
    lineDesc.m_Enabled = false;
    lineDesc.m_Depth = kWidgetDepth;
    if (m_pVerticalGuideLine == nullptr)
    {
        lineDesc.m_IsVertical = true;
        lineDesc.m_Type = "VerticalGuideLine";
        lineDesc.m_Scale = NoxVector3D(kGuideLineWidth, kGuideLineLength, 1.0f);
        m_pVerticalGuideLine = objects->CreateGameAsset<BrGuideLine, BrGuideLineDesc>(&lineDesc);
        m_VerticalGuideLineHandle = NoxGameAssetHandle(m_pVerticalGuideLine);
    }
    if (m_pHorisontalGuideLine == nullptr)
    {
        lineDesc.m_IsVertical = false;
        lineDesc.m_Type = "HorisontalGuideLine";
        lineDesc.m_Scale = NoxVector3D(kGuideLineLength, kGuideLineWidth, 1.0f);
        m_pHorisontalGuideLine = objects->CreateGameAsset<BrGuideLine, BrGuideLineDesc>(&lineDesc);
        m_HorisontalGuideLineHandle = NoxGameAssetHandle(m_pHorisontalGuideLine);
    }
}

void BrEditor::SetActivated(bool activated)
{
    // Off stays off: the level is left as play set it.
    if (!activated && !m_Activated)
        return;
    if (activated)
        BuildFurniture();
    SetSelectedGameAsset(nullptr);
    SetFocusedGameAsset(nullptr);
    if (!activated && m_Activated)
    {
        // The tool that was running ends as any left tool does: its widgets go, its field stops typing.
        if (BrEditorState* state = GetCurrentState())
            Guard([state] { state->Exit(); });
    }
    m_Activated = activated;
    ApplyCollisionZoneDisplay();
    if (activated)
        FreezeLevel();
    else
        ThawLevel();
    // Switched on over a scene just loaded or made: that is the scene on disk.
    if (activated)
        MarkSceneSaved();
    SetRenderWidgets(activated);
    ReturnToIdle();
    if (activated)
        TellWhatTheOpenedSceneHolds();
}

void BrEditor::TellWhatTheOpenedSceneHolds()
{
    BrScene* scene = GetScene();
    if (scene == nullptr || (scene->GetChangesASaveMakes().empty() && scene->GetToldCopyNotRead().empty()))
        return;
    // The copy not read was told on standard error when the scene was read.
    std::string message = scene->GetToldCopyNotRead();
    std::vector<std::string> const& changes = scene->GetChangesASaveMakes();
    std::string const holds = scene->GetName().ToUTF8() + ".xml holds what a save cannot keep as it is: ";
    for (std::string const& change : changes)
        std::fprintf(stderr, "%s%s\n", holds.c_str(), change.c_str());
    if (!changes.empty())
        message += (message.empty() ? "" : " ") + holds + changes.front();
    if (changes.size() > 1)
        message += " (and " + std::to_string(changes.size() - 1) + " more, on standard error)";
    // The idle state shows it again when it starts.
    ChangeState(new BrEditorStateIdle(this, NoxUnicode(message.c_str())));
    SetModeNameLabel(NoxUnicode(message.c_str()));
}

// The one rule for a level under the editor: the world's update is held (the engine's pause flag), so
// nothing moves, animates or thinks; every object is shown, and only the players stay enabled.
void BrEditor::FreezeLevel()
{
    BrApplication* app = m_Application;
    NoxGameAsset* world = app->GetWorldRoot();
    for (unsigned int i = 0; world != nullptr && i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* child = world->GetChild(i);
        child->SetRender(true, true);
        child->SetEnabled(dynamic_cast<BrPlayer*>(child) != nullptr, true);
    }
    ApplyCameraPosition();
    if (NoxSoundManager* sounds = app->GetSoundManager())
        sounds->StopAllSounds();
    if (BrHud* hud = BuiltHud(app))
        hud->SetVisible(false);
    app->SetAutoScroll(false);
    for (unsigned int i = 0; i < app->GetCursorCount(); ++i)
    {
        app->GetCursor(i)->SetRender(true, true);
        app->GetCursor(i)->SetEnabled(true, true);
    }
    if (!app->GetPaused())
    {
        app->NoxApplication::SetPaused(true);
        m_HoldsWorld = true;
    }
    PoseLevel();
}

// A held level gets no update, and an update is where a figure first takes its pose and an animation
// shows its frame: so each object is shown as play draws it at its start (a figure standing in its idle
// pose, an item by its picture) without stepping anything on. What the tools add is posed at the
// editor's next update.
void BrEditor::PoseLevel()
{
    NoxGameAsset* world = m_Application->GetWorldRoot();
    for (unsigned int i = 0; world != nullptr && i < world->GetChildCount(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world->GetChild(i));
        auto* mesh = object != nullptr ? dynamic_cast<NoxSpriteAnimationMesh*>(object->GetMesh()) : nullptr;
        if (mesh == nullptr || mesh->GetSpriteAnimationFrame() != nullptr || m_Unposed.count(object->GetID()))
            continue;
        try
        {
            object->ShowStill();
        }
        catch (NoxException const& error)
        {
            // Shown by its markers alone, as before; said once.
            m_Unposed.insert(object->GetID());
            std::fprintf(stderr, "Level editor: %s\n", error.GetDescription().c_str());
        }
    }
}

void BrEditor::ThawLevel()
{
    BrApplication* app = m_Application;
    if (m_HoldsWorld)
    {
        app->NoxApplication::SetPaused(false);
        m_HoldsWorld = false;
    }
    NoxGameAsset* world = app->GetWorldRoot();
    for (unsigned int i = 0; world != nullptr && i < world->GetChildCount(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world->GetChild(i));
        if (object == nullptr || dynamic_cast<BrPlayer*>(object) != nullptr)
            continue;
        object->SetRender(object->GetIsVisibleInGame(), true);
        object->SetEnabled(object->GetIsEnabledInGame(), true);
    }
    if (NoxCamera* camera = app->GetWorldCamera())
        camera->SetToDefaultPosition();
    if (BrHud* hud = BuiltHud(app))
        hud->SetVisible(true);
    app->ResetHud();
    for (unsigned int i = 0; i < app->GetCursorCount(); ++i)
    {
        app->GetCursor(i)->SetRender(false, true);
        app->GetCursor(i)->SetEnabled(false, true);
    }
}

void BrEditor::Update(float dt)
{
    if (!m_Activated)
        return;
    // A scene closed or loaded under the editor resumes the application: the level stays held.
    if (!m_Application->GetPaused())
    {
        m_Application->NoxApplication::SetPaused(true);
        m_HoldsWorld = true;
    }
    Guard([this, dt] { m_StateMachine->Update(dt); });
    PoseLevel();
    SetRenderWidgets(m_WidgetsWanted);
}

void BrEditor::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!m_Activated)
        return;
    if (event.GetType() == NOX_EVENT_MOUSE_WHEEL)
    {
        ZoomCamera();
        return;
    }
    BrEditorState* state = GetCurrentState();
    if (state == nullptr)
        return;
    if (event.GetType() == NOX_EVENT_KEY_DOWN &&
        static_cast<NoxKeyboardEvent const&>(event).GetKey() == NOX_KEY_S && IsCtrlDown())
    {
        Guard([this] { SaveScene(); });
        return;
    }
    Guard(
        [state, &event]
        {
            switch (event.GetType())
            {
            case NOX_EVENT_MOUSE_BUTTON_DOWN:
                state->HandleMousePressed(static_cast<NoxMouseButtonEvent const&>(event));
                break;
            case NOX_EVENT_MOUSE_BUTTON_UP:
                state->HandleMouseReleased(static_cast<NoxMouseButtonEvent const&>(event));
                break;
            case NOX_EVENT_MOUSE_MOVED:
                state->HandleMouseMoved(event);
                break;
            case NOX_EVENT_KEY_DOWN:
                state->HandleKeyboardPressed(static_cast<NoxKeyboardEvent const&>(event));
                break;
            case NOX_EVENT_KEY_UP:
                state->HandleKeyboardReleased(static_cast<NoxKeyboardEvent const&>(event));
                break;
            default:
                break;
            }
        });
}

namespace
{
// The scene as a save would write it; a scene that cannot be written reads as changed.
std::string SceneText(BrScene* scene)
{
    if (scene == nullptr)
        return std::string();
    try
    {
        return scene->WriteText();
    }
    catch (NoxException const&)
    {
        return std::string(1, '\0');
    }
}
} // namespace

void BrEditor::SaveScene()
{
    BrEditorState* state = GetCurrentState();
    BrScene* scene = GetScene();
    if (state == nullptr || scene == nullptr || !state->EndForSave())
        return;
    SetRenderWidgets(false);
    try
    {
        scene->Save();
    }
    catch (...)
    {
        // The furniture comes back whatever the save did; the editor reports the error, with the object it
        // names selected and in view.
        SetRenderWidgets(true);
        ShowObject(dynamic_cast<BrGameAsset*>(scene->FindObject(scene->GetSaveRefusedID())));
        throw;
    }
    SetRenderWidgets(true);
    MarkSceneSaved();
    NoxUnicode const said = NoxUnicode("Saved ") + scene->GetName() + NoxUnicode(".xml");
    // Said once the tool that ended is gone too.
    if (auto* idle = dynamic_cast<BrEditorStateIdle*>(m_StateMachine->GetPendingState()))
        idle->SetMessage(said);
    SetModeNameLabel(said);
}

void BrEditor::MarkSceneSaved()
{
    m_SavedText = SceneText(GetScene());
    m_AskedText.clear();
    m_AskedAction.clear();
}

bool BrEditor::MayLeaveScene(std::string const& action)
{
    std::string const scene = SceneText(GetScene());
    std::string file;
    std::string value;
    BrEditorState const* state = GetCurrentState();
    bool const unwritten = state != nullptr && state->HoldsUnwritten(file, value);
    // What a tool holds for a file of its own counts as a change too, until it is written.
    std::string const now = unwritten ? scene + '\0' + file + '\0' + value : scene;
    if (now == m_SavedText || (now == m_AskedText && action == m_AskedAction))
        return true;
    m_AskedText = now;
    m_AskedAction = action;
    return false;
}

bool BrEditor::MayClose()
{
    if (!m_Activated || MayLeaveScene("close"))
        return true;
    std::string file;
    std::string value;
    BrEditorState const* state = GetCurrentState();
    bool const unwritten = state != nullptr && state->HoldsUnwritten(file, value);
    NoxUnicode const sceneFile = GetScene()->GetName() + NoxUnicode(".xml");
    NoxUnicode files = sceneFile;
    if (unwritten)
        files = SceneText(GetScene()) == m_SavedText
                    ? NoxUnicode(file.c_str())
                    : sceneFile + NoxUnicode(" and ") + NoxUnicode(file.c_str());
    SetModeNameLabel(NoxUnicode("Unsaved changes to ") + files +
                     NoxUnicode(" would be lost: close the window again to leave without them, or "
                                "Ctrl+S to save them"));
    return false;
}

void BrEditor::ZoomCamera()
{
    if (m_pMouse == nullptr)
        return;
    bool const fast = m_pKeyboard != nullptr && m_pKeyboard->IsKeyDown(NOX_KEY_RIGHT_SHIFT);
    float const step = fast ? kFastZoomStep : kZoomStep;
    float const notches = static_cast<float>(m_pMouse->GetRelativeWheelPosition());
    m_CameraPosition += NoxVector3D(0.0f, 0.0f, -notches * step);
    ApplyCameraPosition();
}

void BrEditor::ApplyCameraPosition()
{
    if (NoxCamera* camera = m_Application->GetWorldCamera())
        camera->SetPosition(m_CameraPosition);
}

bool BrEditor::Guard(std::function<void()> const& step)
{
    try
    {
        step();
        return true;
    }
    catch (NoxException const& error)
    {
        ReportError(error);
    }
    return false;
}

void BrEditor::ReportError(NoxException const& error)
{
    std::fprintf(stderr, "Level editor: %s\n", error.GetDescription().c_str());
    NoxUnicode const message(error.GetMessage());
    // Outranks a request already pending, which the failed step may have made: a way back to idle that the
    // step asked for says the error instead.
    if (auto* idle = dynamic_cast<BrEditorStateIdle*>(m_StateMachine->GetPendingState()))
        idle->SetMessage(message);
    else
        m_StateMachine->ChangeState(new BrEditorStateIdle(this, message));
    if (m_Activated)
        SetRenderWidgets(true);
    SetModeNameLabel(message);
}

void BrEditor::ChangeState(BrEditorState* state)
{
    m_StateMachine->ChangeState(state);
}

void BrEditor::ReturnToIdle()
{
    ChangeState(new BrEditorStateIdle(this));
}

BrEditorState* BrEditor::GetCurrentState() const
{
    return static_cast<BrEditorState*>(m_StateMachine->GetCurrentState());
}

NoxApplication* BrEditor::GetEngine() const
{
    return m_Application;
}

BrWorld& BrEditor::GetWorld() const
{
    if (m_Application == nullptr)
        return BrNoWorld::Get();
    return *m_Application;
}

BrScene* BrEditor::GetScene() const
{
    return m_Application != nullptr ? m_Application->GetScene() : nullptr;
}

BrTriggerGenerator* BrEditor::GetTriggerGenerator() const
{
    return m_Application != nullptr ? m_Application->GetTriggerGenerator() : nullptr;
}

void BrEditor::ApplyCollisionZoneDisplay()
{
    m_Application->SetRenderPerspectiveCollisionZones(m_Activated);
}

void BrEditor::SetModeNameLabel(NoxUnicode const& text)
{
    m_ModeName = text;
    if (m_pModeNameLabel == nullptr)
        return;
    // A message longer than the screen's width goes on in lines below.
    std::string const lines = BrTextLines::WrapLines(text.ToUTF8(), MODE_LABEL_COLUMNS);
    NoxUnicode wrapped;
    if (!wrapped.SetFromUTF8(lines.data(), static_cast<unsigned int>(lines.size())))
        wrapped = text;
    m_pModeNameLabel->SetText(wrapped);
}

NoxUnicode BrEditor::GetModeName() const
{
    return m_pModeNameLabel != nullptr ? m_ModeName : NoxUnicode();
}

NoxGameAsset* BrEditor::GetPerspectiveRoot() const
{
    return m_Application->GetWorldRoot();
}

NoxGameAsset* BrEditor::GetOrthographicRoot() const
{
    return m_Application->GetHUDRoot();
}

void BrEditor::Attach(NoxGameAsset* root, NoxGameAsset* widget)
{
    if (root != nullptr && widget != nullptr && widget->GetParent() != root)
        root->AddChild(widget);
}

void BrEditor::Detach(NoxGameAsset* root, NoxGameAsset* widget)
{
    if (root != nullptr && widget != nullptr && widget->GetParent() == root)
        root->RemoveChild(widget);
}

BrGameAsset* BrEditor::GetViewFrame() const
{
    return m_ViewFrameHandle.Get() != nullptr ? m_pViewFrame : nullptr;
}

BrGuideLine* BrEditor::GetVerticalGuideLine() const
{
    return m_VerticalGuideLineHandle.Get() != nullptr ? m_pVerticalGuideLine : nullptr;
}

BrGuideLine* BrEditor::GetHorisontalGuideLine() const
{
    return m_HorisontalGuideLineHandle.Get() != nullptr ? m_pHorisontalGuideLine : nullptr;
}

void BrEditor::ForgetClosedFurniture()
{
    if (m_ViewFrameHandle.Get() == nullptr)
        m_pViewFrame = nullptr;
    if (m_VerticalGuideLineHandle.Get() == nullptr)
        m_pVerticalGuideLine = nullptr;
    if (m_HorisontalGuideLineHandle.Get() == nullptr)
        m_pHorisontalGuideLine = nullptr;
}

bool BrEditor::IsLevelShown() const
{
    BrMainMenu const* menu = m_Application->GetMainMenu();
    return !m_Application->IsFading() && (menu == nullptr || !menu->IsChangingScreen());
}

void BrEditor::SetRenderWidgets(bool render)
{
    m_WidgetsWanted = render;
    ForgetClosedFurniture();
    NoxGameAsset* hud = GetOrthographicRoot();
    NoxGameAsset* world = GetPerspectiveRoot();
    void (BrEditor::*const step)(NoxGameAsset*, NoxGameAsset*) =
        render && IsLevelShown() ? &BrEditor::Attach : &BrEditor::Detach;
    (this->*step)(hud, m_pModeNameLabel);
    (this->*step)(hud, m_pMenu);
    (this->*step)(world, m_pViewFrame);
    (this->*step)(world, m_pVerticalGuideLine);
    (this->*step)(world, m_pHorisontalGuideLine);
}

BrGameAsset* BrEditor::GetSelectedGameAsset() const
{
    return LiveObject(m_Application->GetGameAssetManager(), m_SelectedID);
}

BrGameAsset* BrEditor::GetFocusedGameAsset() const
{
    return LiveObject(m_Application->GetGameAssetManager(), m_FocusedID);
}

void BrEditor::SetFocusedGameAsset(BrGameAsset* asset)
{
    Mark(GetFocusedGameAsset(), false, FOCUS_COLOR);
    m_FocusedID = asset != nullptr ? asset->GetID() : 0;
    if (asset != nullptr)
        m_PickedID = m_FocusedID;
    Mark(asset, true, FOCUS_COLOR);
}

void BrEditor::ShowObject(BrGameAsset* asset)
{
    if (asset == nullptr)
        return;
    SetSelectedGameAsset(asset);
    NoxVector3D const at = asset->GetPosition();
    m_CameraPosition = NoxVector3D(at.GetX(), at.GetY(), m_CameraPosition.GetZ());
    ApplyCameraPosition();
}

std::string BrEditor::Describe(NoxGameAsset const* asset) const
{
    BrScene const* scene = GetScene();
    if (scene != nullptr)
        return scene->DescribeObject(asset);
    return asset != nullptr ? "the " + asset->GetType().ToUTF8() : std::string("nothing");
}

void BrEditor::SetSelectedGameAsset(BrGameAsset* asset)
{
    if (asset != nullptr && asset == GetFocusedGameAsset())
    {
        Mark(asset, false, FOCUS_COLOR);
        m_FocusedID = 0;
    }
    Mark(GetSelectedGameAsset(), false, SELECTION_COLOR);
    m_SelectedID = asset != nullptr ? asset->GetID() : 0;
    Mark(asset, true, SELECTION_COLOR);
}

void BrEditor::ResetPickCursor()
{
    m_PickCursor = 0;
    m_PickCursorModifier = 0;
    m_PointerMoved = true;
}

BrGameAsset* BrEditor::PickAtPointer()
{
    if (m_PointerMoved)
        ComputeFocusedGameAsset();
    return LiveObject(m_Application->GetGameAssetManager(), m_PickedID);
}

void BrEditor::ComputeFocusedGameAsset()
{
    if (!m_Activated || m_Application->GetCursorCount() == 0)
        return;
    m_PointerMoved = false;
    SetRenderWidgets(false);
    NoxGameAsset* world = GetPerspectiveRoot();
    // Picking meets each object at its drawing depth.
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (auto* object = dynamic_cast<BrGameAsset*>(world->GetChild(i)))
        {
            NoxVector3D const position = object->GetPosition();
            object->SetPosition(NoxVector3D(position.GetX(), position.GetY(), object->GetDepth()));
        }
    NoxTObjectArray<NoxGameAsset*> hits = m_Application->GetCursor(0)->ComputePerspectivePick(world);
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (auto* object = dynamic_cast<BrGameAsset*>(world->GetChild(i)))
        {
            NoxVector3D const position = object->GetPosition();
            object->SetPosition(NoxVector3D(position.GetX(), position.GetY(), 0.0f));
        }
    SetRenderWidgets(true);

    // Parts of objects that are no game objects (a light's beam, a bubble's text) are never picked; a part
    // an object carries (a figure's berserk or dizzy effect) picks the object of the world it belongs to, the
    // one a designer sees and the scene file holds.
    std::vector<BrGameAsset*> picked;
    for (unsigned int i = 0; i < hits.GetSize(); ++i)
    {
        NoxGameAsset* hit = hits[i];
        while (hit != nullptr && hit->GetParent() != nullptr && hit->GetParent() != world)
            hit = hit->GetParent();
        auto* object = dynamic_cast<BrGameAsset*>(hit);
        if (object != nullptr && dynamic_cast<BrGameAsset*>(hits[i]) != nullptr &&
            std::find(picked.begin(), picked.end(), object) == picked.end())
            picked.push_back(object);
    }
    // A trigger may have no picture to hit (one kept as read): its square about its place on the ground
    // counts. So does the inside of the ground polygon the editor draws with an object (a prop's footprint
    // lowered by its ground offset below its picture).
    NoxVector3D const ground = ComputeGroundPoint();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world->GetChild(i));
        if (object == nullptr || std::find(picked.begin(), picked.end(), object) != picked.end())
            continue;
        NoxVector3D const offset = ground - object->GetPosition();
        NoxVector3D const half = object->GetScale() * 0.5f;
        bool const inSquare = BrEditorKeptTrigger::IsTrigger(object) &&
                              std::fabs(offset.GetX()) <= std::fabs(half.GetX()) &&
                              std::fabs(offset.GetY()) <= std::fabs(half.GetY());
        bool const inPolygon = object->GetRenderPerspectiveCollisionZone() &&
                               object->GetPerspectiveCollisionZone()->ContainsPoint(ground.GetVector2D());
        if (inSquare || inPolygon)
            picked.push_back(object);
    }
    // What is drawn on top at the pointer first, whatever the sizes (a crate before the smaller power-up it
    // hides, a prop before the street): the world is drawn in its children's order, the last on top, as the
    // last frame drew it. Tab steps on to what lies beneath.
    std::vector<BrGameAsset*> onTop;
    for (unsigned int i = world->GetChildCount(); i-- > 0;)
        if (std::find(picked.begin(), picked.end(), world->GetChild(i)) != picked.end())
            onTop.push_back(static_cast<BrGameAsset*>(world->GetChild(i)));
    picked.swap(onTop);
    BrGameAsset* selected = GetSelectedGameAsset();
    int const n = static_cast<int>(picked.size());
    int const step = m_PickCursorModifier;
    m_PickCursorModifier = 0;
    if (n == 0)
    {
        m_PickedID = 0;
        SetFocusedGameAsset(nullptr);
        return;
    }
    auto wrap = [n](int cursor) { return cursor < 0 ? n - 1 : (cursor >= n ? 0 : cursor); };
    m_PickCursor = wrap(m_PickCursor + step);
    // Tab passes over the selection; the pointer on it keeps it, so that a click there selects it again.
    if (step != 0 && n > 1 && picked[m_PickCursor] == selected)
        m_PickCursor = wrap(m_PickCursor + (step < 0 ? -1 : 1));
    BrGameAsset* const target = picked[m_PickCursor];
    m_PickedID = target->GetID();
    // The selection is marked already: the focus shows something else a click would select.
    BrGameAsset* const focus = target != selected ? target : nullptr;
    if (focus != GetFocusedGameAsset())
        SetFocusedGameAsset(focus);
}

NoxVector2D BrEditor::GetCursorPoint() const
{
    if (m_Application->GetCursorCount() == 0)
        return NoxVector2D(0.0f, 0.0f);
    // The arrow's tip, where the menus answer too, not the middle of its picture.
    return m_Application->GetCursor(0)->GetHotSpot().GetVector2D();
}

NoxVector3D BrEditor::ComputeGroundPoint() const
{
    NoxCamera* camera = m_Application->GetWorldCamera();
    if (camera == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    return camera->ComputePickPosition(GetCursorPoint(), NoxPlane(0.0f, NoxVector3D(0.0f, 0.0f, -1.0f)));
}

bool BrEditor::IsCtrlDown() const
{
    return m_pKeyboard != nullptr &&
           (m_pKeyboard->IsKeyDown(NOX_KEY_LEFT_CTRL) || m_pKeyboard->IsKeyDown(NOX_KEY_RIGHT_CTRL));
}

bool BrEditor::IsShiftDown() const
{
    return m_pKeyboard != nullptr &&
           (m_pKeyboard->IsKeyDown(NOX_KEY_LEFT_SHIFT) || m_pKeyboard->IsKeyDown(NOX_KEY_RIGHT_SHIFT));
}

void BrEditor::SetPlacementTool(unsigned int button, PlacementTool tool)
{
    if (button < 6)
        m_PlacementTools[button] = std::move(tool);
}

BrEditor::PlacementTool const& BrEditor::GetPlacementTool(unsigned int button) const
{
    static PlacementTool const none;
    return button < 6 ? m_PlacementTools[button] : none;
}
