#pragma once

#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrSceneIDMap.h"
#include "BrSceneRegistry.h"
#include "NoxFile.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

class BrApplication;
class BrArena;
class NoxApplication;
class NoxFileManager;
class NoxGameAssetManager;
class BrGameAsset;
struct BrGameAssetDesc;
class BrSceneKeptElement;
class BrWorld;
class NoxGameAsset;
class NoxXMLElement;

// The scene in play or in the editor: its name, the walkable band of the ground, and the table that
// pairs the numbers under which objects stand in a scene file (level IDs) with the identifiers of the
// live objects (real IDs). It reads scene files into the world, writes the world back to its scene file
// and closes a scene.
//
// A scene file is checked completely before the scene in play is closed: a malformed file raises a
// BrLevelException (or the NoxException of the file layer) naming the file and the element, and the
// scene in play stays. Everything runs on the main thread.
class BrScene
{
public:
    // What the reader takes for the numbers of a scene file, and so what the editor may write there: a
    // place, depth, angle, scale or scrolling coefficient of an object, a walking limit or a trigger's custom
    // value lies within the world's reach; an AI mode is a whole number an int holds.
    static constexpr BrDataRange SCENE_NUMBER{-BrDataNumber::MAX_COORDINATE, BrDataNumber::MAX_COORDINATE,
                                              false};
    static constexpr BrDataRange AI_MODE{0.0, static_cast<double>(std::numeric_limits<int>::max()), true};
    // Whether walking limits from min to max make a band the characters can stand in (its bottom not above
    // its top); the walking limits' rule besides SCENE_NUMBER.
    static bool IsBand(float min, float max);

    // One pair of the identifier table.
    struct BrLevelID
    {
        int m_LevelID; // the object's number in the scene file
        int m_RealID;  // the live object's identifier
    };

    // The nine values that open every object element.
    struct BrSceneCommon
    {
        int m_ID = 0; // level ID
        NoxUnicode m_Type;
        float m_XPos = 0.0f;     // world units
        float m_YPos = 0.0f;     // world units
        float m_Depth = 0.0f;    // drawing depth
        float m_Rotation = 0.0f; // degrees
        float m_Scale = 1.0f;    // factor on all three axes
        float m_HScrollCoef = 0.0f;
        float m_VScrollCoef = 0.0f;
    };

    // What an "Enemy" element holds after its common children.
    struct BrSceneEnemyValues
    {
        std::vector<int> m_SpawnOnKO; // level IDs, each once, in file order
        int m_WeaponID = 0;           // level ID, 0 for none
        int m_AIMode = 0;             // lowered to the class's highest mode
    };

    // What a "Trigger" element holds after its common children.
    struct BrSceneTriggerValues
    {
        float m_CustomValue = 0.0f;
        NoxUnicode m_DialogID;  // dialog triggers
        std::vector<int> m_IDs; // enemy triggers (every entry) and 0202Spawn (each once): level IDs
    };

    explicit BrScene(BrApplication* application);
    BrScene(BrScene const&) = delete;
    BrScene& operator=(BrScene const&) = delete;
    virtual ~BrScene();

    BrApplication* GetApplication() const { return m_Application; }
    // The same application seen as the engine and as the world.
    NoxApplication* GetEngine() const;
    BrWorld& GetWorld() const;
    // The manager that creates the scene's objects.
    NoxGameAssetManager* GetGameAssetManager() const;
    void SetMinYPos(float y) { m_MinYPos = y; }
    float GetMinYPos() const { return m_MinYPos; }
    void SetMaxYPos(float y) { m_MaxYPos = y; }
    float GetMaxYPos() const { return m_MaxYPos; }
    NoxUnicode GetName() const { return m_Name; }
    void SetName(NoxUnicode const& name) { m_Name = name; }
    bool GetIsLoaded() const { return m_IsLoaded; }
    // The start point read from the last scene file; the save writes it when there is no player.
    NoxVector3D GetPlayerStart() const { return m_PlayerStart; }

    // Empties the world and puts the application, the HUD and the players back between scenes: the HUD
    // hidden, every hero's score multiplier at 1 and his panel reset. The arena stays until the next load.
    void Close() { Close(true); }

