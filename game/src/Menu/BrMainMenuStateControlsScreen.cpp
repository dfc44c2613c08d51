#include "BrMainMenuStateControlsScreen.h"

#include "BrApplication.h"
#include "BrBindingText.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "NoxInputPress.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <string>

namespace OptionNames = BrNames::OptionsScreens;
using ControlsScreen = BrMainMenuStateControlsScreen;

namespace
{
NoxColor const kControlsWhite(1.0f, 1.0f, 1.0f, 1.0f);
NoxVector3D const kControlsAnchors[ControlsScreen::PLAYERS] = {NoxVector3D(-594.0f, 350.0f, -0.1f),
                                                               NoxVector3D(306.0f, 350.0f, -0.1f)};
char const* const kPlayerKeys[ControlsScreen::PLAYERS] = {"LOC01232", "LOC01233"};
// The device names in the order of BrInputDevice.
char const* const kDeviceKeys[BR_INPUT_DEVICE_COUNT] = {"LOC01531", "LOC01532", "LOC01533"};
char const* const kNoneKey = "LOC30000";

char const* const kShareWarningKey = "LOC01530";
char const* const kPressKey = "LOC01256";
char const* const kSwapKey = "LOC01542";

ControlsScreen* ControlsScreenOf(void* data)
{
    return static_cast<ControlsScreen*>(data);
}

void OnLabelPressedAndReleased(NoxWidget* widget, NoxCursor*, void* data)
{
    if (ControlsScreen* screen = ControlsScreenOf(data))
        screen->DynamicOnLabelPressedAndReleased(widget);
}

void OnSavePressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (ControlsScreen* screen = ControlsScreenOf(data))
        screen->Save();
}

template <int Player, int Command> void OnDevice(NoxWidget*, NoxCursor*, void* data)
{
    if (ControlsScreen* screen = ControlsScreenOf(data))
        screen->SelectDevice(static_cast<ControlsScreen::PLAYER_SELECT>(Player),
                             static_cast<ControlsScreen::SELECT_CMD>(Command));
}

bool IsDirection(BrAction action)
{
    return action >= ACTION_UP && action <= ACTION_RIGHT;
}

// The axis a stick movement binds to a direction: the left stick's own axes, the other stick's after.
BrControlMapInfo AxisBinding(BrAction action, NoxJoypadAxis moved)
{
    bool const left = moved == NOX_JOYPAD_LEFT_X || moved == NOX_JOYPAD_LEFT_Y;
    struct Row
    {
        unsigned int leftAxis;
        float leftValue;
        unsigned int otherAxis;
        float otherValue;
    };
    static Row const rows[4] = {
        {1, 1.0f, 2, -1.0f}, {1, -1.0f, 2, 1.0f}, {0, -1.0f, 3, -1.0f}, {0, 1.0f, 3, 1.0f}};
    Row const& row = rows[action];
    return BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, left ? row.leftAxis : row.otherAxis,
                            left ? row.leftValue : row.otherValue);
}
} // namespace

ControlsScreen::CaptureResult ControlsScreen::Capture(BrAction action, NoxInputEvent const& event)
{
    CaptureResult result;
    switch (event.GetType())
    {
    case NOX_EVENT_KEY_DOWN:
        if (auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event))
            if (key->GetKey() != NOX_KEY_ESCAPE)
            {
                result.bound = true;
                result.binding =
                    BrControlMapInfo(NOX_EVENT_KEY_DOWN, static_cast<unsigned int>(key->GetKey()), 1.0f);
            }
        break;
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
        if (auto const* button = dynamic_cast<NoxJoypadButtonEvent const*>(&event))
            if (!IsDirection(action))
            {
                result.bound = true;
                result.binding = BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN,
                                                  static_cast<unsigned int>(button->GetButton()), 1.0f);
            }
        break;
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
    {
        // A stick binds as it is pushed across half-way: its drift and its way back keep waiting.
        auto const* axis = dynamic_cast<NoxJoypadAxisEvent const*>(&event);
        if (axis != nullptr && NoxInputPress::StickCrossing(event) != 0 && IsDirection(action))
        {
            result.bound = true;
            result.binding = AxisBinding(action, axis->GetAxis());
        }
        else
            result.keepArmed = true;
        break;
    }
    case NOX_EVENT_JOYPAD_HAT_MOVED:
        // A hat binds where it is pushed to; going back towards its centre keeps waiting.
        if (auto const* hat = dynamic_cast<NoxJoypadHatEvent const*>(&event);
            hat != nullptr && NoxInputPress::IsPress(event))
        {
            result.bound = true;
            result.binding = BrControlMapInfo(NOX_EVENT_JOYPAD_HAT_MOVED,
                                              static_cast<unsigned int>(hat->GetHatPosition()), 1.0f);
        }
        else
            result.keepArmed = true;
        break;
    // The release of the key or button that armed the capture from the keyboard or a pad must not end it.
    case NOX_EVENT_MOUSE_MOVED:
    case NOX_EVENT_KEY_UP:
    case NOX_EVENT_JOYPAD_BUTTON_UP:
        result.keepArmed = true;
        break;
    default:
        break;
    }
    return result;
}

