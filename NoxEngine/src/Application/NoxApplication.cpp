#include "NoxApplication.h"

#include "NoxArrayException.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxCursor.h"
#include "NoxEffectManager.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxFramePace.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxMessageManager.h"
#include "NoxOpenGLRenderer.h"
#include "NoxQuitSignal.h"
#include "NoxSDLRenderWindow.h"
#include "NoxSoundManager.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"
#include "NoxTime.h"
#include "NoxTimerManager.h"
#include "NoxWidget.h"
#include "NoxWidgetDesc.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{
// A stall or a scene load must not become one huge step for the game.
const float kMaxFrameStep = 0.1f; // seconds

// The window-state bits of SDL_GetAppState.
const uint32_t kMouseFocus = 0x01;
const uint32_t kInputFocus = 0x02;
const uint32_t kActive = 0x04;

template <class T> void DeleteAndClear(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}
} // namespace

NoxApplication::NoxApplication()
    : m_pGameAssetManager(nullptr), m_pRenderer(nullptr), m_pWorldCamera(nullptr), m_pHUDCamera(nullptr),
      m_pFileManager(nullptr), m_pTextureManager(nullptr), m_pSpriteManager(nullptr), m_pTimerManager(nullptr),
      m_pInputManager(nullptr), m_pMaterialShelf(nullptr), m_pMessageManager(nullptr), m_pSoundManager(nullptr),
      m_pMainWindow(nullptr), m_pWorldRoot(nullptr), m_pHUDRoot(nullptr), m_pDebugRoot(nullptr), m_Running(false),
      m_Loading(false), m_LoadingPercent(0.0f), m_pScreenBox(nullptr), m_Paused(false), m_LastAppState(0),
      m_CurrentAppState(0), m_LastTime(0.0), m_HasDrawn(false)
{
}

NoxApplication::NoxApplication(NoxApplication const&) : NoxApplication() {}

NoxApplication& NoxApplication::operator=(NoxApplication const&) { return *this; }

NoxApplication::~NoxApplication() { DeleteServices(); }

void NoxApplication::DeleteServices()
{
    // Game objects go first, while the renderer, the shelf and the managers their destructors reach exist.
    DeleteRoots();
    DeleteAndClear(m_pGameAssetManager);
    DeleteAndClear(m_pScreenBox);
    DeleteManagers(false);
}

void NoxApplication::DeleteRoots()
{
    if (m_pGameAssetManager != nullptr)
        for (NoxGameAsset* root : {m_pDebugRoot, m_pHUDRoot, m_pWorldRoot})
            if (root != nullptr)
                m_pGameAssetManager->DeleteGameAsset(root);
    m_pDebugRoot = m_pHUDRoot = m_pWorldRoot = nullptr;
}

void NoxApplication::DeleteManagers(bool keepShelf)
{
    DeleteAndClear(m_pSoundManager);
    DeleteAndClear(m_pTimerManager);
    if (m_pSpriteManager != nullptr)
        m_pSpriteManager->CleanUp();
    DeleteAndClear(m_pSpriteManager);
    if (m_pInputManager != nullptr)
    {
        m_pInputManager->RemoveListner(this);
        m_pInputManager->RemoveAllDevices();
    }
    DeleteAndClear(m_pInputManager);
    if (m_pMessageManager != nullptr)
        m_pMessageManager->DeleteAllMessages();
    DeleteAndClear(m_pMessageManager);
    if (!keepShelf)
        DeleteAndClear(m_pMaterialShelf);
    if (m_pTextureManager != nullptr)
        m_pTextureManager->CleanUp();
    DeleteAndClear(m_pTextureManager);
    DeleteAndClear(m_pHUDCamera);
    DeleteAndClear(m_pWorldCamera);
    DeleteAndClear(m_pRenderer);
    if (m_pFileManager != nullptr)
        m_pFileManager->DeleteAllFiles();
    DeleteAndClear(m_pFileManager);
    DeleteAndClear(m_pMainWindow);
}

void NoxApplication::ProcessInputEvent(NoxInputEvent const&) {}

void NoxApplication::Exit() { m_Running = false; }

bool NoxApplication::GetIsLoading() const { return m_Loading; }

void NoxApplication::SetPaused(bool paused)
{
    if (m_Paused && !paused)
        m_ResumedByEvent = m_pInputManager != nullptr && m_pInputManager->IsDispatching()
                               ? m_pInputManager->GetEventCount()
                               : 0;
    m_Paused = paused;
}

