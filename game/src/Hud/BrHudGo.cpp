#include "BrHudGo.h"

#include "BrGoWatch.h"
#include "BrHudFade.h"
#include "BrNames.h"
#include "BrWorld.h"

#include <cmath>

BrHudGo::BrHudGo()
    : m_fTime(0.0f), m_fShowScrollX(0.0f), m_bRight(false), m_iLastPeak(-1), m_uJingles(0), m_fQuiet(0.0f),
      m_fWatchScrollX(0.0f), m_bShownByWatch(false), m_bByRelease(false)
{
}

BrHudGo::~BrHudGo() = default;

void BrHudGo::Create(BrHudGoDesc* desc)
{
    BrGameAsset::Create(desc);
    SetScale(NoxVector3D(0.5f, 0.5f, 0.5f));
    m_bRight = desc->m_bRight;
    PlaySpriteAnimation(m_bRight ? BrNames::Hud::ANIM_GO : BrNames::Hud::ANIM_GO_REVERSE, false, false);
}

float BrHudGo::ScrollX() const
{
    return GetWorld().ScrollOffset().GetX();
}

void BrHudGo::Show(bool show)
{
    m_bShownByWatch = false;
    m_bByRelease = false;
    m_fTime = 0.0f;
    m_iLastPeak = -1;
    SetRender(show, true);
    m_fShowScrollX = ScrollX();
}

float BrHudGo::OpacityAt(float time)
{
    return (std::sin(time * BLINK_PULSATION) + 1.0f) * 0.5f;
}

float BrHudGo::TintAt(float time)
{
    float const dim = 1.0f - OpacityAt(time);
    return MIN_TINT + (1.0f - MIN_TINT) * (1.0f - dim * dim * dim);
}

int BrHudGo::PeakAt(float time)
{
    // Half the time per blink that the opacity spends above the threshold around a peak.
    static float const halfWindow = std::acos(2.0f * JINGLE_THRESHOLD - 1.0f) / BLINK_PULSATION;
    // Peaks come at 0.25 s and then every second.
    return static_cast<int>(std::floor(time - 0.25f + halfWindow));
}

void BrHudGo::ShowOnRelease()
{
    Show(!BrGoWatch::IsAnyoneToFight(GetWorld()));
    m_bByRelease = true;
}

void BrHudGo::Hide()
{
    m_bByRelease = false;
    m_fTime = 0.0f;
    m_iLastPeak = -1;
    SetRender(false, true);
    m_fShowScrollX = ScrollX();
}

void BrHudGo::Update(float dt)
{
    if (IsGamePaused())
        return;
    BrGameAsset::Update(dt);
    Watch(dt);
    if (!GetRender())
        return;
    m_fTime += dt;
    // One jingle per peak, in the first frame whose opacity is past the threshold or that passed over the
    // whole window in one long step.
    int const peak = PeakAt(m_fTime);
    if (peak > m_iLastPeak)
    {
        m_iLastPeak = peak;
        ++m_uJingles;
        PlayBrSound(BrNames::Hud::SOUND_JINGLE_GO);
    }
    BrHudFade::SetOpacity(this, TintAt(m_fTime));
    float const d = ScrollX() - m_fShowScrollX;
    if ((m_bRight && d < -HIDE_DISTANCE) || (!m_bRight && d > HIDE_DISTANCE))
        Hide();
}

void BrHudGo::Watch(float dt)
{
    BrWorld& world = GetWorld();
    float const scrollX = ScrollX();
    // The world scrolls against the heroes' way: moving on to the right takes the offset down.
    float const way = m_bRight ? 1.0f : -1.0f;
    bool const movingOn = -way * (scrollX - m_fWatchScrollX) > 0.0f;
    m_fWatchScrollX = scrollX;
    if (m_bByRelease)
    {
        if (-way * (scrollX - m_fShowScrollX) > HIDE_DISTANCE)
            Hide();
        else if (BrGoWatch::IsAnyoneToFight(world) == GetRender())
        {
            // Enemies left near the view hold the release's arrow back until they are down.
            m_fTime = 0.0f;
            m_iLastPeak = -1;
            SetRender(!GetRender(), true);
        }
    }
    if (world.IsEditing() || BrGoWatch::WayOn(world) != static_cast<int>(way) ||
        !BrGoWatch::IsWayOpen(world, static_cast<int>(way)) || BrGoWatch::IsAnyoneToFight(world))
    {
        m_fQuiet = 0.0f;
        if (m_bShownByWatch && GetRender())
            Show(false);
        return;
    }
    // Heroes already on their way need no arrow.
    m_fQuiet = movingOn ? 0.0f : m_fQuiet + dt;
    if (m_fQuiet >= BrGoWatch::QUIET_TIME && !GetRender())
    {
        Show(true);
        m_bShownByWatch = true;
    }
}

void BrHudGo::Render()
{
    BrGameAsset::Render();
}

void BrHudGo::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudGo::RenderElements() const
{
    BrGameAsset::RenderElements();
}
