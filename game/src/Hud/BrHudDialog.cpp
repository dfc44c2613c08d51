/*
 * Runs the two-panel dialogue box: text types out, holds for a while, then the box hides.
 * SetDialog fills a panel and shows the box; from then on Update drives StepPanel, which moves the
 * typing and hold timers and starts the hide countdown once both panels are done. Presses of
 * ACTION_USE from the player in charge come in through ProcessInputEvent and shorten those stages.
 * A panel counts as used while its speaker's name is not empty, and KeepShown holds off the
 * hiding.
 */
#include "BrHudDialog.h"

#include "BrBindingText.h"
#include "BrCharacter.h"
#include "BrControlMap.h"
#include "BrLocKit.h"
#include "BrMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "CCharsInfos.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputManager.h"
#include "NoxInputPress.h"
#include "NoxInvalidAnimationException.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <cmath>
#include <limits>

namespace
{
constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kLineFeed = 10;
NoxVector3D const kHeadPositions[BrHudDialog::PANEL_COUNT] = {NoxVector3D(-375.0f, 110.0f, 0.0f),
                                                              NoxVector3D(375.0f, -110.0f, 0.0f)};
// The first panel's text starts a margin right of its portrait's frame, the second's a margin right of
// the box's border.
NoxVector3D const kLabelPositions[BrHudDialog::PANEL_COUNT] = {NoxVector3D(-250.0f, 185.0f, 0.0f),
                                                               NoxVector3D(-425.0f, -50.0f, 0.0f)};
// From each label to what ends its line: the box's right border for the first panel, the second's
// portrait for the second.
float const kLineWidths[BrHudDialog::PANEL_COUNT] = {705.0f, 670.0f}; // HUD units
// The keys' line: in the text's column at the foot of the lowest panel shown, smaller than the lines.
NoxVector3D const kKeysPositions[BrHudDialog::PANEL_COUNT] = {NoxVector3D(-250.0f, 30.0f, 0.0f),
                                                              NoxVector3D(-425.0f, -210.0f, 0.0f)};
constexpr float kLineSize = 0.7f;
constexpr float kKeysSize = 0.6f;
constexpr char const* kKeysText = "LOC01562"; // names the key that goes on

// Yields 0 where the string has no character at the index, so that a comparison with a line break
// simply fails.
char16_t UnitAt(NoxUnicode const& text, unsigned int index)
{
    char16_t const* unit = text[index];
    return unit != nullptr ? *unit : 0;
}
} // namespace

BrHudDialog::BrHudDialog()
    : m_apHeads{}, m_abPortraits{}, m_apTextLabels{}, m_pKeysLabel(nullptr), m_afTypingCarry{},
      m_pFont(nullptr), m_afHoldTimes{}, m_fHideTime(0.0f), m_pBackground(nullptr), m_bKept(false),
      m_TypedOutAtEvent(0)
{
}

BrHudDialog::~BrHudDialog() = default;

void BrHudDialog::Create(BrHudDialogDesc* desc)
{
    BrGameAsset::Create(desc);
    // No speaker is set yet, so this picks the background for the full box.
    ShowBackground();
    NoxGameAssetManager* manager = GetGameAssetManager();
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
    {
        BrGameAssetDesc head;
        head.m_Type = BrNames::Hud::TYPE_DIALOG_HEAD;
        head.m_Position = kHeadPositions[i];
        head.m_Render = false;
        m_apHeads[i] = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&head);
        AddChild(m_apHeads[i]);
    }
    m_pFont = GetWorld().BubbleFont();
    // The labels start hidden like the heads; SetRender on the box shows them with it through its
    // recursive flag.
    auto const makeLabel = [this, manager](char const* type, NoxVector3D const& position, float size)
    {
        NoxLabelDesc label;
        label.m_Type = type;
        label.m_Position = position;
        label.m_Render = false;
        label.m_Font = m_pFont;
        label.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
        label.m_Align = static_cast<NoxFontAlign>(0);
        label.m_FontSizeCoef = size;
        label.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
        NoxLabel* made = manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&label);
        AddChild(made);
        return made;
    };
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
        m_apTextLabels[i] = makeLabel(BrNames::Hud::TYPE_DIALOG_LABEL, kLabelPositions[i], kLineSize);
    m_pKeysLabel = makeLabel(BrNames::Hud::TYPE_DIALOG_KEYS, kKeysPositions[PANEL_COUNT - 1], kKeysSize);
    NoxApplication* engine = GetEngine();
    if (engine != nullptr && engine->GetInputManager() != nullptr)
        engine->GetInputManager()->AddListner(this);
    m_afHoldTimes[0] = m_afHoldTimes[1] = 0.0f;
}

