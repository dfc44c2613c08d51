#pragma once

#include "NoxInputListner.h"
#include "NoxTObjectArray.h"
#include "NoxVector3D.h"

#include <cstdint>

class NoxAxisAlignedBox;
class NoxCamera;
class NoxColor;
class NoxCursor;
class NoxFileManager;
class NoxGameAsset;
class NoxGameAssetManager;
class NoxInputEvent;
class NoxInputManager;
class NoxMaterialShelf;
class NoxMessageManager;
class NoxRenderWindow;
class NoxRenderer;
class NoxSoundManager;
class NoxSpriteManager;
class NoxTextureManager;
class NoxTimerManager;
class NoxWidget;

// The engine's application: owns every engine service, creates them in a fixed order, runs the frame
// loop until Exit and tears the services down again. The game derives from it.
class NoxException;

class NoxApplication : public NoxInputListner
{
public:
    NoxApplication();
    // The application is never copied: these exist only to copy nothing.
    NoxApplication(NoxApplication const& other);
    NoxApplication& operator=(NoxApplication const& other);
    ~NoxApplication() override;

    void ProcessInputEvent(NoxInputEvent const& event) override;
    virtual void Exit();
    virtual bool GetIsLoading() const;
    virtual void SetPaused(bool paused);
    virtual void Initialise(unsigned int width, unsigned int height);
    virtual void Term();
    virtual void CreateScene() = 0;
    virtual void DeleteScene() = 0;
    virtual void Update(float dt); // dt in seconds
    virtual void RenderWorld();
    virtual void RenderHUD();
    virtual void OrderWorldRoot() = 0;
    virtual void OrderHUDRoot() = 0;
    virtual void LoadMediaPaths();
    // Asked once the file manager and media paths are there, before the window opens: full screen or not.
    virtual bool OpensFullScreen() { return true; }
    virtual void OnGainedMouseCoverage();
    virtual void OnLostMouseCoverage();
    virtual void OnGainedInputFocus();
    virtual void OnLostInputFocus();
    virtual void OnBecameActive();
    virtual void OnBecameInactive();

    // The whole life of the application: Initialise, frames until Exit (or Ctrl-C, or SIGTERM), Term.
    // An exception leaves it after Term, so that the services (the sound device among them) are closed on
    // an error too.
    void Run();
    // Runs one iteration of the frame loop; false when the clock has not moved since the last one. Without
    // draw the frame updates as always but draws and swaps nothing (the screen keeps the last picture).
    bool RunFrame(bool draw = true);
    // An error a frame met (a picture or a sound read when first needed): true when the application took it
    // (told it, and shows it), and the frames go on; false to let it end the run, as by default.
    virtual bool TakeFrameError(NoxException const& error);
    // Draws the world and the HUD as they stand and shows them: a drawn frame after its update.
    void Draw();
    // The screen changes only with the player's input or slowly (a menu, a paused game): the frame loop then
    // draws it at NoxFramePace::STILL_DRAW_PERIOD, and at once after input; the updates keep their pace.
    virtual bool IsScreenStill() const { return false; }

    NoxRenderer* GetRenderer() const { return m_pRenderer; }
    NoxCamera* GetWorldCamera() const { return m_pWorldCamera; }
    NoxCamera* GetHUDCamera() const { return m_pHUDCamera; }
    NoxFileManager* GetFileManager() const { return m_pFileManager; }
    NoxTextureManager* GetTextureManager() const { return m_pTextureManager; }
    NoxGameAssetManager* GetGameAssetManager() const { return m_pGameAssetManager; }
    NoxSpriteManager* GetSpriteManager() const { return m_pSpriteManager; }
    NoxTimerManager* GetTimerManager() const { return m_pTimerManager; }
    NoxInputManager* GetInputManager() const { return m_pInputManager; }
    NoxMaterialShelf* GetMaterialShelf() const { return m_pMaterialShelf; }
    NoxMessageManager* GetMessageManager() const { return m_pMessageManager; }
    NoxSoundManager* GetSoundManager() const { return m_pSoundManager; }
    NoxRenderWindow* GetMainWindow() const { return m_pMainWindow; }
    NoxGameAsset* GetWorldRoot() const { return m_pWorldRoot; }
    NoxGameAsset* GetHUDRoot() const { return m_pHUDRoot; }
    NoxGameAsset* GetDebugRoot() const { return m_pDebugRoot; }
    NoxAxisAlignedBox* GetScreenBox() const { return m_pScreenBox; }