    // The survival waves of the scene in play, when its name holds "Survie-"; null otherwise.
    BrArena* GetArena() const { return m_Arena.get(); }
    // Makes a new arena for that scene name and reads its waves, replacing the one held; a timed arena's
    // waves are held to what the timed script reads.
    void LoadArena(NoxUnicode const& name, bool timed = false);
    // Whether the scene document places the script that runs its arena's waves against the clock.
    static bool RunsTimedWaves(NoxXMLElement const* root);

    // The identifier table. Lookups answer the first pair added; 0 answers 0, so does an unknown ID.
    int GetLevelID(int realID) const;
    int GetRealID(int levelID) const;
    void AddLevelID(int levelID, int realID);
    void ClearLevelIDs();
    // Makes room for this many pairs.
    void ReserveLevelIDs(unsigned int count);
    unsigned int GetLevelIDCount() const { return static_cast<unsigned int>(m_LevelIDs.size()); }
    BrLevelID GetLevelIDPair(unsigned int index) const { return m_LevelIDs.at(index); }

    // Loading and saving. A scene name is a plain file name without ".xml": no folder, no "..".
    // The flag that once asked for a second thread is ignored: scenes load on the calling thread.
    void Load(NoxUnicode const& name, bool async);
    void Reload();
    void OnLoaded();
    void Save();
    static bool IsPlainName(NoxUnicode const& name);
    // The scene's file name as the archive spells it (a name typed in another case is saved and read under
    // the archive's spelling); the name and ".xml" when no archive holds it.
    NoxUnicode SpelledFileName(NoxUnicode const& name) const;
    // The scene name of that file name: the name, spelled as the file name is.
    static NoxUnicode NameOfFile(NoxUnicode const& fileName, NoxUnicode const& name);

    // The document's parts. LoadFromXMLRoot checks the whole document before it builds anything.
    void LoadFromXMLRoot(NoxXMLElement* root);
    void LoadLinks(NoxXMLElement* root);
    void SaveToXMLRoot(NoxXMLElement* root);
    // The text a save would write now; nothing is written, and the file's level IDs stay.
    std::string WriteText();
    void SaveLinks(NoxXMLElement* root);
    // Raises what loading the document would raise, and changes nothing: besides the layout, every
    // position, depth, angle, scale and scrolling factor is a number within the world, an enemy's weapon
    // link names a weapon, and no enemies hold each other until their knock-outs in a circle.
    void CheckDocument(NoxXMLElement const* root);
    // The same for a document read from the named file, which the messages name.
    void CheckDocument(NoxXMLElement const* root, std::string const& fileName);
    // Where the checks find the kinds' catalogues (Characters.xml, Obstacles.xml, Weapons.xml,
    // PowerUps.xml): the application's file manager unless another is given; with none, no catalogue is
    // read. With them, every enemy, prop, weapon and power-up the document places has its entry.
    void SetDataFiles(NoxFileManager* files) { m_DataFiles = files; }
    // While the editor opens scenes (or is on), a set piece whose link may not be empty loads with it empty,
    // so that the designer can link it (saving the scene refuses it still), and an enemy outside the walking
    // band loads, so that he can be moved back; play and saving refuse both.
    void SetOpenForEditing(bool editing) { m_OpenForEditing = editing; }
    // Every enemy of the checked document starts with its ground (the centre of its Characters.xml ground
    // polygon, at the enemy's scale) inside the scene's walking band, but for the helicopter, which flies,
    // and the van riders a 0202Spawn brings in from their waiting place; and no enemy but those stands past
    // the street's last scroll blocker to the right when it waits for nobody, off the floor. Raises for the
    // first that does not, naming the file and the element. Needs the catalogues. A scene being saved names
    // the enemy by its identifier in the editor.
    void CheckEnemiesInBand(NoxXMLElement const* root, std::string const& fileName, bool saving = false);
    // Every trigger of the checked document that a hero fires by walking into it (BrTriggerTypes::
    // IsReachedByWalking) reaches across the scene's whole walking band, its zone reaching its scale on
    // either side of its place, so that a hero on any row of the street fires it; but the one holding the
    // player start, where the heroes are put, and one on the street a freight lift carries them to (across
    // the band once the lift has arrived). Raises for the first that does not, naming the file and the
    // element; a scene being saved names the trigger as the editor does.
    void CheckTriggersSpanBand(NoxXMLElement const* root, std::string const& fileName);
    // An element of a document and why play or a save refuses it where it stands.
    struct OffTheStreet
    {
        NoxXMLElement const* m_Element;
        std::string m_Why;
    };
    // Every trigger CheckTriggersSpanBand refuses in the document were its walking band from minY to maxY,
    // in the document's order, why as " reaches from A to B, not across the walking band from C to D: ...".
    static std::vector<OffTheStreet> FindTriggersOffTheBand(NoxXMLElement const& root, float minY,
                                                            float maxY);
    // The street's end in a scene document: its last scroll blocker to the right when that one waits for
    // nobody, and so never lets the heroes past; null when the last one waits for enemies, or there is none.
    static NoxXMLElement const* FindStreetEnd(NoxXMLElement const& root);
    // How much higher than the walking band lie the streets the document's freight lifts carry the heroes
    // to (the lift's target way point's ground point over the lift's place), after 0 for the band itself.
    static std::vector<float> LiftRides(NoxXMLElement const& root);
    // Empty when an enemy of the type standing at yPos with the scale has its ground inside the band (or
    // flies, or has no ground polygon), else " at G, outside the walking band from A to B".
    static std::string BandRefusal(NoxXMLElement* characters, NoxUnicode const& type, float yPos, float scale,
                                   float minY, float maxY);
    // The same against this scene's band, or the band from minY to maxY, for the editor's tools.
    std::string BandRefusal(NoxUnicode const& type, float yPos, float scale) const;
    std::string BandRefusal(NoxUnicode const& type, float yPos, float scale, float minY, float maxY) const;
    // How far above the figure's place his ground (the centre of his Characters.xml ground polygon, at his
    // scale) stands (negative: below it); 0 when the catalogue gives him none. The static one answers false
    // then.
    float GroundOffset(NoxUnicode const& type, float scale) const;
    static bool GroundOffset(NoxXMLElement* characters, NoxUnicode const& type, float scale, float& offset);

