#include "BrApplication.h"

#include "BrEditor.h"
#include "BrFxGenerator.h"
#include "BrGameAsset.h"
#include "BrHud.h"
#include "BrLevel.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrOnomatopoeiaManager.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "BrScene.h"
#include "BrScrollBlocker.h"
#include "BrSoundPlayer.h"
#include "BrTriggerGenerator.h"
#include "NoxCamera.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxEffectManager.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxJoypad.h"
#include "NoxKeyboard.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxRandom.h"
#include "NoxRenderWindow.h"
#include "NoxRenderer.h"
#include "NoxSDLJoypad.h"
#include "NoxSDLKeyboard.h"
#include "NoxSDLMouse.h"
#include "NoxSoundManager.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "NoxTimer.h"
#include "NoxUserDataFolder.h"
#include "NoxVertex.h"
#include "OnSetTextureFromImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The interface language chosen on the command line (a BrLanguage).
int g_lang_select = LANGUAGE_ENGLISH;

// The HUD is laid out for this screen and scaled to the viewport.
float const kHUDReferenceWidth = 1920.0f;  // pixels
float const kHUDReferenceHeight = 1080.0f; // pixels
float const kJoystickRestartPeriod = 2.0f; // seconds
float const kFadeHalfSize = 5000.0f;       // HUD units, far beyond any screen

char const* const kSaveFolderName = "TheBrawlers";
char const* const kArchiveName = "MyBigFile.vbf";

// Nothing needs doing when every sound is stopped, but the sound manager wants someone to tell.
void OnStopAllSounds(void*) {}

template <class T> void DeleteAndClear(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}

struct FontRow
{
    char const* image;
    float spacing;     // pixels
    float imageHeight; // pixels
    float imageWidth;  // pixels
    float glyphHeight; // pixels
    float glyphWidth;  // pixels
    float sizeCoef;
};

// Creation order; the bubble font and the profile screen's font share one image with other grids.
FontRow const kFonts[] = {
    {"Typo_BrawlersNewNoir.tga", 5, 256, 256, 16, 16, 1},
    {"Typo_Score.tga", 5, 256, 256, 16, 16, 1},
    {"Typo_BrawlersNewBlancContourNoir.tga", 16, 512, 512, 32, 32, 1},
    {"Typo_BrawlersNewOrangeContourNoir.tga", 16, 512, 512, 32, 32, 1},
    {"Typo_BrawlersNewNoir.tga", 16, 512, 512, 32, 32, 1},
    {"Typo_ZedoVavidOvar.tga", 5, 1024, 1024, 64, 64, 1},
};

NoxFont* CreateFont(NoxApplication* application, FontRow const& row)
{
    NoxFontDesc desc;
    desc.ImageName = row.image;
    desc.SymbolSpacing = row.spacing;
    desc.ImageHeight = row.imageHeight;
    desc.ImageWidth = row.imageWidth;
    desc.SymbolHeight = row.glyphHeight;
    desc.SymbolWidth = row.glyphWidth;
    desc.SizeCoef = row.sizeCoef;
    NoxFont* font = new NoxFont();
    try
    {
        font->Create(application, desc);
    }
    catch (...)
    {
        delete font;
        throw;
    }
    return font;
}

// A world child that is not one of the game's objects is ordered as depth 0 without a ground polygon.
float DepthOf(NoxGameAsset* asset)
{
    BrGameAsset* object = dynamic_cast<BrGameAsset*>(asset);
    float const depth = object != nullptr ? object->GetDepth() : 0.0f;
    return std::isnan(depth) ? 0.0f : depth;
}

NoxVector2D RelativePosition(NoxGameAsset* asset, NoxGameAsset* other)
{
    BrGameAsset* object = dynamic_cast<BrGameAsset*>(asset);
    BrGameAsset* reference = dynamic_cast<BrGameAsset*>(other);
    if (object == nullptr || reference == nullptr)
        return NoxVector2D(0.0f, 0.0f);
    return object->ComputeRelativePerspectivePosition(reference);
}

// Takes every child out of the root in order of increasing key, the first in the list winning among
// equals, as repeated selection of the smallest does.
template <class Key> std::vector<NoxGameAsset*> ChildrenByKey(NoxGameAsset* root, Key key)
{
    std::vector<std::pair<float, NoxGameAsset*>> keyed;
    keyed.reserve(root->GetChildCount());
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxGameAsset* child = root->GetChild(i);
        float value = key(child);
        // A value read from a damaged file must not break the sort's order.
        keyed.emplace_back(std::isnan(value) ? 0.0f : value, child);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<NoxGameAsset*> ordered;
    ordered.reserve(keyed.size());
    for (auto const& entry : keyed)
        ordered.push_back(entry.second);
    return ordered;
}

