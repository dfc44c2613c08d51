/*
 * Loads, closes and saves the scene in play, and translates between the level IDs written in a
 * scene file and the real IDs of live objects. Loading reads and checks the document while the
 * previous scene still stands, then closes that scene, builds the new one and readies the players
 * and the HUD. Saving fills a new document from the world and puts it through checks before the
 * file is written. The error helpers take the file name, the root and the saving flag from shared
 * members, so these must be current when a check fails.
 */
#include "BrScene.h"

#include "BrSceneKeptElement.h"

#include "BrAchievementBool.h"
#include "BrApplication.h"
#include "BrArena.h"
#include "BrCharacterStateIdle.h"
#include "BrEditor.h"
#include "BrFxGenerator.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrHud.h"
#include "BrLevel.h"
#include "BrLevelException.h"
#include "BrNames.h"
#include "BrNoWorld.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetManager.h"
#include "NoxSoundManager.h"
#include "NoxSpriteManager.h"
#include "NoxTStateMachine.h"
#include "NoxTimer.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

namespace
{
constexpr float kOnLoadedStep = 0.1f; // seconds: the players' state step at the end of a load

// The document of a scene file, registered with the file manager only while it is read or written.
class BrSceneDocument
{
public:
    BrSceneDocument(NoxFileManager* files, NoxUnicode const& fileName) : m_Files(files)
    {
        NoxFile* found = files->GetFile(fileName);
        if (found != nullptr)
            files->DeleteNoxFile(found); // never a copy parsed before: the file as it is now
        m_Document = new NoxXMLFile();
        m_Document->Create(files, files->NewFileID());
        files->AddNoxFile(m_Document);
    }
    BrSceneDocument(BrSceneDocument const&) = delete;
    BrSceneDocument& operator=(BrSceneDocument const&) = delete;
    // Runs on each way out of Load and Save, exceptions included, so a refused scene leaves no
    // document registered. A root that must outlive it has to be released first, as Load does for
    // the kept elements.
    ~BrSceneDocument() { m_Files->DeleteNoxFile(m_Document); }

    NoxXMLFile* operator->() const { return m_Document; }

private:
    NoxFileManager* m_Files;
    NoxXMLFile* m_Document;
};

// The HUD once its elements exist (a program without a window may never make them).
BrHud* MadeHud(BrApplication* app)
{
    BrHud* hud = app->GetHud();
    return hud != nullptr && hud->GetHudPlayerCount() == BrHud::PANEL_COUNT ? hud : nullptr;
}

// Reaching the first scene of level index 1 to 6 credits that level.
bool LevelAchievement(unsigned int levelIndex, BrAchievementType& type)
{
    // Index 0 must be refused before the subtraction below, which is unsigned and would wrap. On
    // false the type is left as the caller set it. The cast relies on six consecutive values:
    // index 4 gives ACHIEVEMENT_LVL_ONE plus 3.
    if (levelIndex < 1 || levelIndex > 6)
        return false;
    type = static_cast<BrAchievementType>(ACHIEVEMENT_LVL_ONE + (levelIndex - 1));
    return true;
}
} // namespace

NoxGameAssetManager* BrScene::GetGameAssetManager() const
{
    return m_Application->GetGameAssetManager();
}

NoxApplication* BrScene::GetEngine() const
{
    return m_Application;
}

BrWorld& BrScene::GetWorld() const
{
    if (m_Application == nullptr)
        return BrNoWorld::Get();
    return *m_Application;
}

BrScene::BrScene(BrApplication* application)
    : m_Application(application), m_LastLevelID(0), m_MinYPos(-360.0f), m_MaxYPos(-50.0f), m_IsLoaded(false),
      m_Root(nullptr)
{
    if (m_Application != nullptr)
        m_Application->SetIsLoading(false);
    RegisterLevelFurniture();
}

BrScene::~BrScene() = default;

