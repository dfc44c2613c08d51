#pragma once

#include "BrTrigger.h"

struct BrDialogTriggerDesc;

// The first time a hero walks in, in story mode, plays a chain of lines of "Dialogs.xml" over the heroes
// in play: a thought in a one-player game, speech in a two-player game, one line every 4.5 s.
class BrDialogTrigger : public BrTrigger
{
public:
    using BrTrigger::Create;

    static constexpr float LINE_PERIOD = 4.5f;   // seconds between two lines
    static constexpr float LINE_DURATION = 5.0f; // seconds a line stays up

    BrDialogTrigger();
    ~BrDialogTrigger() override;

    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // Starts the conversation for the first hero, once.
    void Triggered(BrGameAsset* toucher) override;
    virtual void Create(BrDialogTriggerDesc* desc);

    void SetTriggeredDialogID(NoxUnicode const& id) { m_TriggeredDialogID = id; }
    NoxUnicode GetTriggeredDialogID() const { return m_TriggeredDialogID; }
    // The dialog shown when the line timer runs out; empty once the conversation is over.
    NoxUnicode GetNextDialogID() const { return m_NextDialogID; }
    void SetIsActive(bool active) { m_IsActive = active; }
    bool GetIsActive() const { return m_IsActive; }

    // There is a player and every player's hero can use its bubble.
    bool CheckIfAllPlayersCanTalk() const;
    // Shows the line of that dialog for the heroes in play and remembers its "Next". A dialog that the
    // file does not hold (or a file that cannot be read) ends the conversation.
    void SetDialog(NoxUnicode const& id);

private:
    void HideBubbles() const;
    // The heroes of the players with lives left, or of both when neither has any; a lone player's hero.
    uint32_t HeroesInPlay() const;

    NoxUnicode m_TriggeredDialogID;
    NoxUnicode m_NextDialogID;
    bool m_IsActive;
    float m_LineTimer; // seconds before the next line
};
