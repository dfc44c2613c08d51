/*
 * Lets one or two players choose among three heroes, stores the choice in the current profile and
 * starts the game in the profile's mode. Keys, pads and the pointer all end in SelectCharacter,
 * which keeps the players' heroes, the mask of taken heroes, the frames and the profile in step.
 * Starting takes two steps: RequestStartGame adds the players, plays a jingle and sets
 * REQUEST_START, then Update waits for the jingle to end before ExecuteRequestStartGame changes
 * the screen. While REQUEST_START is set, input, cards and going back are ignored.
 */
#include "BrMainMenuStateCharacterSelectScreen.h"

#include "BrAchievementGroupEffort.h"
#include "BrAchievementTrinity.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrHud.h"
#include "BrLevel.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateChoiceScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxFileManager.h"
#include "NoxTimer.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace SetupNames = BrNames::SetupScreens;
using BrMenuScreenParts::Hide;
using BrMenuScreenParts::IsActionInEvent;
using BrMenuScreenParts::KeysText;
using BrMenuScreenParts::ShowKeysLine;

// The class declares this array and gives its values. Before C++17 a static constexpr member
// indexed with a runtime value also needs this definition to link.
constexpr unsigned int BrMainMenuStateCharacterSelectScreen::CONTINUES[DIFFICULTY_COUNT];

namespace
{
// Indexed by hero. The selection frames and the quality labels are placed relative to these, so
// moving a portrait moves them too.
NoxVector3D const kPortraitPositions[BrMainMenuStateCharacterSelectScreen::HERO_COUNT] = {
    NoxVector3D(-500.0f, 0.0f, -0.1f), NoxVector3D(0.0f, 0.0f, -0.1f), NoxVector3D(500.0f, 0.0f, -0.1f)};
// Added to the portrait's place: a frame on hero 2 lands at (500, 8, -0.1).
NoxVector3D const kFrameOffset(0.0f, 8.0f, 0.0f);
// At the foot, the keys: player 1's to choose, play and go back; under them player 2's to choose.
constexpr char const* kHeroKeysTexts[2] = {"LOC01564", "LOC01568"};
NoxVector3D const kHeroKeysPositions[2] = {NoxVector3D(0.0f, -400.0f, -0.05f),
                                           NoxVector3D(0.0f, -455.0f, -0.05f)};
constexpr float kHeroKeysWidth = 1400.0f; // clear of the back button at the left

void CharacterBackButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateCharacterSelectScreen*>(data)->GoBack();
}

// The cards answer the pointer: the data is the screen, the card tells the hero.
unsigned int CardHero(BrMainMenuStateCharacterSelectScreen const& screen, NoxWidget const* card)
{
    // Matches by address against the portraits that Enter created. The null test keeps a null card
    // from matching a portrait slot that is itself still null.
    for (unsigned int hero = 0; hero < BrMainMenuStateCharacterSelectScreen::HERO_COUNT; ++hero)
        if (card != nullptr && static_cast<NoxWidget const*>(screen.GetPortrait(hero)) == card)
            return hero;
    return BrMainMenuStateCharacterSelectScreen::NO_HERO;
}

void CardEnterCallback(NoxWidget* card, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateCharacterSelectScreen*>(data);
    screen->PointAtCard(CardHero(*screen, card));
}

void CardCallback(NoxWidget* card, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateCharacterSelectScreen*>(data);
    screen->ClickCard(CardHero(*screen, card));
}

// The set-up screens lead to levels and arenas that later work fills in: until a scene exists, the game
// starts on the first scene of the first level instead of failing, and says so.
void ReportMissingScene(std::string const& wanted)
{
    std::cerr << "The Brawlers: the scene " << wanted
              << " is not in the game yet; the game starts on the first scene of level 1 instead."
              << std::endl;
}
} // namespace

BrMainMenuStateCharacterSelectScreen::BrMainMenuStateCharacterSelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