bool NoxApplication::IsPausedForInput() const
{
    return m_Paused || (m_ResumedByEvent != 0 && m_pInputManager != nullptr &&
                        m_pInputManager->IsDispatching() && m_pInputManager->GetEventCount() == m_ResumedByEvent);
}

NoxGameAsset* NoxApplication::CreateRoot(char const* type)
{
    NoxGameAssetDesc desc;
    NoxGameAsset* root = m_pGameAssetManager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
    root->SetType(type);
    return root;
}

namespace
{
// Images, and the renderer's copies of them, are megabytes each. By default the C library maps such blocks
// anew and gives them back when freed, so every scene's images landed on fresh pages that the system zeroes
// on first touch: those page faults were most of a scene change. Blocks up to 32 MB now come from the heap,
// which keeps up to 64 MB of freed top for the next scene's images instead of returning it at once.
void KeepLargeBlocksForReuse()
{
#if defined(__GLIBC__)
    static bool const done = mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) != 0 &&
                             mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024) != 0;
    (void)done;
#endif
}
} // namespace

void NoxApplication::Initialise(unsigned int width, unsigned int height)
{
    KeepLargeBlocksForReuse();
    // The audio device opens on a thread of its own meanwhile, beside the window's opening.
    NoxSoundManager::OpenDeviceAhead();
    m_pFileManager = new NoxFileManager();
    LoadMediaPaths();
    // In its final mode at once: a later change of mode may replace the context and upload everything again.
    m_pMainWindow = new NoxSDLRenderWindow();
    m_pMainWindow->Create("The Brawlers", width, height, OpensFullScreen());
    m_pRenderer = new NoxOpenGLRenderer(this);
    m_pRenderer->Setup(0, 0, m_pMainWindow->GetWidth(), m_pMainWindow->GetHeight());
    if (m_pGameAssetManager == nullptr)
        m_pGameAssetManager = new NoxGameAssetManager(this);
    m_pWorldRoot = CreateRoot("PerspectiveRoot");
    m_pHUDRoot = CreateRoot("OrthographicRoot");
    m_pDebugRoot = CreateRoot("DebugGameAssetRoot");
    m_pWorldCamera = new NoxCamera(this, NoxVector3D(0.0f, 0.0f, 870.0f));
    m_pHUDCamera = new NoxCamera(this, NoxVector3D(0.0f, 0.0f, 870.0f));
    m_pTextureManager = new NoxTextureManager(m_pRenderer);
    // The images the first frame does not show are read after it, or when first drawn.
    m_pTextureManager->SetDeferring(true);
    if (m_pMaterialShelf == nullptr)
        m_pMaterialShelf = new NoxMaterialShelf();
    m_pMaterialShelf->Init(m_pRenderer);
    m_pMessageManager = new NoxMessageManager();
    m_pInputManager = new NoxInputManager();
    m_pInputManager->AddListner(this);
    m_pSpriteManager = new NoxSpriteManager(this);
    m_pTimerManager = new NoxTimerManager();
    m_pSoundManager = new NoxSoundManager(this);
    CreateScene();
    m_pTextureManager->SetDeferring(false);
    m_pScreenBox = new NoxAxisAlignedBox(m_pGameAssetManager->GetApplication()->GetRenderer());
    UpdateScreenBox();
    m_Running = true;
    m_Paused = false;
}

void NoxApplication::Term()
{
    m_Cursors.Clear();
    DeleteAndClear(m_pScreenBox);
    DeleteScene();
    // The roots and every object still held are deleted now, not only marked: their meshes, players and
    // materials hold users on textures and animations and need the renderer, all of which go below. The
    // object manager and the material shelf stay for the next Initialise.
    DeleteRoots();
    if (m_pGameAssetManager != nullptr)
        m_pGameAssetManager->DeleteGameAssets();
    DeleteManagers(true);
}

void NoxApplication::LoadMediaPaths()
{
    NoxXMLFile* document = m_pFileManager->GetOrLoadFile<NoxXMLFile>(NoxUnicode("MediaPaths.xml"));
    NoxXMLElement* root = document->GetXMLRoot();
    if (root == nullptr)
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        m_pFileManager->AddMediaPath(root->GetChild(i)->GetContent());
}

