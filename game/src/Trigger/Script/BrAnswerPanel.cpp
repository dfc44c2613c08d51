/*
 * Shows a question with two answers and reads a hero's choice from his keys. Build creates the
 * box, the texts and the buttons and keeps them as handles in m_Parts; the other methods go
 * through these handles and skip a part that is gone. ReadKeys expects one call per frame: it
 * ignores the keys for the first KEYS_WAIT, then lets left and right move the mark and returns 1
 * for yes, 0 for no or -1 for no answer yet. Mouse clicks take another way, through the callbacks
 * given to Build.
 */
#include "BrAnswerPanel.h"

#include "BrAction.h"
#include "BrBindingText.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrHudFade.h"
#include "BrLocKit.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

namespace
{
// Indices into m_Parts. Build adds the parts to the parent in this order, the box first.
constexpr unsigned int ANSWER_BOX = 0;
constexpr unsigned int ANSWER_QUESTION = 1;
constexpr unsigned int ANSWER_YES = 2;
constexpr unsigned int ANSWER_NO = 3;
constexpr unsigned int ANSWER_KEYS = 4;
// The hero's actions the panel reads, in the order of its key bits.
BrAction const kAnswerKeys[] = {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_HIT, ACTION_USE};
// Depths: the box behind the answers' frames, the texts in front; all of it over the heroes' panels
// (-0.3) and under every menu screen (from -0.2 up), so that the pause box, opened on the question, hides it.
constexpr float BOX_DEPTH = -0.29f;
constexpr float FRAME_DEPTH = -0.27f;
constexpr float TEXT_DEPTH = -0.25f;
// The picture behind the box's texts, and the room the texts leave at its sides.
constexpr float BOX_PICTURE_WIDTH = 1080.0f, BOX_PICTURE_HEIGHT = 380.0f;
constexpr float TEXT_MARGIN = 20.0f;
// The line naming the keys: left, right, then jump, hit and use.
constexpr char const* KEYS_TEXT = "LOC01560";

NoxLabel* MakeLabel(NoxGameAssetManager* manager, char const* type, NoxUnicode const& text,
                    NoxVector3D const& position, NoxFont* font, float size, NoxColor const& color)
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    // Wrapped with the font and size the label itself gets, or the lines would break at the wrong
    // width. The two margins take 40 units off BOX_WIDTH.
    desc.m_Text = BrMenuScreenParts::WrapToWidth(text, font, size, BrAnswerPanel::BOX_WIDTH - 2.0f * TEXT_MARGIN);
    desc.m_Position = position;
    desc.m_Font = font;
    desc.m_Align = NOX_FONT_ALIGN_CENTER;
    desc.m_FontSizeCoef = size;
    desc.m_FontColor = color;
    return manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
}

// An answer: its text in a small button's frame, the whole frame taking the click.
BrButton* MakeAnswer(NoxGameAssetManager* manager, NoxVector3D const& position, NoxUnicode const& text,
                     NoxFont* font)
{
    // The text size is divided beforehand by the FRAME_SCALE that the button is given below, to
    // make up for it.
    BrTextDesc_struct const style{font, NOX_FONT_ALIGN_CENTER, BrAnswerPanel::ANSWER_SIZE / BrAnswerPanel::FRAME_SCALE};
    BrButton* button = BrButton::Spawn(*manager, "", style, position, BrNames::Menu::ANIM_SMALL_BUTTON);
    if (button == nullptr)
        return nullptr;
    button->SetText(text);
    button->SetButtonScale(NoxVector3D(BrAnswerPanel::FRAME_SCALE, BrAnswerPanel::FRAME_SCALE, 1.0f));
    // The button stands at the text's depth; its frame is set back to lie between the text and the
    // box.
    if (BrGameAsset* frame = button->GetBackground())
        frame->SetPosition(NoxVector3D(position.GetX(), position.GetY(), FRAME_DEPTH));
    return button;
}
} // namespace

NoxFont* BrAnswerPanel::TextFont(BrWorld const& world)
{
    return world.ZedoVavidOvarFont();
}

NoxUnicode BrAnswerPanel::KeysText(BrWorld const& world, BrPlayer const& hero)
{
    BrLocKit const* kit = world.LocKit();
    BrControlMap const* map = hero.GetControlMap();
    // An empty text is a valid result: Build then leaves out the line of keys.
    if (kit == nullptr || map == nullptr)
        return NoxUnicode();
    NoxUnicode names[KEY_COUNT];
    // The names fill the localized text's places in the order of kAnswerKeys, so reordering that
    // array would also change this line's wording.
    for (unsigned int i = 0; i < KEY_COUNT; ++i)
        names[i] = BrBindingText(kit, kAnswerKeys[i], map->GetControlMapInfo(kAnswerKeys[i]));
    NoxUnicode text;
    if (text.WNPrintf(256, kit->GetText(NoxUnicode(KEYS_TEXT)), names[0], names[1], names[2], names[3],
                      names[4]) == nullptr)
        return NoxUnicode();
    return text;
}