// Gives the root's children the new order. Nothing is touched when the order stands already; otherwise
// every child leaves the root and comes back, as the tree's own removal and addition do it.
void ReorderChildren(NoxGameAsset* root, std::vector<NoxGameAsset*> const& ordered)
{
    bool same = true;
    for (unsigned int i = 0; same && i < ordered.size(); ++i)
        same = root->GetChild(i) == ordered[i];
    if (same)
        return;
    for (NoxGameAsset* child : ordered)
        root->RemoveChild(child);
    for (NoxGameAsset* child : ordered)
        root->AddChild(child);
}
} // namespace

// Construction

BrApplication::BrApplication(BrApplication const& other) : NoxApplication(other), m_ProfileHost(this) {}

BrApplication::BrApplication() : m_ProfileHost(this)
{
    m_VersionName = "Beta Build 0.3";
    NoxRandom::Seed(static_cast<uint32_t>(std::time(nullptr)));
    m_PauseCallbacks.SetOwner(this);
    m_ResumeCallbacks.SetOwner(this);
    m_PlayerDiedListener.SetObject(this);
    m_PlayerDiedListener.SetCallback(OnPlayerDied);
    m_PlayerRevivedListener.SetObject(this);
    m_PlayerRevivedListener.SetCallback(OnPlayerRevived);
    CGlobalEvtListeners* hub = CGlobalEvtListeners::GetInstance();
    hub->AddListenerForEvent(&m_PlayerDiedListener, GLOBAL_EVT_PLAYER_DIED);
    hub->AddListenerForEvent(&m_PlayerRevivedListener, GLOBAL_EVT_PLAYER_REVIVED);
    BrProfile::RegisterAchievements();
    BrProfileHost::Install(&m_ProfileHost);
}

BrApplication& BrApplication::operator=(BrApplication const&)
{
    return *this;
}

BrApplication::~BrApplication()
{
    if (m_pMainMenu != nullptr)
        m_pMainMenu->Term();
    DeleteAndClear(m_pMainMenu);
    DeleteAndClear(m_pLocKit);
    DeleteAndClear(m_pHud);
    m_Profiles.DeleteAll();
    m_pCurrentProfile = nullptr;
    DeleteAndClear(m_pScene);
    DeleteAndClear(m_pSoundPlayer);
    DeleteAndClear(m_pFxGenerator);
    DeleteAndClear(m_pOnomatopoeiaManager);
    DeleteAndClear(m_pTriggerGenerator);
    DeleteAndClear(m_pLevel);
    DeleteAndClear(m_pUnusedFont);
    DeleteAndClear(m_pNewNoirFont);
    DeleteAndClear(m_pOrangeFont);
    DeleteAndClear(m_pZedoVavidOvarFont);
    DeleteAndClear(m_pScoreFont);
    DeleteAndClear(m_pBubbleFont);
    DeleteAndClear(m_pEditor);
}

// Command line

void BrApplication::SetLangageFromCommandLine(char const* text)
{
    if (text == nullptr || std::strlen(text) != 2)
        return;
    static char const* const codes[] = {"fr", "en", "sp", "it", "ge"};
    for (int language = 0; language < BR_LANGUAGE_COUNT; ++language)
    {
        if (std::strcmp(text, codes[language]) == 0)
        {
            g_lang_select = language;
            return;
        }
    }
}

bool BrApplication::IsLanguageCode(char const* text)
{
    if (text == nullptr)
        return false;
    for (char const* code : {"fr", "en", "sp", "it", "ge"})
        if (std::strcmp(text, code) == 0)
            return true;
    return false;
}

BrLanguage BrApplication::GetLangageFromCommandLine()
{
    return static_cast<BrLanguage>(g_lang_select);
}

// Start-up and shutdown

void BrApplication::Initialise(unsigned int, unsigned int)
{
    m_GameRes.BuildAvailableScrResList();
    NoxTexture::SetFromImageCallback(OnSetTextureFromImage);
    screen_res_struct const& res = m_GameRes.GetCurrentScrRes();
    NoxApplication::Initialise(res.width, res.height);
    ApplyProfileFullScreen();
    ScaleHUDRoot(GetRenderer()->GetViewportWidth(), GetRenderer()->GetViewportHeight());
}

