#include "BrApplication.h"

#include "BrGameConstants.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"

#include "BrDataLimits.h"
#include "BrDataSetCheck.h"
#include "BrDoze.h"
#include "BrEditor.h"
#include "BrEnemyRoster.h"
#include "BrFxGenerator.h"
#include "BrHud.h"
#include "BrLevel.h"
#include "BrLevelScriptKinds.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrNames.h"
#include "BrOnomatopoeiaManager.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "BrScene.h"
#include "BrSoundPlayer.h"
#include "BrTriggerGenerator.h"
#include "BrTriggerKinds.h"
#include "NoxArchiveHold.h"
#include "NoxBigFile.h"
#include "NoxCamera.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxEffectManager.h"
#include "NoxFile.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxRandom.h"
#include "NoxRenderWindow.h"
#include "NoxRenderer.h"
#include "NoxRendererException.h"
#include "NoxSDLJoypad.h"
#include "NoxSDLKeyboard.h"
#include "NoxSDLMouse.h"
#include "NoxSoundManager.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "NoxUserDataFolder.h"
#include "NoxVertex.h"
#include "NoxVideoSubsystem.h"
#include "NoxXMLFile.h"
#include "OnSetTextureFromImage.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace
{
// The interface language chosen on the command line (a BrLanguage).
int g_lang_select = LANGUAGE_ENGLISH;

float const kFadeHalfSize = 5000.0f;       // HUD units, far beyond any screen

char const* const kSaveFolderName = "TheBrawlers";
// What a person who put a file into the data folder by hand does to have it read: the folder of the
// sources it goes in, for the files the editor saves.
std::string ShadowedCopyAdvice(std::string const& name)
{
    std::string const folded = NoxFile::FoldedName(name);
    std::string const folder = folded == "obstacles.xml" ? "data/obstacles/"
                               : folded == "levels.xml"
                                   ? "data/levels/"
                                   : "its folder under data/ (data/levels/ for the scenes)";
    return "To have it read, put it in " + folder +
           " in the sources and build: the build packs it into the archive. Scenes and Obstacles.xml saved "
           "from the editor are read from the data folder.";
}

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
} // namespace

// Construction

BrApplication::BrApplication(BrApplication const& other) : NoxApplication(other), m_ProfileHost(this) {}

BrApplication::BrApplication() : m_ProfileHost(this)
{
    m_VersionName = "Beta Build 0.3";
    NoxRandom::Seed(static_cast<uint32_t>(std::time(nullptr)));
    NoxRandom::Cosmetic().Seed(static_cast<uint32_t>(std::time(nullptr)));
    m_PauseCallbacks.SetOwner(this);
    m_ResumeCallbacks.SetOwner(this);
    m_PlayerDiedListener.SetObject(this);
    m_PlayerDiedListener.SetCallback(OnPlayerDied);
    m_PlayerRevivedListener.SetObject(this);
    m_PlayerRevivedListener.SetCallback(OnPlayerRevived);
    m_Events.AddListenerForEvent(&m_PlayerDiedListener, GLOBAL_EVT_PLAYER_DIED);
    m_Events.AddListenerForEvent(&m_PlayerRevivedListener, GLOBAL_EVT_PLAYER_REVIVED);
    BrProfile::RegisterAchievements();
    BrProfileHost::Install(&m_ProfileHost);
}

BrApplication& BrApplication::operator=(BrApplication const&)
{
    return *this;
}

