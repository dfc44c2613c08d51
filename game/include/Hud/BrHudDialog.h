#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

class BrCharacter;
class BrControlMap;
class BrPlayer;
class NoxFont;
class NoxInputDevice;
class NoxLabel;

// Creation parameters of a BrHudDialog: a game object's only.
using BrHudDialogDesc = BrGameAssetDesc;

// The dialog box of cut scenes: two panels, each a speaker's portrait and a line typed out at 15
// characters a second, broken at spaces to fit its panel; with one speaker the box is his panel alone. A
// complete line holds 2 seconds; once no panel types or holds, the box hides 1.5 seconds later. The confirm
// action of the player in charge shows a typing line at once, or cuts a hold, or makes a hiding box go at
// once; a line at the foot of the box names his key for it.
class BrHudDialog : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr unsigned int PANEL_COUNT = 2;
    static constexpr float TYPING_SPEED = 15.0f; // characters per second
    static constexpr float HOLD_TIME = 2.0f;     // seconds
    static constexpr float HIDE_TIME = 1.5f;     // seconds

    BrHudDialog();
    ~BrHudDialog() override;

    void Create(BrHudDialogDesc* desc) override;
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // The box with its texts; each portrait shows only while its panel has a speaker with a picture.
    void SetRender(bool value, bool recursive) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // Whether the event is a press the box takes: the use action of the player in charge on his device,
    // while the box is on screen (typing, holding, kept or hiding; also under the pause box). Such a press
    // is not also the hero's.
    bool Answers(NoxInputEvent const& event) const;
    // Whether the event is a press the box takes to show a typing line whole (before or after the box has
    // read it): that is all it does, a script waiting on the line does not also take it as the page's end.
    bool TypesOut(NoxInputEvent const& event) const;

    // Panel 1 or 2; any other number changes no panel but still shows the box.
    void SetDialog(unsigned int panel, NoxUnicode const& speaker, NoxUnicode const& text);
    void SetDialog(unsigned int panel, BrCharacter* speaker, NoxUnicode const& text);
    void SetDialogFromLoc(unsigned int panel, NoxUnicode const& speaker, NoxUnicode const& locKey);
    void SetDialogFromLoc(unsigned int panel, BrCharacter* speaker, NoxUnicode const& locKey);
    bool IsTyping() const;
    bool IsShowing() const;
    // While kept, the box stays on screen once its lines are done, with the key that goes on named, until a
    // script lets it go (a last line waiting for the player); letting it go starts the hide countdown.
    void KeepShown(bool keep);
    bool IsKeptShown() const { return m_bKept; }
    // A panel has a speaker. An emptied box draws nothing, though it may still count as showing: a script
    // that empties it between two lines shows no empty frame with blank portraits meanwhile.
    bool HasLines() const;
    void Clear();
    void RefreshDialogs();

    // The player whose confirm counts: the active player, else the passive one, else player 1 or 2 with
    // lives left; null when none.
    BrPlayer* GetPlayerInCharge() const;
    // The map whose keys the box takes: the player in charge's, else the profile's control map 0.
    BrControlMap const* GetMapInCharge() const;
    // The device the box listens to: the one the player in charge plays with, else control map 0's.
    NoxInputDevice* GetDeviceInCharge() const;

    NoxUnicode const& GetTypedText(unsigned int i) const { return m_TypedTexts[i]; }
    NoxUnicode const& GetFullText(unsigned int i) const { return m_FullTexts[i]; }
    NoxUnicode const& GetSpeaker(unsigned int i) const { return m_Speakers[i]; }
    float GetHoldTime(unsigned int i) const { return m_afHoldTimes[i]; }
    float GetHideTime() const { return m_fHideTime; }
    BrGameAsset* GetHead(unsigned int i) const { return m_apHeads[i]; }
    // The box's picture now: the animation of both panels, or of a lone speaker's.
    char const* GetBackground() const { return m_pBackground; }
    NoxLabel* GetLabel(unsigned int i) const { return m_apTextLabels[i]; }
    // The line naming the confirm key of the player in charge.
    NoxLabel* GetKeysLabel() const { return m_pKeysLabel; }

private:
    bool IsPanelTyping(unsigned int i) const;
    // One panel's typing and hold for a frame; true when it typed.
    bool StepPanel(unsigned int i, float dt);
    void ConfirmPanel(unsigned int i);
    void PlayPortrait(unsigned int i, NoxUnicode const& animation);
    // The box's picture: both panels, or the one panel of a lone speaker.
    void ShowBackground();
    void ShowPortraits();
    // The keys' line: the key of the player in charge, at the foot of the lowest panel shown.
    void ShowKeys();
    void ListenToPlayerInCharge();
    // The hide countdown starts, unless it runs already or the box is kept shown.
    void StartHiding();

    BrGameAsset* m_apHeads[PANEL_COUNT];
    bool m_abPortraits[PANEL_COUNT]; // the panel's speaker has a picture
    NoxLabel* m_apTextLabels[PANEL_COUNT];
    NoxLabel* m_pKeysLabel;
    NoxUnicode m_Speakers[PANEL_COUNT];
    NoxUnicode m_TypedTexts[PANEL_COUNT];
    NoxUnicode m_FullTexts[PANEL_COUNT];
    float m_afTypingCarry[PANEL_COUNT]; // characters
    NoxFont* m_pFont;                   // not owned
    float m_afHoldTimes[PANEL_COUNT];   // seconds
    float m_fHideTime;                  // seconds; 0 or less: no countdown
    char const* m_pBackground;          // the box's picture now (one of BrNames::Hud's)
    bool m_bKept;                       // stays shown once its lines are done
    unsigned long m_TypedOutAtEvent;    // the input manager's count of the last press that typed a line out
};