// The member is replaced only once the new arena has loaded. If its load throws, the previous
// arena stays, and as Load calls this before Close, the scene in play stays too.
void BrScene::LoadArena(NoxUnicode const& name, bool timed)
{
    auto arena = std::make_unique<BrArena>(m_Application);
    arena->Load(name, timed);
    m_Arena = std::move(arena);
}

// Looks at the direct children of the root for a trigger whose second child holds the timed
// script's name; one is enough. A null root gives false, and the child count is tested first
// because GetChild(1) needs two children.
bool BrScene::RunsTimedWaves(NoxXMLElement const* root)
{
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* element = root->GetChild(i);
        if (element->GetName() == BrNames::SCENE_TRIGGER && element->GetChildCount() > 1 &&
            element->GetChild(1)->GetContent() == BrNames::ARENA_TIMED_SCRIPT)
            return true;
    }
    return false;
}

// Takes the scene down in order of dependence: effects, world objects, then the document that kept
// objects point into. Without an application the scene's own records are still emptied. Since
// m_Name goes too, a caller that needs the name must copy it beforehand.
void BrScene::Close(bool deleteUnusedSprites)
{
    m_ToldCopyNotRead.clear();
    BrApplication* app = m_Application;
    if (app != nullptr)
    {
        app->SetPaused(false);
        if (BrProfile* profile = app->GetCurrentProfile())
            if (NoxTimer* timer = profile->GetTimer())
                timer->Stop();
        app->ActivatePlayers(false);
        // The effect pools go with the scene, out of the world before its children are deleted.
        if (BrFxGenerator* fx = app->GetFxGenerator())
            fx->DeleteAllFx();
        if (NoxGameAsset* world = app->GetWorldRoot())
            world->DeleteAllChildren();
        if (NoxGameAssetManager* objects = app->GetGameAssetManager())
            objects->CleanUp();
        // Load passes false so that sprites used by both the old and the new scene are not dropped
        // in between; it does the sprite clean-up itself once the new scene is built.
        if (NoxSpriteManager* sprites = app->GetSpriteManager(); sprites && deleteUnusedSprites)
            sprites->CleanUp();
        app->SetAutoScroll(false);
        app->RemoveAllScrollBlockers();
        // m_IsLoaded is set by OnLoaded and cleared below, so a second Close in a row, such as the
        // one after a failed build, leaves the sounds alone.
        if (m_IsLoaded)
            if (NoxSoundManager* sounds = app->GetSoundManager())
                sounds->StopAllSounds();
        app->SetForceToRenderCursor(false);
        // The next scene starts with a fresh multiplier and its panels empty, and no HUD shows between
        // scenes.
        BrHud* hud = MadeHud(app);
        for (unsigned int i = 0; i < app->GetPlayerCount(); ++i)
        {
            BrPlayer* player = app->GetPlayer(i);
            player->ResetScoreMultiplier();
            if (hud != nullptr && player->GetPlayerIndex() < BrHud::PANEL_COUNT)
                hud->GetHudPlayer(player->GetPlayerIndex())->Reset();
        }
        if (hud != nullptr)
            hud->SetRender(false);
    }
    // After the objects kept as read that pointed into it.
    m_KeptDocument.reset();
    m_Decorations.Clear();
    m_Name = NoxUnicode();
    m_ProvenanceName = NoxUnicode();
    m_IsLoaded = false;
    m_FileLevelByReal.Clear();
    m_FileOrderByReal.Clear();
    m_FileLastLevelID = 0;
}

// 0 means no object and maps to 0 in both directions without a look-up, so an empty link stays an
// empty link.
int BrScene::GetLevelID(int realID) const
{
    return realID == 0 ? 0 : m_LevelByReal.Find(realID);
}

int BrScene::GetRealID(int levelID) const
{
    return levelID == 0 ? 0 : m_RealByLevel.Find(levelID);
}

