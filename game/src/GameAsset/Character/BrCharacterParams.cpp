// The character's side of "Characters.xml": finding an entry and reading it.
#include "BrCharacter.h"

#include "BrCollisionZone.h"
#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrGameAssetFileException.h"
#include "BrNames.h"
#include "NoxApplication.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
char const* const SOURCE = "src/GameAsset/Character/BrCharacter";

enum class HitField
{
    Power,
    Range,
    Position,
    Frame
};

// Which fields of each kind the file may give, in eBrHits order (the taser hit gives none).
struct HitKindNames
{
    char const* name;
    bool power, range, position, frame;
};
// ParseHitElement casts the row index to eBrHits, so a new kind needs its row at the same position
// here. A missing row would leave a null name, which must not be compared with a string.
HitKindNames const HIT_KINDS[HitCount] = {
    {"Hit1", true, true, true, true},
    {"Hit2", true, true, true, true},
    {"Hit3", true, true, true, true},
    {"Hit4", true, true, true, true},
    {"HitGolf", true, true, true, true},
    {"HitTaser", false, false, false, false},
    {"HitJump", true, true, true, true},
    {"HitHold1", true, false, true, false},
    {"HitHold2", true, false, true, false},
    {"HitHold3", true, false, true, false},
    {"HitBack", true, true, true, true},
    {"HitFall", true, true, true, true},
    {"HitSpecialSoft", true, true, true, false},
    {"HitSpecialHard", true, true, true, false},
    {"HitSpecialCollab", true, false, false, false},
};

// "(element 'X' of 'Y')": which element of which entry a message is about.
std::string ParamsWhere(NoxUnicode const& element, NoxUnicode const& entry)
{
    return " (element '" + element.ToUTF8() + "' of '" + entry.ToUTF8() + "')";
}

// Being noreturn, it lets callers such as ReadNumber go straight on to the valid case. The line
// comes from the caller, so the exception points at the check that failed and not at this helper.
[[noreturn]] void Fail(std::string const& message, NoxUnicode const& element, NoxUnicode const& entry,
                       int line)
{
    throw BrGameAssetFileException(message + ParamsWhere(element, entry), SOURCE, line);
}

// The numbers a character entry gives once each, and the range the game can use each in: a hero with no
// hit points dies in a loop, one whose speed is not a number cannot walk.
struct ScalarRule
{
    char const* name;
    BrDataRange range;
};
// A row here is enough for an element to be accepted and checked, but ReadCharacterParams also
// needs a branch that stores it: its last else writes TaserTime, and a new name without a branch
// would land there. The third argument is true for the values stored as int and false for those
// stored as float.
ScalarRule const SCALAR_RULES[] = {
    {"Lives", BrDataRange(1, 99, true)}, // none is a knock-out from the start
    {"HitPoints", BrDataRange(1, 1000000, true)},
    {"Toughness", BrDataRange(0, 1000, true)},
    {"Stamina", BrDataRange(0, 1000, true)},
    {"StaminaRegen", BrDataRange(0, 1000, true)},
    {"ScoreValue", BrDataRange(0, 10000000, true)},
    {"Speed", BrDataRange(0.1, 10, false)},   // speed level
    {"TaserTime", BrDataRange(0, 60, false)}, // seconds
};

// The frame a blow strikes on; the start-up check holds it to the length of the blow's animation.
ScalarRule const kFrameRule = {"Frame", BrDataRange(0, 999, true)};
// The hit points a blow takes; more than any character holds is a typing error.
ScalarRule const kPowerRule = {"Power", BrDataRange(0, 1000000, true)};

// The blows whose frame the file gives, and the animation each plays (the character's name before it).
struct BlowAnimation
{
    char const* frame;
    char const* suffix;
};
// For an entry named "Hero", the element "Hit1Frame" belongs to the animation "Hero_Coup1".
// CheckHitFrames joins the two parts in this way, so the suffixes carry their own underscore.
BlowAnimation const BLOW_ANIMATIONS[] = {{"Hit1Frame", "_Coup1"},       {"Hit2Frame", "_Coup2"},
                                         {"Hit3Frame", "_Coup3"},       {"Hit4Frame", "_Coup4"},
                                         {"HitGolfFrame", "_GolfCoup1"}, {"HitBackFrame", "_CoupArriere"}};

