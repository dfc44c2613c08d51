#pragma once

#include "BrAnswerPanel.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrDoze;
class BrGameAsset;
class NoxButton;
class NoxCursor;
class NoxWidget;

struct BrScriptTrigger0101DozeDesc : public BrScriptTriggerDesc
{
};

// The meeting with the mentor in the first street: Doze waits ahead of the heroes; once he is in view and
// the street is clear, the players lose their controls, the active hero and Doze exchange lines, and Doze
// asks a question the active hero answers with his keys, or a click on yes or no. Yes: a last line, the
// controls come back and the trigger that ends the scene is placed ahead. No: a jingle, Doze's last words,
// an achievement, and once confirmed a text screen ends the game. Time attack, or a street without Doze,
// places the end at once.
class BrScriptTrigger0101Doze : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr int NO_ANSWER = -1;
    static constexpr int ANSWER_NO = 0;
    static constexpr int ANSWER_YES = 1;
    static constexpr char const* END_TYPE = "0101End";
    static constexpr char const* BAD_END_JINGLE = "Jingle_Mauvaise_Fin.wav";
    static constexpr char const* DOZE_SHRUG = "Doze_MouvBaz";

    BrScriptTrigger0101Doze() = default;
    BrScriptTrigger0101Doze(BrScriptTrigger0101Doze const&) = delete;
    BrScriptTrigger0101Doze& operator=(BrScriptTrigger0101Doze const&) = delete;
    // The question's widgets go with the script; their callbacks are cleared first.
    ~BrScriptTrigger0101Doze() override;

    virtual void Create(BrScriptTrigger0101DozeDesc* desc) { BrScriptTrigger::Create(desc); }

    // The answer: the question's widgets are hidden and disabled, and the next update acts on it.
    void SetPlayerChoice(int choice);
    int GetPlayerChoice() const { return m_Choice; }

    BrDoze* GetDoze() const;
    BrGameAsset* GetEndTrigger() const;
    NoxButton* GetYesButton() const;
    NoxButton* GetNoButton() const;
    BrAnswerPanel const& GetPanel() const { return m_Question; }
    // The question is on screen, waiting for an answer.
    bool IsAsking() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_PLACE_DOZE,
        STEP_MEET,
        STEP_DOZE_1,
        STEP_DOZE_2,
        STEP_DOZE_3,
        STEP_CLEAR,
        STEP_ASK,
        STEP_ANSWER,
        STEP_YES,
        STEP_YES_TYPED,
        STEP_NO,
        STEP_NO_CONFIRMED,
        STEP_CONTROLS_BACK,
        STEP_PLACE_END,
        STEP_DONE
    };

    // The street is clear and Doze has come into the left half of the view.
    bool ReadyToMeet() const;
    void ClearDialog();
    void KeepDialogShown(bool keep);
    // A mentor's line: the first key for one player, the second for two.
    void DozeLine(char const* one, char const* two);
    void ShowQuestion();
    void PlaceEnd();

    static void OnYes(NoxWidget*, NoxCursor*, void* data);
    static void OnNo(NoxWidget*, NoxCursor*, void* data);

    NoxGameAssetHandle m_Doze;
    NoxGameAssetHandle m_EndTrigger;
    int m_Choice = NO_ANSWER;
    // The question's box, label, yes and no buttons, in that order.
    BrAnswerPanel m_Question;
};