BrControlMapInfo ControlsScreen::GetDefaultBinding(BrInputDevice device, BrAction action)
{
    // The keyboard's here are the same for both players, unlike a new profile's; a pad's are a new profile's.
    static BrControlMapInfo const keys[BR_ACTION_COUNT] = {
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_UP, 1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_DOWN, -1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_LEFT, -1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_RIGHT, 1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_J, 1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_K, 1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_L, 1.0f),
        BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_RETURN, 1.0f)};
    bool const pad = device == DEVICE_JOYPAD1 || device == DEVICE_JOYPAD2;
    if (action < 0 || action >= BR_ACTION_COUNT || (!pad && device != DEVICE_KEYBOARD))
        return BrControlMapInfo(static_cast<NoxInputEventType>(10), 0, 0.0f);
    return pad ? BrControlMap::DefaultBinding(device, 0, action) : keys[action];
}

int ControlsScreen::Bind(BrControlMap& map, BrAction action, BrControlMapInfo const& binding)
{
    BrControlMapInfo const before = map.GetControlMapInfo(action);
    int other = NO_CAPTURE;
    for (int a = 0; a < BR_ACTION_COUNT && other == NO_CAPTURE; ++a)
        if (a != action && BrControlMap::SameInput(map.GetControlMapInfo(static_cast<BrAction>(a)), binding))
            other = a;
    map.SetControlMapInfo(action, binding.m_EventType, binding.m_CustomData, binding.m_ValidValue);
    if (other != NO_CAPTURE)
        map.SetControlMapInfo(static_cast<BrAction>(other), before.m_EventType, before.m_CustomData,
                              before.m_ValidValue);
    return other;
}

bool ControlsScreen::ShareKeys(BrControlMap const& first, BrControlMap const& second)
{
    if (first.GetInputDevice() != DEVICE_KEYBOARD || second.GetInputDevice() != DEVICE_KEYBOARD)
        return false;
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
        for (int b = 0; b < BR_ACTION_COUNT; ++b)
        {
            BrControlMapInfo const x = first.GetControlMapInfo(static_cast<BrAction>(a));
            BrControlMapInfo const y = second.GetControlMapInfo(static_cast<BrAction>(b));
            if (x.m_EventType == NOX_EVENT_KEY_DOWN && y.m_EventType == NOX_EVENT_KEY_DOWN &&
                x.m_CustomData == y.m_CustomData)
                return true;
        }
    return false;
}

ControlsScreen::BrMainMenuStateControlsScreen(BrMainMenu* menu) : BrMenuSettingsScreen(menu)
{
    SetIsAvailableFromLevels(true);
}

ControlsScreen::BrMainMenuStateControlsScreen(BrMainMenu* menu, int priority)
    : BrMenuSettingsScreen(menu, priority)
{
}

ControlsScreen::~BrMainMenuStateControlsScreen() = default;

BrControlMap* ControlsScreen::GetMap(int player) const
{
    BrProfile* profile = GetProfile();
    return profile != nullptr && player >= 0 && player < PLAYERS ? profile->GetControlMap(player) : nullptr;
}