BrApplication::~BrApplication()
{
    // Normally done by Term already; here for an application that never ran or did not finish starting.
    BrApplication::DeleteScene();
    // The objects go while this is still their world: a HUD panel takes its pause callbacks back.
    DeleteRoots();
    if (NoxGameAssetManager* manager = GetGameAssetManager())
        manager->DeleteGameAssets();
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

namespace
{
NoxUnicode& EditScene()
{
    static NoxUnicode scene;
    return scene;
}
} // namespace

void BrApplication::SetEditSceneFromCommandLine(NoxUnicode const& scene)
{
    EditScene() = scene;
}

NoxUnicode const& BrApplication::GetEditSceneFromCommandLine()
{
    return EditScene();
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
    // The modes are read on the display connection the window then opens on, held from here to the end.
    NoxVideoSubsystem::Start();
    if (!m_GameRes.BuildAvailableScrResList())
        throw NoxRendererException(std::string("Could not read the desktop's resolution: ") + SDL_GetError(),
                                   __FILE__, __LINE__);
    NoxTexture::SetFromImageCallback(OnSetTextureFromImage);
    screen_res_struct const& res = m_GameRes.GetCurrentScrRes();
    NoxApplication::Initialise(res.width, res.height);
    GetWorldCamera()->SetFittedAspectRatio(BrGameConstants::VIEW_ASPECT_RATIO);
    ApplyProfileFullScreen();
    ScaleHUDRoot(GetRenderer()->GetViewportWidth(), GetRenderer()->GetViewportHeight());
}

bool BrApplication::OpensFullScreen()
{
    NoxUnicode savePath;
    try
    {
        GetSaveDataPath(savePath);
    }
    catch (NoxException const&)
    {
        return false; // the start reports it when it reads the profiles
    }
    return BrProfilesFile::ReadsFullScreen(GetFileManager(), savePath);
}

// The window opens in the first profile's mode (OpensFullScreen); should the profiles file have said
// otherwise when it was read in full, the window follows the profile.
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
        GetHUDRoot()->SetScale(NoxVector3D(static_cast<float>(width) / BrGameConstants::HUD_REFERENCE_WIDTH,
                                           static_cast<float>(height) / BrGameConstants::HUD_REFERENCE_HEIGHT, 1.0f));
}

void BrApplication::Term()
{
    NoxApplication::Term();
}

// The data comes from the working folder and the archive; the file manager gets the documents' limits.
void BrApplication::LoadMediaPaths()
{
    BrDataLimits::Apply(*GetFileManager());
}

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

void BrApplication::RemoveStaleTemporaries(NoxUnicode const& savePath)
{
    // What saves cut short by a kill left in the folders the game writes: the save folder, and the data
    // folders where the editor saves scenes and the obstacle catalogue (the media paths, or the working
    // folder). Those of a copy still running stay.
    NoxFile::RemoveStaleTemporariesIn(NoxFile::ToPathText(savePath));
    NoxFileManager* files = GetFileManager();
    NoxFile::RemoveStaleTemporariesIn(std::string());
    for (unsigned int i = 0; i < files->GetMediaPathCount(); ++i)
        NoxFile::RemoveStaleTemporariesIn(NoxFile::ToPathText(files->GetMediaPath(i)));
}

bool BrApplication::DoesDirectoryExist(char const* path)
{
    return NoxUserDataFolder::IsDirectory(path);
}

NoxXMLElement* BrApplication::CreateProfiles()
{
    return BrProfilesFile::CreateProfiles();
}

void BrApplication::TellStartFailure(NoxException const& error)
{
    if (!m_StartFailure.empty())
        return;
    std::string const remedy = BrDataSetCheck::Remedy(GetFileManager(), error.GetMessage());
    error.Report();
    std::fprintf(stderr, "%s\n", remedy.c_str());
    m_StartFailure = std::string(error.GetMessage()) + "\n\n" + remedy;
}

bool BrApplication::TakeStartError(NoxException const& error)
{
    if (m_StartFailure.empty() && !BrDataSetCheck::NamesADamagedArchive(error.GetMessage()))
        return false;
    TellStartFailure(error);
    return true;
}

bool BrApplication::TakeFrameError(NoxException const& error)
{
    if (!m_StartFailure.empty() || !BrDataSetCheck::NamesADamagedArchive(error.GetMessage()) ||
        m_pMainMenu == nullptr)
        return false;
    TellStartFailure(error);
    m_pMainMenu->ShowStartFailure();
    return true;
}