char const* BrMainMenuStateCharacterSelectScreen::GetHeroName(unsigned int hero)
{
    // The order gives each hero its number, which is also its index in the portraits and its bit
    // in m_ReservedCharacters. The names also go into the portrait asset names and the profile, so
    // all of these must agree.
    static char const* const kNames[HERO_COUNT] = {BrNames::Hero::DOZI, BrNames::Hero::RAZAD,
                                                   BrNames::Hero::ZERIDO};
    return hero < HERO_COUNT ? kNames[hero] : "";
}

char const* BrMainMenuStateCharacterSelectScreen::GetLanguageSuffix(int language)
{
    // Indexed by the language number. A number outside 0 to 4 falls back to the English pictures.
    static char const* const kSuffixes[] = {"_FR", "_EN", "_SP", "_IT", "_GE"};
    return language >= 0 && language < 5 ? kSuffixes[language] : "_EN";
}

NoxUnicode BrMainMenuStateCharacterSelectScreen::GetSurvivalSceneName(int level)
{
    // Levels count from 0 and arenas from 1: level 0 gives "Survie-Arena1", while level 6, the
    // seventh, has a scene name of its own.
    if (level + 1 == 7)
        return NoxUnicode(SetupNames::SURVIVAL_LAST_SCENE);
    return NoxUnicode(("Survie-Arena" + std::to_string(level + 1)).c_str());
}

float BrMainMenuStateCharacterSelectScreen::GetTimeAttackLimit(int level)
{
    // Levels count from 0, so the fourth and fifth get the longer limit.
    return level == 3 || level == 4 ? 90.0f : 60.0f;
}

void BrMainMenuStateCharacterSelectScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    ShowPicture(m_pBackground, SetupNames::TYPE_CHARACTER_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowLabel(m_pTitleLabel, SetupNames::TYPE_TITLE, GetLoc("LOC01231"), NOX_FONT_ALIGN_LEFT, 0.5f,
              NoxVector3D(-800.0f, 460.0f, -0.1f), application->GetOrangeFont());
    BrLocKit* kit = application->GetLocKit();
    std::string const suffix =
        GetLanguageSuffix(kit != nullptr ? kit->GetCurrentLanguage() : LANGUAGE_ENGLISH);
    for (unsigned int hero : {2u, 1u, 0u})
    {
        // The portrait type depends on the hero alone, its animation on the hero and the language:
        // with language 0 the animation name ends in the hero's name and "_FR".
        std::string const name = GetHeroName(hero);
        std::string const type = SetupNames::TYPE_CHARACTER_PORTRAIT + name + "Image";
        std::string const animation = SetupNames::ANIM_PORTRAIT + name + suffix;
        ShowPicture(m_pPortraits[hero], type.c_str(), animation.c_str(), kPortraitPositions[hero]);
        if (m_pPortraits[hero] != nullptr)
        {
            // The screen is passed as the data, and CardHero then finds the hero from the card
            // itself, so one pair of callbacks serves all the portraits.
            m_pPortraits[hero]->SetEnterCallback(CardEnterCallback, this);
            m_pPortraits[hero]->SetPressedAndReleasedCallback(CardCallback, this);
        }
        static char const* const kQualities[HERO_COUNT] = {"LOC01601", "LOC01602", "LOC01603"};
        // The offset raises the label above its portrait and cancels the portrait's depth: hero
        // 0's label stands at (-500, 250, 0).
        ShowLabel(m_pQualities[hero], SetupNames::TYPE_TITLE, GetLoc(kQualities[hero]), NOX_FONT_ALIGN_CENTER,
                  0.7f, kPortraitPositions[hero] + NoxVector3D(0.0f, 250.0f, 0.1f),
                  application->GetOrangeFont());
    }
    bool const two = GetMainMenu()->GetPlayerCount() == 2;
    NoxVector3D const framePlace(225.0f, 200.0f, -0.1f);
    // Must be read before ShowPicture fills the pointer. Frames that already exist are not moved
    // back here, because SelectCharacter returns early for a hero the player already holds and
    // would not put the frame on the portrait again.
    bool const framesAreNew = m_pFrames[0] == nullptr;
    ShowPicture(m_pFrames[0], SetupNames::TYPE_PLAYER1_FRAME, SetupNames::ANIM_PLAYER1_FRAME, framePlace);
    ShowPicture(m_pFrames[1], SetupNames::TYPE_PLAYER2_FRAME, SetupNames::ANIM_PLAYER2_FRAME, framePlace);
    if (framesAreNew)
        for (BrGameAsset* frame : m_pFrames)
            if (frame != nullptr)
                frame->SetPosition(framePlace);
    if (m_pFrames[1] != nullptr)
    {
        // With one player the second frame stays hidden; UpdateSelectionFrames shows it once a
        // second player holds a hero.
        m_pFrames[1]->SetRender(two, true);
        m_pFrames[1]->SetEnabled(two, true);
    }
    DeclareButton(this, m_pBackButton, "    ", BrNames::MenuScreens::ANIM_BACK_BUTTON,
                  CharacterBackButtonCallback, NoxVector3D(-832.0f, -430.0f, -0.1f));
    ShowKeys();
    // The players begin on different heroes, 0 and 1, since SelectCharacter refuses a hero the
    // other one holds. With one player the second name in the profile is emptied, so that none is
    // left from an earlier game.
    SelectCharacter(0, 0);
    if (!two)
    {
        if (BrProfile* profile = application->GetCurrentProfile())
            profile->SetPlayerCharName(1, NoxUnicode());
    }
    else
        SelectCharacter(1, 1);
}

