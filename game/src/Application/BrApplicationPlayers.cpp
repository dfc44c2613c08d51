/*
 * Keeps the players and the save profiles of the running game. Players are made from a descriptor,
 * put under the world root and held in m_Players as asset handles, so the loops here test each
 * look-up for null. Adding, deleting and activating players, a death and a revival end in
 * UpdateCharsInfos, which sets up the shared m_CharsInfos again from the application. Profiles are
 * held in m_Profiles by slot: the used slots come first, up to the first one without a name, and
 * m_pCurrentProfile points to one of them.
 */
#include "BrApplication.h"

#include "BrHeroMoves.h"
#include "BrHud.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxJoypad.h"
#include "NoxKeyboard.h"

// Players

void BrApplication::AddPlayer(NoxUnicode const& hero)
{
    // Two players at most: a further call changes nothing and reports nothing.
    if (m_Players.GetSize() >= 2)
        return;
    BrHeroMoves::RegisterAll();
    BrPlayerDesc desc;
    desc.m_Type = hero;
    desc.m_Position = NoxVector3D(0.0f, 0.0f, 0.0f);
    desc.m_Scale = NoxVector3D(0.75f, 0.75f, 1.0f);
    // The size before the Add below, so the first player gets 0 and the second 1. The HUD panel is
    // chosen by this same index.
    desc.m_PlayerIndex = m_Players.GetSize();
    if (desc.m_PlayerIndex == 1)
    {
        desc.m_HScrollingSpeedCoef = 1.0f;
        desc.m_VScrollingSpeedCoef = 0.0f;
    }
    desc.m_ID = 0;
    BrPlayer* player = GetGameAssetManager()->CreateGameAsset<BrPlayer, BrPlayerDesc>(&desc);
    GetWorldRoot()->AddChild(player);
    m_Players.Add(NoxGameAssetHandle(player));
    // The HUD may be absent or have too few panels; the player then joins the world without one.
    if (m_pHud != nullptr && player->GetPlayerIndex() < m_pHud->GetHudPlayerCount())
        m_pHud->GetHudPlayer(player->GetPlayerIndex())->SetPlayer(player);
    UpdateCharsInfos();
}

// Puts the players in play or takes them out without deleting them: their handles stay in
// m_Players either way.
void BrApplication::ActivatePlayers(bool active)
{
    NoxGameAsset* root = GetWorldRoot();
    for (unsigned int i = 0; i < m_Players.GetSize(); ++i)
    {
        BrPlayer* player = GetPlayer(i);
        if (player == nullptr)
            continue;
        // Cleared whichever way the call goes, so no player enters or leaves play with a weapon
        // ID.
        if (player->GetWeaponID() != 0)
            player->SetWeaponID(0);
        if (active)
        {
            root->AddChild(player);
            // A player that is KO comes back with one life. Reset runs first, so the count set
            // after it is the one that stands.
            if (player->IsKo())
            {
                player->Reset();
                player->SetCurrentLifeCount(1);
            }
            if (i != 0)
                player->SetHScrollingSpeedCoef(1.0f);
            player->HideStars();
            player->OnActivated();
        }
        else
        {
            // A player already taken out has another parent or none, so a second deactivation in a
            // row skips the removal but still runs the calls below.
            if (player->GetParent() == root)
                root->RemoveChild(player);
            player->RemoveAllFrontAttackEnemies();
            player->OnDeActivated();
        }
    }
    UpdateCharsInfos();
}