// Null means the name is no scalar, which is how ReadCharacterParams knows to try the blow
// elements next.
ScalarRule const* FindScalarRule(NoxUnicode const& name)
{
    for (ScalarRule const& rule : SCALAR_RULES)
        if (name == rule.name)
            return &rule;
    return nullptr;
}

// The number of the element, checked against its rule.
double ReadNumber(NoxXMLElement const* element, BrDataRange const& range, NoxUnicode const& entry, int line)
{
    double value = 0.0;
    // The message gives both what the range demands and what the file holds, so a typing error can
    // be found without a debugger.
    if (!range.Read(element->GetContent(), value))
        Fail("Invalid value in Characters.xml, " + range.Demand("'" + element->GetName().ToUTF8() + "'") +
                 ", found " + BrDataNumber::Found(element->GetContent()),
             element->GetName(), entry, line);
    return value;
}

// The number of the scalar element, checked against its rule.
double ReadScalar(NoxXMLElement const* element, ScalarRule const& rule, NoxUnicode const& entry)
{
    // The line is taken here, so scalar errors share it; the element and entry names in the
    // message tell them apart.
    return ReadNumber(element, rule.range, entry, __LINE__);
}

// A distance or coordinate of the entry: a number, never NaN, infinite or out of the world.
float ReadLength(NoxXMLElement const* element, double min, NoxUnicode const& entry)
{
    // The upper bound is that of a coordinate and the caller picks the lower one: zero for the
    // range of a blow, the coordinate minimum for a position.
    return static_cast<float>(
        ReadNumber(element, BrDataRange(min, BrDataRange::COORDINATE.GetMax(), false), entry, __LINE__));
}

float ReadCoordinate(NoxXMLElement const* element, NoxUnicode const& entry)
{
    return ReadLength(element, BrDataRange::COORDINATE.GetMin(), entry);
}

// The child, or the array error naming the file and the element that lacks it.
NoxXMLElement* ChildOf(NoxXMLElement* element, unsigned int index, NoxUnicode const& entry, int line)
{
    // GetChild is reached only with an index that exists. The line is the caller's, which tells
    // the first coordinate of a position from the second when both checks stand on different
    // lines.
    if (index >= element->GetChildCount())
        throw NoxArrayException(
            std::string("The index at which you are trying to access an element is out of "
                        "bounds in Characters.xml") +
                ParamsWhere(element->GetName(), entry),
            SOURCE, line);
    return element->GetChild(index);
}

// Splits "Hit1Power" into its kind and field; false for any other name.
bool ParseHitElement(NoxUnicode const& name, eBrHits& kind, HitField& field)
{
    // For "Hit1Power" the suffix "Power" takes 5 of the 9 characters and leaves "Hit1", which is
    // row 0. "HitTaserPower" finds its row too, but that row gives no power, so the result is
    // false and ReadCharacterParams rejects the element. The outputs are written only on success.
    std::string const text = name.ToUTF8();
    struct Suffix
    {
        char const* text;
        HitField field;
    };
    static Suffix const suffixes[] = {{"Power", HitField::Power},
                                      {"Range", HitField::Range},
                                      {"Position", HitField::Position},
                                      {"Frame", HitField::Frame}};
    for (Suffix const& suffix : suffixes)
    {
        size_t const length = std::strlen(suffix.text);
        // The first test keeps a bare "Power" from matching with an empty kind, and also keeps the
        // subtraction after it from wrapping below zero.
        if (text.size() <= length || text.compare(text.size() - length, length, suffix.text) != 0)
            continue;
        std::string const kindName = text.substr(0, text.size() - length);
        for (int i = 0; i < HitCount; ++i)
        {
            HitKindNames const& names = HIT_KINDS[i];
            if (kindName != names.name)
                continue;
            // A field counts only if the row of its kind allows it, so "HitHold1Range" is refused
            // although both halves are known.
            bool const given = (suffix.field == HitField::Power && names.power) ||
                               (suffix.field == HitField::Range && names.range) ||
                               (suffix.field == HitField::Position && names.position) ||
                               (suffix.field == HitField::Frame && names.frame);
            if (!given)
                return false;
            kind = static_cast<eBrHits>(i);
            field = suffix.field;
            return true;
        }
    }
    return false;
}

