/*
 * Builds the in-game HUD and switches it as a whole. Init makes the thirteen elements through the
 * asset manager, hangs them under the engine's HUD root and registers the pause callbacks that
 * take the clock out of that tree and put it back. GetElements gathers the elements into one array
 * for SetRender and SetVisible, which use them without null checks, so Init must have run first.
 * SetTime, by contrast, tolerates a missing clock. The boss bar keeps its own visibility state, so
 * it is shown again through ShowAgain rather than SetRender.
 */
#include "BrHud.h"

#include "BrHudBoss.h"
#include "BrHudDialog.h"
#include "BrHudGo.h"
#include "BrHudPlayer.h"
#include "BrHudPopUp.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <cmath>

namespace
{
constexpr float kHudDepth = -0.3f;

// Pads with one zero below ten: 5 gives "05" and 12 gives "12". Larger numbers are not cut, so 100
// stays "100".
NoxUnicode TwoDigits(int value)
{
    return value < 10 ? NoxUnicode("0") + NoxUnicode(value) : NoxUnicode(value);
}

// The sign is made hidden, with the same scale on all three axes. The caller still has to add it
// to the HUD root.
BrGameAsset* CreateSign(NoxGameAssetManager* manager, char const* type, NoxVector3D const& position,
                        float scale, char const* animation)
{
    BrGameAssetDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Scale = NoxVector3D(scale, scale, scale);
    desc.m_StartAnimation = animation;
    desc.m_Render = false;
    return manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
}
} // namespace

BrHud::BrHud(BrWorld& world, NoxApplication* engine)
    : m_World(world), m_pEngine(engine), m_pHudBoss(nullptr), m_pRightGo(nullptr), m_pLeftGo(nullptr),
      m_pTimeLabel(nullptr), m_pPopUp(nullptr), m_pDownArrow(nullptr), m_pUpArrow(nullptr),
      m_pJumpArrow(nullptr), m_pDanger(nullptr), m_pGameOver(nullptr), m_pHudDialog(nullptr)
{
}

BrHud::~BrHud()
{
    // The clock is made just before Init registers the callbacks, so a null clock means that Init
    // never got there and nothing has to be removed. Otherwise the world must still be alive here,
    // and it would go on calling into a deleted HUD if these entries stayed.
    if (m_pTimeLabel == nullptr)
        return;
    m_World.RemovePauseCallback(OnPause, this);
    m_World.RemoveResumeCallback(OnResume, this);
}

// While play is paused the clock is out of the HUD tree, as the panels are: the box on top hides it.
void BrHud::OnPause(void*, void* hud)
{
    auto* self = static_cast<BrHud*>(hud);
    NoxGameAsset* root = self->m_pEngine->GetHUDRoot();
    // A clock already taken out, for instance by SetVisible(false), is left alone and the flag
    // stays down, so that OnResume does not bring back a clock that the pause did not remove.
    if (self->m_pTimeLabel->GetParent() != root)
        return;
    root->RemoveChild(self->m_pTimeLabel);
    self->m_bClockDetached = true;
}

void BrHud::OnResume(void*, void* hud)
{
    auto* self = static_cast<BrHud*>(hud);
    // Without this check a resume would put back a clock that SetVisible(false) had taken out.
    if (!self->m_bClockDetached)
        return;
    self->m_pEngine->GetHUDRoot()->AddChild(self->m_pTimeLabel);
    self->m_bClockDetached = false;
}

