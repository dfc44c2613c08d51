/*
 * Plays a conversation once a player touches the zone, showing one dialog after another in the
 * heroes' bubbles. Triggered starts it with the first dialog, and Update moves on to
 * m_NextDialogID each time m_LineTimer runs out. SetDialog shows a line and stores the identifier
 * that follows, an empty one ending the conversation. m_IsActive is set by the first valid touch
 * and cleared only by Create, so the trigger does not start twice.
 */
#include "BrDialogTrigger.h"

#include "BrDialogBook.h"
#include "BrDialogTriggerDesc.h"
#include "BrGameMode.h"
#include "BrLocKit.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxColor.h"
#include "NoxException.h"
#include "NoxXMLElement.h"

#include <iostream>

BrDialogTrigger::BrDialogTrigger() : m_IsActive(false), m_LineTimer(0.0f) {}

BrDialogTrigger::~BrDialogTrigger() = default;

void BrDialogTrigger::Create(BrDialogTriggerDesc* desc)
{
    BrTrigger::Create(desc);
    m_LineTimer = 0.0f;
    m_IsActive = false;
    SetZoneColour(NoxColor(71, 43, 25, 100));
}

void BrDialogTrigger::Render()
{
    BrTrigger::Render();
}

void BrDialogTrigger::HandleMessage(NoxMessage* message)
{
    BrTrigger::HandleMessage(message);
}

void BrDialogTrigger::RenderElements() const
{
    BrTrigger::RenderElements();
}

void BrDialogTrigger::Triggered(BrGameAsset* toucher)
{
    BrTrigger::Triggered(toucher);
    if (m_IsActive)
        return;
    // The game always has a profile; a world without one (a test's) plays the story.
    BrProfile const* profile = GetWorld().CurrentProfile();
    if (profile != nullptr && profile->GetGameMode() != GAME_MODE_STORY)
        return;
    // Tested before m_IsActive is set, so an enemy or object entering the zone does not use up the
    // conversation. A null toucher fails the cast as well.
    if (dynamic_cast<BrPlayer*>(toucher) == nullptr)
        return;
    m_IsActive = true;
    HideBubbles();
    if (!CheckIfAllPlayersCanTalk())
        return; // the conversation is lost, not delayed
    SetDialog(m_TriggeredDialogID);
    m_LineTimer = LINE_PERIOD;
}

void BrDialogTrigger::Update(float dt)
{
    BrTrigger::Update(dt);
    if (!m_IsActive)
        return;
    // With 0.5 s left and a dt of 0.2, 0.3 s remain and nothing happens. When the time left equals
    // dt or is less, the timer stops at 0 and the next dialog is due in this same frame; the
    // excess is not carried over.
    if (m_LineTimer >= dt)
    {
        m_LineTimer -= dt;
        if (m_LineTimer > 0.0f)
            return;
    }
    else
        m_LineTimer = 0.0f;
    // The timer stays at 0 and m_NextDialogID is kept, so the test is repeated on each update and
    // the conversation goes on once the players can talk. Here it is delayed, unlike at the start.
    if (!CheckIfAllPlayersCanTalk())
    {
        HideBubbles();
        return;
    }
    if (m_NextDialogID.Length() == 0)
        return;
    SetDialog(m_NextDialogID);
    m_LineTimer = LINE_PERIOD;
}

bool BrDialogTrigger::CheckIfAllPlayersCanTalk() const
{
    BrWorld& world = GetWorld();
    // Without this test the loop would find nobody unable to talk and answer true for an empty
    // world.
    if (world.CountPlayers() == 0)
        return false;
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr || !player->CanUseBubble())
            return false;
    }
    return true;
}

// Update passes m_NextDialogID itself as id, so id must not be read once m_NextDialogID has been
// assigned below.
void BrDialogTrigger::SetDialog(NoxUnicode const& id)
{
    HideBubbles();
    BrWorld& world = GetWorld();
    NoxXMLElement const* dialog = nullptr;
    try
    {
        NoxApplication* engine = GetEngine();
        dialog = BrDialogBook::Find(
            BrDialogBook::Open(engine != nullptr ? engine->GetFileManager() : nullptr), id);
    }
    catch (NoxException const& error)
    {
        // Scenes check the file when they load; a trigger made since (the editor's) only reports it.
        std::cerr << "The Brawlers: the dialogs cannot be shown (" << error.GetMessage() << ")\n";
    }
    // An identifier no dialog carries ends the conversation: searching again would find nothing either.
    if (dialog == nullptr)
    {
        m_NextDialogID = NoxUnicode();
        return;
    }
    unsigned int const players = world.CountPlayers();
    NoxXMLElement const* line = BrDialogBook::ChooseLine(dialog, players, HeroesInPlay());
    BrLocKit const* texts = world.LocKit();
    // A dialog without a line for these heroes, or without its text, shows no bubble, but its link
    // is still followed after the usual period.
    if (line != nullptr && texts != nullptr && texts->HasText(line->GetContent()))
    {
        NoxUnicode const text = texts->GetText(line->GetContent());
        BrPlayer* first = world.PlayerAt(0);
        if (players == 1 && first != nullptr)
            first->Think(text, LINE_DURATION);
        else if (players == 2)
        {
            // For the key "DA" the speaker's bit is 2, so the first player talks if he is Razad.
            // Otherwise the second player does, without a check of his own type.
            bool const firstSpeaks = first != nullptr && BrDialogBook::HeroBit(first->GetType()) ==
                                                             BrDialogBook::SpeakerBit(line->GetName());
            BrPlayer* speaker = firstSpeaks ? first : world.PlayerAt(1);
            if (speaker != nullptr)
                speaker->Speak(text, LINE_DURATION);
        }
    }
    char const* const next[] = {BrDialogBook::NEXT};
    NoxXMLElement const* following = GetLocRef(dialog, next, 1);
    m_NextDialogID = following != nullptr ? following->GetContent() : NoxUnicode();
}

void BrDialogTrigger::HideBubbles() const
{
    BrWorld& world = GetWorld();
    // Limited to the first two players, the only ones SetDialog gives a bubble.
    for (unsigned int i = 0; i < world.CountPlayers() && i < 2; ++i)
        if (BrPlayer* player = world.PlayerAt(i))
            player->HideBubble();
}

// Prefers the heroes with lives left and falls back on everyone when none has any. Dozi with 0
// lives beside Razad with 2 gives 2; with both at 0 the result is 3. A lone player counts whatever
// his lives.
uint32_t BrDialogTrigger::HeroesInPlay() const
{
    BrWorld& world = GetWorld();
    uint32_t alive = 0;
    uint32_t all = 0;
    for (unsigned int i = 0; i < world.CountPlayers() && i < 2; ++i)
        if (BrPlayer* player = world.PlayerAt(i))
        {
            uint32_t const bit = BrDialogBook::HeroBit(player->GetType());
            all |= bit;
            if (player->GetCurrentLifeCount() > 0 || world.CountPlayers() == 1)
                alive |= bit;
        }
    return alive != 0 ? alive : all;
}
