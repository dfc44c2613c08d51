/*
 * Lets the user move the scene's lower and upper Y limits with the arrow keys, then keeps or
 * undoes the result. Enter remembers the starting limits and writes the scene into an in-memory
 * XML document. Arrow presses and held-key glides both go through Move, which tests the proposed
 * pair against the number rule, the enemies and the triggers, and sets both limits or neither.
 * Finish leaves the tool: Return or a mouse button other than the right keeps the limits, while
 * the right button restores the remembered ones.
 */
#include "BrEditorStateSetYLimits.h"

#include "BrDataNumber.h"
#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <vector>

BrEditorStateSetYLimits::BrEditorStateSetYLimits(BrEditor* editor) : BrEditorState(editor), m_Widgets(editor)
{
}

// NoxXMLFile is a complete type here, as a std::unique_ptr needs when it deletes one.
BrEditorStateSetYLimits::~BrEditorStateSetYLimits() = default;

void BrEditorStateSetYLimits::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode("SetYLimits"));
    m_Widgets.MakeInfoLabel();
    editor->SetRenderYLimits(true);
    if (BrScene* scene = editor->GetScene())
    {
        // These two values serve twice in Finish: as the place to go back to, and as the measure
        // of whether anything moved at all.
        m_StartMin = scene->GetMinYPos();
        m_StartMax = scene->GetMaxYPos();
        // The scene as a save writes it: nothing but the limits changes while the tool is on.
        m_Document = std::make_unique<NoxXMLFile>();
        m_Document->Create(nullptr, 0);
        scene->SaveToXMLRoot(m_Document->GetXMLRoot());
    }
}

// There are three outcomes: put back with a message, left unchanged with a plain return to idle,
// or kept with a message. Without a scene there is nothing to restore or report, so putBack then
// makes no difference.
void BrEditorStateSetYLimits::Finish(bool putBack) const
{
    BrEditor* editor = GetEditor();
    BrScene* scene = editor->GetScene();
    if (scene != nullptr && putBack)
    {
        scene->SetMinYPos(m_StartMin);
        scene->SetMaxYPos(m_StartMax);
        std::string const said =
            Says(Ending::PutBack, "SetYLimits", std::string(), Both(m_StartMin, m_StartMax));
        editor->ChangeState(new BrEditorStateIdle(editor, NoxUnicode(said.c_str())));
        return;
    }
    // The comparison is exact. Limits moved away and brought back to their starting values count
    // as unchanged, and no reminder to save is shown.
    if (scene == nullptr || (scene->GetMinYPos() == m_StartMin && scene->GetMaxYPos() == m_StartMax))
    {
        ReturnToIdle();
        return;
    }
    // The limits stay as moved: the scene's to save, and said so.
    std::string const said = Says(Ending::Kept, "SetYLimits", std::string(),
                                  Both(scene->GetMinYPos(), scene->GetMaxYPos()), "Ctrl+S saves them");
    editor->ChangeState(new BrEditorStateIdle(editor, NoxUnicode(said.c_str())));
}

void BrEditorStateSetYLimits::Exit()
{
    BrEditorState::Exit();
    GetEditor()->SetRenderYLimits(false);
}

// Returns an empty string when the pair is acceptable, otherwise the message to show. Each limit
// is checked alone before the two are compared, so an unusable number is reported as such and not
// as a wrong order. If both numbers are unusable, the lower one is named.
std::string BrEditorStateSetYLimits::Refusal(float min, float max)
{
    // Starts with the closing quote of the element name, because both messages below open that
    // quote just before the name.
    std::string const limits = "' of '" + std::string(BrNames::SCENE_Y_LIMITS) + "' of the scene file";
    for (bool const lower : {true, false})
    {
        float const limit = lower ? min : max;
        if (!BrScene::SCENE_NUMBER.Holds(limit))
            return std::string("SetYLimits: ") + (lower ? "the lower" : "the upper") +
                   " limit cannot go to " + BrDataNumber::Plain(limit) + ", " +
                   BrScene::SCENE_NUMBER.Demand(std::string("the '") +
                                                (lower ? BrNames::SCENE_MIN : BrNames::SCENE_MAX) + limits);
    }
    if (!BrScene::IsBand(min, max))
        return "SetYLimits: the lower limit cannot pass the upper one, the '" +
               std::string(BrNames::SCENE_MIN) + limits + " may not lie above its '" + BrNames::SCENE_MAX +
               "'";
    return std::string();
}

// The arguments are offsets, not positions: with limits -100 and 50, Move(5, 0) tests the pair -95
// and 50. The checks run in order and stop at the first refusal, whose text replaces the mode
// label.
void BrEditorStateSetYLimits::Move(float lower, float upper) const
{
    // Update calls this with two zeros when no key is held, so the scan of enemies and triggers is
    // skipped for an idle frame.
    if (lower == 0.0f && upper == 0.0f)
        return;
    BrScene* scene = GetEditor()->GetScene();
    float const min = scene->GetMinYPos() + lower;
    float const max = scene->GetMaxYPos() + upper;
    // Limits the scene's reader refuses are never set, so no save writes them; nor those that leave an enemy
    // who stood on the street outside the band.
    std::string refusal = Refusal(min, max);
    if (refusal.empty())
        refusal = EnemyRefusal(lower != 0.0f, upper != 0.0f, min, max);
    if (refusal.empty())
        refusal = TriggerRefusal(lower != 0.0f, upper != 0.0f, min, max);
    if (!refusal.empty())
    {
        GetEditor()->SetModeNameLabel(NoxUnicode(refusal.c_str()));
        return;
    }
    // Reached only when the pair has passed as a whole, so a refusal of one limit also holds back
    // the other.
    scene->SetMinYPos(min);
    scene->SetMaxYPos(max);
}