// The list keeps all pairs while the two maps answer look-ups. If level ID 5 is added for real ID
// 101 and then for 102, GetRealID(5) stays 101, yet GetLevelID(102) gives 5.
void BrScene::AddLevelID(int levelID, int realID)
{
    m_LevelIDs.push_back({levelID, realID});
    m_RealByLevel.Insert(levelID, realID); // keeps the first pair of a level ID
    m_LevelByReal.Insert(realID, levelID);
}

void BrScene::ClearLevelIDs()
{
    m_LevelIDs.clear();
    m_RealByLevel.Clear();
    m_LevelByReal.Clear();
}

void BrScene::ReserveLevelIDs(unsigned int count)
{
    m_LevelIDs.reserve(count);
    m_RealByLevel.Reserve(count);
    m_LevelByReal.Reserve(count);
}

// Refuses what could turn the name into a path: empty text, the two dot names, both slashes, a
// colon or a zero byte. "level.1" passes, "a/b" does not.
bool BrScene::IsPlainName(NoxUnicode const& name)
{
    std::string const text = name.ToUTF8();
    if (text.empty() || text == "." || text == "..")
        return false;
    for (char const c : text)
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            return false;
    return true;
}

NoxUnicode BrScene::SpelledFileName(NoxUnicode const& name) const
{
    NoxUnicode const fileName = name + ".xml";
    NoxFileManager* files = m_Application != nullptr ? m_Application->GetFileManager() : nullptr;
    return files != nullptr ? files->ArchivedSpelling(fileName) : fileName;
}

NoxUnicode BrScene::NameOfFile(NoxUnicode const& fileName, NoxUnicode const& name)
{
    // Drops the extension from the archive's spelling: "Arena" asked and "arena.xml" found are 5
    // and 9 bytes, so the first 5 bytes, "arena", are the result. Lengths are in UTF-8 bytes; when
    // they do not differ by exactly the 4 of ".xml", the name is returned as asked.
    std::string const text = fileName.ToUTF8();
    std::string const plain = name.ToUTF8();
    // The archive's spelling differs from the name asked in case alone.
    if (text.size() != plain.size() + 4)
        return name;
    std::string const spelled = text.substr(0, plain.size());
    NoxUnicode out;
    out.SetFromUTF8(spelled.c_str(), static_cast<unsigned int>(spelled.size()));
    return out;
}