void BrHud::Init()
{
    NoxGameAssetManager* manager = m_pEngine->GetGameAssetManager();
    NoxGameAsset* root = m_pEngine->GetHUDRoot();
    // Without a profile (a profiles file with no slot) the panels take their type from their player.
    BrProfile const* profile = m_World.CurrentProfile();
    float const panelX[PANEL_COUNT] = {-600.0f, 500.0f};
    // The index is at once the panel's place in m_HudPlayers and the player's place in the
    // profile, so the panels must be added in player order: GetHudPlayer and GetElements read them
    // by that index.
    for (unsigned int i = 0; i < PANEL_COUNT; ++i)
    {
        BrHudPlayerDesc desc;
        desc.m_Type = profile != nullptr ? profile->GetPlayerCharName(i) : NoxUnicode();
        desc.m_Position = NoxVector3D(panelX[i], 460.0f, kHudDepth);
        desc.m_Render = false;
        BrHudPlayer* panel = manager->CreateGameAsset<BrHudPlayer, BrHudPlayerDesc>(&desc);
        m_HudPlayers.Add(panel);
        root->AddChild(panel);
    }

    BrGameAssetDesc boss;
    boss.m_Type = BrNames::Hud::TYPE_BOSS;
    boss.m_Render = false;
    m_pHudBoss = manager->CreateGameAsset<BrHudBoss, BrGameAssetDesc>(&boss);
    root->AddChild(m_pHudBoss);

    // Pointers to the two members let one loop fill both: index 0 is the right arrow at x 550,
    // index 1 the left one at x -550.
    BrHudGo** arrows[] = {&m_pRightGo, &m_pLeftGo};
    for (unsigned int i = 0; i < 2; ++i)
    {
        BrHudGoDesc desc;
        desc.m_bRight = i == 0;
        desc.m_Type = desc.m_bRight ? BrNames::Hud::TYPE_RIGHT_GO : BrNames::Hud::TYPE_LEFT_GO;
        desc.m_Position = NoxVector3D(desc.m_bRight ? 550.0f : -550.0f, 140.0f, kHudDepth);
        desc.m_Render = false;
        *arrows[i] = manager->CreateGameAsset<BrHudGo, BrHudGoDesc>(&desc);
        root->AddChild(*arrows[i]);
    }

    NoxLabelDesc time;
    time.m_Type = BrNames::Hud::TYPE_TIME_LABEL;
    time.m_Position = NoxVector3D(0.0f, 240.0f, kHudDepth);
    time.m_Font = m_World.ScoreFont();
    time.m_Align = static_cast<NoxFontAlign>(1);
    time.m_FontSizeCoef = 1.2f;
    time.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    time.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    m_pTimeLabel = manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&time);
    root->AddChild(m_pTimeLabel);
    m_World.AddPauseCallback(OnPause, this);
    m_World.AddResumeCallback(OnResume, this);

    BrGameAssetDesc popUp;
    popUp.m_Type = BrNames::Hud::TYPE_POPUP;
    // Under the first player's panel, between the two columns of enemy bars and above the clock: the
    // street below stays in view.
    popUp.m_Position = NoxVector3D(-225.0f, 322.0f, kHudDepth);
    popUp.m_Render = false;
    m_pPopUp = manager->CreateGameAsset<BrHudPopUp, BrGameAssetDesc>(&popUp);
    root->AddChild(m_pPopUp);

    m_pDownArrow = CreateSign(manager, BrNames::Hud::TYPE_ARROW_DOWN, NoxVector3D(550.0f, -175.0f, kHudDepth), 0.8f,
                              BrNames::Hud::ANIM_ARROW_DOWN);
    root->AddChild(m_pDownArrow);
    m_pUpArrow = CreateSign(manager, BrNames::Hud::TYPE_ARROW_UP, NoxVector3D(400.0f, -25.0f, kHudDepth), 0.8f,
                            BrNames::Hud::ANIM_ARROW_UP);
    root->AddChild(m_pUpArrow);
    m_pJumpArrow = CreateSign(manager, BrNames::Hud::TYPE_ARROW_JUMP, NoxVector3D(500.0f, 75.0f, kHudDepth), 0.8f,
                              BrNames::Hud::ANIM_ARROW_JUMP);
    root->AddChild(m_pJumpArrow);
    m_pDanger = CreateSign(manager, BrNames::Hud::TYPE_DANGER, NoxVector3D(485.0f, -55.0f, kHudDepth), 0.8f,
                           BrNames::Hud::ANIM_DANGER);
    root->AddChild(m_pDanger);
    m_pGameOver = CreateSign(manager, BrNames::Hud::TYPE_GAME_OVER, NoxVector3D(0.0f, 0.0f, kHudDepth), 1.0f,
                             BrNames::Hud::ANIM_GAME_OVER);
    root->AddChild(m_pGameOver);

    BrGameAssetDesc dialog;
    dialog.m_Type = BrNames::Hud::TYPE_DIALOG;
    dialog.m_Position = NoxVector3D(0.0f, 0.0f, kHudDepth);
    dialog.m_Render = false;
    m_pHudDialog = manager->CreateGameAsset<BrHudDialog, BrGameAssetDesc>(&dialog);
    root->AddChild(m_pHudDialog);
}