// Calls the visitor with each (x, y) pair of a polygon element, checking the names of each pair.
template <class Visit> void ForEachPoint(NoxXMLElement* polygon, NoxUnicode const& entry, Visit visit)
{
    unsigned int const count = polygon->GetChildCount();
    std::vector<NoxVector2D> points;
    // The test on i + 1 keeps the second read of each pair inside the children and also holds for
    // an empty polygon, where count - 1 would wrap round.
    for (unsigned int i = 0; i + 1 < count; i += 2)
    {
        NoxXMLElement* x = polygon->GetChild(i);
        NoxXMLElement* y = polygon->GetChild(i + 1);
        if (x->GetName() != "XPos")
            Fail("Invalid node in Characters.xml, should be 'XPos'", polygon->GetName(), entry, __LINE__);
        if (y->GetName() != "YPos")
            Fail("Invalid node in Characters.xml, should be 'YPos'", polygon->GetName(), entry, __LINE__);
        NoxVector2D const point(ReadCoordinate(x, entry), ReadCoordinate(y, entry));
        points.push_back(point);
        // The visitor gets each point before the number of points and the shape are judged, so it
        // must not assume a finished or valid polygon. A fault found later still throws out of
        // this function.
        visit(point);
    }
    // An empty polygon is none; one or two points enclose no ground.
    if (!points.empty() && points.size() < BrCollisionZone::MIN_POINTS)
        Fail("Invalid node in Characters.xml, a '" + polygon->GetName().ToUTF8() +
                 "' that has points needs at least " + std::to_string(BrCollisionZone::MIN_POINTS) +
                 ", found " + std::to_string(points.size()),
             polygon->GetName(), entry, __LINE__);
    std::string const fault =
        BrCollisionZone::FindShapeFault(points, "'" + polygon->GetName().ToUTF8() + "'");
    // An empty text from FindShapeFault means the shape is accepted; any other text becomes part
    // of the message.
    if (!fault.empty())
        Fail("Invalid node in Characters.xml, " + fault, polygon->GetName(), entry, __LINE__);
}
} // namespace

NoxXMLFile* BrCharacter::GetCharactersDocument(NoxFileManager* files)
{
    NoxUnicode const name(BrNames::CHARACTERS_FILE);
    // The document is loaded once and then found by name in the file manager, so later characters
    // share the same one. Callers must not delete the pointer they get. A registered file that is
    // not an XML file does not count, and a document is then loaded.
    if (NoxFile* registered = files->GetFile(name))
        if (NoxXMLFile* document = dynamic_cast<NoxXMLFile*>(registered))
            return document;
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(files, files->NewFileID());
    // Registered before it is loaded, so the handler below can remove it through the manager when
    // Load throws.
    files->AddNoxFile(document);
    try
    {
        document->Load(name, "");
    }
    catch (...)
    {
        // A document that failed to load is not kept as an empty one: the next reader reads it again.
        files->DeleteNoxFile(document);
        throw;
    }
    return document;
}

namespace
{
void CheckRoot(NoxXMLElement* root)
{
    // An empty or missing document has no usable root.
    if (root == nullptr || root->GetName() != "Characters")
        throw BrGameAssetFileException("Invalid node found in Characters.xml, should be 'Characters'", SOURCE,
                                       __LINE__);
}

// The "Name" element that must lead a "Character" element.
NoxXMLElement* EntryName(NoxXMLElement* character)
{
    // Until the name has been read there is no entry to blame, so these errors name the root
    // instead.
    NoxUnicode const root("Characters");
    if (character->GetName() != "Character")
        Fail("Invalid node found in Characters.xml, should be 'Character'", character->GetName(), root,
             __LINE__);
    // A "Character" without children fails here with the array error, before its first child is
    // used.
    NoxXMLElement* name = ChildOf(character, 0, root, __LINE__);
    if (name->GetName() != "Name")
        Fail("Invalid node found in Characters.xml, should be 'Name'", name->GetName(), character->GetName(),
             __LINE__);
    return name;
}
} // namespace