// An exception before the call of Close leaves the previous scene standing; a failure while
// building leaves no scene and an empty name. The unnamed flag has no effect.
void BrScene::Load(NoxUnicode const& name, bool)
{
    if (!IsPlainName(name))
        throw BrLevelException("You tried to load a scene whose name is not a plain file name (\"" +
                                   name.ToUTF8() + "\")",
                               __FILE__, __LINE__);
    BrApplication* app = m_Application;
    NoxUnicode const fileName = SpelledFileName(name);
    BrSceneDocument document(app->GetFileManager(), fileName);
    m_FileName = fileName.ToUTF8();
    document->Load(fileName, NoxUnicode(""));
    std::string told = document->GetToldShadowedCopy();
    std::string const twins = app->GetFileManager()->CaseTwinsOf(fileName);
    if (!twins.empty())
        told += (told.empty() ? "" : " ") + twins;
    NoxXMLElement* root = document->GetXMLRoot();
    // Everything the reader would refuse is refused now, while the scene in play still stands, and in play so
    // is an enemy placed where nobody can reach him.
    CheckDocument(root);
    // The editor opens such a scene so that the enemy can be moved back, and tells what a save would change.
    bool const editing = m_OpenForEditing || GetEditorActive();
    if (!editing)
        CheckEnemiesInBand(root, m_FileName);
    std::vector<std::string> changes = editing ? FindChangesASaveMakes(*root) : std::vector<std::string>();
    // So are the survival waves; closing leaves the arena alone.
    unsigned int found = 0;
    if (name.Search(BrNames::SCENE_SURVIVAL_MARK, found, 0))
        LoadArena(name, RunsTimedWaves(root));
    else
        m_Arena.reset();

    Close(false);
    m_Name = NameOfFile(fileName, name);
    app->SetIsLoading(true);
    // Marks where the new scene's objects begin: those created by the build get higher IDs, which
    // is how the remains of a failed build are found.
    int const lastID = app->GetGameAssetManager()->GetLastID();
    try
    {
        // A true result means that objects still point into the document's tree. The root is then
        // taken out of the document, which is deleted when Load ends, and is held by the scene
        // until Close.
        if (BuildDocument(root, true))
            m_KeptDocument.reset(document->ReleaseXMLRoot());
    }
    catch (...)
    {
        // A kind's own creation failed (a missing data entry): nothing half-built stays behind.
        DeleteObjectsSince(lastID);
        // Empties m_Name as well, so a Reload after a failed load just closes.
        Close();
        app->SetIsLoading(false);
        throw;
    }
    m_FileName = fileName.ToUTF8();
    m_Provenance = document->GetProvenance();
    m_ProvenanceName = fileName;
    m_ChangesASaveMakes = std::move(changes);
    // Has to wait until after the build, as Close clears it.
    m_ToldCopyNotRead = std::move(told);

    app->ActivatePlayers(true);
    app->SetScrollOffset(NoxVector3D(0.0f, 0.0f, 0.0f));
    app->RemoveAllScrollBlockers();
    BrProfile* profile = app->GetCurrentProfile();
    if (profile != nullptr && profile->GetTimer() != nullptr)
        profile->GetTimer()->Reset();
    BrHud* hud = app->GetHud();
    if (profile != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK && hud != nullptr &&
        hud->GetTimeLabel() != nullptr)
        hud->GetTimeLabel()->SetRender(true, true);
    app->SetIsLoading(false);
    // The new scene holds what it shares with the last one; the rest goes now, its textures at the end
    // of the frame.
    if (NoxSpriteManager* sprites = app->GetSpriteManager())
        sprites->CleanUp();
    OnLoaded();

    if (BrHud* madeHud = MadeHud(app))
        madeHud->SetRender(true);
    app->SetDamageActif(true);
    app->SetScrollBlock(false);
    BrLevel* level = app->GetLevel();
    if (profile != nullptr && level != nullptr && profile->GetGameMode() == GAME_MODE_STORY &&
        level->GetCurrentLevelScene() == 0)
    {
        BrAchievementType type = ACHIEVEMENT_LVL_ONE;
        if (LevelAchievement(level->GetCurrentLevelIndex(), type))
            if (auto* achievement = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(type)))
                achievement->SetAccomplished(true);
    }
}

void BrScene::Reload()
{
    // Must be a copy: Load calls Close, which empties m_Name, and a reference to it would go empty
    // halfway through the load.
    NoxUnicode const name = m_Name;
    if (name.Length() == 0)
    {
        Close();
        return;
    }
    Load(name, false);
}

void BrScene::OnLoaded()
{
    m_IsLoaded = true;
    if (m_Application == nullptr)
        return;
    CCharsInfos const& players = m_Application->GetCharsInfos();
    for (BrPlayer* player : {players.m_ActivePlayer, players.m_PassivePlayer})
    {
        if (player == nullptr)
            continue;
        // Idle before the first frame of the scene: the request, then one step of the machine.
        if (NoxTStateMachine<NoxGameAsset>* machine = player->GetStateMachine())
        {
            machine->ChangeState(new BrCharacterStateIdle(player));
            machine->Update(kOnLoadedStep);
        }
        player->SetEnableControls(false);
    }
}