void BrMainMenuStateCharacterSelectScreen::ShowKeys()
{
    ShowKeysLine(
        *this, m_Keys[0],
        KeysText(*this, 0, kHeroKeysTexts[0], {ACTION_LEFT, ACTION_RIGHT, ACTION_START, ACTION_JUMP}),
        kHeroKeysPositions[0], kHeroKeysWidth);
    // The second line depends on the player count, so this method has to run again whenever the
    // count changes on this screen, as it does when a second player joins.
    if (GetMainMenu()->GetPlayerCount() == 2)
        ShowKeysLine(*this, m_Keys[1], KeysText(*this, 1, kHeroKeysTexts[1], {ACTION_LEFT, ACTION_RIGHT}),
                     kHeroKeysPositions[1], kHeroKeysWidth);
    else
        BrMenuScreenParts::HideKeysLine(*this, m_Keys[1]);
}

NoxLabel* BrMainMenuStateCharacterSelectScreen::GetKeysLabel(unsigned int player) const
{
    // Players count from 1 here, unlike in the selection methods, where they count from 0. Any
    // other number gives null instead of an index outside m_Keys.
    return player == 1 || player == 2 ? m_Keys[player - 1].GetLabel() : nullptr;
}

bool BrMainMenuStateCharacterSelectScreen::CharacterAvailable(unsigned int hero) const
{
    // One bit per hero, set while a player holds it: heroes 0 and 1 taken make the mask 3, which
    // leaves hero 2 free. A number out of range counts as not available.
    return hero < HERO_COUNT && (m_ReservedCharacters & (1u << hero)) == 0;
}

bool BrMainMenuStateCharacterSelectScreen::MakeCharacterAvailable(unsigned int hero)
{
    // SelectCharacter passes the player's former hero, which may be none. The range test leaves
    // the mask alone then and avoids a shift by too many bits.
    if (hero >= HERO_COUNT)
        return false;
    m_ReservedCharacters &= ~(1u << hero);
    return true;
}

bool BrMainMenuStateCharacterSelectScreen::MakeCharacterReserved(unsigned int hero)
{
    if (hero >= HERO_COUNT)
        return false;
    m_ReservedCharacters |= 1u << hero;
    return true;
}

