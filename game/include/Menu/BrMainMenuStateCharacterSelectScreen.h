#pragma once

#include "BrDifficulty.h"
#include "BrMainMenuState.h"
#include "BrMenuScreenParts.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrButton;
class BrGameAsset;
class NoxLabel;

// The last set-up screen: each player takes one of the three heroes (0 Dozi, 1 Razad, 2 Zerido; never the
// same two) with left and right, a second player may join with his start action (not in time attack),
// and the first player's start (or jump) launches the game once the jingle has played: the profile and the
// application are set for the mode and difficulty, then the loading screen (or, for a new story game, the
// story introduction) follows. Back or Escape returns to the level selection, until the start.
// The first player also has what every menu answers: the arrow keys, a pad's hat or stick and a confirm
// (with two players, only what the second player's map leaves free), and the pointer: a card under it
// takes his frame, a click on it plays that hero. Lines at the foot name player 1's keys for all this, and
// player 2's for his choice once he is in.
class BrMainMenuStateCharacterSelectScreen : public BrMainMenuState
{
public:
    static constexpr unsigned int NO_HERO = 0xFFFFFFFFu;
    static constexpr unsigned int HERO_COUNT = 3;
    static constexpr unsigned int REQUEST_START = 1u << 0; // the start waits for the jingle
    static constexpr unsigned int REQUEST_DONE = 1u << 1;  // the start has run
    static constexpr float START_FADE_SPEED = 1.0f;        // alpha per second
    // Continues of a story game by difficulty: every start sets them, so none is left from an earlier run.
    static constexpr unsigned int CONTINUES[DIFFICULTY_COUNT] = {5, 4, 3, 1};

    explicit BrMainMenuStateCharacterSelectScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    bool CharacterAvailable(unsigned int hero) const;
    bool MakeCharacterAvailable(unsigned int hero);
    bool MakeCharacterReserved(unsigned int hero);
    bool SelectCharacter(unsigned int player, unsigned int hero);
    bool SelectNxtCharacter(unsigned int player);
    bool SelectPrvCharacter(unsigned int player);
    // Places and shows or hides the frames of the players in the mask (bit 0 player 1, bit 1 player 2),
    // shades the portraits of the free heroes and plays the navigation sound.
    void UpdateSelectionFrames(unsigned int players);
    bool UpdateProfileCharSelection(unsigned int player) const;
    // The first player's start: the players are made with their controls off and the jingle plays.
    void RequestStartGame();
    // The pointer over a hero's card, and a click on it (the first player's); the other player's hero
    // answers neither.
    void PointAtCard(unsigned int hero);
    void ClickCard(unsigned int hero);
    void ManageDeferredRequests();
    void ExecuteRequestStartGame();
    // Back to the level selection; refused once the start was asked for, so no player made for the game
    // stays behind.
    void GoBack();

    unsigned int GetPlayerCharacter(unsigned int player) const
    {
        return player < 2 ? m_PlayerCharacters[player] : NO_HERO;
    }
    unsigned int GetReservedCharacters() const { return m_ReservedCharacters; }
    unsigned int GetDeferredRequests() const { return m_DeferredRequests; }
    BrGameAsset* GetPortrait(unsigned int hero) const
    {
        return hero < HERO_COUNT ? m_pPortraits[hero] : nullptr;
    }
    BrGameAsset* GetSelectionFrame(unsigned int player) const
    {
        return player < 2 ? m_pFrames[player] : nullptr;
    }
    BrButton* GetBackButton() const { return m_pBackButton; }
    // The line naming player 1's keys, or player 2's (player 1 or 2).
    NoxLabel* GetKeysLabel(unsigned int player) const;
    BrMenuScreenParts::KeysLine const& GetKeysLine(unsigned int player) const
    {
        return m_Keys[player == 2 ? 1 : 0];
    }

    static char const* GetHeroName(unsigned int hero);
    // "_FR", "_EN", "_SP", "_IT" or "_GE"; "_EN" for any other language.
    static char const* GetLanguageSuffix(int language);
    // The survival scene of a level index: "Survie-Arena1" to "Survie-Arena6", "Survie-ArenaUR" for 6.
    static NoxUnicode GetSurvivalSceneName(int level);
    // Seconds of a time-attack run by level index.
    static float GetTimeAttackLimit(int level);

private:
    bool HasLevelScene(int level, int scene) const;
    bool HasNamedScene(NoxUnicode const& name) const;
    // The keys' lines for the players in the game.
    void ShowKeys();

    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    BrGameAsset* m_pPortraits[HERO_COUNT] = {}; // by hero index
    NoxLabel* m_pQualities[HERO_COUNT] = {};    // each hero's quality, across the top of the card
    BrGameAsset* m_pFrames[2] = {};             // by player
    BrButton* m_pBackButton = nullptr;
    BrMenuScreenParts::KeysLine m_Keys[2]; // by player
    unsigned int m_PlayerCharacters[2] = {NO_HERO, NO_HERO};
    unsigned int m_ReservedCharacters = 0;
    unsigned int m_DeferredRequests = 0;
};