// Gives the first entry with this name, or null. Each entry up to the match goes through
// EntryName, so a malformed one ahead of it throws, while those after it are not looked at. Create
// passes a null result on to the import, which then leaves the defaults alone.
NoxXMLElement* BrCharacter::FindCharacterEntry(NoxXMLElement* root, NoxUnicode const& type)
{
    CheckRoot(root);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement* character = root->GetChild(i);
        if (EntryName(character)->GetContent() == type)
            return character;
    }
    return nullptr;
}

// Checks the whole document without touching a character: each entry needs a unique name, elements
// that ReadCharacterParams accepts, and hit points. The first fault throws, so later ones show
// only after it is mended.
void BrCharacter::CheckCharactersDocument(NoxXMLElement* root)
{
    CheckRoot(root);
    // A type is looked up by its first entry: a second one would be silently ignored.
    std::unordered_map<std::string, unsigned int> named;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement* character = root->GetChild(i);
        NoxUnicode const entry = EntryName(character)->GetContent();
        // When the name is already there, emplace keeps the old pair and returns it, which gives
        // the position of the first use. Positions count from 1: equal names at indexes 0 and 4
        // are reported as 1 and 5.
        auto const first = named.emplace(entry.ToUTF8(), i + 1);
        if (!first.second)
            Fail(BrDataElement::NamedTwice(BrNames::CHARACTERS_FILE, "Character", i + 1, entry.ToUTF8(),
                                           first.first->second),
                 NoxUnicode("Name"), entry, __LINE__);
        // A null target runs the same checks as a real import but stores nothing.
        ReadCharacterParams(character, nullptr);
        // Every other number has a default that plays; no hit points is a character knocked out for good.
        bool hasHitPoints = false;
        // Child 0 is the name, already checked by EntryName, so the search starts behind it.
        for (unsigned int k = 1; k < character->GetChildCount() && !hasHitPoints; ++k)
            hasHitPoints = character->GetChild(k)->GetName() == "HitPoints";
        if (!hasHitPoints)
            Fail("Missing node in Characters.xml, every entry needs 'HitPoints'", NoxUnicode("HitPoints"),
                 entry, __LINE__);
    }
}

// Compares the strike frames in the character entries with the lengths of the animations. It first
// maps each animation name to its number of frames, then looks up the animation of each blow frame
// an entry gives. With null animations the map stays empty and no frame is compared.
void BrCharacter::CheckHitFrames(NoxXMLElement* characters, NoxXMLElement const* animations)
{
    CheckRoot(characters);
    // Frames of each animation: the children after Name, Speed and Loop.
    std::unordered_map<std::string, unsigned int> frames;
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
    {
        NoxXMLElement const* animation = animations->GetChild(i);
        // The counts are unsigned, so an element with fewer than 3 children would wrap to a huge
        // length; it is left out. One with 11 children has 8 frames. When a name comes twice,
        // emplace keeps the first.
        if (animation->GetChildCount() >= 3)
            frames.emplace(animation->GetChild(0)->GetContent().ToUTF8(), animation->GetChildCount() - 3);
    }
    for (unsigned int i = 0; i < characters->GetChildCount(); ++i)
    {
        NoxXMLElement* character = characters->GetChild(i);
        NoxUnicode const entry = EntryName(character)->GetContent();
        for (unsigned int k = 1; k < character->GetChildCount(); ++k)
        {
            NoxXMLElement const* element = character->GetChild(k);
            for (BlowAnimation const& blow : BLOW_ANIMATIONS)
            {
                if (element->GetName() != blow.frame)
                    continue;
                std::string const animation = entry.ToUTF8() + blow.suffix;
                auto const found = frames.find(animation);
                // A blow without its animation never plays; the animation check tells of that.
                if (found == frames.end())
                    continue;
                double const frame = ReadScalar(element, kFrameRule, entry);
                // Frames count from 0, so an animation of 8 frames accepts 7 and refuses 8.
                if (frame >= found->second)
                    Fail("Invalid value in Characters.xml, '" + element->GetName().ToUTF8() + "' strikes on frame " +
                             std::to_string(static_cast<int>(frame)) + ", but " + animation + " has " +
                             std::to_string(found->second) + " frames",
                         element->GetName(), entry, __LINE__);
            }
        }
    }
}

