#pragma once

#include "BrGameAsset.h"
#include "BrHudGoDesc.h"

// The blinking Go arrow that tells the players to move on. It blinks once a second, plays its jingle once
// at each peak of the blink, and hides itself once the view has scrolled 500 units the way it points.
// It shows on a scroll blocker's release, and by itself when the scene's way on is its way, that way is
// open and nobody is left to fight while the view stands still for a moment (BrGoWatch). Either way it
// shows only while nobody is left to fight near the view: an enemy coming into the fight hides it, and a
// release's arrow comes back once the fight is over.
class BrHudGo : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr float BLINK_PULSATION = 6.2831855f; // radians per second: one blink a second
    static constexpr float JINGLE_THRESHOLD = 0.995f;     // opacity above which a peak counts
    static constexpr float HIDE_DISTANCE = 500.0f;        // world units of scrolling
    static constexpr float MIN_TINT = 0.35f;              // the faintest opacity drawn

    BrHudGo();
    ~BrHudGo() override;

    virtual void Create(BrHudGoDesc* desc);
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // Shows or hides the arrow at once, whoever is about.
    void Show(bool show);
    // A scroll blocker's release: the arrow shows while nobody is left to fight (BrGoWatch) until the view
    // has scrolled HIDE_DISTANCE its way.
    void ShowOnRelease();
    // A release's arrow is up or waits for the fight near the view to end.
    bool IsReleaseArrow() const { return m_bByRelease; }

    // The blink's phase: a sine of one period a second between 0 and 1; the jingle sounds at its peaks.
    static float OpacityAt(float time);
    // The opacity drawn: the phase eased so that the arrow stays bright most of each second and dims
    // briefly, never below MIN_TINT; full at the peaks.
    static float TintAt(float time);
    // The number of the last peak whose window the time has reached; -1 before the first.
    static int PeakAt(float time);
    bool GetShown() const { return GetRender(); }
    bool IsRight() const { return m_bRight; }
    float GetTime() const { return m_fTime; }
    float GetShowScrollX() const { return m_fShowScrollX; }
    unsigned int GetJingleCount() const { return m_uJingles; }
    // Seconds the view has stood still with the way on open and nobody to fight.
    float GetQuietTime() const { return m_fQuiet; }

private:
    float ScrollX() const;
    void Hide();
    void Watch(float dt);

    float m_fTime;        // seconds since Show or since the arrow last hid itself
    float m_fShowScrollX; // x of the scroll offset then
    bool m_bRight;
    int m_iLastPeak;      // the last peak whose jingle has started; -1 none
    unsigned int m_uJingles;
    float m_fQuiet;         // see GetQuietTime
    float m_fWatchScrollX;  // x of the scroll offset in the last watched frame
    bool m_bShownByWatch;   // shown by the watch, not by a blocker's release
    bool m_bByRelease;      // see IsReleaseArrow
};