// The engine opens its window full screen; a desktop player expects the profile's choice, which is a
// window unless the profile asks otherwise.
void BrApplication::ApplyProfileFullScreen()
{
    bool fullScreen = m_pCurrentProfile != nullptr && m_pCurrentProfile->GetFullScreen() != 0;
    if (GetMainWindow() == nullptr || GetFullScreen() == fullScreen)
        return;
    SetFullScreen(fullScreen);
    if (!fullScreen)
        SDL_WM_SetCaption(GetMainWindow()->GetCaption(), nullptr);
}

void BrApplication::ScaleHUDRoot(unsigned int width, unsigned int height)
{
    if (GetHUDRoot() != nullptr)
        GetHUDRoot()->SetScale(NoxVector3D(static_cast<float>(width) / kHUDReferenceWidth,
                                           static_cast<float>(height) / kHUDReferenceHeight, 1.0f));
}

void BrApplication::Term()
{
    NoxApplication::Term();
}

void BrApplication::LoadMediaPaths() {}

bool BrApplication::GetSaveDataPath(NoxUnicode& path)
{
    path = NoxUnicode();
    std::string folder;
    if (!NoxUserDataFolder::GetFolder(kSaveFolderName, folder))
    {
        std::string base = NoxUserDataFolder::GetBase();
        std::string where = base.empty() ? std::string(" (no home folder)") : " (" + base + "/" + kSaveFolderName + ")";
        throw NoxException("Can't create the directory containing saves" + where, __FILE__, __LINE__);
    }
    path = NoxUnicode(folder.c_str());
    return true;
}

bool BrApplication::DoesDirectoryExist(char const* path)
{
    return NoxUserDataFolder::IsDirectory(path);
}

NoxXMLElement* BrApplication::CreateProfiles()
{
    return BrProfilesFile::CreateProfiles();
}

void BrApplication::CreateScene()
{
    GetFileManager()->AddBigFile(kArchiveName);
    NoxUnicode savePath;
    GetSaveDataPath(savePath);
    CreateInputDevices();
    CreateCursor();
    m_pEditor = new BrEditor(this);
    CreateFonts();
    m_pLevel = new BrLevel(this);
    m_pTriggerGenerator = new BrTriggerGenerator(this);
    m_pOnomatopoeiaManager = new BrOnomatopoeiaManager(this);
    m_pFxGenerator = new BrFxGenerator(this);
    GetSoundManager()->SetSndOpCallback(NoxSoundManager::SND_OP_STOP_ALL, OnStopAllSounds, this);
    m_pSoundPlayer = new BrSoundPlayer(GetFileManager(), GetSoundManager(), [this](BrSoundVolumes& volumes) {
        BrProfile const* profile = GetCurrentProfile();
        if (profile == nullptr)
            return false;
        volumes.m_Main = profile->GetMainVolume();
        volumes.m_Music = profile->GetMusicVolume();
        volumes.m_Fx = profile->GetFxVolume();
        return true;
    });
    m_pScene = new BrScene(this);
    // The profiles file is read (written with the defaults first when missing or empty) and one profile
    // made per slot; a file that cannot be read is set aside rather than ending the game.
    BrProfilesFile::LoadProfiles(this, GetFileManager(), savePath, m_Profiles);
    m_pCurrentProfile = m_Profiles[0];
    m_pHud = new BrHud(this);
    m_pHud->Init();
    m_pLocKit = new BrLocKit(GetFileManager());
    m_pLocKit->SetCurrentLanguage(static_cast<BrLanguage>(g_lang_select));
    CreateFadeScreen();
    m_pMainMenu = new BrMainMenu(this);
    m_pMainMenu->Init();
    m_JoystickRestartCountdown = kJoystickRestartPeriod;
}

void BrApplication::CreateInputDevices()
{
    char const* const names[] = {"Joypad 1", "Joypad 2", "Mouse", "Keyboard"};
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxInputDevice* device = nullptr;
        if (i < 2)
            device = new NoxSDLJoypad(static_cast<int>(i));
        else if (i == 2)
            device = new NoxSDLMouse();
        else
            device = new NoxSDLKeyboard();
        // Handed to the input manager before it opens, so that it is not lost when opening fails.
        GetInputManager()->AddDevice(device);
        device->Create();
        device->SetName(names[i]);
        AddInputDevice(device);
    }
}

void BrApplication::CreateCursor()
{
    NoxCursorDesc desc;
    desc.m_Name = "Cursor";
    NoxCursor* cursor = GetGameAssetManager()->CreateGameAsset<NoxCursor, NoxCursorDesc>(&desc);
    cursor->PlaySpriteAnimation("Cursor", false, false);
    AddCursor(cursor);
    cursor->SetRender(false, true);
    cursor->SetEnabled(false, true);
}

