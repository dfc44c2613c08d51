#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

class NoxLabel;

// Creation parameters of a BrHudPopUp: a game object's only.
using BrHudPopUpDesc = BrGameAssetDesc;

// The HUD's notice box: an image, a title and a message in a box that fades in over a second, stays
// five seconds and fades out over a second, then hides itself.
class BrHudPopUp : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr float FADE_TIME = 1.0f;  // seconds
    static constexpr float DURATION = 5.0f;   // seconds at full opacity
    static constexpr float TITLE_SIZE = 0.55f;
    static constexpr float MESSAGE_SIZE = 0.38f;
    static constexpr float TEXT_WIDTH = 700.0f; // HUD units from the texts' left to the box's right border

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
    float GetTime() const { return m_fTime; }
    BrGameAsset* GetImage() const { return m_pImage; }
    NoxLabel* GetTitle() const { return m_pTitle; }
    NoxLabel* GetMessage() const { return m_pMessage; }

private:
    NoxLabel* CreateLabel(char const* type, NoxVector3D const& position, float size);

    float m_fTime;     // seconds since Show
    float m_fDuration; // seconds at full opacity
    BrGameAsset* m_pImage;
    NoxLabel* m_pTitle;
    NoxLabel* m_pMessage;
};
