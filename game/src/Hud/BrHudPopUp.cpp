/*
 * Shows a timed notice: a box with a title, a message and an optional image. Create builds the
 * parts, Show fills and places them and restarts the clock, and Update fades the notice in, holds
 * it and fades it out until it hides itself. IsReadable gates both the clock and the drawing, so a
 * notice covered by a pause or a dialog keeps its remaining time.
 */
#include "BrHudPopUp.h"

#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrHudFade.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxInvalidAnimationException.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <string>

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
    image.m_Position = NoxVector3D(-WIDTH * 0.5f + MARGIN + IMAGE_SIZE * 0.5f, 0.0f, 0.0f);
    image.m_Render = false;
    m_pImage = GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&image);
    AddChild(m_pImage);
    m_pTitle = CreateLabel(BrNames::Hud::TYPE_POPUP_TITLE, TITLE_Y, TITLE_SIZE);
    m_pMessage = CreateLabel(BrNames::Hud::TYPE_POPUP_MESSAGE, MESSAGE_Y, MESSAGE_SIZE);
    m_fDuration = DURATION;
}

NoxLabel* BrHudPopUp::CreateLabel(char const* type, float y, float size)
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    // A provisional place: Show moves the label once it knows whether there is an image.
    desc.m_Position = NoxVector3D(TextLeft(true), y, 0.0f);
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

// Measured from the box centre: the text starts one margin inside the left edge, or behind the
// image and a second margin.
float BrHudPopUp::TextLeft(bool withImage)
{
    float const left = -WIDTH * 0.5f + MARGIN;
    return withImage ? left + IMAGE_SIZE + MARGIN : left;
}

// Works from the given left edge, not from the label's old x, so repeated calls do not add up
// their shifts. A label without a font gets no shift.
void BrHudPopUp::PlaceLabel(NoxLabel* label, float left)
{
    NoxFont const* font = label->GetFont();
    float const halfGlyph = font != nullptr ? font->GetRealSymbolWidth() * label->GetFontSizeCoef() : 0.0f;
    NoxVector3D const at = label->GetPosition();
    label->SetPosition(NoxVector3D(left + halfGlyph, at.GetY(), at.GetZ()));
}

void BrHudPopUp::Show(NoxUnicode const& title, NoxUnicode const& text, NoxUnicode const& image)
{
    // No image asked for, or an icon the data lacks: the notice shows without it, its texts from the left.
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
    // Whether the image exists is settled only after the try block, so the text's place and wrap
    // width must be worked out below it.
    float const left = TextLeft(imageFound);
    PlaceLabel(m_pTitle, left);
    PlaceLabel(m_pMessage, left);
    m_pTitle->SetText(title);
    // A text's own line breaks were made for a wider box: its lines fill this one.
    m_pMessage->SetText(
        BrMenuScreenParts::RewrapToWidth(text, m_pMessage->GetFont(), MESSAGE_SIZE, TextWidth(imageFound)));
    m_fTime = 0.0f;
    m_fDuration = DURATION;
    SetRender(true, true);
    // Must follow the box's call, which also turns on the labels and would turn on a missing
    // image.
    m_pImage->SetRender(imageFound, true);
}

// Both ramps change by 1 per second: 0.25 s after the hold ends the result is 0.75. Past one
// second it goes below zero, which Update takes as the end.
float BrHudPopUp::OpacityAt(float time, float duration)
{
    if (time < FADE_TIME)
        return time;
    if (time <= duration + FADE_TIME)
        return 1.0f;
    return 1.0f - (time - (duration + FADE_TIME));
}

bool BrHudPopUp::IsReadable() const
{
    if (IsGamePaused())
        return false;
    BrHud const* hud = GetWorld().Notices();
    BrHudDialog const* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    // A dialog blocks the notice only while it is rendered and has lines; having no dialog at all
    // counts as readable.
    return dialog == nullptr || !dialog->GetRender() || !dialog->HasLines();
}

void BrHudPopUp::Update(float dt)
{
    BrGameAsset::Update(dt);
    // Its time runs only while it can be read.
    if (!GetRender() || !IsReadable())
        return;
    // Time advances before the opacity is read: at time 0 the opacity is 0, and the test below
    // would hide a fresh notice at once.
    m_fTime += dt;
    float const alpha = OpacityAt(m_fTime, m_fDuration);
    if (alpha <= 0.0f)
    {
        SetRender(false, true);
        return;
    }
    // The labels fade through the alpha of their font colour, the box and image through BrHudFade.
    NoxColor const tint(1.0f, 1.0f, 1.0f, alpha);
    BrHudFade::SetOpacity(this, alpha);
    BrHudFade::SetOpacity(m_pImage, alpha);
    m_pTitle->SetFontColor(tint);
    m_pMessage->SetFontColor(tint);
}

void BrHudPopUp::Render()
{
    // Skips the drawing but leaves the render flag on, so the notice comes back by itself.
    if (IsReadable())
        BrGameAsset::Render();
}

void BrHudPopUp::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudPopUp::RenderElements() const
{
    if (IsReadable())
        BrGameAsset::RenderElements();
}