void BrApplication::CreateFonts()
{
    NoxFont** const fields[] = {&m_pBubbleFont,  &m_pScoreFont,   &m_pZedoVavidOvarFont,
                                &m_pOrangeFont,  &m_pNewNoirFont, &m_pUnusedFont};
    for (unsigned int i = 0; i < 6; ++i)
        *fields[i] = CreateFont(this, kFonts[i]);
}

void BrApplication::CreateFadeScreen()
{
    NoxGameAssetDesc desc;
    desc.m_Name = "FadeScreen";
    m_pFadeScreen = GetGameAssetManager()->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
    NoxMesh* mesh = new NoxMesh(GetRenderer());
    float const h = kFadeHalfSize;
    NoxVector3D const up(0.0f, 1.0f, 0.0f);
    mesh->AddVertex(new NoxVertex(NoxVector3D(-h, -h, 0.0f), NoxVector2D(0.0f, 1.0f), up));
    mesh->AddVertex(new NoxVertex(NoxVector3D(-h, h, 0.0f), NoxVector2D(0.0f, 0.0f), up));
    mesh->AddVertex(new NoxVertex(NoxVector3D(h, h, 0.0f), NoxVector2D(1.0f, 0.0f), up));
    mesh->AddVertex(new NoxVertex(NoxVector3D(h, -h, 0.0f), NoxVector2D(1.0f, 1.0f), up));
    mesh->BuildBoundingVolumes();
    delete m_pFadeScreen->GetMesh();
    m_pFadeScreen->SetMesh(mesh);
    m_pFadeMaterial = GetMaterialShelf()->CreateColorMaterial();
    m_pFadeMaterial->SetColor(NoxColor(0.0f, 0.0f, 0.0f, 1.0f));
    mesh->SetMaterial(m_pFadeMaterial);
    GetHUDRoot()->AddChild(m_pFadeScreen);
}

void BrApplication::DeleteScene()
{
    if (m_pMainMenu != nullptr)
    {
        m_pMainMenu->Term();
        DeleteAndClear(m_pMainMenu);
    }
    DeleteFadeScreen();
    DeleteAndClear(m_pLocKit);
    DeleteAndClear(m_pHud);
    m_Profiles.DeleteAll();
    m_pCurrentProfile = nullptr;
    DeleteAndClear(m_pScene);
    DeleteAndClear(m_pSoundPlayer);
    if (m_pFxGenerator != nullptr)
        m_pFxGenerator->ClearAllFx();
    DeleteAndClear(m_pFxGenerator);
    DeleteAndClear(m_pOnomatopoeiaManager);
    DeleteAndClear(m_pTriggerGenerator);
    DeleteAndClear(m_pLevel);
    DeleteAndClear(m_pUnusedFont);
    DeleteAndClear(m_pNewNoirFont);
    DeleteAndClear(m_pOrangeFont);
    DeleteAndClear(m_pZedoVavidOvarFont);
    DeleteAndClear(m_pScoreFont);
    DeleteAndClear(m_pBubbleFont);
    DeleteAndClear(m_pEditor);
}

void BrApplication::DeleteFadeScreen()
{
    if (m_pFadeScreen == nullptr)
        return;
    if (GetHUDRoot() != nullptr)
        GetHUDRoot()->RemoveChild(m_pFadeScreen);
    // The material goes back to the shelf now; the object, with its mesh, at the end of the frame.
    if (m_pFadeScreen->GetMesh() != nullptr)
        m_pFadeScreen->GetMesh()->SetMaterial(nullptr);
    if (GetMaterialShelf() != nullptr)
        GetMaterialShelf()->DeleteMaterial(m_pFadeMaterial);
    m_pFadeMaterial = nullptr;
    GetGameAssetManager()->DeleteGameAsset(m_pFadeScreen);
    m_pFadeScreen = nullptr;
}

// Window size

void BrApplication::SetWindowSize(unsigned int width, unsigned int height)
{
    m_WindowSizeRequested = true;
    m_RequestedWidth = width;
    m_RequestedHeight = height;
}

void BrApplication::RegisterWindowSizeRequest(unsigned int width, unsigned int height)
{
    SetWindowSize(width, height);
}

void BrApplication::ExecuteWindowSizeRequest()
{
    SyncWithGL();
    unsigned int const width = m_RequestedWidth;
    unsigned int const height = m_RequestedHeight;
    if (width == 0 || height == 0)
        return;
    GetMainWindow()->SetWindowSize(width, height);
    GetRenderer()->Setup(0, 0, width, height);
    if (NoxEffectManager* effects = GetRenderer()->GetEffectManager())
        effects->RedeclareEffects();
    GetTextureManager()->ReloadTextures();
    GetWorldCamera()->SetPerspective(45.0f, width, height, 1.0f, 2000000.0f);
    GetHUDCamera()->SetPerspective(45.0f, width, height, 1.0f, 2000000.0f);
    ScaleHUDRoot(width, height);
    UpdateScreenBox();
}

