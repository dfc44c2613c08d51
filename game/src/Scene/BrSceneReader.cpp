/*
 * Checks a scene document and turns it into world objects. CheckDocument tests each element's
 * layout and numbers first, then the links and catalogue entries that need the whole document. The
 * Read methods and BuildDocument index children without testing that they exist, so they depend on
 * that check having passed. BuildDocument builds each element through the registry or keeps it as
 * read, pairs its level ID with the object's own ID, and resolves links once all elements have
 * been built. Faults leave as exceptions, so the methods that change m_Root, m_FileName or the
 * borrowed list put them in order before passing one on.
 */
#include "BrScene.h"

#include "BrFxGenerator.h"

#include "BrApplication.h"
#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrEnemyRoster.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrItemCatalogue.h"
#include "BrLevelException.h"
#include "BrLinkIndex.h"
#include "BrLinkTable.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrSpriteCatalogue.h"
#include "BrTriggerTypes.h"
#include "NoxAnimationElement.h"
#include "NoxGameAssetManager.h"
#include "NoxTObjectArray.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
// The nine children that open every object element, in order.
char const* const kSceneCommonNames[] = {BrNames::SCENE_ID,          BrNames::SCENE_TYPE,  BrNames::SCENE_X_POS,
                                         BrNames::SCENE_Y_POS,       BrNames::SCENE_DEPTH, BrNames::SCENE_ROT,
                                         BrNames::SCENE_SCALE,       BrNames::SCENE_H_SCROLL_COEF,
                                         BrNames::SCENE_V_SCROLL_COEF};

// The element names the reader builds objects from; others are passed over.
char const* const kSceneElementNames[] = {
    BrNames::SCENE_DECORATION,  BrNames::SCENE_ENEMY,          BrNames::SCENE_OBSTACLE,
    BrNames::SCENE_TRIGGER,     BrNames::SCENE_INVISIBLE_OBSTACLE, BrNames::SCENE_UNJUMPABLE_ZONE,
    BrNames::SCENE_FREE_FALL_ZONE, BrNames::SCENE_WAY_POINT,   BrNames::SCENE_SCROLL_BLOCKER,
    BrNames::SCENE_WEAPON,      BrNames::SCENE_SPOT_LIGHT,     BrNames::SCENE_SPOT_LIGHT_ORIGIN,
    BrNames::SCENE_POWER_UP,    BrNames::SCENE_CHARACTER};

bool IsSceneElementName(NoxUnicode const& name)
{
    for (char const* known : kSceneElementNames)
        if (name == known)
            return true;
    return false;
}

// The elements the reader builds an object from (and so gives a level ID); the others are passed over.
bool IsBuiltElement(NoxXMLElement const& element)
{
    // The name alone decides for every element but a character, of which only the mentor is built.
    NoxUnicode const& name = element.GetName();
    if (!IsSceneElementName(name))
        return false;
    // The child count is tested before the type is read, so a character element with fewer than
    // two children is simply not built.
    return name != BrNames::SCENE_CHARACTER ||
           (element.GetChildCount() > 1 && element.GetChild(1)->GetContent() == BrNames::SCENE_MENTOR_TYPE);
}

// These are the elements whose child 9 is a polygon. CheckObjectElement and CheckZoneShapes both
// choose by this test, so a new zone element has to be added here to have its shape checked.
bool IsZoneElementName(NoxUnicode const& name)
{
    return name == BrNames::SCENE_INVISIBLE_OBSTACLE || name == BrNames::SCENE_UNJUMPABLE_ZONE ||
           name == BrNames::SCENE_FREE_FALL_ZONE;
}

// As the editor's messages give a value, so that a limit and the band read alike in one sentence.
std::string Place(float value)
{
    return BrDataNumber::Plain(value);
}
} // namespace

// Throws at the first fault and builds nothing. Structure comes before values and single elements
// before the document as a whole, because each later step reads places that an earlier one has
// proven to be there.
void BrScene::CheckDocument(NoxXMLElement const* root)
{
    // m_Root names the document under check only while the check runs. Both ways out restore the
    // former pointer, so a check made during other work does not disturb it.
    NoxXMLElement const* previousRoot = m_Root;
    m_Root = root;
    try
    {
        // A root with neither a name nor children counts as empty too, and gets this message
        // rather than the one about a wrong node.
        if (root == nullptr || (root->GetName().Length() == 0 && root->GetChildCount() == 0))
            Fail("The scene file is empty", nullptr, __LINE__);
        if (root->GetName() != BrNames::SCENE_ROOT)
            Fail("Invalid node while loading level, should be 'Scene'", nullptr, __LINE__);
        // Child is used for a place not yet known to exist. Once it has passed, plain GetChild is
        // enough for the same place, as in the loop over start and limits below.
        NoxXMLElement const* start = Child(root, 0);
        if (start->GetName() != BrNames::SCENE_PLAYER_START)
            Fail("Invalid node while loading scene, should be 'PlayerStart'", start, __LINE__);
        if (Child(start, 0)->GetName() != BrNames::SCENE_X_POS)
            Fail("Invalid node while loading scene, should be 'XPos'", start, __LINE__);
        if (Child(start, 1)->GetName() != BrNames::SCENE_Y_POS)
            Fail("Invalid node while loading scene, should be 'YPos'", start, __LINE__);
        NoxXMLElement const* limits = Child(root, 1);
        if (limits->GetName() != BrNames::SCENE_Y_LIMITS)
            Fail("Invalid node while loading scene, should be 'YLimits'", limits, __LINE__);
        if (Child(limits, 0)->GetName() != BrNames::SCENE_MIN)
            Fail("Invalid node while loading scene, should be 'Min'", limits, __LINE__);
        if (Child(limits, 1)->GetName() != BrNames::SCENE_MAX)
            Fail("Invalid node while loading scene, should be 'Max'", limits, __LINE__);
        // The four numbers are checked before the band is compared, because IsBand cannot tell a
        // NaN from a good limit.
        for (NoxXMLElement const* parent : {start, limits})
            for (unsigned int i = 0; i < 2; ++i)
                CheckCoordinate(*parent->GetChild(i), *parent);
        // A Min of 300 with a Max of 500 passes, and so does 300 with 300; a Min of 500 with a Max
        // of 300 is refused.
        if (!IsBand(limits->GetChild(0)->GetContent().CastToFloat(),
                    limits->GetChild(1)->GetContent().CastToFloat()))
            Fail("Invalid value while loading scene, the 'Min' of 'YLimits' (" +
                     limits->GetChild(0)->GetContent().ToUTF8() + ") lies above its 'Max' (" +
                     limits->GetChild(1)->GetContent().ToUTF8() + ")",
                 limits, __LINE__);
        // Children 0 and 1 are the player start and the limits, so objects begin at 2 here and in
        // the other loops over the root.
        for (unsigned int i = 2; i < root->GetChildCount(); ++i)
        {
            root->PrefetchChildrenAhead(i);
            CheckObjectElement(*root->GetChild(i));
        }
        // These three walk the document again and read children 0, 1 and 9 without testing for
        // them, so they must come after CheckObjectElement has passed every element.
        CheckEnemyLinks(*root);
        CheckTableLinks(*root);
        CheckCatalogueEntries(*root);
    }
    catch (...)
    {
        // The former root is put back before the exception goes on, or m_Root would keep pointing
        // at a document the caller may delete.
        m_Root = previousRoot;
        throw;
    }
    m_Root = previousRoot;
}