void ControlsScreen::Enter()
{
    BrMenuSettingsScreen::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    NoxFont* font = application->GetZedoVavidOvarFont();
    ShowPicture(m_pBackground, OptionNames::TYPE_CONTROLS_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pFrame, OptionNames::TYPE_CONTROLS_FRAME, OptionNames::ANIM_BOX_CONTROL,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_CONTROLS_TITLE, "LOC01245");
    BrMenuScreenParts::Show(*this, m_pTitle);
    for (int p = 0; p < PLAYERS; ++p)
    {
        NoxVector3D const anchor = kControlsAnchors[p];
        // The orange font: the bubble font's dark glyphs do not show on the dark frame.
        if (m_pPlayerLabels[p] == nullptr)
            m_pPlayerLabels[p] =
                BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_CONTROLS_PLAYER, GetLoc(kPlayerKeys[p]),
                                             application->GetOrangeFont(), 0.6f, kControlsWhite, anchor);
        if (m_pDeviceLabels[p] == nullptr)
        {
            m_pDeviceLabels[p] =
                BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_CONTROLS_DEVICE, NoxUnicode(), font,
                                             0.5f, kControlsWhite, anchor + NoxVector3D(0.0f, -64.0f, 0.0f));
            if (m_pDeviceLabels[p] != nullptr)
                m_pDeviceLabels[p]->SetPressedAndReleasedCallback(OnLabelPressedAndReleased, this);
        }
        BrMenuScreenParts::Show(*this, m_pPlayerLabels[p]);
        BrMenuScreenParts::Show(*this, m_pDeviceLabels[p]);
    }
    for (int i = 0; i < BR_ACTION_COUNT; ++i)
        for (int p = 0; p < PLAYERS; ++p)
        {
            NoxVector3D const row =
                kControlsAnchors[p] + NoxVector3D(0.0f, -188.0f - 60.0f * static_cast<float>(i), 0.0f);
            if (m_pActionLabels[p][i] == nullptr)
                m_pActionLabels[p][i] = BrMenuScreenParts::MakeLabel(
                    *this, OptionNames::TYPE_CONTROLS_ACTION, NoxUnicode(), font, 0.5f, kControlsWhite,
                    row + NoxVector3D(-150.0f, 0.0f, 0.0f), NOX_FONT_ALIGN_LEFT);
            if (m_pBindingLabels[p][i] == nullptr)
            {
                m_pBindingLabels[p][i] = BrMenuScreenParts::MakeLabel(
                    *this, OptionNames::TYPE_CONTROLS_ACTION, NoxUnicode(), font, 0.5f, kControlsWhite,
                    row + NoxVector3D(150.0f, 0.0f, 0.0f), NOX_FONT_ALIGN_LEFT);
                if (m_pBindingLabels[p][i] != nullptr)
                    m_pBindingLabels[p][i]->SetPressedAndReleasedCallback(OnLabelPressedAndReleased, this);
            }
            BrMenuScreenParts::Show(*this, m_pActionLabels[p][i]);
            BrMenuScreenParts::Show(*this, m_pBindingLabels[p][i]);
        }
    if (m_pWarning == nullptr)
        m_pWarning = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_MESSAGE, GetLoc(kShareWarningKey),
                                                  font, 0.45f, NoxColor(1.0f, 0.4f, 0.3f, 1.0f),
                                                  NoxVector3D(0.0f, -300.0f, -0.1f));
    BrMenuScreenParts::Show(*this, m_pWarning);
    if (m_pSwapNotice == nullptr)
        m_pSwapNotice = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_MESSAGE, GetLoc(kSwapKey), font,
                                                     0.45f, NoxColor(1.0f, 0.85f, 0.4f, 1.0f),
                                                     NoxVector3D(0.0f, -300.0f, -0.1f));
    BrMenuScreenParts::Show(*this, m_pSwapNotice);
    ShowSwapNotice(false);
    for (int i = 0; i < BR_ACTION_COUNT; ++i)
    {
        NoxUnicode name = GetLoc(("LOC0" + std::to_string(1248 + i)).c_str());
        name += NoxUnicode(": ");
        for (int p = 0; p < PLAYERS; ++p)
            if (m_pActionLabels[p][i] != nullptr)
                m_pActionLabels[p][i]->SetText(name);
    }
    RememberMaps();
    ImportValues();
    Disarm();
    DeclareButton(this, m_pSaveButton, "LOC01244", BrNames::Menu::ANIM_SMALL_BUTTON, OnSavePressedAndReleased,
                  NoxVector3D(0.0f, -380.0f, -0.1f));
    DeclareCancelButton(m_pReturnButton);
    NoxWidget::CursorCallback const previous[PLAYERS] = {OnDevice<0, 0>, OnDevice<1, 0>};
    NoxWidget::CursorCallback const next[PLAYERS] = {OnDevice<0, 1>, OnDevice<1, 1>};
    for (int p = 0; p < PLAYERS; ++p)
        DeclareArrows(m_pPrevDeviceButtons[p], m_pNextDeviceButtons[p], previous[p], next[p],
                      kControlsAnchors[p] + NoxVector3D(0.0f, -64.0f, 0.0f), 160.0f, 0.7f);
    if (m_pSaveButton != nullptr)
        m_pSaveButton->SetScale(NoxVector3D(0.9f, 0.9f, 1.0f));
    // A column per player: left and right go across to the other player's.
    std::vector<std::vector<NoxWidget*>> rows(1);
    for (int p = 0; p < PLAYERS; ++p)
        rows[0].insert(rows[0].end(), {m_pPrevDeviceButtons[p], m_pNextDeviceButtons[p]});
    for (int i = 0; i < BR_ACTION_COUNT; ++i)
        rows.push_back({m_pBindingLabels[0][i], m_pBindingLabels[1][i]});
    rows.push_back({m_pSaveButton});
    rows.push_back({m_pReturnButton});
    GetFocus().SetRows(rows);
}

