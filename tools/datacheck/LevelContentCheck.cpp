/*
 * Goes over the level list, the arena file and the scene files of one data folder, and turns each
 * broken rule into a line of text for the shared DataProblems. The level list comes first, because
 * it yields the story scenes to open and the level number their start trigger must carry; the
 * arena scenes come from a fixed table instead. Within a scene the two leading children are tested
 * before the rest, as later steps read them by position. The start trigger found there then
 * selects which props are counted.
 */
#include "LevelContentCheck.h"

#include "DataDocument.h"
#include "DataProblems.h"

#include "BrArena.h"
#include "BrEnemyRoster.h"
#include "BrLevel.h"
#include "BrLevelNames.h"
#include "BrLinkTable.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrTriggerTypes.h"
#include "NoxException.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace
{
// The story's levels, each one of Levels.xml.
constexpr unsigned int kLevelCount = BrLevelNames::LEVEL_COUNT;

// The arenas and the script that runs each.
struct ArenaScene
{
    // Serves twice: as the element looked up in the arena file and, with ".xml" added, as the
    // scene file to open.
    char const* name;
    // Passed to CheckScene as the wanted start type. It holds no '?', so the trigger's type must
    // equal it exactly.
    char const* script;
};
constexpr ArenaScene kArenas[] = {{"Survie-Arena1", "Survival1"},  {"Survie-Arena2", "Survival1"},
                                  {"Survie-Arena3", "Survival1"},  {"Survie-Arena4", "Survival1"},
                                  {"Survie-Arena5", "Survival1"},  {"Survie-Arena6", "Survival1"},
                                  {"Survie-ArenaUR", "SurvivalUR"}};

// The order is the rule itself: other code here reads these children by position (0 the
// identifier, 1 the type, 2 and 3 the place, 6 the scale), so a change of order must be carried to
// those indices too.
char const* const kCommonNames[] = {"ID",  "Type",  "XPos",        "YPos",       "Depth",
                                    "Rot", "Scale", "HScrollCoef", "VScrollCoef"};

// The elements the scene reader builds from (a "Character" only when it is the mentor).
bool IsObjectElement(NoxXMLElement const& element)
{
    // An element whose name is not listed is passed over by CheckObjects and its identifier is not
    // recorded, so a link that names it is told as naming nothing.
    static char const* const names[] = {
        "Decoration",     "Enemy",           "Obstacle", "Trigger",       "InvisibleObstacle",
        "UnjumpableZone", "FreeFallZone",    "WayPoint", "ScrollBlocker", "Weapon",
        "SpotLight",      "SpotLightOrigin", "PowerUp",  "Character"};
    for (char const* name : names)
        if (element.GetName() == name)
            return true;
    return false;
}

// A prop the scripts of a scene look for by its type text, and how many of it the scene must hold.
struct NamedProp
{
    // Compared with the first four characters of the start trigger found, so "0301Start" selects
    // the rows of "0301".
    char const* scene;   // the scene's level and scene numbers, as its scripts are numbered
    char const* element; // "" for any element
    char const* types;   // alternatives separated by '|'
    // Both bounds are inclusive.
    unsigned int least, most;
};
// The largest unsigned value, so as an upper bound it can never be exceeded.
constexpr unsigned int kAny = ~0u;
constexpr NamedProp kNamedProps[] = {
    {"0301", "Obstacle", "L31_FontaineP_01|L31_FontaineG_01", 1, kAny},
    {"0601", "", "L61_P2_Incinerateur", 1, kAny},
    {"0601", "", "L61_P2_BaieVitreStores", 1, kAny},
    {"0602", "Obstacle", "L62_P2_Console", 1, kAny},
    {"0602", "Obstacle", "L62_P2_PorteMetal_01", 1, 1},
    {"0602", "Obstacle", "L62_P2_PorteMetalFront_02", 1, 1},
    {"0602", "Obstacle", "L62_P2_PorteMetalBack_02", 1, 1},
};

// Compares whole alternatives, not parts of them: against "L31_FontaineP_01|L31_FontaineG_01" the
// type "L31_FontaineG_01" matches on the second turn, while "L31_Fontaine" matches neither.
bool IsOneOf(std::string const& type, std::string const& alternatives)
{
    size_t start = 0;
    for (;;)
    {
        size_t const bar = alternatives.find('|', start);
        if (alternatives.compare(start, bar == std::string::npos ? std::string::npos : bar - start, type) ==
            0)
            return true;
        if (bar == std::string::npos)
            return false;
        start = bar + 1;
    }
}

// A trigger type against the one wanted, where '?' stands for any digit.
bool Fits(std::string const& type, std::string const& wanted)
{
    // Equal lengths are needed first, as the loop indexes both strings with the same i.
    if (type.size() != wanted.size())
        return false;
    for (size_t i = 0; i < type.size(); ++i)
        if (wanted[i] == '?' ? type[i] < '0' || type[i] > '9' : type[i] != wanted[i])
            return false;
    return true;
}

// The pointer is used untested, so a caller must already know that the child exists.
std::string Text(NoxXMLElement const* e)
{
    return e->GetContent().ToUTF8();
}

// The child of that name at that position, or null.
NoxXMLElement const* ChildNamed(NoxXMLElement const& parent, unsigned int index, char const* name)
{
    // The index is tested before the child is fetched, so a caller may ask for a position past the
    // end and gets null.
    if (index >= parent.GetChildCount() || parent.GetChild(index)->GetName() != name)
        return nullptr;
    return parent.GetChild(index);
}

// ", element <n> "<name>"": where a rule failed.
std::string At(unsigned int index, NoxXMLElement const& element)
{
    // The number is the position among the root's children, counted from 0. With the player start
    // at 0 and the limits at 1, the first object of a scene is element 2.
    return ", element " + std::to_string(index) + " \"" + element.GetName().ToUTF8() + "\"";
}
} // namespace

