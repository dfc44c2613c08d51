/*
 * Prompt that adds an enemy from the characters file, built on the catalogued prompt. It shows the
 * band's limit lines while it is open and refuses names that are no buildable enemy and points
 * where the enemy would not fit the band.
 */
#include "BrEditorStateAddEnemy.h"

#include "BrEditor.h"
#include "BrNames.h"
#include "BrSceneRegistry.h"
#include "BrEnemyRoster.h"
#include "NoxXMLElement.h"

namespace
{
// Used both for building the enemy and for the band check, so that the check judges the size that
// is really placed.
constexpr float kEnemyScale = 0.75f;

BrEditorStateAddCatalogued::Values const kEnemyValues{
    "Add Enemy",          "Enemy name : ", BrNames::CHARACTERS_FILE, BrNames::SCENE_NAME_ENTRY,
    BrNames::SCENE_ENEMY, kEnemyScale};
} // namespace

BrEditorStateAddEnemy::BrEditorStateAddEnemy(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStateAddCatalogued(editor, position, kEnemyValues)
{
}

void BrEditorStateAddEnemy::Enter()
{
    BrEditorStateAddCatalogued::Enter();
    GetEditor()->SetRenderYLimits(true);
}

void BrEditorStateAddEnemy::Exit()
{
    // Undoes Enter in reverse order; without it the limit lines would stay on in the next state.
    GetEditor()->SetRenderYLimits(false);
    BrEditorStateAddCatalogued::Exit();
}

NoxUnicode BrEditorStateAddEnemy::CheckPlace(NoxUnicode const& name, NoxVector3D const& point) const
{
    // The refusal is appended straight after "would stand", so its text has to continue that
    // sentence, leading space included.
    std::string const why = GetEditor()->GetScene()->BandRefusal(name, point.GetY(), kEnemyScale);
    if (why.empty())
        return NoxUnicode();
    return NoxUnicode("The enemy \"") + name + NoxUnicode("\" would stand") + NoxUnicode(why.c_str());
}

NoxUnicode BrEditorStateAddEnemy::CheckListedName(NoxUnicode const& name) const
{
    // Heroes and the mentor are characters too, but no enemy.
    if (!BrEnemyRoster::IsEnemyType(name))
        return NoxUnicode("\"") + name + NoxUnicode("\" is no enemy");
    BrSceneKind const* kind =
        GetEditor()->GetScene()->GetRegistry().Find(NoxUnicode(BrNames::SCENE_ENEMY), name);
    // A kind can be registered without a build function; it is refused here, before Place tries to
    // build it.
    if (kind == nullptr || !kind->m_Build)
        return NoxUnicode("The enemy \"") + name + NoxUnicode("\" is not in the game yet");
    return NoxUnicode();
}

void BrEditorStateAddEnemy::AddChildren(NoxXMLElement& element) const
{
    // A new enemy starts with an empty list of identifiers and weapon 0.
    BrScene::AddIDList(element, BrNames::SCENE_TO_SPAWN_ON_DEATH, BrNames::SCENE_ID, {});
    BrScene::AddChild(element, BrNames::SCENE_WEAPON, NoxUnicode(0));
}