// Undoes AddPlayer. The weapon, the HUD panel, the list and the parent are dealt with first
// because each step still reads the player; the asset itself is deleted last.
void BrApplication::DeletePlayer(BrPlayer* player)
{
    if (player == nullptr)
        return;
    if (player->GetWeaponID() != 0)
        GetGameAssetManager()->DeleteGameAssetByID(player->GetWeaponID());
    // Only a panel that shows this very player is emptied: it must not keep a pointer to a deleted
    // object, and a panel showing someone else stays as it is.
    if (m_pHud != nullptr && player->GetPlayerIndex() < m_pHud->GetHudPlayerCount())
        if (BrHudPlayer* panel = m_pHud->GetHudPlayer(player->GetPlayerIndex()))
            if (panel->GetPlayer() == player)
                panel->SetPlayer(nullptr);
    unsigned int index = 0;
    if (m_Players.Find(NoxGameAssetHandle(player), index))
        m_Players.RemoveIndex(index);
    // Leaves the world root at once: a deleted object must not be ordered or drawn in this frame.
    if (player->GetParent() != nullptr)
        player->GetParent()->RemoveChild(player);
    GetGameAssetManager()->DeleteGameAsset(player);
    UpdateCharsInfos();
}

void BrApplication::DeleteAllPlayers()
{
    // DeletePlayer takes its own entry out of the list, so index 0 is a new entry on each turn. A
    // handle that no longer gives a player is dropped here, or the loop would never end.
    while (m_Players.GetSize() > 0)
    {
        if (BrPlayer* player = GetPlayer(0))
            DeletePlayer(player);
        else
            m_Players.RemoveIndex(0);
    }
    UpdateCharsInfos();
}

// Does not check the index against the list; PlayerAt does. The result is null when the handle
// gives no BrPlayer.
BrPlayer* BrApplication::GetPlayer(unsigned int index) const
{
    return m_Players[index].GetAs<BrPlayer>();
}

BrPlayer* BrApplication::GetOtherPlayer(BrPlayer* player) const
{
    BrPlayer* first = GetPlayer(0);
    return first != player ? first : GetPlayer(1);
}

// With a lone player of type A, only (A, empty) matches. With players A and B, (A, B) matches, and
// (B, A) does so only when ordered is false.
bool BrApplication::ArePlayerTypes(NoxUnicode const& first, NoxUnicode const& second, bool ordered) const
{
    unsigned int const count = m_Players.GetSize();
    BrPlayer const* p1 = count > 0 ? GetPlayer(0) : nullptr;
    BrPlayer const* p2 = count > 1 ? GetPlayer(1) : nullptr;
    if (p1 == nullptr)
        return false;
    NoxUnicode const& type1 = p1->GetType();
    if (p2 == nullptr)
        return second.Length() == 0 && type1 == first;
    NoxUnicode const& type2 = p2->GetType();
    bool const inOrder = type1 == first && type2 == second;
    return inOrder || (!ordered && type2 == first && type1 == second);
}

// Each filter bit leaves players out: 1 those not rendered, 2 those not enabled, 4 those without a
// life. A filter of 5 thus reaches only rendered players with a life left, and 0 reaches every
// player. Those left out keep their controls as they were.
void BrApplication::EnablePlayersControls(bool enable, unsigned int filter)
{
    for (unsigned int i = 0; i < m_Players.GetSize(); ++i)
    {
        BrPlayer* player = GetPlayer(i);
        if (player == nullptr)
            continue;
        if ((filter & 1) != 0 && !player->GetRender())
            continue;
        if ((filter & 2) != 0 && !player->GetEnabled())
            continue;
        if ((filter & 4) != 0 && player->GetCurrentLifeCount() <= 0)
            continue;
        player->SetEnableControls(enable);
    }
}

// Joypads are numbered by their order in the device list, other devices not counting: in the list
// pad, keyboard, pad, DEVICE_JOYPAD2 is the device at index 2. Null when no device fits.
NoxInputDevice* BrApplication::GetInputDevice(BrInputDevice device) const
{
    NoxInputManager const* input = GetInputManager();
    if (input == nullptr)
        return nullptr;
    unsigned int joypads = 0;
    for (unsigned int i = 0; i < input->GetDeviceCount(); ++i)
    {
        NoxInputDevice* candidate = input->GetDevice(i);
        if (dynamic_cast<NoxJoypad*>(candidate) != nullptr)
        {
            if ((device == DEVICE_JOYPAD1 && joypads == 0) || (device == DEVICE_JOYPAD2 && joypads == 1))
                return candidate;
            ++joypads;
        }
        else if (device == DEVICE_KEYBOARD && dynamic_cast<NoxKeyboard*>(candidate) != nullptr)
        {
            return candidate;
        }
    }
    return nullptr;
}

