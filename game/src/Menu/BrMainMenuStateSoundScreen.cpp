/*
 * Lets the player step the main, music and effects volumes of the current profile, then keep or
 * drop the changes. The arrow callbacks go through StepFrom to Step, which writes straight into
 * the profile; Update copies the profile's values to the labels. Enter records the starting
 * volumes in m_Entered, which Cancel writes back and Save replaces after saving the profile.
 * Entered at 3, one minus press makes the profile 2: Cancel restores 3, while Save keeps 2.
 */
#include "BrMainMenuStateSoundScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxLabel.h"

namespace OptionNames = BrNames::OptionsScreens;
using SoundVolume = BrMainMenuStateSoundScreen::Volume;

namespace
{
BrMainMenuStateSoundScreen* SoundScreenOf(void* data)
{
    return static_cast<BrMainMenuStateSoundScreen*>(data);
}

// The shared end of the six arrow callbacks, which differ just in volume and sign. A null screen
// is ignored.
void StepFrom(void* data, SoundVolume volume, int step)
{
    if (BrMainMenuStateSoundScreen* screen = SoundScreenOf(data))
        screen->Step(volume, step);
}

void SoundSaveCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateSoundScreen* screen = SoundScreenOf(data))
        screen->Save();
}

// What sets one volume's row apart; Enter derives the heights of the value and the arrows from y.
struct VolumeRow
{
    char const* nameKey;
    char const* nameType;
    char const* valueType;
    float y; // of the name label, HUD units
    NoxWidget::CursorCallback plus;
    NoxWidget::CursorCallback minus;
};

// A row's place is its Volume value: the same index picks the labels, the arrows and, by a cast,
// the profile's volume, so the order has to follow the enum.
VolumeRow const kSoundRows[BrMainMenuStateSoundScreen::VOLUME_COUNT] = {
    {"LOC01239", "SoundScreenMainVolumeLabel", "SoundScreenMainVolumeValueLabel", 150.0f,
     MainPlusButtonCallback, MainMinusButtonCallback},
    {"LOC01240", "SoundScreenMusicVolumeLabel", "SoundScreenMusicVolumeValueLabel", 0.0f,
     MusicPlusButtonCallback, MusicMinusButtonCallback},
    {"LOC01241", "SoundScreenFxVolumeLabel", "SoundScreenFxVolumeValueLabel", -150.0f, FxPlusButtonCallback,
     FxMinusButtonCallback},
};
} // namespace

// These callbacks stand outside the unnamed namespace because the table above takes their
// addresses before this point, through an earlier declaration.
void MainPlusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_MAIN, 1);
}

void MainMinusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_MAIN, -1);
}

void MusicPlusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_MUSIC, 1);
}

void MusicMinusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_MUSIC, -1);
}

void FxPlusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_FX, 1);
}

void FxMinusButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    StepFrom(data, BrMainMenuStateSoundScreen::VOLUME_FX, -1);
}

BrMainMenuStateSoundScreen::BrMainMenuStateSoundScreen(BrMainMenu* menu) : BrMenuSettingsScreen(menu)
{
    SetIsAvailableFromLevels(true);
}

BrMainMenuStateSoundScreen::BrMainMenuStateSoundScreen(BrMainMenu* menu, int priority)
    : BrMenuSettingsScreen(menu, priority)
{
}

BrMainMenuStateSoundScreen::~BrMainMenuStateSoundScreen() = default;

// A value outside the enum's three volumes reads as 0; SetVolume ignores it.
int BrMainMenuStateSoundScreen::GetVolume(BrProfile const& profile, SoundVolume volume)
{
    switch (volume)
    {
    case VOLUME_MAIN:
        return profile.GetMainVolume();
    case VOLUME_MUSIC:
        return profile.GetMusicVolume();
    case VOLUME_FX:
        return profile.GetFxVolume();
    default:
        return 0;
    }
}

void BrMainMenuStateSoundScreen::SetVolume(BrProfile& profile, SoundVolume volume, int value)
{
    switch (volume)
    {
    case VOLUME_MAIN:
        profile.SetMainVolume(value);
        break;
    case VOLUME_MUSIC:
        profile.SetMusicVolume(value);
        break;
    case VOLUME_FX:
        profile.SetFxVolume(value);
        break;
    default:
        break;
    }
}

