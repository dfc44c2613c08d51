/*
 * Gives the game's objects access to the world, the scrolling, the sounds and the screens through
 * the application. The world's objects are the direct children of the world root, and their order
 * there settles which comes first. Searches by kind, by band and along x go through helpers that
 * are handed the root at each call, and AddObject and RemoveObject tell the grid about each change
 * they make. Much of the rest forwards to a member or another method, with a null test where a
 * part may be absent.
 */
#include "BrAchievementInt.h"
#include "BrApplication.h"
#include "BrEditor.h"
#include "BrEnemy.h"
#include "BrLevel.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxCursor.h"
#include "NoxException.h"
#include "NoxGameAssetManager.h"
#include "NoxMessageManager.h"
#include "NoxSoundManager.h"

unsigned int BrApplication::CountPlayers() const
{
    return GetPlayerCount();
}

// Takes any index, unlike GetPlayer: past the last player the answer is null. An index within the
// list can give null too, when its handle gives no player.
BrPlayer* BrApplication::PlayerAt(unsigned int index) const
{
    return index < GetPlayerCount() ? GetPlayer(index) : nullptr;
}

// The enemies come in the order of the root's children, and what out held before is dropped.
// Without a root CountObjects is 0, so ObjectAt is never reached.
void BrApplication::CollectEnemies(std::vector<BrEnemy*>& out) const
{
    out.clear();
    for (unsigned int i = 0; i < CountObjects(); ++i)
        if (auto* enemy = KindCast<BrEnemy>(ObjectAt(i)))
            out.push_back(enemy);
}

// Lists the enemies that hold a player now. Walking all objects is the costly part, so its result
// is kept in m_Holders and used again while m_HoldersKnown is set.
void BrApplication::CollectHolders(std::vector<BrEnemy*>& out)
{
    if (!m_HoldersKnown)
    {
        m_Holders.clear();
        for (unsigned int i = 0; i < CountObjects(); ++i)
            if (auto* enemy = KindCast<BrEnemy>(ObjectAt(i));
                enemy != nullptr && enemy->GetGrabbedPlayer() != nullptr)
                m_Holders.emplace_back(enemy);
        // A search made outside the world's update is not kept: the next call searches again.
        m_HoldersKnown = m_UpdatingWorld;
    }
    out.clear();
    // A remembered enemy may since be gone, have let go of its player or have left the world, so
    // each is tested again. These tests only drop entries: a new holder must get into m_Holders
    // another way, or by clearing m_HoldersKnown.
    for (NoxGameAssetHandle const& handle : m_Holders)
        if (auto* holder = KindCast<BrEnemy>(handle.Get()))
            if (holder->GetGrabbedPlayer() != nullptr && HoldsObject(holder))
                out.push_back(holder);
}

unsigned int BrApplication::CountObjects() const
{
    NoxGameAsset* root = GetWorldRoot();
    return root != nullptr ? root->GetChildCount() : 0;
}

// Needs a root and an index below CountObjects; neither is tested here.
NoxGameAsset* BrApplication::ObjectAt(unsigned int index) const
{
    return GetWorldRoot()->GetChild(index);
}

// Only direct children of the root count, not objects deeper in the tree. The test for a parent
// keeps an object without one from matching a missing root.
bool BrApplication::HoldsObject(NoxGameAsset const* object) const
{
    return object != nullptr && object->GetParent() != nullptr && object->GetParent() == GetWorldRoot();
}