void BrAnswerPanel::Build(NoxGameAssetManager* manager, NoxGameAsset* parent, NoxFont* font, float x,
                          Texts const& texts, NoxWidget::CursorCallback onYes, NoxWidget::CursorCallback onNo,
                          void* data)
{
    // While a box exists the call changes nothing, neither texts nor callbacks; Destroy must come
    // first to ask something else.
    if (manager == nullptr || GetBox() != nullptr)
        return;
    BrGameAssetDesc box;
    box.m_Mouse = false;
    box.m_Type = "PlayerBack";
    box.m_StartAnimation = BrNames::Hud::ANIM_ANSWER_BOX;
    box.m_Position = NoxVector3D(x, 0.0f, BOX_DEPTH);
    // Wanted size over picture size: a box 540 wide would be drawn at 540 / 1080 = 0.5.
    box.m_Scale = NoxVector3D(BOX_WIDTH / BOX_PICTURE_WIDTH, BOX_HEIGHT / BOX_PICTURE_HEIGHT, 0.5f);
    m_Parts[ANSWER_BOX] = NoxGameAssetHandle(manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&box));
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);
    m_Parts[ANSWER_QUESTION] = NoxGameAssetHandle(MakeLabel(manager, "PlayerQuestion", texts.question,
                                                            NoxVector3D(x, QUESTION_Y, TEXT_DEPTH), font,
                                                            QUESTION_SIZE, white));
    // Yes stands on the left and no on the right, as ReadKeys takes the left key for yes; the two
    // must change together.
    BrButton* yes = MakeAnswer(manager, NoxVector3D(x - ANSWER_X, ANSWER_Y, TEXT_DEPTH), texts.yes, font);
    BrButton* no = MakeAnswer(manager, NoxVector3D(x + ANSWER_X, ANSWER_Y, TEXT_DEPTH), texts.no, font);
    m_Parts[ANSWER_YES] = NoxGameAssetHandle(yes);
    m_Parts[ANSWER_NO] = NoxGameAssetHandle(no);
    if (texts.keys.Length() > 0)
        m_Parts[ANSWER_KEYS] = NoxGameAssetHandle(MakeLabel(manager, "PlayerQuestionKeys", texts.keys,
                                                            NoxVector3D(x, KEYS_Y, TEXT_DEPTH), font, KEYS_SIZE,
                                                            NoxColor(0.85f, 0.85f, 0.85f, 1.0f)));
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
        {
            if (auto* button = dynamic_cast<BrButton*>(part))
            {
                // The frame goes into the tree before its button, as a menu's does.
                if (BrGameAsset* frame = button->GetBackground())
                    if (parent != nullptr && frame->GetParent() != parent)
                        parent->AddChild(frame);
                // Both callbacks get the same data, which must stay valid until Destroy takes them
                // off.
                button->SetPressedAndReleasedCallback(i == ANSWER_YES ? onYes : onNo, data);
            }
            if (parent != nullptr && part->GetParent() != parent)
                parent->AddChild(part);
            part->SetRender(true, true);
            part->SetEnabled(true, true);
        }
    // Nothing is marked at first, so a confirm before any direction gives no answer.
    m_Mark = -1;
    m_ShownTime = 0.0f;
    m_Blocked = 0;
    m_Live = 0;
    ShowKeysTaken(false);
}

// Dims both answers and the line of keys while the keys do not count yet; the question keeps its
// full opacity.
void BrAnswerPanel::ShowKeysTaken(bool taken)
{
    float const opacity = taken ? 1.0f : WAITING_OPACITY;
    for (unsigned int i : {ANSWER_YES, ANSWER_NO})
        if (auto* button = m_Parts[i].GetAs<BrButton>())
        {
            BrMenuScreenParts::SetAlpha(button->GetLabel(), opacity);
            BrHudFade::SetOpacity(button->GetBackground(), opacity);
        }
    BrMenuScreenParts::SetAlpha(GetKeys(), opacity);
}

void BrAnswerPanel::MoveBy(float dx)
{
    NoxVector3D const by(dx, 0.0f, 0.0f);
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
        {
            part->SetPosition(part->GetPosition() + by);
            // The frame is an asset of its own and is shifted along with its button.
            if (auto* button = dynamic_cast<BrButton*>(part))
                if (BrGameAsset* frame = button->GetBackground())
                    frame->SetPosition(frame->GetPosition() + by);
        }
}