    BrSceneRegistry& GetRegistry() { return m_Registry; }
    // One object built from an element as a load builds it (its kind's builder, else kept as read), for the
    // editor's placement tools: not attached, not in the identifier table. Null when the kind builds nothing.
    BrGameAsset* BuildObject(NoxXMLElement const& element);
    // A new object element holding the nine common values.
    static std::unique_ptr<NoxXMLElement> NewObjectElement(char const* elementName,
                                                           BrSceneCommon const& common);

    // Decorations are the plain objects that belong to the level; other plain objects in the world
    // (effects, objects of scripts) are not written to the scene file.
    void MarkAsDecoration(NoxGameAsset const* asset);
    bool IsDecoration(NoxGameAsset const* asset) const;

    // Services of the kinds' builders, writers and link steps.
    static BrSceneCommon ReadCommon(NoxXMLElement const& element);
    // Type, position, rotation, scale, depth and scrolling coefficients.
    static void FillDesc(BrGameAssetDesc& desc, BrSceneCommon const& common);
    static BrSceneEnemyValues ReadEnemyValues(NoxXMLElement const& element, int maxAIMode);
    static void WriteEnemyChildren(NoxXMLElement& element, std::vector<int> const& spawnOnKO, int weaponID,
                                   int aiMode, int maxAIMode);
    static BrSceneTriggerValues ReadTriggerValues(NoxXMLElement const& element);
    static NoxXMLElement* AddChild(NoxXMLElement& parent, char const* name, NoxUnicode const& content);
    static NoxXMLElement* AddIDList(NoxXMLElement& parent, char const* name, char const* entryName,
                                    std::vector<int> const& ids);
    NoxGameAsset* FindObject(int realID) const;
    // The object under a level ID of the file being read, or null.
    NoxGameAsset* FindByLevelID(int levelID) const { return FindObject(GetRealID(levelID)); }
    // Drawn only while the editor is active, disabled, and kept so in play until the game shows it.
    void HideInPlay(NoxGameAsset* asset) const;
    bool GetEditorActive() const;
    // Attaches a built object to the world root (when it is not there yet).
    void AttachToWorld(NoxGameAsset* asset) const;