void BrApplication::MonitorWindowSizeRequest()
{
    if (!m_WindowSizeRequested)
        return;
    ExecuteWindowSizeRequest();
    ResetWindowSizeRequest();
}

void BrApplication::ResetWindowSizeRequest()
{
    m_WindowSizeRequested = false;
    m_RequestedWidth = 0;
    m_RequestedHeight = 0;
}

// Frame

void BrApplication::ProcessInputEvent(NoxInputEvent const& event)
{
    NoxApplication::ProcessInputEvent(event);
}

bool BrApplication::GetIsLoading() const
{
    return NoxApplication::GetIsLoading() && m_PendingSceneName.Length() == 0;
}

void BrApplication::Update(float dt)
{
    // The window's close button, and SIGINT or SIGTERM, reach SDL's queue as a quit request: the game
    // then ends as its own quit button ends it, after this frame.
    SDL_Event quit;
    if (SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUITMASK) > 0)
        Exit();
    ForgetDeletedObjects();
    MonitorWindowSizeRequest();
    RestartJoysticks(dt);
    StepFade(dt);
    if (m_pMainMenu != nullptr)
        m_pMainMenu->Update(dt);
    if (GetIsLoading())
        return;
    NoxApplication::Update(dt);
    UpdateScrolling(dt);
    if (m_pEditor != nullptr)
        m_pEditor->Update(dt);
    if (m_PendingSceneName.Length() != 0)
    {
        ResetHud();
        if (m_pScene != nullptr)
            m_pScene->Load(m_PendingSceneName, false);
        m_PendingSceneName = NoxUnicode();
    }
    ShowLevelClock();
    if (m_pOnomatopoeiaManager != nullptr)
        m_pOnomatopoeiaManager->ClearUsedOnomatopoeias();
    if (m_pFxGenerator != nullptr)
        m_pFxGenerator->ClearFinishedFx();
}

// Every few seconds the joystick subsystem starts again and the joypads reopen their joysticks, so that
// one plugged in while the game runs is found.
void BrApplication::RestartJoysticks(float dt)
{
    if (m_JoystickRestartCountdown <= 0.0f)
        return;
    m_JoystickRestartCountdown -= dt;
    if (m_JoystickRestartCountdown > 0.0f)
        return;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    for (BrInputDevice device : {DEVICE_JOYPAD1, DEVICE_JOYPAD2})
        if (NoxInputDevice* joypad = GetInputDevice(device))
            joypad->RefreshHardware();
    m_JoystickRestartCountdown = kJoystickRestartPeriod;
}

void BrApplication::StepFade(float dt)
{
    if (m_FadeSpeed == 0.0f || m_pFadeMaterial == nullptr)
        return;
    NoxColor color = m_pFadeMaterial->GetColor();
    float alpha = color.GetAlpha() + dt * m_FadeSpeed;
    if (alpha >= 1.0f)
    {
        alpha = 1.0f;
        m_FadeSpeed = 0.0f;
    }
    else if (alpha <= 0.0f)
    {
        alpha = 0.0f;
        m_FadeSpeed = 0.0f;
    }
    color.SetAlpha(alpha);
    m_pFadeMaterial->SetColor(color);
}

bool BrApplication::IsLevelClockRunning() const
{
    BrProfile const* profile = m_pCurrentProfile;
    return profile != nullptr && (profile->GetGameMode() == GAME_MODE_TIME_ATTACK || profile->GetLevel() == 6 ||
                                  profile->IsBrawling());
}

void BrApplication::ShowLevelClock()
{
    BrProfile const* profile = m_pCurrentProfile;
    if (profile == nullptr || m_pHud == nullptr || profile->GetTimer() == nullptr)
        return;
    NoxTimer const* timer = profile->GetTimer();
    if (profile->GetGameMode() == GAME_MODE_TIME_ATTACK || profile->IsBrawling())
        m_pHud->SetTime(timer->GetTimeLimit() - timer->GetCurrentSeconds());
    else if (profile->GetLevel() == 6)
        m_pHud->SetTime(timer->GetCurrentSeconds());
}

void BrApplication::RenderWorld()
{
    if (GetIsLoading())
        return;
    NoxApplication::RenderWorld();
    if (m_pEditor != nullptr)
        m_pEditor->Render();
}

void BrApplication::RenderHUD()
{
    NoxApplication::RenderHUD();
    if (m_pMainMenu != nullptr)
        m_pMainMenu->Render();
}