// Runs the same check with m_FileName set to the given name for its length. The former name is
// held as a copy, since the member itself is overwritten, and is restored whether the check passes
// or throws.
void BrScene::CheckDocument(NoxXMLElement const* root, std::string const& fileName)
{
    std::string const previousName = m_FileName;
    m_FileName = fileName;
    try
    {
        CheckDocument(root);
    }
    catch (...)
    {
        m_FileName = previousName;
        throw;
    }
    m_FileName = previousName;
}

// A manager set on the scene goes before the application's. The answer is null when there is
// neither, and callers differ on that: the catalogue check and the ground offset do without, while
// FindEnemiesOffTheStreet throws.
NoxFileManager* BrScene::DataFiles() const
{
    if (m_DataFiles != nullptr)
        return m_DataFiles;
    return m_Application != nullptr ? m_Application->GetFileManager() : nullptr;
}

// Looks up the type of each enemy, mentor, obstacle, weapon, power-up and decoration in its data
// file and fails at the first one missing. Without a file manager nothing is looked up and the
// document passes, so passing does not prove that the entries exist.
void BrScene::CheckCatalogueEntries(NoxXMLElement const& root) const
{
    NoxFileManager* files = DataFiles();
    if (files == nullptr)
        return;
    // Each catalogue is opened at the first element that needs it: a scene of decorations needs none.
    NoxXMLElement* characters = nullptr;
    NoxXMLElement* obstacles = nullptr;
    NoxXMLElement* weapons = nullptr;
    NoxXMLElement* powerUps = nullptr;
    NoxXMLFile const* animations = nullptr;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        NoxUnicode const& name = element.GetName();
        NoxUnicode const& type = element.GetChild(1)->GetContent();
        // Without its entry the object would be built with no hit points, no look or no ground polygon:
        // an enemy who never appears, a prop nobody can break, an item nobody can pick up.
        bool found = true;
        // Both stay null for elements no catalogue covers and for decorations, which report their
        // own fault. In those cases found is still true, so the message at the end of the loop
        // does not build a string from a null pointer.
        char const* file = nullptr;
        char const* entry = nullptr;
        // The mentor is a character of the catalogue too.
        if (name == BrNames::SCENE_ENEMY ||
            (name == BrNames::SCENE_CHARACTER && type == BrNames::SCENE_MENTOR_TYPE))
        {
            if (characters == nullptr)
                characters = BrCharacter::GetCharactersDocument(files)->GetXMLRoot();
            found = BrCharacter::FindCharacterEntry(characters, type) != nullptr;
            file = BrNames::CHARACTERS_FILE;
            entry = "Character";
        }
        else if (name == BrNames::SCENE_OBSTACLE)
        {
            if (obstacles == nullptr)
                obstacles = BrObstacleCatalogue::GetDocument(files)->GetXMLRoot();
            // The entry is read only because FindEntry needs somewhere to put it; the check uses
            // nothing but the result.
            BrObstacleCatalogue::Entry read;
            found = BrObstacleCatalogue::FindEntry(obstacles, type, read);
            file = BrNames::OBSTACLES_FILE;
            entry = "Obstacle";
        }
        else if (name == BrNames::SCENE_WEAPON || name == BrNames::SCENE_POWER_UP)
        {
            bool const weapon = name == BrNames::SCENE_WEAPON;
            BrItemCatalogue::Format const& format = weapon ? BrItemCatalogue::WEAPONS : BrItemCatalogue::POWER_UPS;
            // A reference to the pointer, so the root opened here is stored in weapons or powerUps
            // itself and the next element of the same sort finds it already open.
            NoxXMLElement*& catalogue = weapon ? weapons : powerUps;
            if (catalogue == nullptr)
                catalogue = BrItemCatalogue::GetDocument(files, format)->GetXMLRoot();
            found = BrItemCatalogue::FindEntry(catalogue, type, format, nullptr);
            file = format.m_FileName;
            entry = format.m_EntryName;
        }
        else if (name == BrNames::SCENE_DECORATION)
        {
            // The picture the decoration shows: an animation, or the still of a sprite or an image, looked up
            // in the indexes kept with the data set's documents.
            if (animations == nullptr)
                animations = BrDataElement::GetDocument(files, NoxAnimationElement::FILE_NAME);
            // An empty text means the picture was found. Otherwise the text says what is lacking:
            // it picks the opening words of the message through LackKind and also ends it.
            std::string const lack = BrSpriteCatalogue::AnimationLack(files, animations, type);
            if (!lack.empty())
                Fail(BrSpriteCatalogue::LackKind(lack) +
                         std::string(" while loading scene, the 'Decoration' shows '") + type.ToUTF8() +
                         "', which is no animation of " + NoxAnimationElement::FILE_NAME + ", no sprite of " +
                         BrSpriteCatalogue::FILE_NAME + " and " + lack,
                     &element, __LINE__);
        }
        // The one message for all catalogues but the decorations'. It is reached with file and
        // entry filled in, since found turns false only in branches that set both.
        if (!found)
            Fail("Missing entry while loading scene, " + std::string(file) + " has no '" + entry +
                     "' for the type '" + type.ToUTF8() + "'",
                 &element, __LINE__);
    }
}

// Gives the distance from a character's position down to its ground point: the centroid's Y of its
// standing polygon, times the scale. A rectangle with Y from 10 to 30 has its centroid at 20, so a
// scale of 1.5 gives 30. When the type has no entry or the entry no such polygon, the result is
// false and offset is left as it was.
bool BrScene::GroundOffset(NoxXMLElement* characters, NoxUnicode const& type, float scale, float& offset)
{
    NoxXMLElement* entry = BrCharacter::FindCharacterEntry(characters, type);
    NoxXMLElement const* polygon = nullptr;
    // The first polygon found ends the search. A null entry ends it before the first round, so a
    // missing type and a missing polygon share the return below.
    for (unsigned int k = 1; entry != nullptr && k < entry->GetChildCount() && polygon == nullptr; ++k)
        if (entry->GetChild(k)->GetName() == "StandingCollisionZone")
            polygon = entry->GetChild(k);
    if (polygon == nullptr)
        return false;
    NoxTObjectArray<NoxVector2D> points;
    // Children are taken in pairs of X and Y. With five children the pairs are 0 and 1, then 2 and
    // 3, and the fifth is left out; with none the loop does not run.
    for (unsigned int k = 0; k + 1 < polygon->GetChildCount(); k += 2)
        points.Add(NoxVector2D(polygon->GetChild(k)->GetContent().CastToFloat(),
                               polygon->GetChild(k + 1)->GetContent().CastToFloat()));
    offset = BrCollisionZone::ComputeCentroid(points).GetY() * scale;
    return true;
}

float BrScene::GroundOffset(NoxUnicode const& type, float scale) const
{
    NoxFileManager* files = DataFiles();
    float offset = 0.0f;
    // The result can be dropped because a failed lookup leaves offset at 0. A caller therefore
    // cannot tell a missing polygon from one centred on the position.
    if (files != nullptr)
        GroundOffset(BrCharacter::GetCharactersDocument(files)->GetXMLRoot(), type, scale, offset);
    return offset;
}