    // The object as the designer finds it in the editor and in the scene file: "the 'Enemy' FratBoy of
    // level ID 12", the level ID the file holds (as last read or written); an object the file does not
    // hold yet is "... (new, not in the scene file yet)".
    std::string DescribeObject(NoxGameAsset const* asset) const;
    // An object as DescribeObject names it: its element, type and level ID (0: not in the file yet).
    static std::string NameObject(std::string const& element, std::string const& type, int levelID);
    // The level ID under which the scene file as last read or written holds the object; 0 for none.
    int GetFileLevelID(int realID) const { return realID == 0 ? 0 : m_FileLevelByReal.Find(realID); }
    // The identifier of the object the last refused save named (0 for none), for the editor to show it.
    int GetSaveRefusedID() const { return m_SaveRefusedID; }
    // What the scene opened for editing holds that a save cannot keep as it is, each with what a save makes
    // of it (a link naming a level ID no element has, which a save drops, empties or refuses; a level ID
    // given twice; an enemy play refuses where he stands, which a save refuses); empty when a save keeps it
    // all, or when the scene was opened for play.
    std::vector<std::string> const& GetChangesASaveMakes() const { return m_ChangesASaveMakes; }
    // The start's line on a copy of the scene's file beside the archive that is not read (the archive's is,
    // as in play), when the last load told it: once a run for a name, on standard error
    // (NoxFileManager::TellShadowedCopy). Empty otherwise.
    std::string const& GetToldCopyNotRead() const { return m_ToldCopyNotRead; }

    // The file being read or written, for messages: " (file "<name>.xml", element <n> "<element>")"; a
    // save's checks name the file, which they leave unwritten.
    std::string Where(NoxXMLElement const* element) const;
    // The child at that position; NoxArrayException naming the file and the element when missing.
    NoxXMLElement* Child(NoxXMLElement const* parent, unsigned int index) const;

private:
    // Makes a document the one whose file and elements messages name, for the guard's life; the one before
    // comes back however the check ends.
    class CheckedDocument
    {
    public:
        CheckedDocument(BrScene& scene, NoxXMLElement const* root, std::string const& fileName)
            : m_Scene(scene), m_PreviousName(scene.m_FileName), m_PreviousRoot(scene.m_Root)
        {
            scene.m_FileName = fileName;
            scene.m_Root = root;
        }
        ~CheckedDocument()
        {
            m_Scene.m_FileName = m_PreviousName;
            m_Scene.m_Root = m_PreviousRoot;
        }
        CheckedDocument(CheckedDocument const&) = delete;
        CheckedDocument& operator=(CheckedDocument const&) = delete;

    private:
        BrScene& m_Scene;
        std::string const m_PreviousName;
        NoxXMLElement const* const m_PreviousRoot;
    };