// Throws at the first type that has no entry. Without this check such a type would not fail in
// Create but keep its default statistics, with zero hit points.
void BrCharacter::CheckEntriesPresent(NoxXMLElement* root, std::vector<NoxUnicode> const& types)
{
    for (NoxUnicode const& type : types)
        if (FindCharacterEntry(root, type) == nullptr)
            Fail("Missing entry in Characters.xml, no 'Character' is named '" + type.ToUTF8() + "'",
                 NoxUnicode("Character"), NoxUnicode("Characters"), __LINE__);
}

// A null entry is allowed and changes nothing.
void BrCharacter::ImportCharacterParams(NoxXMLElement* character)
{
    ReadCharacterParams(character, this);
}

// Serves both the import and the check: with a target it stores the values, with null it only
// validates them. Each value is therefore read before the target is tested, so both uses refuse
// the same data. The elements after the name may come in any order, and an element given twice
// overwrites the earlier value of a scalar or blow field. A fault throws at once and leaves a
// target with what was stored before it.
void BrCharacter::ReadCharacterParams(NoxXMLElement* character, BrCharacter* target)
{
    if (character == nullptr)
        return;
    // Used for the error messages only; whether child 0 really is a "Name" is checked by
    // EntryName.
    NoxUnicode const entry =
        character->GetChildCount() > 0 ? character->GetChild(0)->GetContent() : NoxUnicode();
    for (unsigned int i = 1; i < character->GetChildCount(); ++i)
    {
        NoxXMLElement* element = character->GetChild(i);
        NoxUnicode const& name = element->GetName();
        eBrHits kind = Hit1;
        HitField field = HitField::Power;
        // The kinds of element are tried in turn: scalar, blow, polygon, animation list. A name
        // that fits none of them is an error, so a misspelt element cannot pass unnoticed.
        if (ScalarRule const* rule = FindScalarRule(name))
        {
            double const number = ReadScalar(element, *rule, entry);
            if (target == nullptr)
                continue;
            // The cast drops the fraction, so Speed and TaserTime below use number instead: a
            // speed level of 2.5 must not become 2.
            int const value = static_cast<int>(number);
            // Initial and current values are set together, so the character starts at its full
            // statistics.
            if (name == "Lives")
                target->m_InitialLifeCount = target->m_CurrentLifeCount = value;
            else if (name == "HitPoints")
                target->m_InitialHitPoints = target->m_CurrentHitPoints = value;
            else if (name == "Toughness")
                target->m_InitialToughness = target->m_CurrentToughness = value;
            else if (name == "Stamina")
                target->m_InitialStamina = target->m_CurrentStamina = value;
            else if (name == "StaminaRegen")
                target->m_InitialStaminaRegen = target->m_CurrentStaminaRegen = value;
            else if (name == "ScoreValue")
                target->SetScoreValue(value);
            else if (name == "Speed")
            {
                target->m_InitialSpeed = static_cast<float>(number);
                // The setter also works out the maximum speed, which Create needs afterwards for
                // the jump speed.
                target->SetCurrentSpeed(target->m_InitialSpeed);
            }
            else
                target->m_TaserTime = static_cast<float>(number);
        }
        else if (ParseHitElement(name, kind, field))
        {
            if (field == HitField::Position)
            {
                // The coordinates are taken by their order, x first. ChildOf throws when either is
                // lacking.
                float const x = ReadCoordinate(ChildOf(element, 0, entry, __LINE__), entry);
                float const y = ReadCoordinate(ChildOf(element, 1, entry, __LINE__), entry);
                if (target != nullptr)
                    target->m_Hits[kind].m_Position = NoxVector2D(x, y);
                continue;
            }
            // A range may be zero but not negative. Each of the three values is read only for its
            // own field; the zeros of the others are not stored.
            float const range = field == HitField::Range ? ReadLength(element, 0.0, entry) : 0.0f;
            int frame = 0;
            if (field == HitField::Frame)
                frame = static_cast<int>(ReadScalar(element, kFrameRule, entry));
            int const power = field == HitField::Power ? static_cast<int>(ReadScalar(element, kPowerRule, entry)) : 0;
            if (target == nullptr)
                continue;
            BrHitParams& hit = target->m_Hits[kind];
            if (field == HitField::Power)
            {
                hit.m_Power = power;
                // The combo is as long as the highest numbered blow with a power. Hit1 has the
                // value 0, so Hit3 gives 3; if Hit1Power follows, its 1 does not lower the count.
                // The limit at Hit4 keeps the golf blow and later kinds out of the combo.
                int const comboCount = static_cast<int>(kind) + 1;
                if (kind <= Hit4 && target->m_ComboHitCount < comboCount)
                    target->m_ComboHitCount = comboCount;
            }
            else if (field == HitField::Range)
                hit.m_Range = range;
            else
                hit.m_Frame = frame;
        }
        else if (name == "StandingCollisionZone" || name == "LyingCollisionZone")
        {
            // Without a target the points go to a visitor that does nothing, so that ForEachPoint
            // still checks names, coordinates and shape.
            if (target != nullptr)
                target->ReadPolygon(element, name == "LyingCollisionZone");
            else
                ForEachPoint(element, entry, [](NoxVector2D const&) {});
        }
        else if (name == "Animations")
        {
            for (unsigned int j = 0; j < element->GetChildCount(); ++j)
            {
                NoxXMLElement* animation = element->GetChild(j);
                if (animation->GetName() != "Animation")
                    Fail("Invalid node in Characters.xml, should be 'Animation'", animation->GetName(), entry,
                         __LINE__);
                // A check must not import animations, so without a target only the element names
                // are tested.
                if (target != nullptr)
                    target->ImportAnimation(animation->GetContent());
            }
        }
        else
            Fail("Invalid node found in Characters.xml while importing params !", name, entry, __LINE__);
    }
    // Done after the loop, once each power has its final value. A blow whose power is not given
    // keeps the one it had.
    if (target != nullptr)
        for (BrHitParams& hit : target->m_Hits)
            hit.m_InitialPower = hit.m_Power;
}