// Returns an empty text when the character may stand there, otherwise the end of a sentence,
// starting with a space, for the caller to put after "stands". With yPos 400, an offset of 80 and
// a band from 300 to 450 the ground point is 480, so he is refused, though his position itself
// lies inside the band. A type without a standing polygon is accepted, as there is nothing to
// measure.
std::string BrScene::BandRefusal(NoxXMLElement* characters, NoxUnicode const& type, float yPos, float scale,
                                 float minY, float maxY)
{
    // The helicopter flies.
    float offset = 0.0f;
    if (type == "Helico" || !GroundOffset(characters, type, scale, offset))
        return std::string();
    float const ground = yPos + offset;
    // Both limits belong to the band: a ground point exactly on minY or maxY is accepted.
    if (ground >= minY && ground <= maxY)
        return std::string();
    return " at " + Place(ground) + ", outside the walking band from " + Place(minY) + " to " + Place(maxY);
}

// Measures against the band of the scene last built, which BuildDocument stores in m_MinYPos and
// m_MaxYPos, and not against a document.
std::string BrScene::BandRefusal(NoxUnicode const& type, float yPos, float scale) const
{
    return BandRefusal(type, yPos, scale, m_MinYPos, m_MaxYPos);
}

std::string BrScene::BandRefusal(NoxUnicode const& type, float yPos, float scale, float minY,
                                 float maxY) const
{
    NoxFileManager* files = DataFiles();
    // Without data files the polygon cannot be read, so the position is accepted rather than
    // refused.
    if (files == nullptr)
        return std::string();
    return BandRefusal(BrCharacter::GetCharactersDocument(files)->GetXMLRoot(), type, yPos, scale, minY,
                       maxY);
}

// Finds the scroll blocker furthest to the right, of the right-hand or the plain type, and returns
// it only if its own list is empty. Only that one is asked: with an empty list at x 1000 and a
// filled one at x 2000 the answer is null, and the blocker at 1000 is not used in its place. It
// reads common values directly, so the elements must have been checked.
NoxXMLElement const* BrScene::FindStreetEnd(NoxXMLElement const& root)
{
    NoxXMLElement const* last = nullptr;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        NoxUnicode const& type = element.GetChild(1)->GetContent();
        if (element.GetName() == BrNames::SCENE_SCROLL_BLOCKER &&
            (type == BrNames::TYPE_RIGHT_SCROLL_BLOCKER || type == BrNames::TYPE_SCROLL_BLOCKER) &&
            (last == nullptr || ReadCommon(element).m_XPos > ReadCommon(*last).m_XPos))
            last = &element;
    }
    // Child 9 holds those the blocker waits for. A blocker that still waits for somebody does not
    // end the street.
    bool const waitsForNobody =
        last != nullptr && last->GetChildCount() > 9 && last->GetChild(9)->GetChildCount() == 0;
    return waitsForNobody ? last : nullptr;
}

// Fails on the first enemy found, in document order, and says nothing of the others.
// FindChangesASaveMakes uses the same search to list them all.
void BrScene::CheckEnemiesInBand(NoxXMLElement const* root, std::string const& fileName, bool saving)
{
    CheckedDocument const checked(*this, root, fileName);
    std::vector<OffTheStreet> const found = FindEnemiesOffTheStreet(root, saving);
    if (found.empty())
        return;
    NoxXMLElement const& element = *found.front().m_Element;
    BrSceneCommon const common = ReadCommon(element);
    // A save names the object itself, reached from its level ID through GetRealID, so the level
    // IDs must still be known then. A load gives the type and level ID written in the element.
    Fail(saving ? "Invalid position while saving scene, " +
                      DescribeObject(FindObject(GetRealID(common.m_ID))) + " stands" + found.front().m_Why
                : "Invalid position while loading scene, the enemy '" + common.m_Type.ToUTF8() +
                      "' of level ID " + std::to_string(common.m_ID) + " stands" + found.front().m_Why,
         &element, __LINE__);
}

// Collects, in document order, the enemies standing outside the walking band or past the street's
// end, each with its reason. It needs a root that has passed CheckDocument. Unlike the catalogue
// check it throws without a file manager, so an empty result does mean that every enemy was looked
// at.
std::vector<BrScene::OffTheStreet> BrScene::FindEnemiesOffTheStreet(NoxXMLElement const* root,
                                                                    bool saving) const
{
    std::vector<OffTheStreet> found;
    NoxFileManager* files = DataFiles();
    if (files == nullptr)
        throw BrLevelException("No file manager to read " + std::string(BrNames::CHARACTERS_FILE), __FILE__,
                               __LINE__);
    NoxXMLElement* characters = BrCharacter::GetCharactersDocument(files)->GetXMLRoot();
    // The limits come from the document passed in rather than from m_MinYPos and m_MaxYPos, which
    // may belong to another scene.
    float const minY = root->GetChild(1)->GetChild(0)->GetContent().CastToFloat();
    float const maxY = root->GetChild(1)->GetChild(1)->GetContent().CastToFloat();
    // The van riders wait off the street until their 0202Spawn moves them in.
    std::unordered_set<int> brought;
    // A pass of its own, because a trigger may stand after the enemies it names; in a single pass
    // those would be judged before they were known to be exempt.
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root->GetChild(i);
        if (element.GetName() == BrNames::SCENE_TRIGGER && element.GetChild(1)->GetContent() == "0202Spawn")
            for (int id : ReadTriggerValues(element).m_IDs)
                brought.insert(id);
    }
    // Null when the street has no closed end, and then only the band is checked. With an end at x
    // 2000 an enemy at 2000 is accepted and one at 2001 is not.
    NoxXMLElement const* end = FindStreetEnd(*root);
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root->GetChild(i);
        if (element.GetName() != BrNames::SCENE_ENEMY)
            continue;
        BrSceneCommon const common = ReadCommon(element);
        if (brought.count(common.m_ID) != 0)
            continue;
        // The band goes first, and the street's end is looked at only when the band has no
        // objection, so each enemy is listed once with one reason.
        std::string why = BandRefusal(characters, common.m_Type, common.m_YPos, common.m_Scale, minY, maxY);
        // Past the end, where no floor is, the heroes never come; the helicopter flies in.
        if (why.empty() && end != nullptr && common.m_Type != "Helico" &&
            common.m_XPos > ReadCommon(*end).m_XPos)
        {
            BrSceneCommon const blocker = ReadCommon(*end);
            why = " at x " + Place(common.m_XPos) + ", past the street's last scroll blocker, " +
                  (saving ? DescribeObject(FindObject(GetRealID(blocker.m_ID)))
                          : "the '" + std::string(BrNames::SCENE_SCROLL_BLOCKER) + "' " +
                                blocker.m_Type.ToUTF8() + " of level ID " + std::to_string(blocker.m_ID)) +
                  " at x " + Place(blocker.m_XPos) + ", off the floor: the heroes can never reach him";
        }
        if (!why.empty())
            found.push_back({&element, why});
    }
    return found;
}