// Records whether the panel has a portrait to show, then applies it. The black square stands for
// no portrait, and no animation is played for it.
void BrHudDialog::PlayPortrait(unsigned int i, NoxUnicode const& animation)
{
    bool shown = animation != BrNames::Hud::ANIM_BLACK_SQUARE;
    try
    {
        if (shown)
            m_apHeads[i]->PlaySpriteAnimation(animation, false, false);
    }
    catch (NoxInvalidAnimationException const&)
    {
        // A speaker without a portrait in the data shows none: his frame stays empty.
        shown = false;
    }
    m_abPortraits[i] = shown;
    ShowPortraits();
}

void BrHudDialog::ShowBackground()
{
    bool const first = m_Speakers[0].Length() != 0;
    bool const second = m_Speakers[1].Length() != 0;
    // Both panels used, or neither, take the full picture; a single one takes the upper or the
    // lower half's.
    char const* const picture = first == second ? BrNames::Hud::ANIM_DIALOG_BACKGROUND
                                : first         ? BrNames::Hud::ANIM_DIALOG_BACKGROUND_UPPER
                                                : BrNames::Hud::ANIM_DIALOG_BACKGROUND_LOWER;
    // The names are constants, so comparing pointers is enough to avoid starting the same picture
    // again.
    if (picture == m_pBackground)
        return;
    PlaySpriteAnimation(picture, false, false);
    m_pBackground = picture;
}

void BrHudDialog::ShowPortraits()
{
    bool const box = GetRender();
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
        m_apHeads[i]->SetRender(box && m_abPortraits[i], true);
}

// The last head serves as the sign that Create has made both. Before that, ShowPortraits would
// follow a null pointer.
void BrHudDialog::SetRender(bool value, bool recursive)
{
    BrGameAsset::SetRender(value, recursive);
    // Showing the box shows the portraits of its speakers only.
    if (recursive && m_apHeads[PANEL_COUNT - 1] != nullptr)
        ShowPortraits();
}

// Prefers the active player, then the passive one, then the first of the two players who still has
// lives. Null means that nobody can confirm, and Answers then refuses each press.
BrPlayer* BrHudDialog::GetPlayerInCharge() const
{
    BrWorld const& world = GetWorld();
    CCharsInfos const* infos = world.PlayersInPlay();
    if (infos == nullptr)
        return nullptr;
    if (infos->m_ActivePlayer != nullptr)
        return infos->m_ActivePlayer;
    if (infos->m_PassivePlayer != nullptr)
        return infos->m_PassivePlayer;
    for (unsigned int i = 0; i < 2 && i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player != nullptr && player->GetCurrentLifeCount() != 0)
            return player;
    }
    return nullptr;
}

BrControlMap const* BrHudDialog::GetMapInCharge() const
{
    BrPlayer* player = GetPlayerInCharge();
    BrControlMap const* map = player != nullptr ? player->GetControlMap() : nullptr;
    // With no player, or one without a map, the profile's first map still lets the box name a key
    // and find a device.
    if (map == nullptr)
    {
        BrProfile* profile = GetWorld().CurrentProfile();
        map = profile != nullptr ? profile->GetControlMap(0) : nullptr;
    }
    return map;
}

NoxInputDevice* BrHudDialog::GetDeviceInCharge() const
{
    BrControlMap const* map = GetMapInCharge();
    return map != nullptr ? GetWorld().InputDevice(map->GetInputDevice()) : nullptr;
}

void BrHudDialog::ShowKeys()
{
    BrLocKit const* kit = GetWorld().LocKit();
    BrControlMap const* map = GetMapInCharge();
    NoxUnicode text;
    if (kit != nullptr && map != nullptr)
    {
        NoxUnicode const key = BrBindingText(kit, ACTION_USE, map->GetControlMapInfo(ACTION_USE));
        // When formatting fails the line is left blank.
        if (text.WNPrintf(64, kit->GetText(NoxUnicode(kKeysText)), key) == nullptr)
            text = NoxUnicode();
    }
    m_pKeysLabel->SetText(text);
    bool const upperOnly = m_Speakers[0].Length() != 0 && m_Speakers[1].Length() == 0;
    m_pKeysLabel->SetPosition(kKeysPositions[upperOnly ? 0 : 1]);
}

// The box follows whoever is in charge: when player 1 is out, player 2's device confirms.
void BrHudDialog::ListenToPlayerInCharge()
{
    NoxInputDevice* device = GetDeviceInCharge();
    // With no device found, the box keeps the one it had. The exchange happens only on a change,
    // and dropping the old devices first leaves a single one able to confirm.
    if (device == nullptr || IsListning(device))
        return;
    RemoveAllInputDevices();
    AddInputDevice(device);
}