// Only a reference to the problems is kept, so they must outlive this object.
LevelContentCheck::LevelContentCheck(std::string folder, DataProblems& problems)
    : m_Folder(std::move(folder)), m_Problems(problems)
{
}

void LevelContentCheck::Problem(std::string const& text)
{
    m_Problems.Add(text);
}

void LevelContentCheck::Run()
{
    // A story scene runs a start script of the level that lists it, whichever its place in the level.
    for (auto const& [name, level] : CheckLevels())
        CheckScene(name, level + "??Start");
    // The arena scenes below are opened from the table whatever this finds, so a fault in the
    // arena file does not hide those of the scenes.
    CheckArenas();
    for (ArenaScene const& arena : kArenas)
        CheckScene(arena.name, arena.script);
}

// Returns just the scenes that pass each test on their entry, in the order of the list; a refused
// entry is told here and its file is not opened by CheckScene.
std::vector<std::pair<std::string, std::string>> LevelContentCheck::CheckLevels()
{
    std::vector<std::pair<std::string, std::string>> scenes;
    std::map<std::string, std::string> named; // scene -> where the list first names it
    std::string const file = BrNames::LEVELS_FILE;
    ReadDocument(
        m_Folder, file, m_Problems,
        [&](NoxXMLElement const* root)
        {
            // A wrong root ends the check of this file, since its children could not be judged as
            // levels. A wrong number of levels, below, does not: the levels that are there are
            // still gone through.
            if (root->GetName() != BrNames::LEVELS_ROOT)
                return Problem(file + ": the root is \"" + root->GetName().ToUTF8() + "\", not \"Levels\"");
            if (root->GetChildCount() != kLevelCount)
                Problem(file + ": " + std::to_string(root->GetChildCount()) + " levels, not " +
                        std::to_string(kLevelCount));
            // The game's own reading.
            try
            {
                // An exception ends the game's reading at its first fault. Catching it here lets
                // the loop below go on and tell what is wrong in the other levels.
                BrLevel::CheckLevelNames(root);
            }
            catch (NoxException const& e)
            {
                m_Problems.Refusal(file, e.GetMessage(), e.GetMessage());
            }
            for (unsigned int l = 0; l < root->GetChildCount(); ++l)
            {
                NoxXMLElement const& level = *root->GetChild(l);
                // Levels are counted from 1 in the messages, as in the number handed on with each
                // scene.
                std::string const where = file + ": level " + std::to_string(l + 1);
                if (level.GetName() != BrNames::LEVELS_LEVEL)
                {
                    Problem(where + " is a \"" + level.GetName().ToUTF8() + "\", not a \"Level\"");
                    continue;
                }
                if (level.GetChildCount() < 2)
                    Problem(where + " names no scene (child 0 is no scene)");
                // Child 0 is skipped, so a scene's number in the messages is also its child index:
                // a level with three children has scenes 1 and 2.
                for (unsigned int s = 1; s < level.GetChildCount(); ++s)
                {
                    NoxXMLElement const& scene = *level.GetChild(s);
                    std::string const name = Text(&scene);
                    std::string const at = where + ", scene " + std::to_string(s);
                    // The first test that fails is the only one told for an entry, and the order
                    // matters: the name must be known as plain before a file path is made of it.
                    // The name is recorded as used only by the last test, so a missing file listed
                    // twice is told as missing both times, not as a repeat.
                    if (scene.GetName() != BrNames::LEVELS_SCENE)
                        Problem(at + " is a \"" + scene.GetName().ToUTF8() + "\", not a \"Scene\"");
                    else if (!BrScene::IsPlainName(scene.GetContent()))
                        Problem(at + " names '" + name + "', which is not a plain file name");
                    else if (name.find(BrNames::SCENE_SURVIVAL_MARK) != std::string::npos)
                        Problem(at + " names '" + name + "', a survival arena's name");
                    else if (std::string why; !FileExists(m_Folder, name + ".xml", &why))
                        Problem(at + " names '" + name + "', whose file " + name + ".xml " +
                                (why.empty() ? "does not exist" : "cannot be read (" + why + ")"));
                    else if (!named.emplace(name, "level " + std::to_string(l + 1) + ", scene " + std::to_string(s)).second)
                        Problem(at + " names '" + name + "' again, as " + named[name] +
                                " does: a scene is played once");
                    else
                    {
                        char number[16];
                        std::snprintf(number, sizeof number, "%02u", l + 1);
                        scenes.emplace_back(name, number);
                    }
                }
            }
        });
    return scenes;
}

