/*
 * Gives code that expects a world a fixed answer to each question, so it can run without first
 * testing whether a world exists. The commands have empty bodies and the one data member is const,
 * so no call changes a later answer and the order of calls does not matter. Callers still have to
 * handle null services and false results.
 */
#pragma once

#include "BrWorld.h"

// The world of an object made outside a game (tools, tests of a lone object): nobody in it, no services,
// nothing reached; messages, the scrolling and the scripts' requests go nowhere.
class BrNoWorld final : public BrWorld
{
public:
    // A reference, so the caller has no null to test, unlike the service pointers below.
    static BrNoWorld& Get();

    unsigned int CountPlayers() const override { return 0; }
    BrPlayer* PlayerAt(unsigned int) const override { return nullptr; }
    // The list is cleared rather than left alone, so one reused from an earlier query keeps no
    // stale enemies.
    void CollectEnemies(std::vector<BrEnemy*>& out) const override { out.clear(); }
    void CollectHolders(std::vector<BrEnemy*>& out) override { out.clear(); }
    void NoteHoldChanged() override {}
    unsigned int CountObjects() const override { return 0; }
    NoxGameAsset* ObjectAt(unsigned int) const override { return nullptr; }
    bool HoldsObject(NoxGameAsset const*) const override { return false; }
    // False both ways round: neither object precedes the other, which a sort takes as equal rank.
    bool ComesBefore(NoxGameAsset const*, NoxGameAsset const*) const override { return false; }
    NoxGameAsset* FindObject(int) const override { return nullptr; }
    void Select(bool (*)(NoxGameAsset const*), std::vector<NoxGameAsset*>& out) override { out.clear(); }
    // Handed back by reference, so the empty list has to be a member; a local one would be gone
    // before the caller read it.
    std::vector<NoxGameAsset*> const& Selected(bool (*)(NoxGameAsset const*)) override { return m_None; }
    // Does not clear, unlike Select: objects the caller put in the list stay there, in the order
    // they had.
    void InSelectionOrder(bool (*)(NoxGameAsset const*), std::vector<NoxGameAsset*>&) override {}
    void CollectInBand(float, float, std::vector<NoxGameAsset*>& out) override { out.clear(); }
    void ListInBand(float, float, NoxGameAsset* const*& first, NoxGameAsset* const*& last) override
    {
        // Both ends are written because the caller's pointers may hold anything; equal ends make a
        // loop from first to last run zero times.
        first = last = nullptr;
    }
    void CollectEnemiesAlong(float, float, BrEnemy const* const*& first, BrEnemy const* const*& last) override
    {
        first = last = nullptr;
    }
    void CollectArrivingEnemies(BrEnemy const* const*& first, BrEnemy const* const*& last) override
    {
        first = last = nullptr;
    }
    void Send(NoxGameAsset*, NoxGameAsset*, char const*) override {}
    CGlobalEvtListeners* Events() override { return nullptr; }
    BrSoundPlayer* Sounds() const override { return nullptr; }
    BrFxGenerator* Effects() const override { return nullptr; }
    BrHud* Notices() const override { return nullptr; }
    bool IsFriendlyFire() const override { return false; }
    // The one true among the answers here, and SetDamageOn(false) does not change it.
    bool IsDamageOn() const override { return true; }

    // Neither reference is written, so a caller must test the result before reading them.
    bool GetWalkableBand(float&, float&) const override { return false; }
    unsigned int CountScrollBlockers() const override { return 0; }
    BrScrollBlocker* ScrollBlockerAt(unsigned int) const override { return nullptr; }
    void CountAchievement(BrAchievementType) override {}

    void SendWithData(NoxGameAsset*, NoxGameAsset*, char const*, void*) override {}
    // Nothing is recorded or owned: afterwards CountObjects is still 0 and HoldsObject still
    // false.
    void AddObject(NoxGameAsset*) override {}
    void RemoveObject(NoxGameAsset*) override {}
    BrProfile* CurrentProfile() const override { return nullptr; }
    BrMainMenu* Menu() const override { return nullptr; }
    BrScene* CurrentScene() const override { return nullptr; }
    NoxFont* BubbleFont() const override { return nullptr; }
    NoxFont* ScoreFont() const override { return nullptr; }
    NoxFont* ZedoVavidOvarFont() const override { return nullptr; }
    BrLocKit const* LocKit() const override { return nullptr; }
    CCharsInfos const* PlayersInPlay() const override { return nullptr; }
    NoxInputDevice* InputDevice(BrInputDevice) const override { return nullptr; }
    bool IsEditing() const override { return false; }
    // Nothing pauses.
    bool AddPauseCallback(void (*)(void*, void*), void*) override { return false; }
    bool AddResumeCallback(void (*)(void*, void*), void*) override { return false; }
    bool RemovePauseCallback(void (*)(void*, void*), void*) override { return false; }
    bool RemoveResumeCallback(void (*)(void*, void*), void*) override { return false; }

    // Nothing scrolls.
    bool IsAutoScrolling() const override { return false; }
    bool IsScrollLocked() const override { return false; }
    // IsScrollLocked stays false even after LockScrolling(true).
    void LockScrolling(bool) override {}
    bool IsScrollHeldBack() const override { return false; }
    void HoldScrolling() override {}
    void LeadScrolling(float, bool, NoxVector3D const&) override {}
    NoxVector3D ScrollDirection() const override { return NoxVector3D(); }
    float ScrollSpeed() const override { return 0.0f; }
    NoxVector3D ScrollOffset() const override { return NoxVector3D(); }
    // False for every direction, even the one ScrollDirection returns.
    bool IsScrollingTowards(NoxVector3D const&) const override { return false; }
    void HoldScrollingAt(BrScrollBlocker*) override {}
    void SetScrollBlocked(bool) override {}
    void SetBaseScrollSpeed(float) override {}
    void StartAutoScroll(float, NoxVector3D const&) override {}
    void StopAutoScroll() override {}
    void SetScrollDirection(NoxVector3D const&) override {}

    // No script runs here: no fade, no sound, no scene to go to.
    void FadeScreen(float) override {}
    // False even right after FadeScreen, so a script waiting for a fade to end goes on at once.
    bool IsScreenFading() const override { return false; }
    void SetDamageOn(bool) override {}
    void StopEverySound() override {}
    void LoadNextScene() override {}
    void ShowLevelSelection() override {}
    void ShowStartScreen() override {}
    BrTriggerGenerator* Triggers() const override { return nullptr; }
    // The same 0 the interface gives for an unknown sound; a gain set to 0.5 still reads back as
    // 0.
    float SoundGain(char const*) const override { return 0.0f; }
    void SetSoundGain(char const*, float) override {}
    float SoundPitch(char const*) const override { return 0.0f; }
    void SetSoundPitch(char const*, float) override {}
    void SetFriendlyFire(bool) override {}
    void ShowGameCursor(bool) override {}

private:
    // Const and never filled, so the reference from Selected stays empty, and valid as long as
    // this world lives.
    std::vector<NoxGameAsset*> const m_None{};
};