// Nothing reaches the disk until the checks have passed. The existing file is not parsed here: the
// root starts out new and is filled from the world.
void BrScene::Save()
{
    if (m_Name.Length() == 0)
        throw BrLevelException("You tried to save a level with no name !", __FILE__, __LINE__);
    if (!IsPlainName(m_Name))
        throw BrLevelException("You tried to save a scene whose name is not a plain file name (\"" +
                                   m_Name.ToUTF8() + "\")",
                               __FILE__, __LINE__);
    NoxUnicode const fileName = SpelledFileName(m_Name);
    m_Name = NameOfFile(fileName, m_Name);
    BrSceneDocument document(m_Application->GetFileManager(), fileName);
    m_FileName = fileName.ToUTF8();
    NoxXMLElement* root = document->GetXMLRoot();
    SaveToXMLRoot(root);
    root->SetName(BrNames::SCENE_ROOT);
    // A scene the game would refuse to load is not written over the one on disk.
    NoxXMLElement const* previousRoot = m_Root;
    // Where and Fail use m_Root to find the object an element belongs to, and m_Saving to word the
    // message, so both must describe the new document during the checks. They are put back on
    // success and on failure.
    m_Root = root;
    m_Saving = true;
    m_SaveRefusedID = 0;
    try
    {
        CheckZoneShapes(*root);
        CheckTableLinks(*root, true);
        CheckEnemiesInBand(root, m_FileName, true);
        CheckTriggersSpanBand(root, m_FileName);
    }
    catch (...)
    {
        m_Saving = false;
        m_Root = previousRoot;
        throw;
    }
    m_Saving = false;
    m_Root = previousRoot;
    // Written over only what the scene read or saved, or a copy that holds nothing the game did not write.
    document->StandFor(fileName, m_ProvenanceName == fileName ? m_Provenance : NoxFile::Provenance());
    document->Save(fileName, NoxFile::SAVE_PLAIN);
    m_Provenance = document->GetProvenance();
    m_ProvenanceName = fileName;
    KeepFileIDs();
}

std::string BrScene::DescribeObject(NoxGameAsset const* asset) const
{
    if (asset == nullptr)
        return "an object that is gone";
    std::string element;
    if (auto const* kept = dynamic_cast<BrSceneKeptElement const*>(asset))
        element = kept->GetElement() != nullptr ? kept->GetElement()->GetName().ToUTF8() : std::string();
    else
        m_Registry.FindOwner(asset, &element);
    return NameObject(element, asset->GetType().ToUTF8(), GetFileLevelID(asset->GetID()));
}

// "Obstacle", "Crate" and 12 give: the 'Obstacle' Crate of level ID 12. With no element and ID 0
// it reads: the Crate (new, not in the scene file yet).
std::string BrScene::NameObject(std::string const& element, std::string const& type, int levelID)
{
    std::string const text = "the " + (element.empty() ? std::string() : "'" + element + "' ") + type;
    return levelID != 0 ? text + " of level ID " + std::to_string(levelID)
                        : text + " (new, not in the scene file yet)";
}

void BrScene::MarkAsDecoration(NoxGameAsset const* asset)
{
    if (asset != nullptr)
        m_Decorations.Insert(asset->GetID(), 1);
}

bool BrScene::IsDecoration(NoxGameAsset const* asset) const
{
    return asset != nullptr && m_Decorations.Contains(asset->GetID());
}

// Expects a real ID, not a level ID. An object already marked for deletion counts as gone, so
// callers do not take hold of something about to be removed.
NoxGameAsset* BrScene::FindObject(int realID) const
{
    if (realID == 0 || m_Application == nullptr)
        return nullptr;
    NoxGameAsset* asset = m_Application->GetGameAssetManager()->GetGameAssetByID(realID);
    return asset != nullptr && !asset->GetToDelete() ? asset : nullptr;
}

bool BrScene::GetEditorActive() const
{
    return m_Application != nullptr && m_Application->GetEditor() != nullptr &&
           m_Application->GetEditor()->GetActivated();
}

void BrScene::HideInPlay(NoxGameAsset* asset) const
{
    if (asset == nullptr)
        return;
    asset->SetRender(GetEditorActive(), true);
    asset->SetEnabled(false, true);
    if (auto* object = dynamic_cast<BrGameAsset*>(asset))
    {
        object->SetIsVisibleInGame(false);
        object->SetIsEnabledInGame(false);
    }
}

