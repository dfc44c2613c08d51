#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

class NoxLabel;

// Creation parameters of a BrHudPopUp: a game object's only.
using BrHudPopUpDesc = BrGameAssetDesc;

// The HUD's notice box: an image, a title and a message in a small box under the first player's panel,
// clear of the street, that fades in over a second, stays five seconds and fades out over a second, then
// hides itself. The message is broken into lines that fill the box beside the image (or its whole width
// when there is none). One box at a time: while the game is paused (a box over play) or the dialog box is on
// screen, the notice waits out of sight, its time standing.
class BrHudPopUp : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr float FADE_TIME = 1.0f;  // seconds
    static constexpr float DURATION = 5.0f;   // seconds at full opacity
    static constexpr float TITLE_SIZE = 0.42f;
    static constexpr float MESSAGE_SIZE = 0.34f;
    static constexpr float WIDTH = 660.0f;      // HUD units: the box's picture
    static constexpr float HEIGHT = 124.0f;     // HUD units
    static constexpr float MARGIN = 18.0f;      // HUD units between the border and the image or texts
    static constexpr float IMAGE_SIZE = 100.0f; // HUD units: an achievement's medal
    static constexpr float TITLE_Y = 38.0f;     // HUD units from the box's centre
    static constexpr float MESSAGE_Y = 5.0f;    // HUD units: the message's first line

    BrHudPopUp();
    ~BrHudPopUp() override;

    void Create(BrHudPopUpDesc* desc) override;
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // The image plays the animation named image; an empty name shows none.
    void Show(NoxUnicode const& title, NoxUnicode const& text, NoxUnicode const& image);

    // The opacity at a time after Show.
    static float OpacityAt(float time, float duration);
    // Where the texts start and how wide they may run, with or without an image (HUD units from the box's
    // centre; a glyph reaches half its cell left of its label's position).
    static float TextLeft(bool withImage);
    static float TextWidth(bool withImage) { return WIDTH * 0.5f - MARGIN - TextLeft(withImage); }
    float GetTime() const { return m_fTime; }
    // Not behind a pause or the dialog box: drawn when shown, its time running.
    bool IsReadable() const;
    BrGameAsset* GetImage() const { return m_pImage; }
    NoxLabel* GetTitle() const { return m_pTitle; }
    NoxLabel* GetMessage() const { return m_pMessage; }

private:
    NoxLabel* CreateLabel(char const* type, float y, float size);
    // The label's first glyph starts at the text's left.
    static void PlaceLabel(NoxLabel* label, float left);

    float m_fTime;     // seconds since Show
    float m_fDuration; // seconds at full opacity
    BrGameAsset* m_pImage;
    NoxLabel* m_pTitle;
    NoxLabel* m_pMessage;
};