bool BrMainMenuStateCharacterSelectScreen::SelectCharacter(unsigned int player, unsigned int hero)
{
    if (player > 1 || hero >= HERO_COUNT)
        return false;
    // Choosing the hero already held succeeds with no sound and no update. ClickCard relies on
    // this: pointing at a card has usually selected it before the click.
    if (m_PlayerCharacters[player] == hero)
        return true;
    // With player 0 or 1, 1 - player is the other one. Two players cannot share a hero, so the
    // choice is refused and nothing changes.
    if (m_PlayerCharacters[1 - player] == hero)
        return false;
    // The old hero is freed before the new one is taken. With player 0 on hero 0 and player 1 on
    // hero 1, moving player 0 to hero 2 takes the mask from 3 to 2 to 6.
    MakeCharacterAvailable(m_PlayerCharacters[player]);
    MakeCharacterReserved(hero);
    m_PlayerCharacters[player] = hero;
    // Comes after the mask and the player's hero are set, because it reads both to place the frame
    // and to draw the portraits.
    UpdateSelectionFrames(1u << player);
    UpdateProfileCharSelection(player);
    return true;
}

bool BrMainMenuStateCharacterSelectScreen::SelectNxtCharacter(unsigned int player)
{
    if (player > 1)
        return false;
    unsigned int const current = m_PlayerCharacters[player];
    // Goes round to the right until a hero is accepted. With player 0 on hero 0 and player 1 on
    // hero 1, hero 1 is refused and hero 2 taken. A player without a hero starts the search at 0.
    unsigned int candidate = current < HERO_COUNT ? (current + 1) % HERO_COUNT : 0;
    for (unsigned int tries = 0; tries < HERO_COUNT; ++tries, candidate = (candidate + 1) % HERO_COUNT)
        if (SelectCharacter(player, candidate))
            return true;
    return false;
}

bool BrMainMenuStateCharacterSelectScreen::SelectPrvCharacter(unsigned int player)
{
    if (player > 1)
        return false;
    unsigned int const current = m_PlayerCharacters[player];
    // HERO_COUNT is added before the 1 is taken off so that the unsigned value cannot wrap: from
    // hero 0, (0 + 3 - 1) % 3 gives 2. A player without a hero starts at 0, as when going right.
    unsigned int candidate = current < HERO_COUNT ? (current + HERO_COUNT - 1) % HERO_COUNT : 0;
    for (unsigned int tries = 0; tries < HERO_COUNT;
         ++tries, candidate = (candidate + HERO_COUNT - 1) % HERO_COUNT)
        if (SelectCharacter(player, candidate))
            return true;
    return false;
}

void BrMainMenuStateCharacterSelectScreen::UpdateSelectionFrames(unsigned int players)
{
    // The argument is a bit mask, 1 for the first player and 2 for the second; a player whose bit
    // is clear keeps his frame as it is.
    for (unsigned int player = 0; player < 2; ++player)
    {
        BrGameAsset* frame = m_pFrames[player];
        if ((players & (1u << player)) == 0 || frame == nullptr)
            continue;
        unsigned int const hero = m_PlayerCharacters[player];
        if (hero < HERO_COUNT)
            frame->SetPosition(kPortraitPositions[hero] + kFrameOffset);
        frame->SetEnabled(hero < HERO_COUNT, true);
        frame->SetRender(hero < HERO_COUNT, true);
    }
    // All portraits are refreshed, since one change can free a hero and take another. Animation
    // frame 1 shows a free hero, frame 0 a taken one.
    for (unsigned int hero = 0; hero < HERO_COUNT; ++hero)
        if (m_pPortraits[hero] != nullptr)
            m_pPortraits[hero]->FreezeAnimOnFrame(CharacterAvailable(hero) ? 1 : 0);
    PlayBrSound(NoxUnicode(BrNames::Menu::SOUND_NAVIGATE));
}

