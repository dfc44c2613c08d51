/*
 * Reads one named arena from the arena document into a list of waves, with the enemy names of the
 * left and right sides and the four values the timed script uses. Load opens the document, checks
 * its root, hands it to LoadFromXMLRoot and then insists on at least one wave. CheckDocument and
 * CheckTimedArena run the same parser on throwaway arenas, so a document is validated by the rules
 * it is loaded with. Bad data ends in a BrLevelException whose message names the place. The
 * getters go through FindWave and answer zero or an empty name for a wave outside the list.
 */
#include "BrArena.h"

#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrLevelException.h"
#include "BrNames.h"
#include "BrSurvivalSpawnTable.h"
#include "NoxApplication.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <string>

namespace
{
constexpr float kMaxSeconds = 100000.0f; // longer than any run: the timed script stops at 10000 s
constexpr BrDataRange kSeconds(0.0, kMaxSeconds, false);
constexpr BrDataRange kCount(0, BrArena::MAX_COUNT, true);

// " (file "Arena.xml", arena "<name>", wave <n> "<wave>")", the wave counted from 1.
std::string WaveWhere(NoxUnicode const& arena, unsigned int position, NoxXMLElement const& wave)
{
    // The closing parenthesis must stay the last character, because WhereIn cuts off exactly one
    // character to add the element. Position 0 is reported as wave 1.
    return " (file \"" + std::string(BrNames::ARENA_FILE) + "\", arena \"" + arena.ToUTF8() + "\", wave " +
           std::to_string(position + 1) + " \"" + wave.GetName().ToUTF8() + "\")";
}

// The same, with the element of the wave: "..., element "Left/FratBoy")".
std::string WhereIn(std::string const& where, NoxXMLElement const& element)
{
    std::string path = element.GetName().ToUTF8();
    NoxXMLElement const* parent = element.GetParent();
    // Only a side is put in front of the name, since a count alone would not tell left from right.
    // A timer sits directly under the wave, which the text already names.
    if (parent != nullptr && (parent->GetName() == BrNames::ARENA_LEFT || parent->GetName() == BrNames::ARENA_RIGHT))
        path = parent->GetName().ToUTF8() + "/" + path;
    return where.substr(0, where.size() - 1) + ", element \"" + path + "\")";
}

// The caller passes its own __LINE__, as one taken in here would be the same for each failure.
// Being noreturn, it lets callers use a value after the check without a return of their own.
[[noreturn]] void Fail(std::string const& message, int line)
{
    throw BrLevelException(message, __FILE__, line);
}

// Appends each child's name as many times as its count: a whole number from 0 to MAX_COUNT, and the
// name one the survival scripts bring in.
void AppendSide(NoxXMLElement const& side, std::vector<NoxUnicode>& names, std::string const& where)
{
    // The names are added to what the vector already holds, so two 'Left' elements in one wave
    // build a single list and share the limit of MAX_SIDE.
    for (unsigned int i = 0; i < side.GetChildCount(); ++i)
    {
        NoxXMLElement const& entry = *side.GetChild(i);
        if (BrSurvivalSpawnTable::Find(entry.GetName()) == nullptr)
            Fail("Invalid node while loading arena, '" + entry.GetName().ToUTF8() +
                     "' is no enemy the survival scripts bring in" + WhereIn(where, entry),
                 __LINE__);
        double number = 0.0;
        if (!kCount.Read(entry.GetContent(), number))
            Fail("Invalid value while loading arena, " +
                     kCount.Demand("the count of '" + entry.GetName().ToUTF8() + "'") + ", found " +
                     BrDataNumber::Found(entry.GetContent()) + WhereIn(where, entry),
                 __LINE__);
        // The cast comes after the range check because converting a double that does not fit an
        // int is undefined.
        int const count = static_cast<int>(number);
        // Tested before anything is appended, so the list never grows past MAX_SIDE. With 4 names
        // held and a count of 3, the sum compared is 7. A count of 0 is valid and adds nothing.
        if (count > 0 && static_cast<int>(names.size()) + count > BrArena::MAX_SIDE)
            Fail("Invalid value while loading arena, one side of a wave brings more than " +
                     std::to_string(BrArena::MAX_SIDE) + " enemies" + WhereIn(where, side),
                 __LINE__);
        for (int n = 0; n < count; ++n)
            names.push_back(entry.GetName());
    }
}

float ReadSeconds(NoxXMLElement const& value, std::string const& where)
{
    double seconds = 0.0;
    if (!kSeconds.Read(value.GetContent(), seconds))
        Fail("Invalid value while loading arena, " + kSeconds.Demand("'" + value.GetName().ToUTF8() + "'") +
                 ", found " + BrDataNumber::Found(value.GetContent()) + WhereIn(where, value),
             __LINE__);
    return static_cast<float>(seconds);
}

// Used for the two batch sizes of the timed script. They obey the same range as the enemy counts,
// so 0 is accepted and means that side asks for nobody.
int ReadBatch(NoxXMLElement const& value, std::string const& where)
{
    double count = 0.0;
    if (!kCount.Read(value.GetContent(), count))
        Fail("Invalid value while loading arena, " + kCount.Demand("'" + value.GetName().ToUTF8() + "'") +
                 ", found " + BrDataNumber::Found(value.GetContent()) + WhereIn(where, value),
             __LINE__);
    return static_cast<int>(count);
}

// The timed script reads all four values of every wave (a wave without one would run on its neighbour's, or
// on nothing for the first) and draws each batch from that wave's list of the side.
void CheckTimedWave(NoxXMLElement const& wave, BrArena::BrArenaWave const& values,
                    NoxXMLElement const* const batches[2], std::string const& where)
{
    for (char const* name : {BrNames::ARENA_UR_TIMER, BrNames::ARENA_UR_FREQ_TIMER,
                             BrNames::ARENA_UR_LEFT_NUMBER, BrNames::ARENA_UR_RIGHT_NUMBER})
        if (wave.SearchChildNamed(NoxUnicode(name)) == nullptr)
            Fail(std::string("Missing node while loading arena, a timed wave needs '") + name + "'" + where,
                 __LINE__);
    // Pairs each side's batch size with the number of names the wave listed there, so one loop can
    // check both. The order, left then right, must match that of batches.
    struct Side
    {
        char const* name;
        int batch;
        size_t brought;
    } const sides[2] = {
        {BrNames::ARENA_LEFT, values.m_URLeftEnnemiesNumber, values.m_LeftEnnemies.size()},
        {BrNames::ARENA_RIGHT, values.m_URRightEnnemiesNumber, values.m_RightEnnemies.size()}};
    // Only an empty side is refused: a batch of 3 passes with a single name listed and fails with
    // none. A batch of 0 passes either way.
    for (int i = 0; i < 2; ++i)
        if (sides[i].batch > 0 && sides[i].brought == 0)
            Fail("Invalid value while loading arena, '" + batches[i]->GetName().ToUTF8() + "' asks for " +
                     std::to_string(sides[i].batch) + " enemies from the '" + sides[i].name +
                     "' of a wave that brings nobody there" + WhereIn(where, *batches[i]),
                 __LINE__);
}

// A document the arena registered stays registered only while it is read, as the file layer's copy must not
// outlive it; one registered before (by the data check, the editor) is left to its owner.
class BrArenaDocument
{
public:
    // Members are initialised in the order they are declared, so m_Registered has to stay above
    // m_Document: it must record whether the file was known before GetDocument fetches it.
    explicit BrArenaDocument(NoxFileManager* files)
        : m_Files(files), m_Registered(files->GetFile(NoxUnicode(BrNames::ARENA_FILE)) == nullptr),
          m_Document(BrDataElement::GetDocument(files, BrNames::ARENA_FILE))
    {
    }
    // A copy would delete the same registered document a second time.
    BrArenaDocument(BrArenaDocument const&) = delete;
    BrArenaDocument& operator=(BrArenaDocument const&) = delete;
    // Runs on a normal return from Load and also when a check throws, so a failed load does not
    // leave the document registered.
    ~BrArenaDocument()
    {
        if (m_Registered)
            m_Files->DeleteNoxFile(m_Document);
    }

