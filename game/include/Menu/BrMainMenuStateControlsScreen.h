#pragma once

#include "BrAction.h"
#include "BrControlMapInfo.h"
#include "BrInputDevice.h"
#include "BrMenuSettingsScreen.h"

class BrButton;
class BrControlMap;
class BrGameAsset;
class NoxLabel;
class NoxWidget;

// Each player's device (first joypad, second joypad, keyboard) and the bindings of the eight actions of
// the current profile's two control maps. A click on a binding arms a capture: the next key, pad button,
// stick movement or hat position of the player's device becomes the binding; Escape gives an armed capture
// up and keeps the screen. Save writes both maps and
// points the players at their devices; Cancel or Escape puts both maps back as they were on entering.
// Either way the menu returns to the opener (options or pause screen). A warning shows while both players
// use the keyboard with a key in common. A capture that takes a binding another action of the same map
// has swaps the two actions' bindings, and a notice says so, in the warning's place, until the next
// capture.
class BrMainMenuStateControlsScreen : public BrMenuSettingsScreen
{
public:
    enum PLAYER_SELECT : int
    {
        PLAYER_1 = 0,
        PLAYER_2 = 1
    };
    enum SELECT_CMD : int
    {
        SELECT_PREVIOUS = 0,
        SELECT_NEXT = 1
    };
    static constexpr int PLAYERS = 2;
    static constexpr int NO_CAPTURE = -1;

    // What an event does to an armed capture of that action.
    struct CaptureResult
    {
        bool bound = false;
        BrControlMapInfo binding;
        bool keepArmed = false;
    };
    // The capture rule for an event that comes from the player's own device.
    static CaptureResult Capture(BrAction action, NoxInputEvent const& event);
    // The bindings a device starts with when chosen here.
    static BrControlMapInfo GetDefaultBinding(BrInputDevice device, BrAction action);
    // The action takes the binding. Another action of the map that had it takes the action's old one
    // instead: that action is returned, or NO_CAPTURE when none had it.
    static int Bind(BrControlMap& map, BrAction action, BrControlMapInfo const& binding);
    // Whether both maps use the keyboard with at least one key bound in both.
    static bool ShareKeys(BrControlMap const& first, BrControlMap const& second);

    explicit BrMainMenuStateControlsScreen(BrMainMenu* menu);
    BrMainMenuStateControlsScreen(BrMainMenu* menu, int priority);
    ~BrMainMenuStateControlsScreen() override;

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // False when nothing changed: a player or command out of range, or no other device present.
    bool SelectDevice(PLAYER_SELECT player, SELECT_CMD command);
    void ImportValues();
    void DynamicOnLabelPressedAndReleased(NoxWidget* widget);
    void Save();
    void Cancel() override;

    int GetCapturePlayer() const { return m_CapturePlayer; }
    int GetCaptureAction() const { return m_CaptureAction; }
    NoxLabel* GetDeviceLabel(int player) const
    {
        return player < PLAYERS ? m_pDeviceLabels[player] : nullptr;
    }
    NoxLabel* GetActionLabel(int player, int action) const { return m_pActionLabels[player][action]; }
    NoxLabel* GetBindingLabel(int player, int action) const { return m_pBindingLabels[player][action]; }
    NoxLabel* GetWarning() const { return m_pWarning; }
    NoxLabel* GetSwapNotice() const { return m_pSwapNotice; }
    BrButton* GetSaveButton() const { return m_pSaveButton; }
    BrButton* GetReturnButton() const { return m_pReturnButton; }
    BrButton* GetPreviousDeviceButton(int player) const { return m_pPrevDeviceButtons[player]; }
    BrButton* GetNextDeviceButton(int player) const { return m_pNextDeviceButtons[player]; }
    // The binding's name as its label shows it, in the current language: keys, pad buttons, sticks and hat.
    NoxUnicode GetBindingText(BrAction action, BrControlMapInfo const& binding) const;

private:
    BrControlMap* GetMap(int player) const;
    void Disarm();
    void ShowSwapNotice(bool show);
    // Both maps as they are now become what Cancel puts back.
    void RememberMaps();

    struct MapCopy
    {
        BrInputDevice device = DEVICE_KEYBOARD;
        BrControlMapInfo bindings[BR_ACTION_COUNT];
    };
    // The map takes the device and its bindings of every action.
    static void SetMap(BrControlMap& map, MapCopy const& copy);

    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitle = nullptr;
    NoxLabel* m_pPlayerLabels[PLAYERS] = {};
    NoxLabel* m_pDeviceLabels[PLAYERS] = {};
    NoxLabel* m_pActionLabels[PLAYERS][BR_ACTION_COUNT] = {};
    NoxLabel* m_pBindingLabels[PLAYERS][BR_ACTION_COUNT] = {};
    NoxLabel* m_pWarning = nullptr;
    NoxLabel* m_pSwapNotice = nullptr; // shown after a capture swapped two actions' bindings
    int m_CapturePlayer = NO_CAPTURE;
    int m_CaptureAction = NO_CAPTURE;
    BrButton* m_pSaveButton = nullptr;
    BrButton* m_pReturnButton = nullptr;
    BrButton* m_pPrevDeviceButtons[PLAYERS] = {};
    BrButton* m_pNextDeviceButtons[PLAYERS] = {};
    MapCopy m_Entered[PLAYERS]; // the maps on entering, which Cancel puts back
};