NoxUnicode ControlsScreen::GetBindingText(BrAction action, BrControlMapInfo const& binding) const
{
    return BrBindingText(*this, action, binding);
}

void ControlsScreen::ImportValues()
{
    BrApplication* application = GetApplication();
    for (int p = 0; p < PLAYERS; ++p)
    {
        BrControlMap* map = GetMap(p);
        if (map == nullptr || application == nullptr)
            continue;
        BrInputDevice const device = map->GetInputDevice();
        // A device the profile names but the machine lacks (a pad unplugged) has no name to show.
        bool const present =
            device >= 0 && device < BR_INPUT_DEVICE_COUNT && application->GetInputDevice(device) != nullptr;
        if (m_pDeviceLabels[p] != nullptr)
            m_pDeviceLabels[p]->SetText(GetLoc(present ? kDeviceKeys[device] : kNoneKey));
        for (int a = 0; a < BR_ACTION_COUNT; ++a)
            if (m_pBindingLabels[p][a] != nullptr)
                BrMenuScreenParts::SetClickableText(
                    m_pBindingLabels[p][a], GetBindingText(static_cast<BrAction>(a),
                                                           map->GetControlMapInfo(static_cast<BrAction>(a))));
    }
}

void ControlsScreen::Update(float dt)
{
    BrMenuSettingsScreen::Update(dt);
    ImportValues();
    if (m_CapturePlayer != NO_CAPTURE && m_CaptureAction != NO_CAPTURE)
        if (NoxLabel* label = m_pBindingLabels[m_CapturePlayer][m_CaptureAction])
            BrMenuScreenParts::SetClickableText(label, GetLoc(kPressKey));
    BrControlMap* first = GetMap(0);
    BrControlMap* second = GetMap(1);
    // The two lines share their place: the swap notice, about the last capture, stands over the warning.
    bool const swapped = m_pSwapNotice != nullptr && m_pSwapNotice->GetRender();
    if (m_pWarning != nullptr)
        m_pWarning->SetRender(!swapped && first != nullptr && second != nullptr && ShareKeys(*first, *second),
                              true);
}

void ControlsScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Without an armed capture the screen answers as every settings screen does.
    if (GetMenu() == nullptr || !GetMenu()->GetActivated() || m_CapturePlayer == NO_CAPTURE ||
        m_CaptureAction == NO_CAPTURE)
    {
        BrMenuSettingsScreen::ProcessInputEvent(event);
        return;
    }
    // Escape gives the waiting capture up and leaves the binding as it was; the next one leaves the screen.
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        Disarm();
        return;
    }
    BrControlMap* map = GetMap(m_CapturePlayer);
    BrApplication* application = GetApplication();
    BrAction const action = static_cast<BrAction>(m_CaptureAction);
    CaptureResult result = Capture(action, event);
    NoxInputDevice* device = map != nullptr && application != nullptr
                                 ? application->GetInputDevice(map->GetInputDevice())
                                 : nullptr;
    bool const ownDevice = device != nullptr && event.GetDevice() == device;
    if (ownDevice && result.bound)
        ShowSwapNotice(Bind(*map, action, result.binding) != NO_CAPTURE);
    // An axis from another device binds nothing, so it leaves the capture armed as the rule says.
    bool const keep = result.keepArmed || (!ownDevice && event.GetType() == NOX_EVENT_JOYPAD_AXIS_MOVED);
    if (!keep)
        Disarm();
}