BrHudPlayer* BrHud::GetHudPlayer(unsigned int i) const
{
    return m_HudPlayers[i];
}

NoxUnicode BrHud::FormatTime(float seconds)
{
    // Negative times count as zero, and so does a NaN, for which the comparison is false.
    float const t = seconds > 0.0f ? seconds : 0.0f;
    int const s = static_cast<int>(std::floor(t));
    // The product is rounded to single precision before the floor: 0.29 gives 29 hundredths, not 28.
    float const hundredthsProduct = (t - static_cast<float>(s)) * 100.0f;
    int const c = static_cast<int>(std::floor(hundredthsProduct));
    float const minutesQuotient = static_cast<float>(s) / 60.0f;
    // For 125.5 seconds s is 125 and c is 50; 125 / 60 floors to 2 minutes and leaves 5 seconds,
    // so the text is "02.05.50". Hours are not split off: 6000 seconds give "100.00.00".
    int const m = static_cast<int>(std::floor(minutesQuotient));
    int const sec = s - 60 * m;
    return TwoDigits(m) + "." + TwoDigits(sec) + "." + TwoDigits(c);
}

void BrHud::SetTime(float seconds)
{
    if (m_pTimeLabel != nullptr)
        m_pTimeLabel->SetText(FormatTime(seconds));
}

// The parameter is a reference to an array of thirteen, so the compiler refuses any other size. A
// new element needs the count changed here and in both callers.
void BrHud::GetElements(NoxGameAsset* (&elements)[13]) const
{
    NoxGameAsset* const list[13] = {m_HudPlayers[0], m_HudPlayers[1], m_pHudBoss,   m_pRightGo,  m_pLeftGo,
                                    m_pTimeLabel,    m_pPopUp,        m_pDownArrow, m_pUpArrow,  m_pJumpArrow,
                                    m_pDanger,       m_pGameOver,     m_pHudDialog};
    for (unsigned int i = 0; i < 13; ++i)
        elements[i] = list[i];
}

void BrHud::SetRender(bool show)
{
    if (show)
    {
        // Showing turns on just the panels of the players present, at most PANEL_COUNT, and lets
        // the boss bar decide from the boss it holds. The other elements keep their present state.
        for (unsigned int i = 0; i < m_World.CountPlayers() && i < PANEL_COUNT; ++i)
            m_HudPlayers[i]->SetRender(true, true);
        if (m_pHudBoss != nullptr)
            m_pHudBoss->ShowAgain();
        return;
    }
    NoxGameAsset* elements[13];
    GetElements(elements);
    for (NoxGameAsset* element : elements)
        element->SetRender(false, true);
}

// Goes further than SetRender: the elements leave or rejoin the HUD root and are disabled or
// enabled as well. They are added back in the order of the list in GetElements.
void BrHud::SetVisible(bool visible)
{
    NoxGameAsset* elements[13];
    GetElements(elements);
    NoxGameAsset* root = m_pEngine->GetHUDRoot();
    for (NoxGameAsset* element : elements)
    {
        if (visible)
            root->AddChild(element);
        else
            root->RemoveChild(element);
    }
    for (NoxGameAsset* element : elements)
        element->SetEnabled(visible, true);
}

void BrHud::Reset()
{
    for (unsigned int i = 0; i < m_HudPlayers.GetSize(); ++i)
        if (m_HudPlayers[i] != nullptr)
            m_HudPlayers[i]->Reset();
    if (m_pHudBoss != nullptr)
        m_pHudBoss->Reset();
}