void BrMainMenuStateSoundScreen::Enter()
{
    BrMenuSettingsScreen::Enter();
    BrApplication* application = GetApplication();
    NoxFont* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);
    ShowPicture(m_pBackground, OptionNames::TYPE_SOUND_BACKGROUND, OptionNames::ANIM_BACKGROUND_ZERIDO,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_SOUND_TITLE, "LOC01238");
    BrMenuScreenParts::Show(*this, m_pTitle);
    // A row per volume: up and down keep the arrow's side.
    std::vector<std::vector<NoxWidget*>> rows;
    // Each value sits 50 below its name and the arrows 70 below: for the main volume that is y
    // 150, 100 and 80.
    for (int v = 0; v < VOLUME_COUNT; ++v)
    {
        VolumeRow const& row = kSoundRows[v];
        if (m_pNames[v] == nullptr)
            m_pNames[v] = BrMenuScreenParts::MakeLabel(*this, row.nameType, GetLoc(row.nameKey), font, 0.5f,
                                                       white, NoxVector3D(0.0f, row.y, -0.1f));
        // The "5" is a first text; Update replaces it with the profile's value.
        if (m_pValues[v] == nullptr)
            m_pValues[v] = BrMenuScreenParts::MakeLabel(*this, row.valueType, NoxUnicode("5"), font, 0.475f,
                                                        white, NoxVector3D(0.0f, row.y - 50.0f, -0.1f));
        BrMenuScreenParts::Show(*this, m_pNames[v]);
        BrMenuScreenParts::Show(*this, m_pValues[v]);
    }
    for (int v = 0; v < VOLUME_COUNT; ++v)
    {
        DeclareArrows(m_pMinus[v], m_pPlus[v], kSoundRows[v].minus, kSoundRows[v].plus,
                      NoxVector3D(0.0f, kSoundRows[v].y - 70.0f, -0.1f), 150.0f, 0.5f);
        // Pushed after DeclareArrows, which fills in the two pointers; before that a first entry
        // would hand null widgets to the focus.
        rows.push_back({m_pMinus[v], m_pPlus[v]});
    }
    DeclareButton(this, m_pSaveButton, "LOC01244", BrNames::Menu::ANIM_SMALL_BUTTON, SoundSaveCallback,
                  NoxVector3D(4.0f, -300.0f, -0.1f));
    DeclareCancelButton(m_pCancelButton);
    if (m_pSaveButton != nullptr)
        m_pSaveButton->SetScale(NoxVector3D(0.7f, 0.7f, 1.0f));
    rows.push_back({m_pSaveButton});
    rows.push_back({m_pCancelButton});
    // The focus order runs from top to bottom: the volume pairs, then save, then cancel, the last
    // two alone in their rows.
    GetFocus().SetRows(rows);
    // Taken anew on each entry, so Cancel goes back to the volumes of this visit and not of an
    // earlier one.
    if (BrProfile* profile = GetProfile())
        for (int v = 0; v < VOLUME_COUNT; ++v)
            m_Entered[v] = GetVolume(*profile, static_cast<Volume>(v));
}

// The labels are rewritten from the profile on each update, so Step and the setters need not touch
// them.
void BrMainMenuStateSoundScreen::Update(float dt)
{
    BrMenuSettingsScreen::Update(dt);
    BrProfile* profile = GetProfile();
    if (profile == nullptr)
        return;
    for (int v = 0; v < VOLUME_COUNT; ++v)
        if (m_pValues[v] != nullptr)
            m_pValues[v]->SetText(NoxUnicode(GetVolume(*profile, static_cast<Volume>(v))));
}

// The limit is tested before the step is added, so the result stays within 0 and MAX_VOLUME
// because the callers pass 1 or -1. A larger step could go past the end. At 0 a minus press does
// nothing.
void BrMainMenuStateSoundScreen::Step(SoundVolume volume, int step)
{
    BrProfile* profile = GetProfile();
    if (profile == nullptr || volume >= VOLUME_COUNT)
        return;
    int const value = GetVolume(*profile, volume);
    if ((step > 0 && value < MAX_VOLUME) || (step < 0 && value > 0))
        SetVolume(*profile, volume, value + step);
}

void BrMainMenuStateSoundScreen::Save()
{
    if (BrProfile* profile = GetProfile())
    {
        profile->Save();
        // The saved volumes become the ones to go back to, so a Cancel after this cannot undo the
        // save in memory.
        for (int v = 0; v < VOLUME_COUNT; ++v)
            m_Entered[v] = GetVolume(*profile, static_cast<Volume>(v));
    }
    ReturnToOpener();
}

// Writes the profile in memory and does not call its Save, as Step never saved the changes either.
void BrMainMenuStateSoundScreen::Cancel()
{
    // Only the volumes go back: a reload of the whole profile would also drop what other screens changed.
    if (BrProfile* profile = GetProfile())
        for (int v = 0; v < VOLUME_COUNT; ++v)
            SetVolume(*profile, static_cast<Volume>(v), m_Entered[v]);
    ReturnToOpener();
}