// Panels are numbered from 1 here and from 0 in the arrays. Any other number changes no text but
// still shows the box and cancels a hide under way. The speaker must be stored before
// ShowBackground and ShowKeys, which both choose their layout from the names.
void BrHudDialog::SetDialog(unsigned int panel, NoxUnicode const& speaker, NoxUnicode const& text)
{
    if (panel == 1 || panel == 2)
    {
        unsigned int const i = panel - 1;
        m_Speakers[i] = speaker;
        // Broken into lines once, so that a word never jumps to the next line while it types.
        NoxLabel const* label = m_apTextLabels[i];
        m_FullTexts[i] =
            BrMenuScreenParts::WrapToWidth(text, label->GetFont(), label->GetFontSizeCoef(), kLineWidths[i]);
        PlayPortrait(i, NoxUnicode(BrNames::Hud::ANIM_DIALOG_PREFIX) + speaker);
        m_afTypingCarry[i] = 0.0f;
        m_TypedTexts[i] = NoxUnicode();
        ShowBackground();
    }
    ListenToPlayerInCharge();
    ShowKeys();
    // A countdown left from the previous line would otherwise close the box on the new one.
    m_fHideTime = 0.0f;
    SetRender(true, true);
    RefreshDialogs();
}

void BrHudDialog::SetDialog(unsigned int panel, BrCharacter* speaker, NoxUnicode const& text)
{
    // A null speaker becomes an empty name, which leaves the panel unused: Update does not type
    // it.
    SetDialog(panel, speaker != nullptr ? speaker->GetType() : NoxUnicode(), text);
}

void BrHudDialog::SetDialogFromLoc(unsigned int panel, NoxUnicode const& speaker, NoxUnicode const& locKey)
{
    BrLocKit const* kit = GetWorld().LocKit();
    // Without a text kit the key itself is shown.
    SetDialog(panel, speaker, kit != nullptr ? kit->GetText(locKey) : locKey);
}

void BrHudDialog::SetDialogFromLoc(unsigned int panel, BrCharacter* speaker, NoxUnicode const& locKey)
{
    SetDialogFromLoc(panel, speaker != nullptr ? speaker->GetType() : NoxUnicode(), locKey);
}

bool BrHudDialog::IsPanelTyping(unsigned int i) const
{
    return m_Speakers[i].Length() != 0 && m_TypedTexts[i].Length() < m_FullTexts[i].Length();
}

// Holding counts as typing too: this stays true until both panels have typed out and their hold
// times have run down.
bool BrHudDialog::IsTyping() const
{
    return m_afHoldTimes[0] > 0.0f || m_afHoldTimes[1] > 0.0f || IsPanelTyping(0) || IsPanelTyping(1);
}

bool BrHudDialog::IsShowing() const
{
    return IsTyping() || m_fHideTime > 0.0f;
}

void BrHudDialog::KeepShown(bool keep)
{
    bool const was = m_bKept;
    m_bKept = keep;
    // If the lines finished while the box was kept, no countdown was started then, so it has to
    // start now.
    if (was && !keep && GetRender() && !IsTyping())
        StartHiding();
}

void BrHudDialog::StartHiding()
{
    // A countdown already running is not set back to its full length.
    if (!m_bKept && m_fHideTime <= 0.0f)
        m_fHideTime = HIDE_TIME;
}

bool BrHudDialog::StepPanel(unsigned int i, float dt)
{
    bool typed = false;
    if (m_afHoldTimes[i] <= 0.0f && IsPanelTyping(i))
    {
        // The fraction of a character left over is carried to the next step, so the speed does not
        // depend on the frame rate: a carry of 0.6 plus 0.7 gives one character now and leaves
        // 0.3.
        float const carry = m_afTypingCarry[i] + dt * TYPING_SPEED;
        float const whole = std::floor(carry);
        m_afTypingCarry[i] = carry - whole;
        NoxUnicode const& full = m_FullTexts[i];
        unsigned int const length = full.Length();
        // A count that ends between the two characters of a break is moved on by two. In "ab",
        // break, "cd" a count of 3 becomes 5, which shows "ab", the break and "c". The tests for
        // zero come first because the subtractions are unsigned and would wrap round.
        unsigned int shown = m_TypedTexts[i].Length() + static_cast<unsigned int>(whole);
        // A line break shows with the first character of the next line.
        if (length != 0 && shown != 0 && shown - 1 < length - 1 &&
            UnitAt(full, shown - 1) == kCarriageReturn && UnitAt(full, shown) == kLineFeed)
            shown += 2;
        if (shown < length)
            full.SubUnicode(m_TypedTexts[i], 0, shown);
        else
        {
            m_TypedTexts[i] = full;
            m_afHoldTimes[i] = HOLD_TIME;
        }
        typed = true;
    }
    else if (m_afHoldTimes[i] > 0.0f)
    {
        m_afHoldTimes[i] -= dt;
        // IsTyping looks at both panels, so the one that finishes last starts the countdown.
        if (!IsTyping() && !m_bKept)
            m_fHideTime = HIDE_TIME;
    }
    return typed;
}

