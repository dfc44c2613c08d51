#include "BrAnswerPanel.h"

#include "BrAction.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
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
constexpr unsigned int ANSWER_BOX = 0;
constexpr unsigned int ANSWER_QUESTION = 1;
constexpr unsigned int ANSWER_YES = 2;
constexpr unsigned int ANSWER_NO = 3;
// The hero's actions the panel reads, in the order of its key bits.
BrAction const kAnswerKeys[] = {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_HIT, ACTION_USE};
// The texts' depth; the box lies at -0.2.
constexpr float TEXT_DEPTH = -0.1f;

void ShowWidget(NoxGameAsset* widget, NoxGameAsset* parent, bool show)
{
    if (parent != nullptr && widget->GetParent() != parent)
        parent->AddChild(widget);
    widget->SetRender(show, true);
    widget->SetEnabled(show, true);
}

NoxButton* MakeButton(NoxGameAssetManager* manager, char const* type, NoxVector3D const& position,
                      NoxUnicode const& text, NoxFont* font)
{
    NoxButtonDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_LabelDesc.m_Text = text;
    desc.m_LabelDesc.m_Font = font;
    desc.m_LabelDesc.m_FontSizeCoef = BrAnswerPanel::ANSWER_SIZE;
    return manager->CreateGameAsset<NoxButton, NoxButtonDesc>(&desc);
}
} // namespace

NoxFont* BrAnswerPanel::TextFont(BrWorld const& world)
{
    return world.ZedoVavidOvarFont();
}

void BrAnswerPanel::Build(NoxGameAssetManager* manager, NoxGameAsset* parent, NoxFont* font, float x,
                          Texts const& texts, NoxWidget::CursorCallback onYes, NoxWidget::CursorCallback onNo,
                          void* data)
{
    if (manager == nullptr || GetBox() != nullptr)
        return;
    BrGameAssetDesc box;
    box.m_Mouse = false;
    box.m_Type = "PlayerBack";
    box.m_StartAnimation = BrNames::Hud::ANIM_POPUP_BOX;
    box.m_Position = NoxVector3D(x, 0.0f, -0.2f);
    // Wide enough for the question in every language.
    box.m_Scale = NoxVector3D(0.7f, 0.5f, 0.5f);
    m_Parts[ANSWER_BOX] = NoxGameAssetHandle(manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&box));

    NoxLabelDesc question;
    question.m_Type = "PlayerQuestion";
    question.m_Text = texts.question;
    question.m_Position = NoxVector3D(x, 50.0f, TEXT_DEPTH);
    question.m_Font = font;
    question.m_Align = static_cast<NoxFontAlign>(1);
    question.m_FontSizeCoef = QUESTION_SIZE;
    question.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_Parts[ANSWER_QUESTION] =
        NoxGameAssetHandle(manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&question));

    NoxButton* yes =
        MakeButton(manager, "PlayerYesButton", NoxVector3D(x - 100.0f, -50.0f, TEXT_DEPTH), texts.yes, font);
    NoxButton* no =
        MakeButton(manager, "PlayerNoButton", NoxVector3D(x + 100.0f, -50.0f, TEXT_DEPTH), texts.no, font);
    m_Parts[ANSWER_YES] = NoxGameAssetHandle(yes);
    m_Parts[ANSWER_NO] = NoxGameAssetHandle(no);
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
        {
            if (parent != nullptr && part->GetParent() != parent)
                parent->AddChild(part);
            if (i == ANSWER_YES)
                yes->SetPressedAndReleasedCallback(onYes, data);
            if (i == ANSWER_NO)
                no->SetPressedAndReleasedCallback(onNo, data);
            ShowWidget(part, nullptr, true);
        }
    m_Mark = -1;
    m_KeysRead = false;
    m_Blocked = 0;
    m_Live = 0;
}

void BrAnswerPanel::MoveBy(float dx)
{
    for (unsigned int i = 0; i < PARTS; ++i)
        if (NoxGameAsset* part = Part(i))
            part->SetPosition(part->GetPosition() + NoxVector3D(dx, 0.0f, 0.0f));
}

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
            if (auto* button = dynamic_cast<NoxButton*>(widget))
                button->SetPressedAndReleasedCallback(nullptr, nullptr);
            widget->DeleteThisGameAsset();
            handle = NoxGameAssetHandle();
        }
    m_Mark = -1;
}

bool BrAnswerPanel::IsShown() const
{
    NoxGameAsset const* box = GetBox();
    return box != nullptr && box->GetRender();
}

void BrAnswerPanel::Mark(int answer)
{
    m_Mark = answer;
    float const yes = answer == 1 ? HIGHLIGHT : 1.0f;
    float const no = answer == 0 ? HIGHLIGHT : 1.0f;
    if (NoxButton* button = GetYes())
        button->SetScale(NoxVector3D(yes, yes, 1.0f));
    if (NoxButton* button = GetNo())
        button->SetScale(NoxVector3D(no, no, 1.0f));
}

int BrAnswerPanel::ReadKeys(BrPlayer const& hero)
{
    if (!IsShown())
        return -1;
    unsigned int down = 0;
    for (unsigned int i = 0; i < KEY_COUNT; ++i)
        if (hero.TestHeldAction(kAnswerKeys[i]) != 0.0f)
            down |= 1u << i;
    if (!m_KeysRead)
    {
        // What is down as the question comes was pressed for something else: it waits to be let go.
        m_KeysRead = true;
        m_Blocked = down;
    }
    m_Blocked &= down;
    unsigned int const live = down & ~m_Blocked;
    unsigned int const pressed = live & ~m_Live;
    m_Live = live;
    bool const left = (live & KEY_LEFT) != 0;
    bool const right = (live & KEY_RIGHT) != 0;
    if (left != right)
        Mark(left ? 1 : 0);
    // A confirm counts as it is pressed, and not while any direction is down: a player walking on who hits
    // answers nothing.
    bool const confirm = (pressed & KEY_CONFIRMS) != 0 && (down & (KEY_LEFT | KEY_RIGHT)) == 0;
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