// Equal limits count as a band. A comparison with NaN is false, so a NaN would pass as well;
// CheckDocument therefore checks both numbers before it asks.
bool BrScene::IsBand(float min, float max)
{
    // A band whose bottom lies above its top holds nobody: every character is pushed out of it.
    return !(min > max);
}

void BrScene::CheckCoordinate(NoxXMLElement const& value, NoxXMLElement const& element) const
{
    // An object at NaN or at the edge of the float range is never seen, and never leaves the street; an
    // empty place or one that is no number would be read as 0.
    CheckNumber(value, element, SCENE_NUMBER);
}

// value is the node whose content is tested, and element is the object the message points to.
void BrScene::CheckNumber(NoxXMLElement const& value, NoxXMLElement const& element,
                          BrDataRange const& range) const
{
    // Only the success of the reading matters here. The number is dropped, and the Read methods
    // convert the content again later.
    double read = 0.0;
    if (!range.Read(value.GetContent(), read))
        Fail("Invalid value while loading scene, " + range.Demand("'" + value.GetName().ToUTF8() + "'") +
                 ", found " + BrDataNumber::Found(value.GetContent()),
             &element, __LINE__);
}

// Tests the element's own level ID and every identifier its links hold. Zero is allowed, being the
// form of an empty link, while negative numbers are refused. Whether the identifiers lead anywhere
// is left to CheckEnemyLinks and CheckTableLinks, which need the whole document.
void BrScene::CheckIdentifiers(NoxXMLElement const& element) const
{
    // An identifier that is no whole number would be read as 0, or as its leading digits.
    BrDataRange const identifier(0, std::numeric_limits<int>::max(), true);
    CheckNumber(*element.GetChild(0), element, identifier);
    BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
    for (size_t k = 0; holder != nullptr && k < holder->m_Links.size(); ++k)
    {
        NoxXMLElement const* child = BrLinkTable::Child(element, *holder, k);
        // The element may lack this link's child. CheckLinkLayout decides later whether it may be
        // left out.
        if (child == nullptr)
            continue;
        // A single link is the child's own content; otherwise each node below the child holds one
        // identifier.
        if (holder->m_Links[k].m_Slot == BrLinkTable::Slot::SINGLE)
            CheckNumber(*child, element, identifier);
        else
            for (unsigned int i = 0; i < child->GetChildCount(); ++i)
                CheckNumber(*child->GetChild(i), element, identifier);
    }
}

// Makes sure that an enemy's weapon link leads to a weapon, and that no enemies wait for each
// other's knock-out in a circle.
void BrScene::CheckEnemyLinks(NoxXMLElement const& root) const
{
    // The element under each level ID, the first one as the link pass takes it, and what each enemy holds
    // until its knock-out (a link to itself is passed over by the link pass, and so here).
    std::unordered_map<int, NoxXMLElement const*> byLevelID;
    std::unordered_map<int, std::vector<int>> held;
    std::vector<NoxXMLElement const*> enemies;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        if (!IsBuiltElement(element))
            continue;
        // emplace leaves an existing entry alone, and that is what keeps the first of two elements
        // with the same level ID.
        byLevelID.emplace(element.GetChild(0)->GetContent().CastToInt(), &element);
        if (element.GetName() == BrNames::SCENE_ENEMY)
            enemies.push_back(&element);
    }
    for (NoxXMLElement const* enemy : enemies)
    {
        int const id = enemy->GetChild(0)->GetContent().CastToInt();
        // The limit of 0 for the AI mode has no effect here, as only the weapon and the knock-out
        // list are used.
        BrSceneEnemyValues const values = ReadEnemyValues(*enemy, 0);
        auto const weapon = byLevelID.find(values.m_WeaponID);
        // Zero means no weapon, and an identifier no element has is passed over; only a link that
        // reaches something else than a weapon is refused.
        if (values.m_WeaponID != 0 && weapon != byLevelID.end() &&
            weapon->second->GetName() != BrNames::SCENE_WEAPON)
            Fail("Invalid link while loading scene, the enemy's 'Weapon' names the '" +
                     weapon->second->GetName().ToUTF8() + "' of level ID " +
                     std::to_string(values.m_WeaponID) + ", not a 'Weapon'",
                 enemy, __LINE__);
        // Each target kept here has an entry in byLevelID, which the at() in the circle's message
        // relies on. A target need not be an enemy: other objects get no list in held, and so end
        // the walk there.
        for (int const target : values.m_SpawnOnKO)
            if (target != 0 && target != id && byLevelID.count(target) != 0)
                held[id].push_back(target);
    }
    // Enemies that hold each other in a circle would all stay hidden for good: a walk in depth, without
    // recursion, marks the enemies on the current path.
    enum class Mark
    {
        // First, and so of value 0: it is what marks[...] gives for a level ID it has not met
        // before. Another order would break the walk.
        Unseen,
        // On the path from the current start; meeting such an ID again closes a circle.
        OnPath,
        // All its links have been followed without finding a circle, so a later walk that reaches
        // it need not go in again.
        Done
    };
    std::unordered_map<int, Mark> marks;
    for (NoxXMLElement const* enemy : enemies)
    {
        int const start = enemy->GetChild(0)->GetContent().CastToInt();
        // Already covered by the walk from an earlier enemy, or a second enemy with the same level
        // ID.
        if (marks[start] != Mark::Unseen)
            continue;
        std::vector<std::pair<int, size_t>> path{{start, 0}}; // level ID, next link to follow
        marks[start] = Mark::OnPath;
        // Say 5 holds 7, 7 holds 9 and 9 holds 7. The path grows to 5, 7, 9; the link of 9 then
        // finds 7 still on the path, and the message gives 7 -> 9 -> 7, without the 5 that only
        // leads into the circle.
        while (!path.empty())
        {
            auto& [id, next] = path.back();
            std::vector<int> const& links = held[id];
            // Every link of this ID is followed, so it leaves the path. An object that holds
            // nobody has an empty list and comes here at once.
            if (next == links.size())
            {
                marks[id] = Mark::Done;
                path.pop_back();
                continue;
            }
            // next is advanced before the path can grow. emplace_back may move the vector's
            // storage, after which id and next refer to nothing, so neither may be used below it.
            int const target = links[next++];
            Mark& mark = marks[target];
            // A target already done falls through both branches, and the loop goes on with the
            // next link.
            if (mark == Mark::Unseen)
            {
                mark = Mark::OnPath;
                path.emplace_back(target, 0);
            }
            else if (mark == Mark::OnPath)
            {
                std::string circle;
                size_t first = 0;
                // No end test is needed: a target marked OnPath is somewhere in path.
                while (path[first].first != target)
                    ++first;
                for (size_t k = first; k < path.size(); ++k)
                    circle += std::to_string(path[k].first) + " -> ";
                Fail("Invalid link while loading scene, enemies spawn each other on knock-out in a circle (" +
                         circle + std::to_string(target) + ")",
                     byLevelID.at(target), __LINE__);
            }
        }
    }
}

