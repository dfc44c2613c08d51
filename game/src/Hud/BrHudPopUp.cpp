#include "BrHudPopUp.h"

#include "BrHudFade.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxInvalidAnimationException.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

BrHudPopUp::BrHudPopUp()
    : m_fTime(0.0f), m_fDuration(DURATION), m_pImage(nullptr), m_pTitle(nullptr), m_pMessage(nullptr)
{
}

BrHudPopUp::~BrHudPopUp() = default;

void BrHudPopUp::Create(BrHudPopUpDesc* desc)
{
    BrGameAsset::Create(desc);
    PlaySpriteAnimation(BrNames::Hud::ANIM_POPUP_BOX, false, false);
    BrGameAssetDesc image;
    image.m_Type = BrNames::Hud::TYPE_POPUP_IMAGE;
    // The box is 380 high and stands whole on screen; its picture and texts fill its upper part, and a
    // description of three lines still ends above its bottom border.
    image.m_Position = NoxVector3D(-280.0f, 35.0f, 0.0f);
    image.m_Render = false;
    m_pImage = GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&image);
    AddChild(m_pImage);
    m_pTitle = CreateLabel(BrNames::Hud::TYPE_POPUP_TITLE, NoxVector3D(-200.0f, 60.0f, 0.0f), TITLE_SIZE);
    m_pMessage =
        CreateLabel(BrNames::Hud::TYPE_POPUP_MESSAGE, NoxVector3D(-200.0f, 25.0f, 0.0f), MESSAGE_SIZE);
    m_fDuration = DURATION;
}

NoxLabel* BrHudPopUp::CreateLabel(char const* type, NoxVector3D const& position, float size)
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    // The light font: the box is dark.
    desc.m_Font = GetWorld().ZedoVavidOvarFont();
    desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    desc.m_Align = static_cast<NoxFontAlign>(0);
    desc.m_FontSizeCoef = size;
    desc.m_Render = false;
    NoxLabel* label = GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
    AddChild(label);
    return label;
}

void BrHudPopUp::Show(NoxUnicode const& title, NoxUnicode const& text, NoxUnicode const& image)
{
    m_pTitle->SetText(title);
    // The longest descriptions take two lines.
    m_pMessage->SetText(
        BrMenuScreenParts::WrapToWidth(text, m_pMessage->GetFont(), MESSAGE_SIZE, TEXT_WIDTH));
    // No image asked for, or an icon the data lacks: the notice shows without it.
    bool imageFound = image.Length() != 0;
    try
    {
        if (imageFound)
            m_pImage->PlaySpriteAnimation(image, false, false);
    }
    catch (NoxInvalidAnimationException const&)
    {
        imageFound = false;
    }
    m_fTime = 0.0f;
    m_fDuration = DURATION;
    SetRender(true, true);
    m_pImage->SetRender(imageFound, true);
}

float BrHudPopUp::OpacityAt(float time, float duration)
{
    if (time < FADE_TIME)
        return time;
    if (time <= duration + FADE_TIME)
        return 1.0f;
    return 1.0f - (time - (duration + FADE_TIME));
}

void BrHudPopUp::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (!GetRender())
        return;
    m_fTime += dt;
    float const alpha = OpacityAt(m_fTime, m_fDuration);
    if (alpha <= 0.0f)
    {
        SetRender(false, true);
        return;
    }
    NoxColor const tint(1.0f, 1.0f, 1.0f, alpha);
    BrHudFade::SetOpacity(this, alpha);
    BrHudFade::SetOpacity(m_pImage, alpha);
    m_pTitle->SetFontColor(tint);
    m_pMessage->SetFontColor(tint);
}

void BrHudPopUp::Render()
{
    BrGameAsset::Render();
}

void BrHudPopUp::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudPopUp::RenderElements() const
{
    BrGameAsset::RenderElements();
}