// The flags say which limits are moving and only choose the wording of the message; the test
// itself uses min and max. The first enemy that the new band would shut out decides the answer.
std::string BrEditorStateSetYLimits::EnemyRefusal(bool lower, bool upper, float min, float max) const
{
    BrEditor* editor = GetEditor();
    BrScene const* scene = editor->GetScene();
    NoxGameAsset const* world = editor->GetEngine()->GetWorldRoot();
    if (scene == nullptr || world == nullptr)
        return std::string();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        auto const* enemy = KindCast<BrEnemy>(world->GetChild(i));
        if (enemy == nullptr)
            continue;
        float const y = enemy->GetPosition().GetY();
        float const scale = enemy->GetScale().GetX();
        // The van riders and others waiting off the street on purpose stay where they are.
        if (!scene->BandRefusal(enemy->GetType(), y, scale).empty())
            continue;
        // The same enemy is now judged against the proposed band. With a band of -100 to 50, one
        // judged to stand at -98 passes the first test but fails here if the lower limit goes to
        // -95.
        std::string const why = scene->BandRefusal(enemy->GetType(), y, scale, min, max);
        if (why.empty())
            continue;
        return CannotGo(lower, upper, min, max) + editor->Describe(enemy) + " would stand" + why;
    }
    return std::string();
}

// Works on the document made by Enter, not on the live objects, so it relies on the triggers
// staying as they were when the tool started. Without that document it refuses nothing.
std::string BrEditorStateSetYLimits::TriggerRefusal(bool lower, bool upper, float min, float max) const
{
    BrScene const* scene = GetEditor()->GetScene();
    if (scene == nullptr || m_Document == nullptr)
        return std::string();
    NoxXMLElement const& root = *m_Document->GetXMLRoot();
    // Those that reach across the band now, as a save checks them, are to reach across the new one.
    std::vector<BrScene::OffTheStreet> const now =
        BrScene::FindTriggersOffTheBand(root, scene->GetMinYPos(), scene->GetMaxYPos());
    for (BrScene::OffTheStreet const& off : BrScene::FindTriggersOffTheBand(root, min, max))
    {
        // Elements can be matched by address because both searches walk the same document. A
        // trigger that already falls short of the present band does not block the move.
        bool const already = std::any_of(now.begin(), now.end(),
                                         [&off](BrScene::OffTheStreet const& other)
                                         { return other.m_Element == off.m_Element; });
        if (already)
            continue;
        // The document gives only the level ID, which leads back to the live object that the
        // message describes.
        int const levelID = BrScene::ReadCommon(*off.m_Element).m_ID;
        return CannotGo(lower, upper, min, max) + scene->DescribeObject(scene->FindByLevelID(levelID)) +
               off.m_Why;
    }
    return std::string();
}

std::string BrEditorStateSetYLimits::Both(float min, float max)
{
    return "the limits " + BrDataNumber::Plain(min) + " and " + BrDataNumber::Plain(max);
}

// Names only the limits being moved. Move returns early when both offsets are zero, so when lower
// is false here, upper is true.
std::string BrEditorStateSetYLimits::CannotGo(bool lower, bool upper, float min, float max)
{
    std::string const limits = lower && upper ? "the limits cannot go to " + BrDataNumber::Plain(min) +
                                                    " and " + BrDataNumber::Plain(max)
                               : lower ? "the lower limit cannot go to " + BrDataNumber::Plain(min)
                                       : "the upper limit cannot go to " + BrDataNumber::Plain(max);
    return "SetYLimits: " + limits + ", ";
}

// Down and up drive the lower limit, left and right the upper one. Both can glide in one frame and
// are then accepted or refused together.
void BrEditorStateSetYLimits::Update(float dt)
{
    float const speed = GetEditor()->IsShiftDown() ? FINE_GLIDE_SPEED : GLIDE_SPEED;
    Move(HeldKeyStep(NOX_KEY_DOWN, NOX_KEY_UP, speed, dt),
         HeldKeyStep(NOX_KEY_LEFT, NOX_KEY_RIGHT, speed, dt));
}

void BrEditorStateSetYLimits::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    float const step = GetEditor()->IsShiftDown() ? FINE_STEP : STEP;
    switch (event.GetKey())
    {
    case NOX_KEY_UP:
        Move(step, 0.0f);
        break;
    case NOX_KEY_DOWN:
        Move(-step, 0.0f);
        break;
    case NOX_KEY_LEFT:
        Move(0.0f, -step);
        break;
    case NOX_KEY_RIGHT:
        Move(0.0f, step);
        break;
    case NOX_KEY_RETURN:
    case NOX_KEY_NUMPAD_ENTER:
        Finish(false);
        break;
    default:
        break;
    }
}

// A click anywhere ends the tool; only the right button asks for the old limits.
void BrEditorStateSetYLimits::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    Finish(event.GetButton() == NOX_MOUSE_RIGHT);
}