// Checks every link the link table describes against the element it names: that a required link
// names something, then for each identifier the owner, the kind, the sibling link, the chain and
// the order. The first fault throws. The index takes in only elements an object is built from, so
// a link to one that is passed over counts as a link to nothing.
void BrScene::CheckTableLinks(NoxXMLElement const& root, bool saving) const
{
    BrLinkIndex const index(root, IsBuiltElement);
    // A scene being saved names its objects by their identifiers in the editor.
    auto describe = [this, saving](NoxXMLElement const& element)
    {
        // GetRealID needs the level IDs of the scene being saved, which is why saving is passed on
        // from the caller.
        int const id = element.GetChild(0)->GetContent().CastToInt();
        if (saving)
            return DescribeObject(FindObject(GetRealID(id)));
        return "the '" + element.GetName().ToUTF8() + "' " + element.GetChild(1)->GetContent().ToUTF8() +
               " of level ID " + std::to_string(id);
    };
    for (BrLinkIndex::Object const& object : index.Objects())
    {
        BrLinkTable::Holder const* holder = object.m_Holder;
        if (holder == nullptr)
            continue;
        NoxXMLElement const& element = *object.m_Element;
        int const owner = object.m_LevelID;
        for (size_t k = 0; k < holder->m_Links.size(); ++k)
        {
            BrLinkTable::Link const& link = holder->m_Links[k];
            NoxXMLElement const* child = BrLinkTable::Child(element, *holder, k);
            if (child == nullptr)
                continue;
            // The opening of nearly every message below, built once for each link so that they all
            // name the link and its owner alike.
            std::string const where = std::string("Invalid link while ") + (saving ? "saving" : "loading") +
                                      " scene, the '" + link.m_Name + "' of " + describe(element);
            // A link that must not be empty is refused on a save and on a load for play, but let
            // through while the scene is opened for editing, so an unfinished scene can still be
            // opened there. One existing target is enough: a list of 0 and 12 passes if an element
            // has level ID 12.
            std::vector<int> const ids = BrLinkTable::IDs(*child, link);
            // A set piece without its door, lever or target cannot play its part.
            if (!link.m_MayBeEmpty && (saving || !(m_OpenForEditing || GetEditorActive())) &&
                std::none_of(ids.begin(), ids.end(),
                             [&](int id) { return id != 0 && index.Find(id) != nullptr; }))
                Fail(where + " names no object, but must name " + BrLinkTable::DescribeKinds(link) +
                         (ids.empty() || ids.front() == 0 ? std::string()
                                                          : " (no element has level ID " +
                                                                std::to_string(ids.front()) + ")"),
                     &element, __LINE__);
            // The identifiers of the sibling link that must name something else. It stays empty,
            // and so forbids nothing, when the link has no such rule or the sibling's child is
            // absent.
            std::vector<int> differ;
            if (link.m_NotSameAs != nullptr)
                for (size_t m = 0; m < holder->m_Links.size(); ++m)
                    if (NoxXMLElement const* other = BrLinkTable::Child(element, *holder, m);
                        other != nullptr && std::string(holder->m_Links[m].m_Name) == link.m_NotSameAs)
                        differ = BrLinkTable::IDs(*other, holder->m_Links[m]);
            for (int const id : ids)
            {
                // Found once and used by the checks below, which may count on it not being null
                // after the next test.
                BrLinkIndex::Object const* target = index.Find(id);
                // An identifier no element has links nothing: the link pass passes it over.
                if (id == 0 || target == nullptr)
                    continue;
                if (id == owner && !link.m_MayNameOwner)
                    Fail(where + " names its own owner", &element, __LINE__);
                if (!BrLinkTable::MayName(link, *target->m_Element))
                    Fail(where + " names " + describe(*target->m_Element) + ", not " +
                             BrLinkTable::DescribeKinds(link),
                         &element, __LINE__);
                if (std::find(differ.begin(), differ.end(), id) != differ.end())
                    Fail(where + " names level ID " + std::to_string(id) + ", which its '" + link.m_NotSameAs +
                             "' names too",
                         &element, __LINE__);
                // Both ChainFault and OrderFault look beyond the single link and answer with a
                // text that is empty when all is well. They come last, when the target is known to
                // exist and to be of a kind the link may name.
                std::string const fault = index.ChainFault(link, owner, id);
                if (!fault.empty())
                    Fail("Invalid link while loading scene, " + describe(element) + ": " + fault, &element,
                         __LINE__);
                std::string const order = index.OrderFault(link, element, id, describe);
                if (!order.empty())
                    Fail(where + " " + order, &element, __LINE__);
            }
        }
    }
}

// Lists in sentences what would differ after a save or hinder it, without changing or refusing
// anything: first links to nothing, then repeated level IDs, then enemies off the street. The last
// step throws when there is no file manager, so the caller must have one even for a scene without
// enemies.
std::vector<std::string> BrScene::FindChangesASaveMakes(NoxXMLElement const& root) const
{
    std::vector<std::string> changes;
    BrLinkIndex const index(root, IsBuiltElement);
    auto const describe = [](NoxXMLElement const& element)
    { return "the '" + element.GetName().ToUTF8() + "' " + element.GetChild(1)->GetContent().ToUTF8(); };
    // A link naming a level ID no element has, or a list's entry of 0 (a single link's 0 is its empty form):
    // the link pass finds nothing, and a save drops the list's entry, writes the single link empty (0), or is
    // refused where the link must name an object.
    for (BrLinkIndex::Object const& object : index.Objects())
        for (size_t k = 0; object.m_Holder != nullptr && k < object.m_Holder->m_Links.size(); ++k)
        {
            BrLinkTable::Link const& link = object.m_Holder->m_Links[k];
            NoxXMLElement const* child = BrLinkTable::Child(*object.m_Element, *object.m_Holder, k);
            // A single link of 0 is merely empty and is not listed, but a 0 within a list is. If
            // only level ID 3 exists, a list of 3, 0 and 8 gives two entries, one for 0 and one
            // for 8.
            bool const single = link.m_Slot == BrLinkTable::Slot::SINGLE;
            for (int const id : child != nullptr ? BrLinkTable::IDs(*child, link) : std::vector<int>{})
                if ((id != 0 || !single) && index.Find(id) == nullptr)
                    changes.push_back(
                        "the '" + std::string(link.m_Name) + "' of " + describe(*object.m_Element) +
                        " of level ID " + std::to_string(object.m_LevelID) + " names level ID " +
                        std::to_string(id) + ", which no element has: " +
                        (!single ? "a save drops it"
                         : link.m_MayBeEmpty
                             ? "a save leaves it empty (0)"
                             : "a save is refused until it names " + BrLinkTable::DescribeKinds(link)));
        }
    // A level ID given twice: the links reach the first; the editor writes each object under its own.
    std::unordered_map<NoxXMLElement const*, unsigned int> places;
    // The numbers count the root's children from 0, so the first object of a scene is called
    // element 2 in the messages.
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
        places.emplace(root.GetChild(i), i);
    for (BrLinkIndex::Object const& object : index.Objects())
    {
        // Find gives the first element with this level ID, and any other that has it is a repeat.
        // If elements 4 and 9 both have level ID 12, only element 9 is listed, with element 4
        // named as the one the links reach.
        BrLinkIndex::Object const* first = index.Find(object.m_LevelID);
        if (first == nullptr || first->m_Element == object.m_Element)
            continue;
        std::string const id = std::to_string(object.m_LevelID);
        std::string const at = "element " + std::to_string(places[object.m_Element]);
        std::string const firstAt = "element " + std::to_string(places[first->m_Element]);
        changes.push_back(describe(*object.m_Element) + " of " + at + " has level ID " + id + ", as " +
                          describe(*first->m_Element) + " of " + firstAt + " has: every link to " + id +
                          " reaches " + firstAt + ", and a save gives " + at +
                          " a new level ID, out of the lists "
                          "that name " +
                          id);
    }
    // An enemy the editor opens where play refuses him, so that he can be moved.
    for (OffTheStreet const& enemy : FindEnemiesOffTheStreet(&root, false))
        changes.push_back(describe(*enemy.m_Element) + " of level ID " +
                          std::to_string(ReadCommon(*enemy.m_Element).m_ID) + " stands" + enemy.m_Why +
                          "; a save is refused until he is moved");
    return changes;
}