void BrHudDialog::Update(float dt)
{
    // A pause freezes typing, holding and hiding alike, since none of the timers below is reached.
    if (IsGamePaused())
        return;
    BrGameAsset::Update(dt);
    if (!GetRender())
        return;
    ListenToPlayerInCharge();
    // The countdown runs before the panels are stepped, so one started by StepPanel loses its
    // first slice of time only at the next update.
    if (m_fHideTime > 0.0f)
    {
        m_fHideTime -= dt;
        if (m_fHideTime <= 0.0f)
            SetRender(false, true);
    }
    bool changed = false;
    if (m_Speakers[0].Length() != 0)
        changed = StepPanel(0, dt);
    if (m_Speakers[1].Length() != 0 && StepPanel(1, dt))
        changed = true;
    if (changed)
        RefreshDialogs();
}

// The first press completes the text and starts its hold; the next ends the hold. With one panel
// still typing and the other holding, a single press does the first to one and the second to the
// other.
void BrHudDialog::ConfirmPanel(unsigned int i)
{
    if (m_TypedTexts[i] != m_FullTexts[i])
    {
        m_TypedTexts[i] = m_FullTexts[i];
        m_afHoldTimes[i] = HOLD_TIME;
        return;
    }
    m_afHoldTimes[i] = 0.0f;
    if (!IsTyping())
        StartHiding();
}

bool BrHudDialog::Answers(NoxInputEvent const& event) const
{
    // A hidden box ignores presses: a countdown started there would never run, and the scripts waiting for
    // the box to close would wait for good. While it is on screen its key is its own, hiding included: the
    // player cannot tell a hiding box from a holding one.
    if (!GetRender() || !HasLines() || !IsListning(event.GetDevice()) || !NoxInputPress::IsPress(event))
        return false;
    BrPlayer const* player = GetPlayerInCharge();
    return player != nullptr && player->TestControlMap(event, ACTION_USE) > 0.0f;
}

// Tells whether this press serves to complete the text. It must give the same answer before and
// after ProcessInputEvent has handled the press, though by then the text is full.
bool BrHudDialog::TypesOut(NoxInputEvent const& event) const
{
    if (!Answers(event))
        return false;
    NoxInputManager const* input = GetInputManager();
    // If the text was completed at event count 7 and the count is still 7 during dispatch, the
    // answer stays true. At 8 only a panel really typing makes it true.
    bool const typedOut =
        input != nullptr && input->IsDispatching() && input->GetEventCount() == m_TypedOutAtEvent;
    return typedOut || IsPanelTyping(0) || IsPanelTyping(1);
}

void BrHudDialog::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!Answers(event))
        return;
    // A hiding box has nothing left to confirm: the press is the scripts' to turn the page, and shows that
    // the box took it, which goes at its next update (not during the press's reading, for which the box is
    // still the one that answers it).
    if (!(IsTyping() || m_bKept))
    {
        // The smallest positive normal float keeps IsShowing true for now, yet any ordinary time
        // step brings it to zero or below, and Update then hides the box.
        if (!IsGamePaused())
            m_fHideTime = std::numeric_limits<float>::min();
        return;
    }
    NoxInputManager const* input = GetInputManager();
    // Noted before ConfirmPanel fills the texts, after which IsPanelTyping would be false and the
    // press could not be recognised.
    if (input != nullptr && (IsPanelTyping(0) || IsPanelTyping(1)))
        m_TypedOutAtEvent = input->GetEventCount();
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
        if (m_Speakers[i].Length() != 0)
            ConfirmPanel(i);
    RefreshDialogs();
}

// Empties both panels without touching the render flag: with no speaker left HasLines is false,
// and the render methods draw nothing.
void BrHudDialog::Clear()
{
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
        PlayPortrait(i, BrNames::Hud::ANIM_BLACK_SQUARE);
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
    {
        m_Speakers[i] = NoxUnicode();
        m_TypedTexts[i] = NoxUnicode();
        m_FullTexts[i] = NoxUnicode();
        m_afHoldTimes[i] = 0.0f;
    }
    m_bKept = false;
    ShowBackground();
    RefreshDialogs();
}

void BrHudDialog::RefreshDialogs()
{
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
        m_apTextLabels[i]->SetText(m_TypedTexts[i]);
}

bool BrHudDialog::HasLines() const
{
    return m_Speakers[0].Length() != 0 || m_Speakers[1].Length() != 0;
}

void BrHudDialog::Render()
{
    // The render flag stays set during a pause, so the box comes back by itself when play resumes.
    if (!IsGamePaused() && HasLines())
        BrGameAsset::Render();
}

void BrHudDialog::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudDialog::RenderElements() const
{
    if (!IsGamePaused() && HasLines())
        BrGameAsset::RenderElements();
}