void BrApplication::OrderWorldRoot()
{
    NoxGameAsset* root = GetWorldRoot();
    if (GetIsLoading() || root == nullptr || root->GetChildCount() == 0)
        return;
    std::vector<NoxGameAsset*> ordered = ChildrenByKey(root, DepthOf);
    // The objects standing on the ground band (depth 0): further back (higher ground centroid) first, then
    // further left; a selection pass, so the result does not depend on a strict order among equals.
    size_t start = 0;
    while (start < ordered.size() && DepthOf(ordered[start]) != 0.0f)
        ++start;
    size_t end = start;
    while (end < ordered.size() && DepthOf(ordered[end]) == 0.0f)
        ++end;
    for (size_t p = start; p < end; ++p)
    {
        size_t c = p;
        for (size_t j = p + 1; j < end; ++j)
        {
            NoxVector2D r = RelativePosition(ordered[j], ordered[c]);
            if (r.GetY() > 0.0f || (r.GetY() == 0.0f && r.GetX() < 0.0f))
                c = j;
        }
        std::swap(ordered[p], ordered[c]);
    }
    ReorderChildren(root, ordered);
}

void BrApplication::OrderHUDRoot()
{
    NoxGameAsset* root = GetHUDRoot();
    if (root == nullptr || root->GetChildCount() == 0)
        return;
    ReorderChildren(root, ChildrenByKey(root, [](NoxGameAsset* child) { return child->GetPosition().GetZ(); }));
}

void BrApplication::ChangeScene(NoxUnicode const& name)
{
    m_PendingSceneName = name;
}

void BrApplication::Fade(float speed)
{
    m_FadeSpeed = speed;
}

float BrApplication::GetFadeAlpha() const
{
    return m_pFadeMaterial != nullptr ? m_pFadeMaterial->GetColor().GetAlpha() : 0.0f;
}

void BrApplication::ResetHud()
{
    if (m_pHud != nullptr)
        m_pHud->Reset();
}

void BrApplication::SetRenderPerspectiveCollisionZones(bool render)
{
    NoxGameAsset* root = GetWorldRoot();
    if (root == nullptr)
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (BrGameAsset* object = dynamic_cast<BrGameAsset*>(root->GetChild(i)))
            object->SetRenderPerspectiveCollisionZone(render);
}

// Pause

void BrApplication::SetPaused(bool paused)
{
    if (paused == GetPaused())
        return;
    NoxApplication::SetPaused(paused);
    if (IsLevelClockRunning())
    {
        if (NoxTimer* timer = m_pCurrentProfile->GetTimer())
        {
            if (paused)
                timer->Stop();
            else
                timer->Start();
        }
    }
    if (paused)
        OnPause();
    else
        OnResume();
}

bool BrApplication::AddPauseCallback(CCallbacksList::Callback callback, void* data)
{
    return m_PauseCallbacks.Add(callback, data);
}

bool BrApplication::AddResumeCallback(CCallbacksList::Callback callback, void* data)
{
    return m_ResumeCallbacks.Add(callback, data);
}

bool BrApplication::RemovePauseCallback(CCallbacksList::Callback callback, void* data)
{
    return m_PauseCallbacks.Remove(callback, data);
}

bool BrApplication::RemoveResumeCallback(CCallbacksList::Callback callback, void* data)
{
    return m_ResumeCallbacks.Remove(callback, data);
}

// Scrolling

bool BrApplication::GetIsScrolling() const
{
    return (m_IsScrolling && !m_ScrollBlock && m_ScrollBlockers.GetSize() == 0) || m_AutoScroll;
}

void BrApplication::UpdateScrolling(float dt)
{
    NoxGameAsset* root = GetWorldRoot();
    RemoveAllScrollBlockers();
    if (root != nullptr)
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (BrScrollBlocker* blocker = dynamic_cast<BrScrollBlocker*>(root->GetChild(i)))
                blocker->CheckBlock();

    m_BaseScrollingSpeed = m_NextBaseScrollingSpeed;
    m_AutoScroll = m_NextAutoScroll;
    m_ScrollingDirection = m_NextScrollingDirection;

    bool const scrolls = GetIsScrolling();
    // The world stands still while paused; the offset must keep matching it.
    if (scrolls && !GetPaused())
        m_ScrollOffset += NoxVector3D(m_ScrollingDirection.GetX() * m_BaseScrollingSpeed,
                                      m_ScrollingDirection.GetY() * m_BaseScrollingSpeed, 0.0f) *
                          dt;
    if (root == nullptr)
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        BrGameAsset* object = dynamic_cast<BrGameAsset*>(root->GetChild(i));
        if (object == nullptr || object->GetIsScriptPuppet())
            continue;
        object->SetIsScrolling(scrolls);
        object->SetScrollingDirection(m_ScrollingDirection);
    }
}