void NoxApplication::Run()
{
    NoxQuitSignal::Install();
    try
    {
        Initialise(4294967295u, 4294967295u);
        NoxQuitSignal::KeepForFrames();
        NoxTime start;
        start.SetAsTimeFromProgramStart();
        m_LastTime = start.GetSeconds();
        double lastDraw = start.GetSeconds();
        unsigned long drawnEvents = m_pInputManager->GetEventCount();
        while (m_Running)
        {
            NoxTime begin;
            begin.SetAsTimeFromProgramStart();
            // Input is read in the frame's update: the input of the frame before counts here.
            bool const input = m_pInputManager->GetEventCount() != drawnEvents;
            bool const draw =
                NoxFramePace::ShouldDraw(IsScreenStill(), input, begin.GetSeconds() - lastDraw);
            if (RunFrame(draw) && draw)
            {
                lastDraw = begin.GetSeconds();
                drawnEvents = m_pInputManager->GetEventCount();
            }
            // Ctrl-C or SIGTERM ends the run as Exit does.
            if (NoxQuitSignal::IsRequested())
            {
                Exit();
                continue;
            }
            NoxTime end;
            end.SetAsTimeFromProgramStart();
            double const rest = NoxFramePace::Rest(end.GetSeconds() - begin.GetSeconds());
            if (rest > 0.0)
                std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
    catch (...)
    {
        // An error ends the run as Exit does: the services go, and the sound device is closed. The first
        // error is the one the caller reports.
        try
        {
            Term();
        }
        catch (...)
        {
        }
        throw;
    }
    Term();
}

bool NoxApplication::TakeFrameError(NoxException const&)
{
    return false;
}

bool NoxApplication::RunFrame(bool draw)
{
    NoxTime now;
    now.SetAsTimeFromProgramStart();
    double d = now.GetSeconds() - m_LastTime;
    if (!(d > 0.0))
        return false;
    float dt = std::min(static_cast<float>(d), kMaxFrameStep);
    try
    {
        Update(dt);
        if (draw)
        {
            Draw();
            // What the start put off is read one image a frame once the first frame is on the screen.
            if (m_HasDrawn)
                m_pTextureManager->LoadPending(1);
            m_HasDrawn = true;
        }
        m_pSoundManager->Update();
    }
    catch (NoxException const& error)
    {
        if (!TakeFrameError(error))
            throw;
    }
    m_LastTime = now.GetSeconds();
    m_pGameAssetManager->CleanUp();
    m_pTextureManager->CleanUp();
    return true;
}

void NoxApplication::Draw()
{
    m_pRenderer->PreRender();
    RenderWorld();
    RenderHUD();
    m_pMainWindow->SwapBuffers();
    m_pRenderer->PostRender();
    m_pInputManager->NoteDrawing();
}

void NoxApplication::Update(float dt)
{
    m_CurrentAppState = SDL_GetAppState();
    if (m_CurrentAppState != m_LastAppState)
    {
        if (m_CurrentAppState & kMouseFocus)
            OnGainedMouseCoverage();
        else
            OnLostMouseCoverage();
        if (m_CurrentAppState & kInputFocus)
            OnGainedInputFocus();
        else
            OnLostInputFocus();
        if (m_CurrentAppState & kActive)
            OnBecameActive();
        else
            OnBecameInactive();
        m_LastAppState = m_CurrentAppState;
    }
    m_pInputManager->Capture();
    m_pTimerManager->Update(dt);
    if (!m_Paused)
        m_pWorldRoot->Update(dt);
    m_pHUDRoot->Update(dt);
    for (unsigned int i = 0; i < m_Cursors.GetSize(); ++i)
        m_Cursors[i]->Update(dt);
    m_pMessageManager->Update(dt);
}

void NoxApplication::RenderWorld()
{
    if (m_pGameAssetManager != nullptr)
        m_pGameAssetManager->MonitorCleanUp();
    m_pWorldCamera->ActivatePerspective();
    OrderWorldRoot();
    m_pWorldRoot->Render();
    m_pDebugRoot->Render();
    m_pRenderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
}

void NoxApplication::RenderHUD()
{
    if (m_pGameAssetManager != nullptr)
        m_pGameAssetManager->MonitorCleanUp();
    m_pHUDCamera->ActivateOthographic();
    m_pHUDRoot->SetPosition(NoxVector3D(static_cast<float>(m_pRenderer->GetViewportWidth()) * 0.5f,
                                        static_cast<float>(m_pRenderer->GetViewportHeight()) * 0.5f, 0.0f));
    OrderHUDRoot();
    m_pHUDRoot->Render();
    for (unsigned int i = 0; i < m_Cursors.GetSize(); ++i)
        m_Cursors[i]->Render();
    m_pRenderer->LoadIdentityMatrix(NOX_MODEL_MATRIX);
}

void NoxApplication::OnGainedMouseCoverage() {}

void NoxApplication::OnLostMouseCoverage() {}

void NoxApplication::OnGainedInputFocus() { SDL_ShowCursor(SDL_DISABLE); }

void NoxApplication::OnLostInputFocus() { SDL_ShowCursor(SDL_ENABLE); }

void NoxApplication::OnBecameActive() {}

void NoxApplication::OnBecameInactive() {}

void NoxApplication::SyncWithGL() { glFinish(); }

void NoxApplication::AddCursor(NoxCursor* cursor) { m_Cursors.Add(cursor); }

NoxCursor* NoxApplication::GetCursor(unsigned int index) const
{
    if (index >= m_Cursors.GetSize())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds", __FILE__,
                                __LINE__);
    return m_Cursors[index];
}

NoxTObjectArray<NoxGameAsset*> NoxApplication::GetOnScreenGameAssets() const
{
    NoxTObjectArray<NoxGameAsset*> onScreen;
    if (m_pWorldRoot == nullptr)
        return onScreen;
    for (unsigned int i = 0; i < m_pWorldRoot->GetChildCount(); ++i)
    {
        NoxGameAsset* child = m_pWorldRoot->GetChild(i);
        if (child->IsOnScreen())
            onScreen.Add(child);
    }
    return onScreen;
}

bool NoxApplication::UpdateScreenBox()
{
    if (m_pWorldCamera == nullptr || m_pScreenBox == nullptr)
        return false;
    float z = m_pWorldCamera->GetPosition().GetZ();
    float a = m_pWorldCamera->GetAspectRatio();
    // The field of view is taken as radians here, which gives a box a little larger than what shows.
    float t = static_cast<float>(std::tan(static_cast<double>(m_pWorldCamera->GetFOVY())));
    float x = 0.5f * t * z;
    float y = 0.5f * (t * z / a);
    m_pScreenBox->SetExtents(NoxVector3D(-x, -y, 0.0f), NoxVector3D(x, y, 0.0f));
    return true;
}

void NoxApplication::SetFullScreen(bool full)
{
    if (m_pMainWindow == nullptr || m_pMainWindow->GetFullScreen() == full)
        return;
    m_pMainWindow->ToggleFullScreen();
    m_pRenderer->Setup(m_pRenderer->GetViewportOriginX(), m_pRenderer->GetViewportOriginY(),
                       m_pRenderer->GetViewportWidth(), m_pRenderer->GetViewportHeight());
    if (m_pRenderer->GetEffectManager() != nullptr)
        m_pRenderer->GetEffectManager()->RedeclareEffects();
    m_pTextureManager->ReloadTextures();
}

bool NoxApplication::GetFullScreen() const { return m_pMainWindow != nullptr && m_pMainWindow->GetFullScreen(); }

NoxWidget* NoxApplication::CreateDebugSprite(NoxVector3D const& position, NoxColor const& color, float size)
{
    NoxWidgetDesc desc;
    desc.m_Position = position;
    desc.m_Scale = NoxVector3D(size, size, size);
    desc.m_Enabled = false;
    NoxWidget* widget = m_pGameAssetManager->CreateGameAsset<NoxWidget, NoxWidgetDesc>(&desc);
    NoxColorMaterial* material = m_pMaterialShelf->CreateColorMaterial();
    material->SetColor(color);
    widget->GetMesh()->SetMaterial(material);
    if (widget->GetParent() != m_pDebugRoot)
        m_pDebugRoot->AddChild(widget);
    return widget;
}

void NoxApplication::DeleteDebugGameAsset(NoxGameAsset* asset)
{
    if (asset == nullptr || m_pDebugRoot == nullptr || asset->GetParent() != m_pDebugRoot)
        return;
    m_pDebugRoot->RemoveChild(asset);
    m_pGameAssetManager->DeleteGameAsset(asset);
}

void NoxApplication::DeleteAllDebugGameAssets()
{
    if (m_pDebugRoot == nullptr)
        return;
    while (m_pDebugRoot->GetChildCount() > 0)
    {
        NoxGameAsset* child = m_pDebugRoot->GetChild(m_pDebugRoot->GetChildCount() - 1);
        m_pDebugRoot->RemoveChild(child);
        m_pGameAssetManager->DeleteGameAsset(child);
    }
}

void NoxApplication::RenderDebugGameAssets(bool show)
{
    if (m_pDebugRoot != nullptr)
        m_pDebugRoot->SetRender(show, true);
}