void LevelContentCheck::CheckArenas()
{
    std::string const file = BrNames::ARENA_FILE;
    ReadDocument(m_Folder, file, m_Problems,
                 [&](NoxXMLElement const* root)
                 {
                     if (root->GetName() != BrNames::ARENA_ROOT)
                         return Problem(file + ": the root is \"" + root->GetName().ToUTF8() +
                                        "\", not \"Arena\"");
                     // The game's own reading: enemy names, counts and times.
                     try
                     {
                         BrArena::CheckDocument(root);
                     }
                     catch (NoxException const& e)
                     {
                         m_Problems.Refusal(file, e.GetMessage(), e.GetMessage());
                     }
                     // Goes by the table and not by the file's children, so an arena missing from
                     // the file is noticed.
                     for (ArenaScene const& arena : kArenas)
                     {
                         NoxXMLElement const* element = root->SearchChildNamed(NoxUnicode(arena.name));
                         if (element == nullptr)
                             Problem(file + ": no arena \"" + arena.name + "\"");
                         else if (element->GetChildCount() == 0)
                             Problem(file + ": the arena \"" + arena.name + "\" has no wave");
                         else
                         {
                             CheckWaves(*element);
                             // The script is a plain character pointer; the std::string makes this
                             // a comparison of text, not of addresses.
                             if (std::string(arena.script) == BrNames::ARENA_TIMED_SCRIPT)
                                 try
                                 {
                                     BrArena::CheckTimedArena(root, NoxUnicode(arena.name));
                                 }
                                 catch (NoxException const& e)
                                 {
                                     m_Problems.Refusal(file, e.GetMessage(), e.GetMessage());
                                 }
                         }
                     }
                 });
}

void LevelContentCheck::CheckWaves(NoxXMLElement const& arena)
{
    std::string const where = std::string(BrNames::ARENA_FILE) + ": " + arena.GetName().ToUTF8() + ", ";
    for (unsigned int w = 0; w < arena.GetChildCount(); ++w)
    {
        NoxXMLElement const& wave = *arena.GetChild(w);
        // The mark may stand anywhere in the name, so numbered waves pass.
        if (wave.GetName().ToUTF8().find(BrNames::ARENA_WAVE_MARK) == std::string::npos)
            Problem(where + wave.GetName().ToUTF8() +
                    ": a child of an arena is a wave, its name holding \"Wave\"");
    }
}