    NoxXMLFile* operator->() const { return m_Document; }

private:
    NoxFileManager* m_Files;
    bool m_Registered;
    NoxXMLFile* m_Document;
};
} // namespace

BrArena::BrArena(NoxApplication* application) : m_Application(application) {}

// Only the application is taken over. The new arena has no name or waves until it is loaded
// itself.
BrArena::BrArena(BrArena const& other) : m_Application(other.m_Application) {}

// Leaves this arena's own name and waves as they are; only the application changes.
BrArena& BrArena::operator=(BrArena const& other)
{
    m_Application = other.m_Application;
    return *this;
}

BrArena::~BrArena() = default;

// The name and the timed flag are stored before anything is read, so they stay set when the load
// throws, and Reload then tries the same arena again.
void BrArena::Load(NoxUnicode const& name, bool timed)
{
    m_Name = name;
    m_Timed = timed;
    // The root and its elements belong to this document, so no pointer to them may be kept after
    // Load ends.
    BrArenaDocument document(m_Application->GetFileManager());
    NoxXMLElement* root = document->GetXMLRoot();
    CheckRoot(root);
    LoadFromXMLRoot(root);
    // Without waves the survival script would go straight to its recap.
    bool listed = false;
    // LoadFromXMLRoot returns quietly when no arena has the name, which leaves the same empty list
    // as an arena without waves. This search tells the two apart for the message.
    for (unsigned int i = 0; !listed && i < root->GetChildCount(); ++i)
        listed = root->GetChild(i)->GetName() == m_Name;
    if (!listed)
        Fail("Missing arena while loading scene, no arena \"" + m_Name.ToUTF8() + "\"" +
                 BrDataElement::InFile(BrNames::ARENA_FILE),
             __LINE__);
    if (m_Waves.empty())
        Fail("Invalid node while loading arena, the arena \"" + m_Name.ToUTF8() + "\" has no wave" +
                 BrDataElement::InFile(BrNames::ARENA_FILE),
             __LINE__);
}