bool BrMainMenuStateCharacterSelectScreen::UpdateProfileCharSelection(unsigned int player) const
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // A player without a hero leaves the name in the profile unchanged; GetHeroName would give an
    // empty string for him.
    if (player > 1 || GetMenu() == nullptr || profile == nullptr || m_PlayerCharacters[player] >= HERO_COUNT)
        return false;
    profile->SetPlayerCharName(player, NoxUnicode(GetHeroName(m_PlayerCharacters[player])));
    return true;
}

void BrMainMenuStateCharacterSelectScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    BrMenu* menu = GetMenu();
    // Once a start is pending the players have been added with their heroes, so a later change of
    // hero would no longer match them.
    if ((m_DeferredRequests & REQUEST_START) != 0 || menu == nullptr || menu->IsChangingScreen())
        return;
    if (BrMenuScreenParts::IsEscapeDown(event))
        GoBack();
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (IsActionInEvent(*this, 0, ACTION_LEFT, event))
    {
        SelectPrvCharacter(0);
        return;
    }
    if (IsActionInEvent(*this, 0, ACTION_RIGHT, event))
    {
        SelectNxtCharacter(0);
        return;
    }
    BrMainMenu* mainMenu = GetMainMenu();
    if (mainMenu->GetPlayerCount() == 2)
    {
        if (IsActionInEvent(*this, 1, ACTION_LEFT, event))
        {
            SelectPrvCharacter(1);
            return;
        }
        if (IsActionInEvent(*this, 1, ACTION_RIGHT, event))
        {
            SelectNxtCharacter(1);
            return;
        }
    }
    else if (IsActionInEvent(*this, 1, ACTION_START, event) &&
             profile->GetGameMode() != GAME_MODE_TIME_ATTACK)
    {
        // The second player's start key joins him, except in time attack, which is played alone.
        // The count is set first because ShowKeys reads it to decide on his line of keys.
        mainMenu->SetPlayerCount(2);
        // He is in at once on the first free hero, his frame on it: what a start now would give him.
        SelectNxtCharacter(1);
        ShowKeys();
        return;
    }
    // A back asked for by the same event wins: the start would leave its players behind.
    if (menu->IsChangingScreen())
        return;
    if (IsActionInEvent(*this, 0, ACTION_START, event) || IsActionInEvent(*this, 0, ACTION_JUMP, event))
    {
        RequestStartGame();
        return;
    }
    // What is left answers as in every menu, for the first player: the arrows, a pad's hat or stick and a
    // confirm. With two players, what the second player's map binds stays his.
    if (mainMenu->GetPlayerCount() == 2)
        for (int action = 0; action < BR_ACTION_COUNT; ++action)
            if (IsActionInEvent(*this, 1, action, event))
                return;
    // A negative side means left, a positive one right, and 0 that the event holds no direction.
    if (int const side = BrMenuFocus::GetSide(*this, event))
    {
        if (side < 0)
            SelectPrvCharacter(0);
        else
            SelectNxtCharacter(0);
        return;
    }
    if (BrMenuFocus::IsConfirm(*this, event))
        RequestStartGame();
}

void BrMainMenuStateCharacterSelectScreen::PointAtCard(unsigned int hero)
{
    BrMenu* menu = GetMenu();
    if ((m_DeferredRequests & REQUEST_START) != 0 || menu == nullptr || menu->IsChangingScreen())
        return;
    // The pointer acts for the first player. Over the second player's hero the choice is refused
    // and the first keeps the one he had.
    SelectCharacter(0, hero);
}

void BrMainMenuStateCharacterSelectScreen::ClickCard(unsigned int hero)
{
    BrMenu* menu = GetMenu();
    if ((m_DeferredRequests & REQUEST_START) != 0 || menu == nullptr || menu->IsChangingScreen())
        return;
    // A click on the second player's hero is refused, so it does not start the game either.
    if (SelectCharacter(0, hero))
        RequestStartGame();
}