// Checks one element by itself: the nine common children, then the identifiers, then what its kind
// needs from child 9 on. ReadCommon, ReadEnemyValues and ReadTriggerValues read by position on the
// strength of this, so a place they start to use must be demanded here as well.
void BrScene::CheckObjectElement(NoxXMLElement const& element) const
{
    for (unsigned int i = 0; i < 9; ++i)
        if (Child(&element, i)->GetName() != kSceneCommonNames[i])
            Fail(std::string("Invalid node while loading scene, should be ") + kSceneCommonNames[i], &element,
                 __LINE__);
    // Children 2 to 8 are numbers. Child 0 is the identifier, checked below for the elements that
    // are built, and child 1 is the type, which is text.
    for (unsigned int i = 2; i < 9; ++i)
        CheckCoordinate(*element.GetChild(i), element);
    NoxUnicode const& name = element.GetName();
    NoxUnicode const& type = element.GetChild(1)->GetContent();
    // An element that is passed over gets no level ID and resolves no links, so its identifiers
    // are left unchecked.
    if (IsBuiltElement(element))
        CheckIdentifiers(element);
    if (name == BrNames::SCENE_ENEMY)
    {
        if (!BrEnemyRoster::IsEnemyType(type))
            Fail("Unknown enemy type \"" + type.ToUTF8() + "\" while loading scene", &element, __LINE__);
        // Called only for its check that the place exists. ReadEnemyValues takes child 9 for the
        // knock-out list whatever its name is.
        Child(&element, 9);
        // The AI mode is optional and known by its name, not its place, so all children after the
        // list are searched.
        for (unsigned int i = 10; i < element.GetChildCount(); ++i)
            if (element.GetChild(i)->GetName() == BrNames::SCENE_AI_MODE)
                CheckNumber(*element.GetChild(i), element, AI_MODE);
    }
    else if (name == BrNames::SCENE_TRIGGER)
    {
        if (!BrTriggerTypes::IsTriggerType(type))
            Fail("You tried to generate a trigger that doesn't exist (\"" + type.ToUTF8() + "\")", &element,
                 __LINE__);
        // A set piece's speed, time or distance: never NaN, infinite or empty.
        CheckNumber(*Child(&element, 9), element, SCENE_NUMBER);
        // The dialog's identifier, or the list a kind holds as level IDs while the scene is read.
        BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
        // Child 10 is demanded only from the types that use it. ReadTriggerValues takes a missing
        // one as no value at all, so without this test a dialog without its identifier would go
        // unnoticed.
        if (type == "DialogTrigger" ||
            (holder != nullptr && !holder->m_Links.empty() && holder->m_Links[0].m_Slot == BrLinkTable::Slot::ID_LIST))
            Child(&element, 10);
    }
    else if (IsZoneElementName(name))
    {
        NoxXMLElement const* zone = Child(&element, 9);
        if (zone->GetName() != BrNames::SCENE_COLLISION_ZONE)
            Fail("Invalid node while loading scene, should be CollisionZone", &element, __LINE__);
        // Goes by pairs, so an odd last child is not looked at. An empty zone runs no round here
        // and is refused by CheckZoneShape for its lack of points.
        for (unsigned int k = 0; k + 1 < zone->GetChildCount(); k += 2)
        {
            if (zone->GetChild(k)->GetName() != BrNames::SCENE_X_POS)
                Fail("Invalid node while loading scene, should be XPos", &element, __LINE__);
            if (zone->GetChild(k + 1)->GetName() != BrNames::SCENE_Y_POS)
                Fail("Invalid node while loading scene, should be YPos", &element, __LINE__);
            CheckCoordinate(*zone->GetChild(k), element);
            CheckCoordinate(*zone->GetChild(k + 1), element);
        }
        // After the loop, so the shape is worked out from coordinates known to be numbers.
        CheckZoneShape(element);
    }
    else if (name == BrNames::SCENE_SCROLL_BLOCKER)
    {
        // The list FindStreetEnd looks at must be there, even if it is empty.
        Child(&element, 9);
    }
    CheckLinkLayout(element);
}

// Checks the polygon as a whole, for a load or a save; m_Saving chooses the wording, and on a save
// the message names the object as well. It takes the coordinates as they are, so whoever calls it
// must know them to be numbers.
void BrScene::CheckZoneShape(NoxXMLElement const& element) const
{
    NoxXMLElement const* zone = Child(&element, 9);
    std::vector<NoxVector2D> points;
    for (unsigned int k = 0; k + 1 < zone->GetChildCount(); k += 2)
        points.emplace_back(zone->GetChild(k)->GetContent().CastToFloat(),
                            zone->GetChild(k + 1)->GetContent().CastToFloat());
    std::string const action =
        m_Saving ? "Invalid node while saving scene, " : "Invalid node while loading scene, ";
    std::string const polygon =
        "'" + std::string(BrNames::SCENE_COLLISION_ZONE) + "'" +
        (m_Saving
             ? " of " + DescribeObject(FindObject(GetRealID(element.GetChild(0)->GetContent().CastToInt())))
             : std::string());
    // A zone that encloses nothing is never entered nor met: a wall nobody meets, a pit nobody falls into.
    if (points.size() < BrCollisionZone::MIN_POINTS)
        Fail(action + "a " + polygon + " needs at least " + std::to_string(BrCollisionZone::MIN_POINTS) +
                 " points, found " + std::to_string(points.size()),
             &element, __LINE__);
    // Asked only once there are enough points to form a polygon; the answer is empty when the
    // shape has no fault.
    std::string const fault = BrCollisionZone::FindShapeFault(points, polygon);
    if (!fault.empty())
        Fail(action + fault, &element, __LINE__);
}

// Goes over the shapes alone. Names, numbers and links are not looked at, so this does not stand
// in for CheckDocument.
void BrScene::CheckZoneShapes(NoxXMLElement const& root) const
{
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
        if (IsZoneElementName(root.GetChild(i)->GetName()))
            CheckZoneShape(*root.GetChild(i));
}