void BrArena::CheckRoot(NoxXMLElement const* root)
{
    if (root == nullptr || root->GetName() != BrNames::ARENA_ROOT)
        Fail("Invalid node while loading level, should be 'Arena'" +
                 BrDataElement::InFile(BrNames::ARENA_FILE),
             __LINE__);
}

// Parses the document once for each arena it lists. The null application does no harm, as the
// parser works from the root alone and opens no file.
void BrArena::CheckDocument(NoxXMLElement const* root)
{
    CheckRoot(root);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        BrArena arena(nullptr);
        arena.m_Name = root->GetChild(i)->GetName();
        arena.LoadFromXMLRoot(root);
    }
}

// Applies the stricter timed rules to one arena. A name the document does not list passes, because
// the parser then has nothing to check; Load is the one that refuses it.
void BrArena::CheckTimedArena(NoxXMLElement const* root, NoxUnicode const& name)
{
    CheckRoot(root);
    BrArena arena(nullptr);
    arena.m_Name = name;
    arena.m_Timed = true;
    arena.LoadFromXMLRoot(root);
}

// Replaces the waves with those of the first arena called m_Name. The root must have passed
// CheckRoot, as it is used without a null test. A throw halfway leaves the waves accepted so far
// in the list.
void BrArena::LoadFromXMLRoot(NoxXMLElement const* root)
{
    m_Waves.clear();
    NoxXMLElement const* arena = nullptr;
    for (unsigned int i = 0; arena == nullptr && i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetName() == m_Name)
            arena = root->GetChild(i);
    if (arena == nullptr)
        return;
    // Held across the waves: a wave that leaves one out keeps the value of the wave before it.
    BrArenaWave current;
    // Search needs this argument, but nothing here reads it afterwards.
    unsigned int found = 0;
    for (unsigned int i = 0; i < arena->GetChildCount(); ++i)
    {
        NoxXMLElement const& waveElement = *arena->GetChild(i);
        std::string const where = WaveWhere(m_Name, i, waveElement);
        // The name only has to contain the mark. A wave's index comes from its position in the
        // arena, not from any number in its name.
        if (!waveElement.GetName().Search(BrNames::ARENA_WAVE_MARK, found, 0))
            Fail("Invalid node while loading scene, should be 'Wave'" + where, __LINE__);
        // The sides start empty in each wave, unlike the four timed values. If wave 1 sets a timer
        // of 30 and wave 2 leaves it out, wave 2 keeps 30 but brings only the enemies it lists.
        current.m_LeftEnnemies.clear();
        current.m_RightEnnemies.clear();
        // Remembers which elements gave the batch sizes, so CheckTimedWave can name them in its
        // message. It is reset for each wave, so it never points into an earlier one.
        NoxXMLElement const* batches[2] = {nullptr, nullptr}; // left, right
        for (unsigned int k = 0; k < waveElement.GetChildCount(); ++k)
        {
            NoxXMLElement const& child = *waveElement.GetChild(k);
            NoxUnicode const& name = child.GetName();
            if (name == BrNames::ARENA_LEFT)
                AppendSide(child, current.m_LeftEnnemies, where);
            else if (name == BrNames::ARENA_RIGHT)
                AppendSide(child, current.m_RightEnnemies, where);
            else if (name == BrNames::ARENA_UR_TIMER)
                current.m_URTimer = ReadSeconds(child, where);
            else if (name == BrNames::ARENA_UR_FREQ_TIMER)
                current.m_URFreqTimer = ReadSeconds(child, where);
            else if (name == BrNames::ARENA_UR_LEFT_NUMBER)
            {
                current.m_URLeftEnnemiesNumber = ReadBatch(child, where);
                batches[0] = &child;
            }
            else if (name == BrNames::ARENA_UR_RIGHT_NUMBER)
            {
                current.m_URRightEnnemiesNumber = ReadBatch(child, where);
                batches[1] = &child;
            }
        }
        // Has to wait until the children are read, since a batch size may stand before the side it
        // draws from.
        if (m_Timed)
            CheckTimedWave(waveElement, current, batches, where);
        m_Waves.push_back(current);
    }
}