    // Load keeps the sprites no one uses until the next scene is built, so that what both scenes show is
    // neither deleted nor read again.
    void Close(bool deleteUnusedSprites);
    void RegisterLevelFurniture();
    void CheckObjectElement(NoxXMLElement const& element) const;
    // A zone's polygon (its points checked as coordinates) encloses ground once: at least three points, not
    // all on one line, no sides that meet. A document being saved names the zone by its object in play.
    void CheckZoneShape(NoxXMLElement const& element) const;
    // CheckZoneShape of every zone of the document.
    void CheckZoneShapes(NoxXMLElement const& root) const;
    void CheckLinkLayout(NoxXMLElement const& element) const;
    // The value child of the element is a finite number within the world's reach.
    void CheckCoordinate(NoxXMLElement const& value, NoxXMLElement const& element) const;
    // The value child of the element is a number of the range.
    void CheckNumber(NoxXMLElement const& value, NoxXMLElement const& element,
                     BrDataRange const& range) const;
    // The element's level ID and the identifiers its links hold are whole numbers an identifier can be.
    void CheckIdentifiers(NoxXMLElement const& element) const;
    void CheckEnemyLinks(NoxXMLElement const& root) const;
    // Every link of the link table names a kind it may name, its owner only where it may, not what a link
    // it must differ from names, and its chain ends or pairs up; a link that may not be empty names an
    // object. A document being saved names its objects by their identifiers in play.
    void CheckTableLinks(NoxXMLElement const& root, bool saving = false) const;
    // GetChangesASaveMakes of a checked document, its enemies standing where CheckEnemiesInBand refuses
    // them included.
    std::vector<std::string> FindChangesASaveMakes(NoxXMLElement const& root) const;
    // Every enemy CheckEnemiesInBand refuses, in the document's order.
    std::vector<OffTheStreet> FindEnemiesOffTheStreet(NoxXMLElement const* root, bool saving) const;
    NoxFileManager* DataFiles() const;
    void CheckCatalogueEntries(NoxXMLElement const& root) const;
    // LoadFromXMLRoot. The flag tells a document of Load's own: checked already, and handed to the scene
    // when objects kept as read point into it (the result is then true), instead of copying their
    // elements.
    bool BuildDocument(NoxXMLElement* root, bool loadOwnsDocument);
    void BuildElement(NoxXMLElement& element);
    BrSceneKeptElement* NewKeptElement(BrSceneCommon const& common);
    void CopyBorrowedElements();
    void TakeBorrowedElements();
    void WriteObject(NoxXMLElement* root, NoxGameAsset* asset);
    NoxXMLElement* WriteCommon(NoxXMLElement* root, char const* elementName, BrGameAsset* asset);
    // The level ID an object is written under: the one the file held it under, else the next free one.
    int LevelIDToWrite(NoxGameAsset const* asset);
    // The identifier table of the document just read or written becomes the file's.
    void KeepFileIDs();
    void DeleteObjectsSince(int lastID);
    [[noreturn]] void Fail(std::string const& message, NoxXMLElement const* element, int line) const;

    BrApplication* m_Application;
    NoxUnicode m_Name;
    std::vector<BrLevelID> m_LevelIDs;
    BrSceneIDMap m_RealByLevel; // first pair of each level ID
    BrSceneIDMap m_LevelByReal; // first pair of each real ID
    BrSceneIDMap m_LinkSteps;   // the link pass: by real ID, what the second step does with a world object
    int m_LastLevelID;
    float m_MinYPos; // world units
    float m_MaxYPos; // world units
    bool m_IsLoaded;
    NoxVector3D m_PlayerStart;
    BrSceneRegistry m_Registry;
    BrSceneIDMap m_Decorations;      // real IDs (the values mean nothing); identifiers are never reused
    std::string m_FileName;          // the document being read or written
    NoxXMLElement const* m_Root;     // its root while it is read, for element positions
    bool m_TakeKeptElements = false; // while a document of Load's own is read
    std::vector<BrSceneKeptElement*> m_BorrowingElements; // kept objects that still point into it
    // The document of the scene in play while objects kept as read point into it: deleted after them
    // when the scene closes, in one walk, rather than element by element with each object.
    std::unique_ptr<NoxXMLElement> m_KeptDocument;
    std::unique_ptr<BrArena> m_Arena;
    NoxFileManager* m_DataFiles = nullptr; // the catalogues' files when not the application's
    bool m_OpenForEditing = false;
    std::vector<std::string> m_ChangesASaveMakes;
    std::string m_ToldCopyNotRead;
    // What the last load of the scene's file read, or its last save wrote, and of which name: a save judges
    // the copy it would replace by it.
    NoxFile::Provenance m_Provenance;
    NoxUnicode m_ProvenanceName;
    BrSceneIDMap m_FileLevelByReal;  // the scene file's level IDs as last read or written, by real ID
    BrSceneIDMap m_FileOrderByReal;  // and each object's place among the file's elements
    int m_FileLastLevelID = 0;       // the highest level ID of that file
    bool m_Saving = false;           // a save's checks run
    mutable int m_SaveRefusedID = 0; // the object the last refused save named
};