void BrApplication::UpdateCharsInfos()
{
    m_CharsInfos.Setup(this);
}

// The application arrives as a bare pointer, and static_cast cannot check it: whoever registers
// this function must pass a BrApplication.
void OnPlayerDied(void* object, unsigned int, void*)
{
    if (object != nullptr)
        static_cast<BrApplication*>(object)->UpdateCharsInfos();
}

void OnPlayerRevived(void* object, unsigned int, void*)
{
    if (object != nullptr)
        static_cast<BrApplication*>(object)->UpdateCharsInfos();
}

// Profiles

BrProfile* BrApplication::GetProfile(unsigned int index) const
{
    return m_Profiles[index];
}

// Stops at the first free slot, whose name is empty or a lone line break, so a named profile after
// a gap would not be counted.
unsigned int BrApplication::GetActiveProfileCount() const
{
    unsigned int count = 0;
    while (count < GetProfileCount())
    {
        NoxUnicode const name = m_Profiles[count]->GetName();
        if (name.Length() == 0 || name == "\n")
            break;
        ++count;
    }
    return count;
}

// The profiles must be loaded first: GetActiveProfileCount, used to find the last one played,
// reads their names.
void BrApplication::ReadProfiles(NoxUnicode const& savePath)
{
    BrProfilesFile::LoadProfiles(this, GetFileManager(), savePath, m_Profiles);
    m_pCurrentProfile = m_Profiles[BrProfilesFile::GetLastPlayed(
        BrProfilesFile::GetDocument(GetFileManager()), GetActiveProfileCount())];
}

void BrApplication::RecordLastPlayedProfile()
{
    if (m_pCurrentProfile == nullptr)
        return;
    NoxXMLFile* document = BrProfilesFile::GetDocument(GetFileManager());
    if (BrProfilesFile::StoreLastPlayed(document, m_pCurrentProfile->GetIndex()))
        BrProfilesFile::Write(document);
}

void BrApplication::SetCurrentProfile(unsigned int index)
{
    m_pCurrentProfile = m_Profiles[index];
}

void BrApplication::AddProfile(BrProfile* profile)
{
    m_Profiles.Add(profile);
}

void BrApplication::DeleteCurrentProfile()
{
    if (m_pCurrentProfile == nullptr)
        return;
    // Read before the delete, while the profile can still be asked. The pointer is cleared after
    // it, so nothing reaches the old profile before a new one is chosen at the end.
    unsigned int const deleted = m_pCurrentProfile->GetIndex();
    m_Profiles.Delete(deleted);
    m_pCurrentProfile = nullptr;
    BrProfilesFile::DeleteLastPlayed(BrProfilesFile::GetDocument(GetFileManager()), deleted);
    unsigned int const count = GetProfileCount();
    // The profiles move up in the document only; the free slot's save below writes the file once, so a
    // kill never leaves a list with a name twice.
    for (unsigned int i = 0; i < count; ++i)
    {
        // The index is set before the profile is stored under it. Deleting slot 1 of 4 leaves 3:
        // the old slots 2 and 3 become 1 and 2, and the free slot made below gets 3.
        m_Profiles[i]->SetIndex(i);
        m_Profiles[i]->Store();
    }
    // The slot after the last still holds the profile that was last before; it becomes a free slot, in
    // memory and in the file, rather than a second copy of that profile.
    BrProfile* slot = new BrProfile(this);
    // Until the list takes the slot, it belongs to this method: a failure deletes it and goes on
    // to the caller.
    try
    {
        slot->Init(count);
        slot->Activate(NoxUnicode());
    }
    catch (...)
    {
        delete slot;
        throw;
    }
    m_Profiles.Add(slot);
    // Slot 0 exists even if the only profile was deleted, since the free slot has just been added.
    m_pCurrentProfile = m_Profiles[0];
}