// Each early return protects what follows: CheckStart reads the start position through child 0
// without testing it, and the object loops begin at child 2, taking the first two children as
// settled.
void LevelContentCheck::CheckScene(std::string const& name, std::string const& startType)
{
    std::string const file = name + ".xml";
    ReadDocument(
        m_Folder, file, m_Problems,
        [&](NoxXMLElement const* root)
        {
            if (root->GetName() != BrNames::SCENE_ROOT)
                return Problem(file + ": the root is \"" + root->GetName().ToUTF8() + "\", not \"Scene\"");
            NoxXMLElement const* start =
                root->GetChildCount() > 0 ? ChildNamed(*root, 0, "PlayerStart") : nullptr;
            NoxXMLElement const* limits = ChildNamed(*root, 1, "YLimits");
            if (start == nullptr || !ChildNamed(*start, 0, "XPos") || !ChildNamed(*start, 1, "YPos"))
                return Problem(file + ": child 0 is not a \"PlayerStart\" holding \"XPos\" and \"YPos\"");
            if (limits == nullptr || !ChildNamed(*limits, 0, "Min") || !ChildNamed(*limits, 1, "Max"))
                return Problem(file + ": child 1 is not a \"YLimits\" holding \"Min\" and \"Max\"");
            CheckObjects(file, *root);
            // The props a story scene needs are those its own start script's scripts look for.
            std::string const startFound = CheckStart(file, *root, startType);
            // An empty result (no single fitting start) and an arena's "Survival1" both fail this
            // pattern, so props are counted for story scenes only. "0602Start" hands on "0602".
            if (Fits(startFound, "????Start"))
                CheckNamedProps(file, startFound.substr(0, 4), *root);
        });
}

// Works in two passes, because a link may name an element that stands later in the file: the
// identifiers are all gathered before the first link is looked up.
void LevelContentCheck::CheckObjects(std::string const& file, NoxXMLElement const& root)
{
    std::map<int, unsigned int> ids; // file identifier -> element index
    std::vector<unsigned int> objects;
    // Told from the file's name, not from its content.
    bool const arena = file.find(BrNames::SCENE_SURVIVAL_MARK) != std::string::npos;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        if (!IsObjectElement(element))
            continue;
        // With fewer than nine children the loop does not run at all, so no missing child is
        // fetched; otherwise it stops at the first wrong name.
        bool complete = element.GetChildCount() >= 9;
        for (unsigned int k = 0; complete && k < 9; ++k)
            complete = element.GetChild(k)->GetName() == kCommonNames[k];
        if (!complete)
        {
            Problem(file + At(i, element) +
                    ": the first nine children are not ID, Type, XPos, YPos, Depth, Rot, "
                    "Scale, HScrollCoef, VScrollCoef in this order");
            continue;
        }
        // Added before the identifier is judged, so an element with a bad or repeated identifier
        // still has its links checked.
        objects.push_back(i);
        int const id = element.GetChild(0)->GetContent().CastToInt();
        // Zero is refused along with negatives, since a single link uses 0 for "no object". On a
        // repeat the map keeps its first entry: if elements 4 and 9 both have identifier 12, the
        // fault is told at element 9 and names element 4.
        if (id <= 0)
            Problem(file + At(i, element) + ": the file identifier " + Text(element.GetChild(0)) +
                    " is not positive");
        else if (!ids.emplace(id, i).second)
            Problem(file + At(i, element) + ": the file identifier " + std::to_string(id) +
                    " is also element " + std::to_string(ids[id]) + "'s");
        NoxUnicode const& type = element.GetChild(1)->GetContent();
        if (element.GetName() == BrNames::SCENE_TRIGGER && !BrTriggerTypes::IsTriggerType(type))
            Problem(file + At(i, element) + ": unknown trigger type \"" + type.ToUTF8() + "\"");
        if (element.GetName() == BrNames::SCENE_ENEMY)
        {
            if (!BrEnemyRoster::IsEnemyType(type))
                Problem(file + At(i, element) + ": unknown enemy type \"" + type.ToUTF8() + "\"");
            if (arena)
                Problem(file + At(i, element) + ": an arena holds no enemy (its waves would wait for it)");
        }
    }
    for (unsigned int i : objects)
    {
        NoxXMLElement& element = *root.GetChild(i);
        // A single link's 0 is its empty form (the scene reader refuses it where the link must name an
        // object); a list's entry of 0 names nothing.
        BrLinkTable::ForEachLink(element,
                                  [&](NoxXMLElement& link)
                                  {
                                      int const id = link.GetContent().CastToInt();
                                      // A link directly under the element is a single one; a
                                      // deeper link is an entry of a list.
                                      bool const entry = link.GetParent() != &element;
                                      // The map holds positive identifiers only, so a list's 0 is
                                      // always told, while a single link's 0 is let through by the
                                      // first half of the test.
                                      if ((id != 0 || entry) && ids.count(id) == 0)
                                          Problem(file + At(i, element) + ": the link \"" +
                                                  link.GetName().ToUTF8() + "\" names " + std::to_string(id) +
                                                  ", which no element of the file has");
                                  });
    }
}

