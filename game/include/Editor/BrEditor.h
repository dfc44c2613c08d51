#pragma once

#include <string>

#include "NoxColor.h"
#include "NoxGameAssetHandle.h"
#include "NoxInputListner.h"
#include "NoxTStateMachine.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class BrApplication;
class BrWorld;
class NoxApplication;
class BrEditorState;
class BrGameAsset;
class BrGuideLine;
class BrScene;
class BrTriggerGenerator;
class NoxException;
class NoxFont;
class NoxGameAsset;
class NoxKeyboard;
class NoxLabel;
class NoxMenu;
class NoxMouse;

// The built-in level editor: one per run. Switched on over a loaded scene it holds the level still, shows
// every object and hands the first mouse and keyboard to a machine of tool states (the idle state picks
// and selects, the tools change, add and link objects). It draws the links between objects over the world.
//
// Its furniture (font, mode label, add-object menu, view frame, guide lines) is made the first time it is
// switched on, so a run that never edits needs neither the editor's font nor a camera. The world part of
// it (view frame, guide lines) goes with a closed scene and is made again at the next switch-on.
//
// What a tool raises while it handles input or updates (a bad typed name, a data file it cannot read or
// write) is caught here: the message shows in the mode label, the editor's widgets come back and a fresh
// idle state follows. Nothing a level designer types ends the program.
class BrEditor : public NoxInputListner
{
public:
    // The outline colours of the two marked objects, and the camera the editor starts with.
    static NoxColor const FOCUS_COLOR;
    static NoxColor const SELECTION_COLOR;
    static constexpr float START_CAMERA_Z = 1800.0f; // world units
    // Makes a tool for a point of the viewport (the placement tools of the menu).
    using PlacementTool = std::function<BrEditorState*(BrEditor*, NoxVector2D const&)>;

    explicit BrEditor(BrApplication* application);
    BrEditor(BrEditor const&) = delete;
    BrEditor& operator=(BrEditor const&) = delete;
    ~BrEditor() override;

    void ProcessInputEvent(NoxInputEvent const& event) override;
    void Update(float dt);
    void Render();
    // Draws the links the object holds (not its children's).
    void RenderLinks(NoxGameAsset* asset);
    // The scene's two walking limits as Render draws them, once a frame while the Y-limits display is on
    // (none otherwise): from x -50000 to 50000 at the lower, then the upper limit.
    std::vector<std::pair<NoxVector3D, NoxVector3D>> GetYLimitLines() const;
    // A scene's exit that a script of the world puts at a place fixed in its code (no object of the scene
    // file stands for it): the zone it will cover across the walking band, which Render draws as a box
    // with the words above it.
    struct ScriptedExitMark
    {
        NoxVector3D m_Low;  // the zone's lower left corner, world units
        NoxVector3D m_High; // its upper right corner
        std::string m_Text;
    };
    std::vector<ScriptedExitMark> GetScriptedExits() const;

    void SetActivated(bool activated);
    bool GetActivated() const { return m_Activated; }
    // Shown or hidden; shown ones wait until the screen the level is on is shown (not while it fades in or
    // out, nor over the screen before it).
    void SetRenderWidgets(bool render);
    // The mode label's text: the tool's name or a message, broken at spaces into lines of at most
    // MODE_LABEL_COLUMNS characters so that it stays on screen.
    void SetModeNameLabel(NoxUnicode const& text);
    // The text as set, without the line breaks.
    NoxUnicode GetModeName() const;
    static constexpr unsigned int MODE_LABEL_COLUMNS = 46;
    void SetRenderYLimits(bool render) { m_RenderYLimits = render; }
    bool GetRenderYLimits() const { return m_RenderYLimits; }

    // Hands the state to the machine, which owns it from then on (a refused request is deleted at once).
    void ChangeState(BrEditorState* state);
    // A fresh idle state.
    void ReturnToIdle();
    // Shows the error in the mode label, gives the editor its widgets back and returns to idle.
    void ReportError(NoxException const& error);
    // Runs a step of a tool under the editor's error rule; false when it raised.
    bool Guard(std::function<void()> const& step);

    NoxTStateMachine<BrEditor>* GetStateMachine() const { return m_StateMachine.get(); }
    BrEditorState* GetCurrentState() const;
    BrApplication* GetApplication() const { return m_Application; }
    // The same application seen as the engine and as the world, for tools that need no more of it.
    NoxApplication* GetEngine() const;
    BrWorld& GetWorld() const;
    // The game's scene and trigger factory, null outside their lifetime.
    BrScene* GetScene() const;
    BrTriggerGenerator* GetTriggerGenerator() const;
    NoxMenu* GetMenu() const { return m_pMenu; }
    NoxKeyboard* GetKeyboard() const { return m_pKeyboard; }
    NoxMouse* GetMouse() const { return m_pMouse; }
    NoxFont* GetFont() const { return m_Font.get(); }
    // Null once a scene's close has taken them.
    BrGameAsset* GetViewFrame() const;
    BrGuideLine* GetVerticalGuideLine() const;
    BrGuideLine* GetHorisontalGuideLine() const;
    NoxLabel* GetModeNameLabel() const { return m_pModeNameLabel; }
    NoxGameAsset* GetPerspectiveRoot() const;
    NoxGameAsset* GetOrthographicRoot() const;