void BrArena::Reload()
{
    // Load assigns its argument to m_Name, so it gets a temporary copy instead of a reference to
    // m_Name itself. An empty name means no arena was asked for yet, and nothing happens.
    if (m_Name.Length() != 0)
        Load(NoxUnicode(m_Name), m_Timed);
}

// The sign is tested first, so a negative wave never reaches the unsigned cast. The pointer leads
// into m_Waves and is void after the next load.
BrArena::BrArenaWave const* BrArena::FindWave(int wave) const
{
    return wave >= 0 && wave < GetWavesNumber() ? &m_Waves[static_cast<size_t>(wave)] : nullptr;
}

int BrArena::GetLeftEnnemiesNumber(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? static_cast<int>(found->m_LeftEnnemies.size()) : 0;
}

int BrArena::GetRightEnnemiesNumber(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? static_cast<int>(found->m_RightEnnemies.size()) : 0;
}

float BrArena::GetURTimer(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? found->m_URTimer : 0.0f;
}

float BrArena::GetURFreqTimer(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? found->m_URFreqTimer : 0.0f;
}

int BrArena::GetURLeftEnnemiesNumber(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? found->m_URLeftEnnemiesNumber : 0;
}

int BrArena::GetURRightEnnemiesNumber(int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? found->m_URRightEnnemiesNumber : 0;
}

// The wave is looked up first, so an unknown wave gives an empty name even for a negative entry.
NoxUnicode BrArena::GetLeftEnnemy(int entry, int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? GetEnnemy(found->m_LeftEnnemies, entry) : NoxUnicode();
}

NoxUnicode BrArena::GetRightEnnemy(int entry, int wave) const
{
    BrArenaWave const* found = FindWave(wave);
    return found != nullptr ? GetEnnemy(found->m_RightEnnemies, entry) : NoxUnicode();
}

// Running past the end is a normal answer, while a negative index is an error. With 3 names,
// entries 0 to 2 give a name, 3 gives an empty one and -1 throws.
NoxUnicode BrArena::GetEnnemy(std::vector<NoxUnicode> const& side, int entry)
{
    if (entry < 0)
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds",
                                __FILE__, __LINE__);
    return entry < static_cast<int>(side.size()) ? side[static_cast<size_t>(entry)] : NoxUnicode();
}