// Needs a root that CheckScene has already found to begin with a complete player start. Returns
// the type only if the scene has one start trigger in all and that one fits; a zone that misses a
// player is told but does not empty the result.
std::string LevelContentCheck::CheckStart(std::string const& file, NoxXMLElement const& root,
                                          std::string const& startType)
{
    std::string found;
    float const x = root.GetChild(0)->GetChild(0)->GetContent().CastToFloat();
    float const y = root.GetChild(0)->GetChild(1)->GetContent().CastToFloat();
    unsigned int starts = 0;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        // The children read below go up to index 6, so a trigger without its nine common children
        // is left out, and is not counted as a start either.
        if (element.GetName() != BrNames::SCENE_TRIGGER || element.GetChildCount() < 9)
            continue;
        std::string const type = Text(element.GetChild(1));
        // The length test keeps size() - 5 from wrapping below zero, and a type that is just
        // "Start" does not count.
        bool const isStart = (type.size() > 5 && type.compare(type.size() - 5, 5, "Start") == 0) ||
                             type == "Survival1" || type == "SurvivalUR";
        if (!isStart)
            continue;
        // Counted before the type is compared, so a start of another level beside the right one
        // gives two faults: the wrong type, and two starts.
        ++starts;
        if (!Fits(type, startType))
        {
            // Only a pattern with '?' reaches std::stoi, which reads "02" as 2. An arena's type
            // begins with letters, on which std::stoi would throw.
            Problem(file + At(i, element) + ": the start trigger \"" + type + "\" is not " +
                    (startType.find('?') == std::string::npos
                         ? "this scene's \"" + startType + "\""
                         : "one of level " + std::to_string(std::stoi(startType.substr(0, 2))) + " (\"" +
                               startType + "\", ? a digit), the level Levels.xml lists the scene in"));
            continue;
        }
        found = type;
        // The zone is the square of the trigger's scale around it; both heroes stand in it at the start.
        float const tx = element.GetChild(2)->GetContent().CastToFloat();
        float const ty = element.GetChild(3)->GetContent().CastToFloat();
        // The sign is dropped, so a negative scale gives the same zone as a positive one.
        float const scale = std::fabs(element.GetChild(6)->GetContent().CastToFloat());
        // The second player starts 50 less on both axes. With the start at (300, 400) the second
        // stands at (250, 350); a trigger at (280, 380) holds both with scale 30, but with 29 it
        // loses the second. The test is written as a negation so that a value that is not a number
        // is told as well.
        for (float const dx : {0.0f, -50.0f})
            if (!(std::fabs(x + dx - tx) <= scale && std::fabs(y + dx - ty) <= scale))
            {
                Problem(file + At(i, element) + ": the zone of \"" + type + "\" does not hold the " +
                        (dx == 0.0f ? "first" : "second") + " player's start");
                // One line for each trigger is enough, even when both players stand outside.
                break;
            }
    }
    if (starts != 1)
        Problem(file + ": " + std::to_string(starts) + " start triggers, not exactly one \"" + startType +
                "\"");
    return starts == 1 ? found : std::string();
}

void LevelContentCheck::CheckNamedProps(std::string const& file, std::string const& number,
                                        NoxXMLElement const& root)
{
    // Several rows may name the same scene; each is counted and told on its own.
    for (NamedProp const& prop : kNamedProps)
    {
        if (number != prop.scene)
            continue;
        unsigned int count = 0;
        // Two children are enough to be counted here, as only the type at child 1 is read.
        for (unsigned int i = 2; i < root.GetChildCount(); ++i)
        {
            NoxXMLElement const& element = *root.GetChild(i);
            if (IsObjectElement(element) && element.GetChildCount() > 1 &&
                (*prop.element == '\0' || element.GetName() == prop.element) &&
                IsOneOf(Text(element.GetChild(1)), prop.types))
                ++count;
        }
        // The message knows two kinds of row: equal bounds read as "exactly", others as "at
        // least". A row with a real upper bound above its lower one would need its own wording.
        if (count < prop.least || count > prop.most)
            Problem(file + ": " + std::to_string(count) + " of " +
                    (*prop.element ? prop.element : "element") + " \"" + prop.types +
                    "\", the scripts need " +
                    (prop.least == prop.most ? "exactly " + std::to_string(prop.least)
                                             : "at least " + std::to_string(prop.least)));
    }
}