void BrApplication::CreateScene()
{
    GetFileManager()->SetShadowedCopyAdvice(NoxFileManager::Advice(ShadowedCopyAdvice));
    try
    {
        CreateSceneParts();
    }
    catch (NoxException const& error)
    {
        // A damaged archive is told with its remedy even where nothing can show it (its fonts among the
        // damage); BrMain does not tell it again.
        TakeStartError(error);
        throw;
    }
}

void BrApplication::CreateSceneParts()
{
    NoxBigFile* archive = nullptr;
    try
    {
        archive = GetFileManager()->AddBigFile(BrNames::ARCHIVE_FILE);
    }
    catch (NoxException const& error)
    {
        // The copies beside it, when there are some, may still show why the game stops.
        if (!TakeStartError(error))
            throw;
    }
    // Two copies of one name, in two cases, are told before either is read.
    GetFileManager()->TellCaseTwins();
    // The start reads many entries of the archive (the check's picture headers among them): its file stays
    // open until the scene is made.
    NoxArchiveHold const hold(*GetFileManager());
    NoxUnicode savePath;
    GetSaveDataPath(savePath);
    CreateInputDevices();
    CreateCursor();
    m_pEditor = new BrEditor(this);
    CreateFonts();
    m_pLevel = new BrLevel(this);
    m_pTriggerGenerator = new BrTriggerGenerator(this);
    m_pOnomatopoeiaManager = new BrOnomatopoeiaManager(*this, this);
    m_pFxGenerator = new BrFxGenerator(*this, this);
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
    RegisterSceneKinds(*m_pScene);
    // The character data and the catalogues are read once for the whole run; a malformed file stops the
    // start with its error, which the window shows with its remedy too once the menu can (a file the menu
    // itself needs ends the start there).
    try
    {
        BrDataSetCheck::CheckStartUpFiles(GetFileManager());
        m_pLevel->ReadLevelList();
    }
    catch (NoxException const& error)
    {
        TellStartFailure(error);
    }
    // The profiles file is read (written with the defaults first when missing or empty) and one profile
    // made per slot, the one played last current; a file that cannot be read is set aside rather than
    // ending the game.
    ReadProfiles(savePath);
    RemoveStaleTemporaries(savePath);
    m_pHud = new BrHud(*this, this);
    try
    {
        m_pHud->Init();
    }
    catch (NoxException const& error)
    {
        // The HUD reads pictures the check reads only the headers of.
        if (!TakeStartError(error))
            throw;
    }
    m_pLocKit = new BrLocKit(GetFileManager());
    m_pLocKit->SetCurrentLanguage(static_cast<BrLanguage>(g_lang_select));
    CreateFadeScreen();
    m_pMainMenu = new BrMainMenu(this);
    m_pMainMenu->Init();
    m_JoystickRestartCountdown = JOYSTICK_RESTART_PERIOD;
    // Every entry the start did not read whole (the scenes, the texts read later, the pictures' and sounds'
    // bodies) is checked against the archive's record before the first screen, once for each archive the
    // save folder has not seen whole; a read still checks what it reads, and a damaged entry met then ends
    // the run as here (TakeFrameError).
    if (archive != nullptr && m_StartFailure.empty())
        try
        {
            archive->CheckAllEntries(NoxFile::ToPathText(savePath) + BrNames::ARCHIVE_CHECKED_FILE);
        }
        catch (NoxException const& error)
        {
            if (!TakeStartError(error))
                throw;
            m_pMainMenu->ShowStartFailure();
        }
}

void BrApplication::RegisterSceneKinds(BrScene& scene)
{
    BrDoze::RegisterSceneKind(scene);
    BrEnemyRoster::RegisterSceneKinds(scene);
    BrWeapon::RegisterSceneKind(scene);
    BrPowerUp::RegisterSceneKind(scene);
    BrTriggerKinds::RegisterSceneKinds(scene);
    BrLevelScriptKinds::RegisterSceneKinds(scene);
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
    cursor->PlaySpriteAnimation(BrNames::CURSOR_ANIMATION, false, false);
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