bool ControlsScreen::SelectDevice(PLAYER_SELECT player, SELECT_CMD command)
{
    BrControlMap* map = GetMap(player);
    BrApplication* application = GetApplication();
    if (player > PLAYER_2 || command > SELECT_NEXT || map == nullptr || application == nullptr)
        return false;
    int candidate = map->GetInputDevice();
    for (int tried = 0; tried < 2; ++tried)
    {
        if (command == SELECT_NEXT)
            candidate = candidate <= 1 ? candidate + 1 : 0;
        else
            candidate = candidate == 0 ? 2 : candidate - 1;
        if (candidate < 0 || candidate >= BR_INPUT_DEVICE_COUNT)
            candidate = 0;
        BrInputDevice const device = static_cast<BrInputDevice>(candidate);
        if (application->GetInputDevice(device) == nullptr)
            continue;
        MapCopy defaults;
        defaults.device = device;
        for (int a = 0; a < BR_ACTION_COUNT; ++a)
            defaults.bindings[a] = GetDefaultBinding(device, static_cast<BrAction>(a));
        SetMap(*map, defaults);
        return true;
    }
    return false;
}

void ControlsScreen::DynamicOnLabelPressedAndReleased(NoxWidget* widget)
{
    Disarm();
    for (int p = 0; p < PLAYERS; ++p)
        if (widget != nullptr && widget == m_pDeviceLabels[p])
            SelectDevice(static_cast<PLAYER_SELECT>(p), SELECT_NEXT);
    for (int i = 0; i < BR_ACTION_COUNT; ++i)
        for (int p = 0; p < PLAYERS; ++p)
            if (widget != nullptr && widget == m_pBindingLabels[p][i])
            {
                ShowSwapNotice(false);
                m_CapturePlayer = p;
                m_CaptureAction = i;
                return;
            }
}

void ControlsScreen::ShowSwapNotice(bool show)
{
    if (m_pSwapNotice != nullptr)
    {
        m_pSwapNotice->SetRender(show, true);
        m_pSwapNotice->SetEnabled(show, true);
    }
}

void ControlsScreen::Disarm()
{
    m_CapturePlayer = NO_CAPTURE;
    m_CaptureAction = NO_CAPTURE;
}

void ControlsScreen::Save()
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    // Only the maps are written, both in one write: other unsaved changes of the profile stay out of the
    // file, and a kill never leaves one player's new keys beside the other's old ones.
    NoxXMLFile* document = nullptr;
    for (int p = 0; p < PLAYERS; ++p)
        if (BrControlMap* map = GetMap(p))
            document = map->Store();
    if (document != nullptr)
        BrProfilesFile::Write(document);
    for (unsigned int i = 0; i < application->GetPlayerCount() && i < PLAYERS; ++i)
    {
        BrControlMap* map = GetMap(static_cast<int>(i));
        BrPlayer* player = application->GetPlayer(i);
        NoxInputDevice* device =
            map != nullptr ? application->GetInputDevice(map->GetInputDevice()) : nullptr;
        if (player == nullptr || device == nullptr)
            continue;
        player->RemoveAllInputDevices();
        player->AddInputDevice(device);
    }
    RememberMaps();
    ReturnToOpener();
}

void ControlsScreen::Cancel()
{
    // The maps as they were on entering: only what this screen changed goes back.
    Disarm();
    for (int p = 0; p < PLAYERS; ++p)
        if (BrControlMap* map = GetMap(p))
            SetMap(*map, m_Entered[p]);
    ReturnToOpener();
}

void ControlsScreen::RememberMaps()
{
    for (int p = 0; p < PLAYERS; ++p)
        if (BrControlMap* map = GetMap(p))
        {
            m_Entered[p].device = map->GetInputDevice();
            for (int a = 0; a < BR_ACTION_COUNT; ++a)
                m_Entered[p].bindings[a] = map->GetControlMapInfo(static_cast<BrAction>(a));
        }
}

void ControlsScreen::SetMap(BrControlMap& map, MapCopy const& copy)
{
    map.SetInputDevice(copy.device);
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        BrControlMapInfo const& binding = copy.bindings[a];
        map.SetControlMapInfo(static_cast<BrAction>(a), binding.m_EventType, binding.m_CustomData,
                              binding.m_ValidValue);
    }
}