// The parts stay alive: IsShown turns false, but the box still exists, so Build goes on doing
// nothing until Destroy.
void BrAnswerPanel::Hide()
{
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
            part->SetRender(false, true);
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
            part->SetEnabled(false, true);
}

void BrAnswerPanel::Destroy()
{
    for (NoxGameAssetHandle& handle : m_Parts)
        if (NoxGameAsset* widget = handle.Get())
        {
            // The callbacks come off first, so that a button on its way out can no longer call
            // back with the caller's data.
            if (auto* button = dynamic_cast<NoxButton*>(widget))
                button->SetPressedAndReleasedCallback(nullptr, nullptr);
            widget->DeleteThisGameAsset();
            // With the handle emptied, GetBox gives null at once and Build can run again.
            handle = NoxGameAssetHandle();
        }
    m_Mark = -1;
}

bool BrAnswerPanel::IsShown() const
{
    NoxGameAsset const* box = GetBox();
    return box != nullptr && box->GetRender();
}

// Takes 1 for yes and 0 for no; any other value, such as -1, unmarks both.
void BrAnswerPanel::Mark(int answer)
{
    m_Mark = answer;
    // The marked answer's frame lights and grows a little.
    for (unsigned int i : {ANSWER_YES, ANSWER_NO})
        if (auto* button = m_Parts[i].GetAs<BrButton>())
        {
            bool const marked = (i == ANSWER_YES && answer == 1) || (i == ANSWER_NO && answer == 0);
            // Worked out from FRAME_SCALE and not from the present scale: ReadKeys marks again on
            // each frame a direction is held, and the frame must not keep growing.
            float const scale = FRAME_SCALE * (marked ? HIGHLIGHT : 1.0f);
            button->SetButtonScale(NoxVector3D(scale, scale, 1.0f));
            button->SetBackgroundFrame(marked ? 1 : 0);
        }
}

int BrAnswerPanel::ReadKeys(BrPlayer const& hero, float dt)
{
    if (!IsShown())
        return -1;
    // One bit per entry of kAnswerKeys: left is 1, right 2, jump 4, hit 8 and use 16.
    unsigned int down = 0;
    for (unsigned int i = 0; i < KEY_COUNT; ++i)
        if (hero.IsActionDown(kAnswerKeys[i]))
            down |= 1u << i;
    // Tested before dt is added: the frame that reaches KEYS_WAIT still returns -1 and blocks what
    // is down, but already lights the answers. Keys count from the next frame on.
    bool const standing = m_ShownTime < KEYS_WAIT;
    m_ShownTime += dt;
    if (standing)
    {
        // What is down before the keys count was pressed for something else: it waits to be let go.
        m_Blocked = down;
        m_Live = 0;
        if (m_ShownTime >= KEYS_WAIT)
            ShowKeysTaken(true);
        return -1;
    }
    // A blocked key is freed once it is let go. With jump (4) held since before and left (1)
    // added, down is 5, m_Blocked 4 and live 1: yes is marked, and jump confirms only after a new
    // press.
    m_Blocked &= down;
    unsigned int const live = down & ~m_Blocked;
    // Live now but not on the frame before, so a held key confirms once.
    unsigned int const pressed = live & ~m_Live;
    m_Live = live;
    bool const left = (live & KEY_LEFT) != 0;
    bool const right = (live & KEY_RIGHT) != 0;
    // Both directions together, or neither, leave the mark where it is.
    if (left != right)
        Mark(left ? 1 : 0);
    // A confirm counts as it is pressed, and not while any direction is down: a player walking on who hits
    // answers nothing.
    bool const confirm = (pressed & KEY_CONFIRMS) != 0 && (down & (KEY_LEFT | KEY_RIGHT)) == 0;
    // m_Mark is still -1 if no direction was ever taken, so such a confirm also reads as no
    // answer.
    return confirm ? m_Mark : -1;
}

NoxGameAsset* BrAnswerPanel::Part(unsigned int index) const
{
    return m_Parts[index].Get();
}

NoxGameAsset* BrAnswerPanel::GetBox() const
{
    return Part(ANSWER_BOX);
}

NoxLabel* BrAnswerPanel::GetQuestion() const
{
    return m_Parts[ANSWER_QUESTION].GetAs<NoxLabel>();
}

NoxButton* BrAnswerPanel::GetYes() const
{
    return m_Parts[ANSWER_YES].GetAs<NoxButton>();
}

NoxButton* BrAnswerPanel::GetNo() const
{
    return m_Parts[ANSWER_NO].GetAs<NoxButton>();
}

NoxLabel* BrAnswerPanel::GetKeys() const
{
    return m_Parts[ANSWER_KEYS].GetAs<NoxLabel>();
}