void BrApplication::AddScrollBlocker(BrScrollBlocker* blocker)
{
    NoxGameAssetHandle const handle(blocker);
    unsigned int index = 0;
    if (!m_ScrollBlockers.Find(handle, index))
        m_ScrollBlockers.Add(handle);
}

void BrApplication::RemoveScrollBlocker(BrScrollBlocker* blocker)
{
    unsigned int index = 0;
    if (m_ScrollBlockers.Find(NoxGameAssetHandle(blocker), index))
        m_ScrollBlockers.RemoveIndex(index);
}

BrScrollBlocker* BrApplication::GetScrollBlocker(unsigned int index) const
{
    return m_ScrollBlockers[index].GetAs<BrScrollBlocker>();
}

void BrApplication::ForgetDeletedObjects()
{
    for (unsigned int i = m_ScrollBlockers.GetSize(); i-- > 0;)
        if (m_ScrollBlockers[i].Get() == nullptr)
            m_ScrollBlockers.RemoveIndex(i);
    bool forgotten = false;
    for (unsigned int i = m_Players.GetSize(); i-- > 0;)
    {
        if (m_Players[i].Get() == nullptr)
        {
            m_Players.RemoveIndex(i);
            forgotten = true;
        }
    }
    if (forgotten)
        UpdateCharsInfos();
}

void BrApplication::RemoveAllScrollBlockers()
{
    m_ScrollBlockers.Clear();
}

// Players

void BrApplication::AddPlayer(NoxUnicode const& hero)
{
    if (m_Players.GetSize() >= 2)
        return;
    BrPlayerDesc desc;
    desc.m_Type = hero;
    desc.m_Position = NoxVector3D(0.0f, 0.0f, 0.0f);
    desc.m_Scale = NoxVector3D(0.75f, 0.75f, 1.0f);
    desc.m_PlayerIndex = m_Players.GetSize();
    if (desc.m_PlayerIndex == 1)
    {
        desc.m_HScrollingSpeedCoef = 1.0f;
        desc.m_VScrollingSpeedCoef = 0.0f;
    }
    desc.m_ID = 0;
    BrPlayer* player = GetGameAssetManager()->CreateGameAsset<BrPlayer, BrPlayerDesc>(&desc);
    GetWorldRoot()->AddChild(player);
    m_Players.Add(NoxGameAssetHandle(player));
    if (m_pHud != nullptr)
        if (BrHudPlayer* panel = m_pHud->GetHudPlayer(player->GetPlayerIndex()))
            panel->SetPlayer(player);
    UpdateCharsInfos();
}

void BrApplication::ActivatePlayers(bool active)
{
    NoxGameAsset* root = GetWorldRoot();
    for (unsigned int i = 0; i < m_Players.GetSize(); ++i)
    {
        BrPlayer* player = GetPlayer(i);
        if (player == nullptr)
            continue;
        if (player->GetWeaponID() != 0)
            player->SetWeaponID(0);
        if (active)
        {
            root->AddChild(player);
            if (player->IsKo())
            {
                player->Reset();
                player->SetCurrentLifeCount(1);
            }
            if (i != 0)
                player->SetHScrollingSpeedCoef(1.0f);
            player->HideStars();
            player->OnActivated();
        }
        else
        {
            if (player->GetParent() == root)
                root->RemoveChild(player);
            player->RemoveAllFrontAttackEnemies();
            player->OnDeActivated();
        }
    }
    UpdateCharsInfos();
}

void BrApplication::DeletePlayer(BrPlayer* player)
{
    if (player == nullptr)
        return;
    if (player->GetWeaponID() != 0)
        GetGameAssetManager()->DeleteGameAssetByID(player->GetWeaponID());
    if (m_pHud != nullptr)
        if (BrHudPlayer* panel = m_pHud->GetHudPlayer(player->GetPlayerIndex()))
            if (panel->GetPlayer() == player)
                panel->SetPlayer(nullptr);
    unsigned int index = 0;
    if (m_Players.Find(NoxGameAssetHandle(player), index))
        m_Players.RemoveIndex(index);
    // Leaves the world root at once: a deleted object must not be ordered or drawn in this frame.
    if (player->GetParent() != nullptr)
        player->GetParent()->RemoveChild(player);
    GetGameAssetManager()->DeleteGameAsset(player);
    UpdateCharsInfos();
}