// Tells which of two objects stands first among the root's children. The last answer is kept, so
// asking about the same pair again, either way round, needs no second walk.
bool BrApplication::ComesBefore(NoxGameAsset const* first, NoxGameAsset const* second) const
{
    NoxGameAsset const* root = GetWorldRoot();
    if (root == nullptr || first == second)
        return false;
    ChildOrderAnswer& last = m_LastChildOrder;
    // The kept answer holds only for the same root, the same pair and an unchanged list of
    // children, which is why the version is compared as well.
    if (last.root != root || last.version != root->GetChildrenVersion() ||
        !((last.one == first && last.other == second) || (last.one == second && last.other == first)))
    {
        // The earlier object is kept rather than a yes or no, so one entry serves both orders:
        // with A at 3 and B at 7 it is A, which gives true for (A, B) and false for (B, A). If
        // only one of the two is a child, that one counts as the earlier.
        NoxGameAsset const* earlier = nullptr;
        for (unsigned int i = 0; i < root->GetChildCount() && earlier == nullptr; ++i)
            if (root->GetChild(i) == first || root->GetChild(i) == second)
                earlier = root->GetChild(i);
        last = {root, root->GetChildrenVersion(), first, second, earlier};
    }
    return last.earlier == first;
}

// ID 0 means no object and is answered without a look-up.
NoxGameAsset* BrApplication::FindObject(int id) const
{
    return id != 0 && GetGameAssetManager() != nullptr ? GetGameAssetManager()->GetGameAssetByID(id)
                                                       : nullptr;
}

void BrApplication::Select(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& out)
{
    m_WorldSelections.Select(GetWorldRoot(), test, out);
}

// Hands back a reference, whereas Select fills a list of the caller's own.
std::vector<NoxGameAsset*> const& BrApplication::Selected(bool (*test)(NoxGameAsset const*))
{
    return m_WorldSelections.Selected(GetWorldRoot(), test);
}

void BrApplication::InSelectionOrder(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& objects)
{
    m_WorldSelections.InSelectionOrder(GetWorldRoot(), test, objects);
}

void BrApplication::CollectInBand(float minX, float maxX, std::vector<NoxGameAsset*>& out)
{
    m_WorldGrid.Collect(GetWorldRoot(), minX, maxX, out);
}

// The range points into m_InBand, which is shared by all callers: the next call overwrites it and
// may move it, so use up one range before asking for another. A caller that needs to keep the
// objects uses CollectInBand with its own vector. An empty band gives first equal to last.
void BrApplication::ListInBand(float minX, float maxX, NoxGameAsset* const*& first,
                               NoxGameAsset* const*& last)
{
    m_WorldGrid.Collect(GetWorldRoot(), minX, maxX, m_InBand);
    first = m_InBand.data();
    last = first + m_InBand.size();
}

void BrApplication::CollectEnemiesAlong(float minX, float maxX, BrEnemy const* const*& first,
                                        BrEnemy const* const*& last)
{
    m_EnemiesByX.Near(GetWorldRoot(), minX, maxX, first, last);
}

void BrApplication::CollectArrivingEnemies(BrEnemy const* const*& first, BrEnemy const* const*& last)
{
    m_EnemiesByX.Arriving(GetWorldRoot(), first, last);
}

void BrApplication::Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message)
{
    GetMessageManager()->SendMessage(sender, receiver, message, nullptr, 0);
}

BrSoundPlayer* BrApplication::Sounds() const
{
    return m_pSoundPlayer;
}

BrFxGenerator* BrApplication::Effects() const
{
    return m_pFxGenerator;
}

BrHud* BrApplication::Notices() const
{
    return m_pHud;
}

bool BrApplication::IsFriendlyFire() const
{
    return m_FriendlyFire;
}

bool BrApplication::IsDamageOn() const
{
    return m_DamageActive;
}

// Clears only the scrolling flag; the speed, the direction, the lock and the blockers stay as they
// are.
void BrApplication::HoldScrolling()
{
    m_IsScrolling = false;
}

// When there is no scene, minY and maxY are left untouched, so test the result before reading
// them.
bool BrApplication::GetWalkableBand(float& minY, float& maxY) const
{
    if (m_pScene == nullptr)
        return false;
    minY = m_pScene->GetMinYPos();
    maxY = m_pScene->GetMaxYPos();
    return true;
}

unsigned int BrApplication::CountScrollBlockers() const
{
    return GetScrollBlockerCount();
}