// Adds the points of one polygon to the zones they belong to. The standing polygon goes into the
// zone the base class already holds, while the lying one fills two zones of the character's own,
// one for each side. The renderer may be null here and is passed on as it is.
void BrCharacter::ReadPolygon(NoxXMLElement* polygon, bool lying)
{
    NoxApplication* application =
        GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetApplication() : nullptr;
    NoxRenderer* renderer = application != nullptr ? application->GetRenderer() : nullptr;
    NoxUnicode const entry = GetType();
    if (!lying)
    {
        // The qualified call always runs the base class version, so an override in BrCharacter
        // could not hand back one of the lying zones here.
        BrCollisionZone* standing = BrGameAsset::GetPerspectiveCollisionZone();
        if (standing == nullptr)
            return;
        standing->SetRenderer(renderer);
        ForEachPoint(polygon, entry,
                     [standing](NoxVector2D const& point) { standing->AddPoint(point, true); });
        return;
    }
    // Both lying zones are made when the first lying polygon is read, so a character without one
    // has none.
    if (!m_pLyingZone)
        m_pLyingZone.reset(new BrCollisionZone(renderer));
    if (!m_pMirroredLyingZone)
        m_pMirroredLyingZone.reset(new BrCollisionZone(renderer));
    m_pLyingZone->SetRender(false);
    m_pMirroredLyingZone->SetRender(false);
    ForEachPoint(polygon, entry,
                 [this](NoxVector2D const& point)
                 {
                     m_pLyingZone->AddPoint(point, true);
                     // The mirrored zone lies on the other side of the character's origin: the
                     // point (30, 10) becomes (-30, 10).
                     m_pMirroredLyingZone->AddPoint(NoxVector2D(-point.GetX(), point.GetY()), true);
                 });
}

// Does nothing without a manager, an application or a sprite manager, so a character can read its
// entry without them.
void BrCharacter::ImportAnimation(NoxUnicode const& name)
{
    NoxApplication* application =
        GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetApplication() : nullptr;
    if (application != nullptr && application->GetSpriteManager() != nullptr)
        application->GetSpriteManager()->ImportSpriteAnimation(name);
}