void BrApplication::DeleteAllPlayers()
{
    while (m_Players.GetSize() > 0)
    {
        if (BrPlayer* player = GetPlayer(0))
            DeletePlayer(player);
        else
            m_Players.RemoveIndex(0);
    }
    UpdateCharsInfos();
}

BrPlayer* BrApplication::GetPlayer(unsigned int index) const
{
    return m_Players[index].GetAs<BrPlayer>();
}

BrPlayer* BrApplication::GetOtherPlayer(BrPlayer* player) const
{
    BrPlayer* first = GetPlayer(0);
    return first != player ? first : GetPlayer(1);
}

bool BrApplication::ArePlayerTypes(NoxUnicode const& first, NoxUnicode const& second, bool ordered) const
{
    unsigned int const count = m_Players.GetSize();
    BrPlayer const* p1 = count > 0 ? GetPlayer(0) : nullptr;
    BrPlayer const* p2 = count > 1 ? GetPlayer(1) : nullptr;
    if (p1 == nullptr)
        return false;
    NoxUnicode const& type1 = p1->GetType();
    if (p2 == nullptr)
        return second.Length() == 0 && type1 == first;
    NoxUnicode const& type2 = p2->GetType();
    bool const inOrder = type1 == first && type2 == second;
    return inOrder || (!ordered && type2 == first && type1 == second);
}

void BrApplication::EnablePlayersControls(bool enable, unsigned int filter)
{
    for (unsigned int i = 0; i < m_Players.GetSize(); ++i)
    {
        BrPlayer* player = GetPlayer(i);
        if (player == nullptr)
            continue;
        if ((filter & 1) != 0 && !player->GetRender())
            continue;
        if ((filter & 2) != 0 && !player->GetEnabled())
            continue;
        if ((filter & 4) != 0 && player->GetCurrentLifeCount() <= 0)
            continue;
        player->SetEnableControls(enable);
    }
}

NoxInputDevice* BrApplication::GetInputDevice(BrInputDevice device) const
{
    NoxInputManager const* input = GetInputManager();
    if (input == nullptr)
        return nullptr;
    unsigned int joypads = 0;
    for (unsigned int i = 0; i < input->GetDeviceCount(); ++i)
    {
        NoxInputDevice* candidate = input->GetDevice(i);
        if (dynamic_cast<NoxJoypad*>(candidate) != nullptr)
        {
            if ((device == DEVICE_JOYPAD1 && joypads == 0) || (device == DEVICE_JOYPAD2 && joypads == 1))
                return candidate;
            ++joypads;
        }
        else if (device == DEVICE_KEYBOARD && dynamic_cast<NoxKeyboard*>(candidate) != nullptr)
        {
            return candidate;
        }
    }
    return nullptr;
}

void BrApplication::UpdateCharsInfos()
{
    m_CharsInfos.Setup(this);
}

void OnPlayerDied(void* object, unsigned int, void*)
{
    if (object != nullptr)
        static_cast<BrApplication*>(object)->UpdateCharsInfos();
}

void OnPlayerRevived(void* object, unsigned int, void*)
{
    if (object != nullptr)
        static_cast<BrApplication*>(object)->UpdateCharsInfos();
}

// Profiles

BrProfile* BrApplication::GetProfile(unsigned int index) const
{
    return m_Profiles[index];
}

unsigned int BrApplication::GetActiveProfileCount() const
{
    unsigned int count = 0;
    while (count < GetProfileCount())
    {
        NoxUnicode const name = m_Profiles[count]->GetName();
        if (name.Length() == 0 || name == "\n")
            break;
        ++count;
    }
    return count;
}

void BrApplication::SetCurrentProfile(unsigned int index)
{
    m_pCurrentProfile = m_Profiles[index];
}

void BrApplication::AddProfile(BrProfile* profile)
{
    m_Profiles.Add(profile);
}

void BrApplication::DeleteCurrentProfile()
{
    if (m_pCurrentProfile == nullptr)
        return;
    m_Profiles.Delete(m_pCurrentProfile->GetIndex());
    m_pCurrentProfile = nullptr;
    unsigned int const count = GetProfileCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        m_Profiles[i]->SetIndex(i);
        m_Profiles[i]->Save();
    }
    // The slot after the last still holds the profile that was last before; it becomes a free slot, in
    // memory and in the file, rather than a second copy of that profile.
    BrProfile* slot = new BrProfile(this);
    try
    {
        slot->Init(count);
        slot->Activate(NoxUnicode());
    }
    catch (...)
    {
        delete slot;
        throw;
    }
    m_Profiles.Add(slot);
    m_pCurrentProfile = m_Profiles[0];
}