BrScrollBlocker* BrApplication::ScrollBlockerAt(unsigned int index) const
{
    return GetScrollBlocker(index);
}

// Only achievements that are counters go up: for another kind the cast gives null and nothing
// happens.
void BrApplication::CountAchievement(BrAchievementType achievement)
{
    BrProfile* profile = GetCurrentProfile();
    if (profile == nullptr)
        return;
    if (auto* counter = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(achievement)))
        counter->Add(1);
}

// The data travels as a bare pointer, so sender and receiver must agree, by the message, on what
// it points to.
void BrApplication::SendWithData(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message,
                                 void* data)
{
    GetMessageManager()->SendMessage(sender, receiver, message, data, 0);
}

void BrApplication::AddObject(NoxGameAsset* object)
{
    if (NoxGameAsset* root = GetWorldRoot())
    {
        // Read before AddChild, because the grid is told the version the change started from;
        // afterwards the root may give a newer one.
        uint32_t const before = root->GetChildrenVersion();
        root->AddChild(object);
        m_WorldGrid.Joined(root, object, before);
    }
}

// An object that is not a direct child of the root is left alone. The object is taken out of the
// world here, not deleted.
void BrApplication::RemoveObject(NoxGameAsset* object)
{
    NoxGameAsset* root = GetWorldRoot();
    if (root != nullptr && object->GetParent() == root)
    {
        // As in AddObject, the version has to be read before the children change.
        uint32_t const before = root->GetChildrenVersion();
        root->RemoveChild(object);
        m_WorldGrid.Left(root, object, before);
    }
}

BrProfile* BrApplication::CurrentProfile() const
{
    return m_pCurrentProfile;
}

BrMainMenu* BrApplication::Menu() const
{
    return m_pMainMenu;
}

BrScene* BrApplication::CurrentScene() const
{
    return m_pScene;
}

NoxFont* BrApplication::BubbleFont() const
{
    return m_pBubbleFont;
}

NoxFont* BrApplication::ScoreFont() const
{
    return m_pScoreFont;
}

NoxFont* BrApplication::ZedoVavidOvarFont() const
{
    return m_pZedoVavidOvarFont;
}

BrLocKit const* BrApplication::LocKit() const
{
    return m_pLocKit;
}

CCharsInfos const* BrApplication::PlayersInPlay() const
{
    return &m_CharsInfos;
}

NoxInputDevice* BrApplication::InputDevice(BrInputDevice device) const
{
    return GetInputDevice(device);
}

// An editor that exists but is not activated does not count.
bool BrApplication::IsEditing() const
{
    return m_pEditor != nullptr && m_pEditor->GetActivated();
}

bool BrApplication::IsAutoScrolling() const
{
    return m_AutoScroll;
}

bool BrApplication::IsScrollLocked() const
{
    return m_ScrollBlock;
}

void BrApplication::LockScrolling(bool lock)
{
    m_ScrollBlock = lock;
}

// The lock and the blockers work apart: LockScrolling(false) does not free the scrolling while a
// single blocker remains.
bool BrApplication::IsScrollHeldBack() const
{
    return m_ScrollBlock || GetScrollBlockerCount() != 0;
}

void BrApplication::LeadScrolling(float speed, bool scrolling, NoxVector3D const& direction)
{
    SetBaseScrollingSpeed(speed);
    SetIsScrolling(scrolling);
    SetScrollingDirection(direction);
}

NoxVector3D BrApplication::ScrollDirection() const
{
    return m_ScrollingDirection;
}

float BrApplication::ScrollSpeed() const
{
    return m_BaseScrollingSpeed;
}

NoxVector3D BrApplication::ScrollOffset() const
{
    return m_ScrollOffset;
}

// The next direction counts as well as the present one, so ahead of a turn both the old and the
// new direction answer true.
bool BrApplication::IsScrollingTowards(NoxVector3D const& direction) const
{
    return direction == m_ScrollingDirection || direction == m_NextScrollingDirection;
}

void BrApplication::HoldScrollingAt(BrScrollBlocker* blocker)
{
    AddScrollBlocker(blocker);
}