    // Focus and selection. The editor holds both through their identifiers, so an object deleted by
    // anyone reads as none.
    BrGameAsset* GetSelectedGameAsset() const;
    BrGameAsset* GetFocusedGameAsset() const;
    void SetSelectedGameAsset(BrGameAsset* asset);
    // An object focused is what a click picks (PickAtPointer) until the focus is computed again.
    void SetFocusedGameAsset(BrGameAsset* asset);
    void ComputeFocusedGameAsset();
    // What a click picks: what is drawn on top under the pointer (the selection too, which then is not
    // focused), or what Tab stepped to beneath it; null over nothing. Computed again first when the pointer
    // has moved since the last computation (a move and a click within one frame), so that the click takes
    // what is under the pointer, not what was under it at the last update.
    BrGameAsset* PickAtPointer();
    // Selects the object and puts the camera over it, at the height it has: the object a message names.
    void ShowObject(BrGameAsset* asset);
    // The object as the designer finds it: its scene element, type and level ID (BrScene::DescribeObject).
    std::string Describe(NoxGameAsset const* asset) const;
    int GetPickCursor() const { return m_PickCursor; }
    void AddToPickCursorModifier(int step) { m_PickCursorModifier += step; }
    // The pointer moved: the pick starts again from the first object under it.
    void ResetPickCursor();
    // The point of the plane z = 0 under the first cursor (the origin when the ray misses it).
    NoxVector3D ComputeGroundPoint() const;
    NoxVector2D GetCursorPoint() const;
    bool IsCtrlDown() const;
    bool IsShiftDown() const;

    NoxVector3D GetCameraPosition() const { return m_CameraPosition; }
    void SetCameraPosition(NoxVector3D const& position) { m_CameraPosition = position; }
    // Moves the world camera to the editor's camera position.
    void ApplyCameraPosition();
    // The world's objects show their perspective collision zones while the editor is on, those added
    // since the last call too.
    void ApplyCollisionZoneDisplay();
    float GetTranslateSpeed() const { return m_TranslateSpeed; }
    float GetScaleSpeed() const { return m_ScaleSpeed; }
    float GetRotateSpeed() const { return m_RotateSpeed; }

    // The scene as it stands is the one on disk (the editor switched on over it, or it was saved): unsaved
    // changes are what a save would write differently from now on.
    void MarkSceneSaved();
    // Leaving the scene (to load or make another) or the editor asks first while it has unsaved changes:
    // false the first time, when the caller asks; true once the same action is asked for again with nothing
    // changed since, and always without unsaved changes.
    bool MayLeaveScene(std::string const& action);
    // Says in the mode label what the scene just opened holds that a designer must know: that a copy of its
    // file beside the archive is not read, as the start says it (BrScene::GetToldCopyNotRead), and (the first
    // here, each on standard error) what a save cannot keep as it is and what the save makes of it
    // (BrScene::GetChangesASaveMakes).
    void TellWhatTheOpenedSceneHolds();
    // The window's close button: true when the editor is off or the scene may be left, and the tool that is
    // on holds nothing unwritten (BrEditorState::HoldsUnwritten); otherwise the mode label asks, and the
    // program goes on.
    bool MayClose();
    // Ctrl+S, whatever tool is on: the tool ends keeping what the screen shows (BrEditorState::EndForSave),
    // then the scene is saved and the mode label says so; a tool that refuses to end saves nothing.
    void SaveScene();

    // The placement tools of the menu's first six buttons, by button index; a missing one tells the user.
    void SetPlacementTool(unsigned int button, PlacementTool tool);
    PlacementTool const& GetPlacementTool(unsigned int button) const;

private:
    void BuildFurniture();
    void BuildHudFurniture();
    void BuildWorldFurniture();
    void FreezeLevel();
    void ThawLevel();
    void PoseLevel();
    void Attach(NoxGameAsset* root, NoxGameAsset* widget);
    void Detach(NoxGameAsset* root, NoxGameAsset* widget);
    bool IsLevelShown() const;
    void ZoomCamera();
    void RenderScriptedExit(ScriptedExitMark const& exit);

    BrApplication* m_Application;
    bool m_Activated = false;
    int m_SelectedID = 0; // object identifiers, 0 for none
    int m_FocusedID = 0;
    NoxMouse* m_pMouse = nullptr;       // not owned
    NoxKeyboard* m_pKeyboard = nullptr; // not owned
    float m_TranslateSpeed = 1.0f;
    float m_ScaleSpeed = 0.1f; // scale per mouse unit
    float m_RotateSpeed = 1.0f;
    NoxVector3D m_CameraPosition;
    std::unique_ptr<NoxFont> m_Font;
    std::unique_ptr<NoxTStateMachine<BrEditor>> m_StateMachine;
    int m_PickCursor = 0;
    int m_PickCursorModifier = 0;
    int m_PickedID = 0;          // what a click picks, 0 for nothing
    bool m_PointerMoved = false; // since the focus was last computed
    // The furniture is owned by the object manager.
    NoxMenu* m_pMenu = nullptr;
    BrGameAsset* m_pViewFrame = nullptr;
    BrGuideLine* m_pVerticalGuideLine = nullptr;
    BrGuideLine* m_pHorisontalGuideLine = nullptr;
    // The world furniture goes with the world's objects when a scene closes: these say whether it still is.
    NoxGameAssetHandle m_ViewFrameHandle;
    NoxGameAssetHandle m_VerticalGuideLineHandle;
    NoxGameAssetHandle m_HorisontalGuideLineHandle;
    void ForgetClosedFurniture();
    NoxLabel* m_pModeNameLabel = nullptr;
    NoxUnicode m_ModeName = NoxUnicode("Idle");
    bool m_RenderYLimits = false;
    bool m_WidgetsWanted = false; // as last set, whether or not the level is shown yet
    std::string m_SavedText;      // the scene as last loaded, made or saved, as a save writes it
    std::string m_AskedText;      // the scene when leaving it was last asked about, and for what
    std::string m_AskedAction;
    bool m_HoldsWorld = false; // the editor stopped the world's update
    std::set<int> m_Unposed;   // objects that could not be shown still, tried once
    PlacementTool m_PlacementTools[6];
};
