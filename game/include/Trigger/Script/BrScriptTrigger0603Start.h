#pragma once

#include "BrAnswerPanel.h"
#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrSheperd;
class BrZEV;
class NoxCursor;

struct BrScriptTrigger0603StartDesc : public BrScriptTriggerDesc
{
};

// The end of the story: Sheperd talks the heroes down while his two guards fight them, then fights himself.
// Beaten, he asks each hero whether he takes the money and walks away. Yes: the closing lines, everybody
// still standing walks off and the closing text leads on to the credits. No: the forty-second finisher,
// the score bonus, the counting recap and the next scene. Heroes who answer differently fight it out and
// the answer of the one left standing decides. Each hero answers on his own panel with his own keys or
// joypad (left, right, confirm); the mouse answers for the first player. In time attack the talk, the guards'
// fight and the question are left out and the recap card ends the run on the level selection.
class BrScriptTrigger0603Start : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr float HOLD = 3.0f;           // seconds of black screen before the fade-in
    static constexpr float TALK_PAUSE = 3.0f;     // seconds from the fade-in to the first line
    static constexpr float GESTURE = 2.0f;        // seconds of Sheperd's gesture
    static constexpr float VICTORY = 8.0f;        // seconds from the guards' defeat to the fight
    static constexpr float VICTORY_SKIP = 7.8f;   // the confirm action counts below this
    static constexpr float JINGLE_LEAD = 1.0f;    // seconds of the start jingle before the fight
    static constexpr float SPEECH = 5.0f;         // seconds a line stays in a bubble
    static constexpr float SHIELD = 10.0f;        // seconds of Sheperd's invincibility, renewed each frame
    static constexpr float SHIELD_END = 0.1f;     // what is left of it when he may be hurt
    static constexpr float BRAWLING = 40.0f;      // seconds of the finisher
    static constexpr float FIRST_COMMENT = 0.1f;  // seconds into the finisher of the first comment
    static constexpr float COMMENT_EVERY = 3.1f;  // seconds between comments
    static constexpr float CLOSING = 3.0f;        // seconds from the walk's end to the closing text
    static constexpr float WALK = 550.0f;         // world units the enemies walk off
    static constexpr float WALK_TIME_OUT = 10.0f; // seconds: a walker that never stops holds nothing back
    // A hero who never answers (away from the game) is taken to have said No.
    static constexpr float ANSWER_TIME_OUT = 60.0f; // seconds
    static constexpr unsigned int LEVEL = 6;
    static constexpr char const* START_JINGLE = "Niveau6_Start.wav";
    static constexpr char const* FIGHT_MUSIC = "Niveau6_SousScene3.wav";
    static constexpr char const* YES_JINGLE = "Jingle_Mauvaise_Fin.wav";

    BrScriptTrigger0603Start();
    ~BrScriptTrigger0603Start() override;

    virtual void Create(BrScriptTrigger0603StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrSheperd* GetSheperd() const;
    BrZEV* GetGuard(unsigned int index) const;
    BrAnswerPanel const& GetPanel(unsigned int panel) const { return m_Panels[panel]; }

    // The answers model: an answer is 1 for Yes and 0 for No; -1 stands for none.
    void ResetPlayerAnswers();
    int GetPlayerAnswer(BrPlayer const* player) const;
    // The player's answer, replacing an earlier one; false for nobody or when two others hold the entries.
    bool SetPlayerAnswer(BrPlayer* player, unsigned int answer);
    // The answer of the game's player of that index, and his panel goes.
    void SetPlayerChoice(unsigned int playerIndex, int answer);
    // The panel (0 or 1) of the player of that index; -1 for none.
    int GetPanelOfPlayer(unsigned int playerIndex) const;

    // The buttons' clicks, the data being the script: panel 0 belongs to the active hero, panel 1 to the
    // passive one.
    static void OnPlayer1YesPressedAndReleased(NoxWidget* button, NoxCursor* cursor, void* data);
    static void OnPlayer1NoPressedAndReleased(NoxWidget* button, NoxCursor* cursor, void* data);
    static void OnPlayer2YesPressedAndReleased(NoxWidget* button, NoxCursor* cursor, void* data);
    static void OnPlayer2NoPressedAndReleased(NoxWidget* button, NoxCursor* cursor, void* data);

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;
    // The closing text of the Yes ending, which leads on to the credits.
    virtual void ShowClosingText(NoxUnicode const& text);

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_FIRST_LINE,
        STEP_HERO_FIRST_LINE,
        STEP_GESTURE,
        STEP_SECOND_LINE,
        STEP_EXCHANGE,
        STEP_GUARDS,
        STEP_GUARD_FIGHT,
        STEP_START_JINGLE,
        STEP_FIGHT,
        STEP_DEFEAT,
        STEP_AFTER_DEFEAT,
        STEP_QUESTION_LINE,
        STEP_PANELS,
        STEP_DECISION,
        STEP_DUEL,
        STEP_DUEL_FIGHT,
        STEP_SURVIVOR,
        STEP_YES,
        STEP_YES_LAST_LINE,
        STEP_WALK_OFF,
        STEP_WALKED,
        STEP_CLOSING_TEXT,
        STEP_SIGN,
        STEP_BRAWLING,
        STEP_FINISHER,
        STEP_RECAP,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_TIME_ATTACK_CARD,
        STEP_DONE
    };

    struct Answer
    {
        BrPlayer* player;
        int answer;
    };

    // The player of the other panel: the second when the active is the first, else the first.
    BrPlayer* GetOtherPlayer() const;
    bool GuardsDown() const;
    bool DialogShowing() const;
    void ShowPanels();
    BrAnswerPanel::Texts PanelTexts(BrPlayer const* hero) const;
    // The second panel, for the passive hero; the first moves aside.
    void AskPassive(BrPlayer& passive);
    // A passive hero without a panel (he joined while the question showed) gets his.
    void AskHeroWhoJoined();
    // Each hero's keys on his own panel, in a frame of dt seconds.
    void ReadKeys(float dt);
    // The answers decide: the step to go to, or -1 while an answer is missing.
    int Decide(float dt);
    void EndQuestion();
    void StartYesEnding();
    void StartNoEnding();
    void Comment(float dt);
    // The script's switches back as they were: friendly fire, the cursor, the scroll block.
    void SwitchesOff();

    NoxGameAssetHandle m_Guards[2];
    BrAnswerPanel m_Panels[2];
    Answer m_Answers[2];
    int m_PanelOfPlayer[2];
    float m_AnswerTime = 0.0f;  // seconds the question has waited
    float m_SpeechTimer = 0.0f; // seconds to the next comment
    unsigned int m_ExchangeLine = 0;
    bool m_StartJinglePending = true;
    bool m_FriendlyFireOn = false;     // switched on by the script for the heroes' duel
    bool m_FriendlyFireBefore = false; // the game's rule before the duel, given back after it
    bool m_CursorShown = false;
};