void BrApplication::FadeScreen(float speed)
{
    Fade(speed);
}

bool BrApplication::IsScreenFading() const
{
    return IsFading();
}

void BrApplication::SetDamageOn(bool on)
{
    SetDamageActif(on);
}

void BrApplication::StopEverySound()
{
    if (NoxSoundManager* sounds = GetSoundManager())
        sounds->StopAllSounds();
}

// A NoxException ends here: the menu shows it or, without a menu, the error reports itself. The
// caller gets no result, so it cannot tell a failed load from a good one. Other exceptions pass
// through.
void BrApplication::LoadNextScene()
{
    if (m_pLevel == nullptr)
        return;
    try
    {
        m_pLevel->LoadNextScene();
    }
    catch (NoxException const& error)
    {
        if (m_pMainMenu != nullptr)
            m_pMainMenu->ShowLoadFailure(error);
        else
            error.Report();
    }
}

void BrApplication::ShowLevelSelection()
{
    if (m_pMainMenu != nullptr)
        m_pMainMenu->ChangeScreen(
            new BrMainMenuStateLevelSelectScreen(m_pMainMenu, BrMainMenuState::PLAY_FLOW_PRIORITY), 1.0f);
}

void BrApplication::ShowStartScreen()
{
    if (m_pMainMenu != nullptr)
        m_pMainMenu->ChangeScreen(new BrMainMenuStateStartScreen(m_pMainMenu, BrMainMenuState::PLAY_FLOW_PRIORITY),
                                  1.0f);
}

void BrApplication::SetScrollBlocked(bool blocked)
{
    SetScrollBlock(blocked);
}

void BrApplication::SetBaseScrollSpeed(float speed)
{
    SetBaseScrollingSpeed(speed);
}

BrTriggerGenerator* BrApplication::Triggers() const
{
    return m_pTriggerGenerator;
}

void BrApplication::StartAutoScroll(float speed, NoxVector3D const& direction)
{
    SetBaseScrollingSpeed(speed);
    SetScrollingDirection(direction);
    SetAutoScroll(true);
}

// Without a sound manager the gain reads 0 and SetSoundGain does nothing, so a caller can read a
// gain and set it back later without a test of its own.
float BrApplication::SoundGain(char const* name) const
{
    NoxSoundManager* sounds = GetSoundManager();
    return sounds != nullptr ? sounds->GetGain(NoxUnicode(name)) : 0.0f;
}

void BrApplication::SetSoundGain(char const* name, float gain)
{
    if (NoxSoundManager* sounds = GetSoundManager())
        sounds->SetGain(NoxUnicode(name), gain);
}

// Only the first cursor is switched, its drawing and its enabling together. The forced drawing is
// set even when there is no cursor.
void BrApplication::ShowGameCursor(bool show)
{
    if (GetCursorCount() > 0)
    {
        GetCursor(0)->SetRender(show, true);
        GetCursor(0)->SetEnabled(show, true);
    }
    SetForceToRenderCursor(show);
}

// The speed goes to 0, not back to what it was before StartAutoScroll, and the direction stays as
// last set: a caller that wants to scroll on must give a speed again.
void BrApplication::StopAutoScroll()
{
    SetAutoScroll(false);
    SetBaseScrollingSpeed(0.0f);
}

void BrApplication::SetScrollDirection(NoxVector3D const& direction)
{
    SetScrollingDirection(direction);
}

// As with SoundGain, 0 may mean that there is no sound manager rather than a pitch that was set.
float BrApplication::SoundPitch(char const* name) const
{
    NoxSoundManager* sounds = GetSoundManager();
    return sounds != nullptr ? sounds->GetPitch(NoxUnicode(name)) : 0.0f;
}

void BrApplication::SetSoundPitch(char const* name, float pitch)
{
    if (NoxSoundManager* sounds = GetSoundManager())
        sounds->SetPitch(NoxUnicode(name), pitch);
}