// Holds an element to the exact children its links call for, if its entry in the table asks for
// that. With the first link at child 9, three links and one of them optional, 11 or 12 children
// are accepted.
void BrScene::CheckLinkLayout(NoxXMLElement const& element) const
{
    BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
    if (holder == nullptr || !holder->m_ExactLayout)
        return;
    char const* const prefix = "Error while loading level : ";
    // A table entry for one type is named by that type, and one for a whole element by the
    // element's name.
    std::string const label = holder->m_Type != nullptr ? holder->m_Type : holder->m_Element;
    unsigned int const most = holder->m_First + static_cast<unsigned int>(holder->m_Links.size());
    unsigned int const count = element.GetChildCount();
    if (count > most || count < most - holder->m_Optional)
        Fail(std::string(prefix) + "wrong number of children for " + label + " node, should be " +
                 std::to_string(most),
             &element, __LINE__);
    // Names are compared by position, so only links at the end can be left out: a gap in the
    // middle shifts the next name into the wrong place and is refused.
    for (unsigned int i = holder->m_First; i < count; ++i)
        if (element.GetChild(i)->GetName() != holder->m_Links[i - holder->m_First].m_Name)
            Fail(std::string(prefix) + "invalid node for " + label + ", should be '" +
                     holder->m_Links[i - holder->m_First].m_Name + "'",
                 &element, __LINE__);
}

// The document stays with the caller here, so it is checked first and kept elements are copied out
// of it. Nothing is borrowed then, and the result can be dropped.
void BrScene::LoadFromXMLRoot(NoxXMLElement* root)
{
    BuildDocument(root, false);
}

// Builds the whole scene from the root and resolves its links. With loadOwnsDocument the root must
// already have been checked, and kept objects may point into it instead of copying. A result of
// true means that some still do, so the document must live until they have taken their elements or
// are gone.
bool BrScene::BuildDocument(NoxXMLElement* root, bool loadOwnsDocument)
{
    BrApplication* app = m_Application;
    app->SetLoadingPercent(0.0f);
    ClearLevelIDs();
    // Load has checked its document before closing the scene in play.
    if (!loadOwnsDocument)
        CheckDocument(root);
    // Set after the check, since CheckDocument puts m_Root back to its former value when it ends.
    m_Root = root;
    m_TakeKeptElements = loadOwnsDocument;
    m_BorrowingElements.clear();
    try
    {
        ReserveLevelIDs(root->GetChildCount());
        NoxXMLElement const* start = root->GetChild(0);
        m_PlayerStart = NoxVector3D(start->GetChild(0)->GetContent().CastToFloat(),
                                    start->GetChild(1)->GetContent().CastToFloat(), 0.0f);
        // Each further player stands 50 up the list of both axes less than the one before: with a
        // start of 400, 300 the players are placed at 400, 300, then 350, 250, then 300, 200.
        for (unsigned int i = 0; i < app->GetPlayerCount(); ++i)
            app->GetPlayer(i)->SetPosition(m_PlayerStart + NoxVector3D(-50.0f, -50.0f, 0.0f) * static_cast<float>(i));
        NoxXMLElement const* limits = root->GetChild(1);
        m_MinYPos = limits->GetChild(0)->GetContent().CastToFloat();
        m_MaxYPos = limits->GetChild(1)->GetContent().CastToFloat();
        // The effect pools are rebuilt before anything of the scene can ask for an effect.
        if (BrFxGenerator* fx = app->GetFxGenerator())
            fx->CreateAllFx();

        unsigned int const count = root->GetChildCount();
        for (unsigned int i = 2; i < count; ++i)
        {
            // The steps stop short of the full hundred: a root of 6 children has 4 elements of 20
            // percent each and ends at 80. Inside the loop count is at least 3, so the division
            // has no zero to meet.
            app->SetLoadingPercent(app->GetLoadingPercent() + 100.0f / static_cast<float>(count - 1));
            root->PrefetchChildrenAhead(i);
            BuildElement(*root->GetChild(i));
        }
        // A level ID given twice lets the link pass read one element for another element's object: the
        // kept elements then resolve their links on copies, so that every element is read as written.
        if (!m_BorrowingElements.empty() && m_RealByLevel.GetCount() != m_LevelIDs.size())
            CopyBorrowedElements();
        // Only now, because a link may name an element that stands later in the document, and
        // after the copies above, because this step writes the resolved IDs into the kept
        // elements.
        LoadLinks(root);
    }
    catch (...)
    {
        // Nothing keeps pointing into the document, whether or not the caller deletes the objects.
        TakeBorrowedElements();
        // The objects built so far are not deleted here; only the tables and pointers that belong
        // to this load are reset.
        ClearLevelIDs();
        m_Root = nullptr;
        throw;
    }
    // Noted before the list is emptied, as it is the caller's only sign that the document is still
    // in use.
    bool const borrowed = !m_BorrowingElements.empty();
    // Only the list is emptied. The kept objects go on pointing at their elements in the document.
    m_BorrowingElements.clear();
    m_TakeKeptElements = false;
    // The editor names objects by the level IDs of the file they were read from, and a save keeps them.
    KeepFileIDs();
    // Cleared after the links and KeepFileIDs, since GetRealID has to answer until the links are
    // resolved.
    ClearLevelIDs();
    m_Root = nullptr;
    return borrowed;
}

// Gives each borrowing object a copy of its own, so the document keeps its elements untouched for
// the link pass to read.
void BrScene::CopyBorrowedElements()
{
    // The reference handed over lies in the document, not in the object, so it stays valid when
    // SetElement drops its borrowed pointer before copying.
    for (BrSceneKeptElement* kept : m_BorrowingElements)
        kept->SetElement(*kept->GetElement());
    m_BorrowingElements.clear();
}

// Ends the borrowing by moving the child elements into the kept objects. The document loses those
// subtrees and cannot be read as a scene afterwards, unlike after CopyBorrowedElements.
void BrScene::TakeBorrowedElements()
{
    for (BrSceneKeptElement* kept : m_BorrowingElements)
        kept->TakeElement();
    m_BorrowingElements.clear();
    m_TakeKeptElements = false;
}

// Makes the object for one element, puts it into the world and notes its level ID. A kind without
// a build step gives a kept element instead, so what the game cannot build yet is not lost.
void BrScene::BuildElement(NoxXMLElement& element)
{
    if (!IsBuiltElement(element))
        return;
    NoxUnicode const& name = element.GetName();
    BrSceneCommon const common = ReadCommon(element);
    BrSceneKind const* kind = m_Registry.Find(name, common.m_Type);
    BrGameAsset* asset = nullptr;
    if (kind != nullptr && kind->m_Build)
    {
        asset = kind->m_Build(*this, element);
        // A build step may decline. The element then gets neither a place in the world nor a level
        // ID, and links that name it find nothing.
        if (asset == nullptr)
            return;
    }
    else
    {
        BrSceneKeptElement* kept = NewKeptElement(common);
        if (m_TakeKeptElements)
        {
            // The document is dropped after the load: its subtree moves into the object once the links
            // are resolved, rather than being copied now.
            kept->BorrowElement(element);
            // Listed so that a failed load, or a repeated level ID, can still detach the object
            // from the document.
            m_BorrowingElements.push_back(kept);
        }
        else
        {
            // The caller keeps the document, so the object must have a copy that outlives it.
            kept->SetElement(element);
        }
        asset = kept;
    }
    AttachToWorld(asset);
    // Pairs the number in the file with the one the object has in the running game, which
    // GetRealID needs to translate links.
    AddLevelID(common.m_ID, asset->GetID());
}

