/*
 * Shows a story text line by line on a black screen, then goes to the loading screen on a key
 * press. Enter cuts the localized text into m_LineTexts and matches the labels to it, starting
 * them transparent. Update works out each line's alpha from the time spent in the screen, so no
 * fade state is stored. Both Update and input wait until the menu is activated.
 */
#include "BrMainMenuStateStoryScreen.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxFont.h"
#include "NoxLabel.h"

using namespace BrMenuScreenParts;
namespace Names = BrNames::MenuScreens;

BrMainMenuStateStoryScreen::BrMainMenuStateStoryScreen(BrMainMenu* menu) : BrMainMenuState(menu)
{
    SetMusicName(Names::MUSIC_INTRO);
}

BrMainMenuStateStoryScreen::BrMainMenuStateStoryScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

// An index past the last label gives null instead of reading beyond the list.
NoxLabel* BrMainMenuStateStoryScreen::GetLabel(unsigned int index) const
{
    return index < m_Labels.size() ? m_Labels[index].GetAs<NoxLabel>() : nullptr;
}

NoxLabel* BrMainMenuStateStoryScreen::GetPrompt() const
{
    return m_Prompt.GetAs<NoxLabel>();
}

void BrMainMenuStateStoryScreen::Enter()
{
    // Emptied first, so a second entry does not add its lines to the old ones. Without an
    // application or its LocKit the list stays empty and existing labels are hidden.
    m_LineTexts.clear();
    BrApplication* application = GetApplication();
    if (application != nullptr && application->GetLocKit() != nullptr)
    {
        NoxUnicode const text = GetLoc("LOC20006");
        NoxFont::unicode_chunk_struct lines[MAX_LINES];
        unsigned int count = 0;
        NoxFont::GetUnicodeChunks(text, lines, MAX_LINES, count);
        for (unsigned int i = 0; i < count; ++i)
        {
            NoxUnicode line;
            // Both ends are included, hence the + 1: first 4 and last 9 make 6 characters. A chunk
            // with last before first is a blank line, still stored so that the lines below keep
            // their places.
            if (lines[i].last >= lines[i].first)
                text.SubUnicode(line, lines[i].first, lines[i].last - lines[i].first + 1);
            m_LineTexts.push_back(line);
        }
    }

    BrMainMenuState::Enter();
    NoxGameAsset* black = m_BlackScreen.Get();
    CreateBlackScreen(black, 10000.0f, 10000.0f, -0.1f);
    m_BlackScreen = NoxGameAssetHandle(black);

    // Labels are made once; a later entry with more lines (another language) gets the missing ones.
    for (size_t i = m_Labels.size(); i < m_LineTexts.size() && application != nullptr; ++i)
        m_Labels.emplace_back(MakeLabel(*this, Names::TYPE_STORY_LABEL, m_LineTexts[i],
                                        application->GetZedoVavidOvarFont(), 0.4f,
                                        NoxColor(1.0f, 1.0f, 1.0f, 1.0f), NoxVector3D(0.0f, 0.0f, 0.0f)));
    for (size_t i = 0; i < m_Labels.size(); ++i)
    {
        NoxLabel* label = GetLabel(static_cast<unsigned int>(i));
        if (label == nullptr)
            continue;
        if (i < m_LineTexts.size())
        {
            label->SetText(m_LineTexts[i]);
            // Lines go down 30 units each from y 250, so the third is at 190.
            label->SetPosition(NoxVector3D(0.0f, 250.0f - 30.0f * static_cast<float>(i), -0.1f));
            label->SetFontColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
            Show(*this, label);
        }
        else
            Hide(*this, label);
    }

    ShowGoOnPrompt(*this, m_Prompt);
}

void BrMainMenuStateStoryScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    float const time = GetTimeInScreen();
    // Bounded by both lists: there may be hidden labels left from a longer text, or lines without
    // a label.
    for (size_t i = 0; i < m_Labels.size() && i < m_LineTexts.size(); ++i)
    {
        // Line i starts i delays after entry: the third waits 2 * LINE_DELAY and is at half alpha
        // half a LINE_FADE_TIME later.
        float const start = LINE_DELAY * static_cast<float>(i);
        if (time > start)
            SetAlpha(GetLabel(static_cast<unsigned int>(i)), (time - start) / LINE_FADE_TIME);
    }
}

void BrMainMenuStateStoryScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    if (!IsGoOnPress(*this, 0, event))
        return;
    GetMenu()->ChangeScreen(new BrMainMenuStateLoadingScreen(GetMainMenu(), 0, 0, true, false), 1.0f);
}
