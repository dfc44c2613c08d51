/*
 * Runs the credits screen, where a limited set of text labels scrolls upwards through a band and
 * the list of texts starts over after its last entry. Enter makes the parts that do not exist yet,
 * shows them and lays out the first texts. Each update then moves the labels, and those leaving at
 * the top take the next texts and queue up again below the band, with m_NextEntry keeping the
 * place in the list between updates. The back button and Escape share one way back to the start
 * screen.
 */
#include "BrMainMenuStateCreditsScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrSoundPlayer.h"
#include "NoxFont.h"
#include "NoxLabel.h"

#include <algorithm>

using namespace BrMenuScreenParts;
namespace Names = BrNames::MenuScreens;

namespace
{
// GetEntry reads this at index / 3, so twelve keys cover entry indexes up to 35; ENTRY_COUNT must
// not go beyond 36 without more keys here.
char const* const kCreditKeys[] = {"LOC01258", "LOC01259", "LOC01260", "LOC01261", "LOC01262", "LOC01263",
                                   "LOC01512", "LOC01264", "LOC01265", "LOC01266", "LOC01510", "LOC01511"};

// A fresh label waits far above the band, so the first update stacks every line below it.
NoxVector3D const kNewCreditLinePosition(0.0f, 1000.0f, -0.1f);

void CreditsBackToStart(BrMainMenuState& screen)
{
    // The start screen is created only once a menu is there to receive it, so without one nothing
    // is allocated.
    if (BrMenu* menu = screen.GetMenu())
        menu->ChangeScreen(new BrMainMenuStateStartScreen(screen.GetMainMenu()), 10000.0f);
}

// The cast from void* cannot be checked, so data has to point to the credits screen itself; null
// is ignored.
void CreditsBackButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (data != nullptr)
        CreditsBackToStart(*static_cast<BrMainMenuStateCreditsScreen*>(data));
}
} // namespace

BrMainMenuStateCreditsScreen::BrMainMenuStateCreditsScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

// Only every third index has a key: 6 gives kCreditKeys[2], while 7 and 8 have none.
char const* BrMainMenuStateCreditsScreen::GetEntry(unsigned int index)
{
    if (index >= ENTRY_COUNT || index % 3 != 0)
        return "";
    return kCreditKeys[index / 3];
}

NoxLabel* BrMainMenuStateCreditsScreen::GetLine(unsigned int index) const
{
    return index < LINE_COUNT ? m_Lines[index].GetAs<NoxLabel>() : nullptr;
}

NoxLabel* BrMainMenuStateCreditsScreen::GetTitle() const
{
    return m_Title.GetAs<NoxLabel>();
}

BrButton* BrMainMenuStateCreditsScreen::GetBackButton() const
{
    return m_BackButton.GetAs<BrButton>();
}

void BrMainMenuStateCreditsScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    struct Picture
    {
        NoxGameAssetHandle* handle;
        char const* animation;
        NoxVector3D position;
    };
    Picture const pictures[] = {
        {&m_Background, BrNames::Menu::ANIM_BACKGROUND_SIMPLE, NoxVector3D(0.0f, 0.0f, -0.1f)},
        {&m_Box, Names::ANIM_BOX_PROFILE, NoxVector3D(0.0f, -50.0f, -0.1f)},
        {&m_Logo, BrNames::Menu::ANIM_GAME_LOGO, NoxVector3D(0.0f, 375.0f, -0.1f)}};
    for (Picture const& picture : pictures)
    {
        // A handle that still yields its asset is reused, so entering again makes no second
        // picture; position and animation are set anew either way.
        BrGameAsset* asset = picture.handle->GetAs<BrGameAsset>();
        if (asset == nullptr)
        {
            asset = MakePicture(*this, Names::TYPE_CREDITS_PICTURE, picture.position, nullptr);
            *picture.handle = NoxGameAssetHandle(asset);
        }
        if (asset == nullptr)
            continue;
        asset->SetPosition(picture.position);
        asset->PlaySpriteAnimation(picture.animation, false, false);
        Show(*this, asset);
    }

    // The font comes from the application, so without one the title stays unmade and a later Enter
    // tries again.
    if (GetTitle() == nullptr && application != nullptr)
        m_Title = NoxGameAssetHandle(MakeLabel(*this, Names::TYPE_CREDITS_TITLE, GetLoc("LOC01257"),
                                               application->GetBubbleFont(), 1.2f, NoxColor(0.0f, 0.0f, 0.0f, 1.0f),
                                               NoxVector3D(0.0f, 240.0f, -0.1f)));
    Show(*this, GetTitle());

    BrButton* back = GetBackButton();
    DeclareButton(this, back, "   ", Names::ANIM_BACK_BUTTON, CreditsBackButtonCallback,
                  NoxVector3D(-832.0f, -430.0f, -0.1f));
    m_BackButton = NoxGameAssetHandle(back);

    for (NoxGameAssetHandle& handle : m_Lines)
    {
        NoxLabel* line = handle.GetAs<NoxLabel>();
        if (line == nullptr && application != nullptr)
        {
            line = MakeLabel(*this, Names::TYPE_CREDITS_LINE, NoxUnicode("Line"),
                             application->GetZedoVavidOvarFont(), 0.5f, NoxColor(1.0f, 1.0f, 1.0f, 1.0f),
                             kNewCreditLinePosition);
            handle = NoxGameAssetHandle(line);
        }
        Show(*this, line);
    }
    // A zero step scrolls nothing, but new labels get their texts and places now instead of
    // waiting for the first Update.
    UpdateLines(0.0f);

    if (BrSoundPlayer* sounds = GetSoundPlayer())
        sounds->StopBrSound(GetMusicName());
    PlayBrSound(Names::MUSIC_INTRO);
}

void BrMainMenuStateCreditsScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    UpdateLines(dt);
}

// Works in two passes: the first moves the lines and collects those past the top, the second hands
// them texts and stacks them under the lowest line.
void BrMainMenuStateCreditsScreen::UpdateLines(float dt)
{
    // Starts above any real position, so the first line found always replaces it.
    float lowest = 1e38f;
    NoxVector3D const step(0.0f, SCROLL_SPEED * dt, 0.0f);
    NoxLabel* waiting[LINE_COUNT];
    unsigned int waitingCount = 0;
    for (NoxGameAssetHandle const& handle : m_Lines)
    {
        NoxLabel* line = handle.GetAs<NoxLabel>();
        if (line == nullptr)
            continue;
        NoxVector3D const moved = line->GetPosition() + step;
        if (moved.GetY() <= BAND_TOP)
            line->SetPosition(moved);
        else
            waiting[waitingCount++] = line;
        // Lines wait outside the band unseen, whether still to come in from below or gone past the
        // top.
        line->SetRender(moved.GetY() > BAND_BOTTOM && moved.GetY() < BAND_TOP, true);
        lowest = std::min(lowest, moved.GetY());
    }
    // Keeps the spacing to the line in front, yet never starts inside the band, where a text would
    // pop into view halfway up.
    float const start = std::min(lowest - LINE_STEP, BAND_BOTTOM);
    NoxLabel* const* remaining = waiting;
    unsigned int remainingCount = waitingCount;
    unsigned int placed = 0;
    while (remainingCount > 0)
    {
        unsigned int const used = PickupLineText(remaining, remainingCount);
        // The next text needs more labels than are free, so they stay hidden above the band and
        // are tried again on the next update, when more may have arrived.
        if (used == 0)
            break;
        // If the first text took two labels, placed is 2 and the next text begins at start - 2 *
        // LINE_STEP.
        for (unsigned int k = 0; k < used; ++k)
            waiting[placed + k]->SetPosition(NoxVector3D(0.0f, start - LINE_STEP * (placed + k), 0.0f));
        placed += used;
    }
}

// Puts the next entry on as many labels as it needs, moves lines and count past them and returns
// how many it used. A return of 0 leaves m_NextEntry alone, so no entry is skipped.
unsigned int BrMainMenuStateCreditsScreen::PickupLineText(NoxLabel* const*& lines, unsigned int& count)
{
    if (count == 0)
        return 0;
    char const* const entry = GetEntry(m_NextEntry);
    unsigned int used = 1;
    if (!BrLocKit::IsLocRef(NoxUnicode(entry)))
        lines[0]->SetText(NoxUnicode(entry));
    else
    {
        NoxUnicode const text = GetLoc(entry);
        NoxFont::unicode_chunk_struct pieces[MAX_LINES_PER_TEXT];
        unsigned int n = 0;
        NoxFont::GetUnicodeChunks(text, pieces, MAX_LINES_PER_TEXT, n);
        // Checked before any label is changed, so a text is never shown in part.
        if (n > count)
            return 0;
        if (n == 0)
            lines[0]->SetText(NoxUnicode()); // an empty text is one blank line, never a stall
        else
        {
            for (unsigned int j = 0; j < n; ++j)
            {
                NoxUnicode piece;
                // last is inclusive, hence the + 1: a piece from 4 to 9 is 6 characters long.
                text.SubUnicode(piece, pieces[j].first, pieces[j].last - pieces[j].first + 1);
                lines[j]->SetText(piece);
            }
            used = n;
        }
    }
    lines += used;
    count -= used;
    m_NextEntry = (m_NextEntry + 1) % ENTRY_COUNT;
    return used;
}

void BrMainMenuStateCreditsScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (GetMenu() != nullptr && GetMenu()->GetActivated() && IsEscapeDown(event))
        CreditsBackToStart(*this);
}

void BrMainMenuStateCreditsScreen::Exit()
{
    BrMainMenuState::Exit();
    if (BrSoundPlayer* sounds = GetSoundPlayer())
        sounds->StopBrSound(Names::MUSIC_INTRO);
}