void BrMainMenuStateCharacterSelectScreen::RequestStartGame()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // The flag test keeps a second request from adding the players twice.
    if (profile == nullptr || (m_DeferredRequests & REQUEST_START) != 0)
        return;
    bool const two = GetMainMenu()->GetPlayerCount() == 2;
    // A second player who joined without pressing left or right plays the first free hero.
    if (two && m_PlayerCharacters[1] >= HERO_COUNT)
        SelectNxtCharacter(1);
    // The names come from the profile, where SelectCharacter wrote them, so each player's hero has
    // to be settled before this point.
    application->AddPlayer(profile->GetPlayerCharName(0));
    if (two)
        application->AddPlayer(profile->GetPlayerCharName(1));
    // The players exist from here on, while the menu is still showing, so their controls are
    // switched off.
    for (unsigned int i = 0; i < application->GetPlayerCount(); ++i)
        if (BrPlayer* player = application->GetPlayer(i))
            player->SetEnableControls(false);
    if (m_pBackButton != nullptr)
        m_pBackButton->SetEnabled(false);
    // Has to come before the jingle, which it would otherwise cut off.
    StopAllBrSounds();
    PlayBrSound(NoxUnicode(SetupNames::JINGLE_AVATAR));
    m_DeferredRequests |= REQUEST_START;
}

void BrMainMenuStateCharacterSelectScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    ManageDeferredRequests();
}

void BrMainMenuStateCharacterSelectScreen::ManageDeferredRequests()
{
    // The two flags make the start run once: REQUEST_START opens it and REQUEST_DONE closes it.
    if ((m_DeferredRequests & REQUEST_START) == 0 || (m_DeferredRequests & REQUEST_DONE) != 0)
        return;
    // Checked again at each update. If the jingle is not playing at all, the start goes ahead at
    // the next update instead of waiting for it.
    if (IsBrSoundPlaying(NoxUnicode(SetupNames::JINGLE_AVATAR)))
        return;
    // Set before the call, so that updates which still arrive while the screen is changing do not
    // start the game again.
    m_DeferredRequests |= REQUEST_DONE;
    ExecuteRequestStartGame();
}

bool BrMainMenuStateCharacterSelectScreen::HasLevelScene(int level, int scene) const
{
    BrApplication* application = GetApplication();
    BrLevel* levels = application != nullptr ? application->GetLevel() : nullptr;
    // The signs are tested before the casts, which would turn -1 into a huge unsigned number.
    return levels != nullptr && level >= 0 && scene >= 0 &&
           levels->HasScene(static_cast<unsigned int>(level), static_cast<unsigned int>(scene));
}

bool BrMainMenuStateCharacterSelectScreen::HasNamedScene(NoxUnicode const& name) const
{
    BrApplication* application = GetApplication();
    NoxFileManager* files = application != nullptr ? application->GetFileManager() : nullptr;
    if (files == nullptr)
        return false;
    NoxUnicode const fileName = name + ".xml";
    // The file manager is asked first, for a file of its own or a non-empty one in the big file;
    // the media folders on disk come after.
    if (files->GetFile(fileName) != nullptr || files->GetFileSizeFromBigFile(fileName) > 0)
        return true;
    // With an error code, exists reports a path it cannot read as false instead of throwing, and
    // the search goes on to the next folder.
    std::error_code error;
    for (unsigned int i = 0; i < files->GetMediaPathCount(); ++i)
        if (std::filesystem::exists(
                std::filesystem::path(files->GetMediaPath(i).ToUTF8()) / fileName.ToUTF8(), error))
            return true;
    return false;
}