// A kind no part of the game builds yet: the element waits in the world as it was read, at its place.
BrSceneKeptElement* BrScene::NewKeptElement(BrSceneCommon const& common)
{
    BrGameAssetDesc desc;
    FillDesc(desc, common);
    // All three are switched off: the object holds a place and its element, and takes no part in
    // the game.
    desc.m_Render = false;
    desc.m_Mouse = false;
    desc.m_Enabled = false;
    return m_Application->GetGameAssetManager()->CreateGameAsset<BrSceneKeptElement, BrGameAssetDesc>(&desc);
}

// Makes a single object without putting it into the world, noting a level ID or resolving links,
// which are left to the caller. A kept element gets a copy, so the element passed in may go
// afterwards. The result is null if the kind's build step declines.
BrGameAsset* BrScene::BuildObject(NoxXMLElement const& element)
{
    BrSceneCommon const common = ReadCommon(element);
    BrSceneKind const* kind = m_Registry.Find(element.GetName(), common.m_Type);
    if (kind != nullptr && kind->m_Build)
        return kind->m_Build(*this, element);
    BrSceneKeptElement* kept = NewKeptElement(common);
    kept->SetElement(element);
    return kept;
}

// Writes the nine common children in the order of kSceneCommonNames, by which ReadCommon finds
// them again; a change to one of the three needs the others changed too. Children of the
// particular kind are added after these, from place 9 on. The caller owns the element.
std::unique_ptr<NoxXMLElement> BrScene::NewObjectElement(char const* elementName, BrSceneCommon const& common)
{
    auto element = std::make_unique<NoxXMLElement>(NoxUnicode(elementName), NoxUnicode());
    AddChild(*element, BrNames::SCENE_ID, NoxUnicode(common.m_ID));
    AddChild(*element, BrNames::SCENE_TYPE, common.m_Type);
    AddChild(*element, BrNames::SCENE_X_POS, NoxUnicode(common.m_XPos));
    AddChild(*element, BrNames::SCENE_Y_POS, NoxUnicode(common.m_YPos));
    AddChild(*element, BrNames::SCENE_DEPTH, NoxUnicode(common.m_Depth));
    AddChild(*element, BrNames::SCENE_ROT, NoxUnicode(common.m_Rotation));
    AddChild(*element, BrNames::SCENE_SCALE, NoxUnicode(common.m_Scale));
    AddChild(*element, BrNames::SCENE_H_SCROLL_COEF, NoxUnicode(common.m_HScrollCoef));
    AddChild(*element, BrNames::SCENE_V_SCROLL_COEF, NoxUnicode(common.m_VScrollCoef));
    return element;
}

// Reads by position and tests nothing: the element must have passed CheckObjectElement or come
// from NewObjectElement.
BrScene::BrSceneCommon BrScene::ReadCommon(NoxXMLElement const& element)
{
    BrSceneCommon common;
    common.m_ID = element.GetChild(0)->GetContent().CastToInt();
    common.m_Type = element.GetChild(1)->GetContent();
    common.m_XPos = element.GetChild(2)->GetContent().CastToFloat();
    common.m_YPos = element.GetChild(3)->GetContent().CastToFloat();
    common.m_Depth = element.GetChild(4)->GetContent().CastToFloat();
    common.m_Rotation = element.GetChild(5)->GetContent().CastToFloat();
    common.m_Scale = element.GetChild(6)->GetContent().CastToFloat();
    common.m_HScrollCoef = element.GetChild(7)->GetContent().CastToFloat();
    common.m_VScrollCoef = element.GetChild(8)->GetContent().CastToFloat();
    return common;
}

// Carries the common values over to a description of an object to be created.
void BrScene::FillDesc(BrGameAssetDesc& desc, BrSceneCommon const& common)
{
    // The level ID is not handed on, since it only has meaning within the file; AddLevelID ties it
    // to the object's own ID later.
    desc.m_ID = 0;
    desc.m_Type = common.m_Type;
    desc.m_Position = NoxVector3D(common.m_XPos, common.m_YPos, 0.0f);
    desc.m_Rotation = common.m_Rotation;
    // The file has one scale, which serves all three axes.
    desc.m_Scale = NoxVector3D(common.m_Scale, common.m_Scale, common.m_Scale);
    desc.m_Depth = common.m_Depth;
    desc.m_HScrollingSpeedCoef = common.m_HScrollCoef;
    desc.m_VScrollingSpeedCoef = common.m_VScrollCoef;
    desc.m_StartAnimation = NoxUnicode();
}

// The list is found by its place, the weapon and the AI mode by their names from child 10 on, in
// whatever order they come. If one of them is given twice, the last one counts; if it is absent,
// the field keeps its default.
BrScene::BrSceneEnemyValues BrScene::ReadEnemyValues(NoxXMLElement const& element, int maxAIMode)
{
    BrSceneEnemyValues values;
    NoxXMLElement const* list = element.GetChild(9);
    for (unsigned int i = 0; list != nullptr && i < list->GetChildCount(); ++i)
        values.m_SpawnOnKO.push_back(list->GetChild(i)->GetContent().CastToInt());
    // An enemy named twice in the list is kept once.
    values.m_SpawnOnKO = BrLinkTable::WithoutRepeats(std::move(values.m_SpawnOnKO));
    for (unsigned int i = 10; i < element.GetChildCount(); ++i)
    {
        NoxXMLElement const* child = element.GetChild(i);
        if (child->GetName() == BrNames::SCENE_WEAPON)
            values.m_WeaponID = child->GetContent().CastToInt();
        // Capped from above only: with a maxAIMode of 2, a 5 is read as 2 and a 1 stays 1.
        if (child->GetName() == BrNames::SCENE_AI_MODE)
            values.m_AIMode = std::min(child->GetContent().CastToInt(), maxAIMode);
    }
    return values;
}

// Child 9 must exist, as CheckObjectElement demands of every trigger. The identifiers in m_IDs are
// still those of the file and have to go through GetRealID before they name an object.
BrScene::BrSceneTriggerValues BrScene::ReadTriggerValues(NoxXMLElement const& element)
{
    BrSceneTriggerValues values;
    values.m_CustomValue = element.GetChild(9)->GetContent().CastToFloat();
    // Read only if present, because not every trigger type has this child.
    NoxXMLElement const* tenth = element.GetChildCount() > 10 ? element.GetChild(10) : nullptr;
    if (element.GetChild(1)->GetContent() == "DialogTrigger" && tenth != nullptr)
        values.m_DialogID = tenth->GetContent();
    BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
    // The table also describes elements that are not triggers; their lists are not taken for a
    // trigger's.
    if (holder == nullptr || element.GetName() != BrNames::SCENE_TRIGGER)
        return values;
    // The kind's first list is held as level IDs until the links are resolved.
    NoxXMLElement const* child = holder->m_Links.empty() ? nullptr : BrLinkTable::Child(element, *holder, 0);
    // Only an ID list is read here. When the first link is of another sort, m_IDs stays as it was.
    if (child != nullptr && holder->m_Links[0].m_Slot == BrLinkTable::Slot::ID_LIST)
        values.m_IDs = BrLinkTable::ReadIDs(*child, holder->m_Links[0]);
    return values;
}