    bool GetIsRunning() const { return m_Running; }
    void SetIsLoading(bool loading) { m_Loading = loading; }
    void SetLoadingPercent(float percent) { m_LoadingPercent = percent; }
    float GetLoadingPercent() const { return m_LoadingPercent; }
    bool GetPaused() const { return m_Paused; }
    // Whether the input event being handed out is the paused game's: the game is paused, or this very event
    // resumed it (the press that closed a pause box is not also play's).
    bool IsPausedForInput() const;

    // Waits until OpenGL has drawn everything queued.
    void SyncWithGL();

    void AddCursor(NoxCursor* cursor);
    unsigned int GetCursorCount() const { return m_Cursors.GetSize(); }
    NoxCursor* GetCursor(unsigned int index) const;

    // The world root's direct children that are on screen, in child order.
    NoxTObjectArray<NoxGameAsset*> GetOnScreenGameAssets() const;

    // Recomputes the extent of the visible world plane; false when the camera or box is missing.
    bool UpdateScreenBox();
    // Switching replaces the OpenGL context: shaders are redeclared and textures reloaded.
    void SetFullScreen(bool full);
    bool GetFullScreen() const;

    NoxWidget* CreateDebugSprite(NoxVector3D const& position, NoxColor const& color, float size);
    void DeleteDebugGameAsset(NoxGameAsset* asset);
    void DeleteAllDebugGameAssets();
    void RenderDebugGameAssets(bool show);

protected:
    // Deletes whatever is still present, in the destructor's order.
    void DeleteServices();
    // Deletes the world, HUD and debug roots through the object manager.
    void DeleteRoots();
    // Deletes the managers, cameras, renderer, file manager and window, each emptied first, in the order
    // they depend on each other; the material shelf too unless kept.
    void DeleteManagers(bool keepShelf);
    // Tells the application where the window state stood at the previous update (tests).
    uint32_t GetLastApplicationState() const { return m_LastAppState; }

    NoxGameAssetManager* m_pGameAssetManager;
    NoxRenderer* m_pRenderer;
    NoxCamera* m_pWorldCamera;
    NoxCamera* m_pHUDCamera;
    NoxFileManager* m_pFileManager;
    NoxTextureManager* m_pTextureManager;
    NoxSpriteManager* m_pSpriteManager;
    NoxTimerManager* m_pTimerManager;
    NoxInputManager* m_pInputManager;
    NoxMaterialShelf* m_pMaterialShelf;
    NoxMessageManager* m_pMessageManager;
    NoxSoundManager* m_pSoundManager;
    NoxRenderWindow* m_pMainWindow;
    NoxGameAsset* m_pWorldRoot;
    NoxGameAsset* m_pHUDRoot;
    NoxGameAsset* m_pDebugRoot;
    bool m_Running;
    bool m_Loading;
    float m_LoadingPercent;
    NoxTObjectArray<NoxCursor*> m_Cursors; // not owned
    NoxAxisAlignedBox* m_pScreenBox;
    bool m_Paused;
    uint32_t m_LastAppState;
    uint32_t m_CurrentAppState;

private:
    NoxGameAsset* CreateRoot(char const* type);
    double m_LastTime; // clock reading of the last iteration that ran
    bool m_HasDrawn;   // a frame has been drawn
    unsigned long m_ResumedByEvent = 0; // the input event under way when the game was last resumed; 0: none
};