void BrMainMenuStateCharacterSelectScreen::ExecuteRequestStartGame()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    BrMainMenu* menu = GetMainMenu();
    if (profile == nullptr || menu == nullptr)
        return;
    int level = profile->GetLevel();
    int scene = profile->GetScene();
    // Captures level and scene by reference, so it uses the values they hold when it is called and
    // can reset them itself. Both count from 0 and the message adds 1: level 2, scene 0 is
    // reported as level 3, scene 1.
    auto loadLevelScene = [&]()
    {
        if (!HasLevelScene(level, scene))
        {
            ReportMissingScene("of level " + std::to_string(level + 1) + ", scene " +
                               std::to_string(scene + 1));
            level = 0;
            scene = 0;
        }
        menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, static_cast<unsigned int>(level),
                                                            static_cast<unsigned int>(scene), true, false),
                           START_FADE_SPEED);
    };
    switch (profile->GetGameMode())
    {
    case GAME_MODE_SURVIVAL:
    {
        profile->SetContinueCount(0);
        application->SetFriendlyFire(true);
        // In survival the level number picks the arena, not a level of the story.
        NoxUnicode const name = GetSurvivalSceneName(level);
        if (HasNamedScene(name))
        {
            menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, name, true, false), START_FADE_SPEED);
            return;
        }
        ReportMissingScene(name.ToUTF8());
        // Without this reset the arena's number would be taken as a story level, and level 3 could
        // load instead of the first scene the message announces.
        level = 0;
        scene = 0;
        loadLevelScene();
        return;
    }
    case GAME_MODE_TIME_ATTACK:
    {
        float const limit = GetTimeAttackLimit(level);
        // The profile's timer and the display get the same limit, so the time shown agrees with
        // the time counted.
        if (NoxTimer* timer = profile->GetTimer())
            timer->SetTimeLimit(limit);
        if (BrHud* hud = application->GetHud())
            hud->SetTime(limit);
        application->SetFriendlyFire(false);
        profile->SetContinueCount(0);
        menu->SetPlayerCount(1);
        loadLevelScene();
        return;
    }
    default:
        break;
    }
    BrDifficulty const difficulty = profile->GetDifficulty();
    // In the remaining modes players can hurt each other on the two difficulties named here.
    application->SetFriendlyFire(difficulty == DIFFICULTY_HARD || difficulty == DIFFICULTY_EXTREME);
    unsigned int const d = static_cast<unsigned int>(difficulty);
    // The difficulty picks the number of continues; a value outside the table uses the first
    // entry.
    profile->SetContinueCount(CONTINUES[d < DIFFICULTY_COUNT ? d : 0]);
    // The cast gives null if the achievement is absent or of another type, hence the tests before
    // each use.
    auto* trinity = dynamic_cast<BrAchievementTrinity*>(profile->GetAchievement(ACHIEVEMENT_TRINITY));
    // The very first scene counts as a new game and goes through the story screen. If the menu
    // makes no such screen, the level is loaded directly.
    if (level == 0 && scene == 0)
    {
        profile->SetUseContinue(false);
        if (trinity != nullptr)
            trinity->SetStartFromBeginning(true);
        BrMainMenuState* story = menu->MakeScreen(BrNames::Menu::SCREEN_STORY);
        if (story != nullptr)
        {
            menu->ChangeScreen(story, START_FADE_SPEED);
            return;
        }
        loadLevelScene();
        return;
    }
    // Any other starting point counts as continuing a game, so the achievements are told that this
    // run did not start from the beginning or with two players.
    profile->SetUseContinue(true);
    if (auto* effort =
            dynamic_cast<BrAchievementGroupEffort*>(profile->GetAchievement(ACHIEVEMENT_GROUP_EFFORT)))
        effort->SetTwoPlayers(false);
    if (trinity != nullptr)
        trinity->SetStartFromBeginning(false);
    loadLevelScene();
}

void BrMainMenuStateCharacterSelectScreen::GoBack()
{
    BrMenu* menu = GetMenu();
    // Reached from both Escape and the back button. It is refused while a start is pending,
    // because the players have already been added to the application by then.
    if (menu == nullptr || menu->IsChangingScreen() || (m_DeferredRequests & REQUEST_START) != 0)
        return;
    menu->ChangeScreen(new BrMainMenuStateLevelSelectScreen(GetMainMenu()),
                       BrMainMenuStateChoiceScreen::FADE_SPEED);
}