void BrScene::AttachToWorld(NoxGameAsset* asset) const
{
    NoxGameAsset* world = m_Application->GetWorldRoot();
    if (asset->GetParent() != world)
        world->AddChild(asset);
}

// Covers the IDs handed out after lastID: with 40 before the build and 43 now, it looks at 41, 42
// and 43. Objects that have a parent are skipped; those in the world are removed by the Close that
// follows in Load.
void BrScene::DeleteObjectsSince(int lastID)
{
    NoxGameAssetManager* objects = m_Application->GetGameAssetManager();
    for (int id = lastID + 1; id <= objects->GetLastID(); ++id)
    {
        NoxGameAsset* asset = objects->GetGameAssetByID(id);
        if (asset != nullptr && asset->GetParent() == nullptr && !asset->GetToDelete())
            objects->DeleteGameAsset(asset);
    }
    objects->CleanUp();
}

// While reading, the text looks like (file "a.xml", element 3 "Obstacle"), with elements counted
// from 0. While saving, no position is given, because the document being checked is not on disk to
// be looked up.
std::string BrScene::Where(NoxXMLElement const* element) const
{
    std::string text = " (file \"" + (m_FileName.empty() ? m_Name.ToUTF8() + ".xml" : m_FileName) + "\"";
    if (m_Saving)
        return text + ", not written)";
    if (element != nullptr && m_Root != nullptr)
    {
        // The element of the root that holds the one named.
        NoxXMLElement const* top = element;
        while (top->GetParent() != nullptr && top->GetParent() != m_Root)
            top = top->GetParent();
        // An element outside the current root ends the climb at a node with no parent, and then
        // the file alone is named.
        if (top->GetParent() == m_Root)
        {
            unsigned int position = 0;
            while (position < m_Root->GetChildCount() && m_Root->GetChild(position) != top)
                ++position;
            text += ", element " + std::to_string(position) + " \"" + top->GetName().ToUTF8() + "\"";
        }
    }
    return text + ")";
}

NoxXMLElement* BrScene::Child(NoxXMLElement const* parent, unsigned int index) const
{
    if (parent == nullptr || index >= parent->GetChildCount())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds" +
                                    Where(parent),
                                __FILE__, __LINE__);
    return parent->GetChild(index);
}

// Does not return. The line number is the caller's, so that the exception points at the check that
// failed. The first climb below works only for a save, the second only for a read; both look for
// the root's direct child that holds the element.
void BrScene::Fail(std::string const& message, NoxXMLElement const* element, int line) const
{
    // A save's refusal names an object of the world: the editor shows it.
    NoxXMLElement const* top = element;
    while (m_Saving && top != nullptr && top->GetParent() != nullptr && top->GetParent() != m_Root)
        top = top->GetParent();
    if (m_Saving && top != nullptr && top->GetParent() == m_Root && top->GetChildCount() > 0)
        m_SaveRefusedID = GetRealID(top->GetChild(0)->GetContent().CastToInt());
    BrLevelException error(message + Where(element), __FILE__, line);
    // A fault met while reading names the object as the editor shows it too.
    while (!m_Saving && top != nullptr && top->GetParent() != nullptr && top->GetParent() != m_Root)
        top = top->GetParent();
    double levelID = 0.0;
    // The document may be the very thing that is malformed, so its ID and Type children are tested
    // before use. If they do not fit, the error goes out without an object name.
    if (!m_Saving && top != nullptr && m_Root != nullptr && top->GetParent() == m_Root &&
        top->GetChildCount() > 1 && top->GetChild(0)->GetName() == "ID" &&
        top->GetChild(1)->GetName() == "Type" &&
        BrDataRange(1, std::numeric_limits<int>::max(), true).Read(top->GetChild(0)->GetContent(), levelID))
        error.SetObjectName(NameObject(top->GetName().ToUTF8(), top->GetChild(1)->GetContent().ToUTF8(),
                                       static_cast<int>(levelID)));
    throw error;
}

