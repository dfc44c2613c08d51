#pragma once

#include "BrAction.h"
#include "BrControlMapInfo.h"
#include "BrInputDevice.h"

#include <string>
#include <vector>

class BrControlMapOwner;
class NoxInputDevice;
class NoxInputEvent;
class NoxXMLElement;
class NoxXMLFile;

// Binds the eight player actions to input events of one device (the keyboard or a joypad), for one player
// of a profile. Game code asks it whether an action is held now or carried by an event just received.
//
// In "Profiles.xml" a map is found by position: root "Profiles", the owner's slot ("Profile", at least 8
// children), its child 7 ("ControlMaps"), the map's player ("ControlMap"), whose child 0 "Device" holds
// the device number and child 1 "Actions" eight "Action" elements of "EventType", "CustumData" and
// "ValidValue". Save and Load only rewrite or read existing elements; a new file's elements come from
// CreateControlMapElement.
class BrControlMap
{
public:
    // The owner (the profile) is not owned. Player, device and bindings are set by Init and then Reset or
    // Load.
    explicit BrControlMap(BrControlMapOwner* owner);
    BrControlMap(BrControlMap const&) = delete;
    BrControlMap& operator=(BrControlMap const&) = delete;
    virtual ~BrControlMap();

    // 0 for player 1, 1 for player 2: chooses the default keys and the ControlMap element.
    void Init(unsigned int player);
    unsigned int GetPlayer() const { return m_Player; }

    BrInputDevice GetInputDevice() const { return m_Device; }
    // Changes no binding.
    void SetInputDevice(BrInputDevice device) { m_Device = device; }

    BrControlMapInfo GetControlMapInfo(BrAction action) const;
    // Replaces the binding; nothing is saved.
    void SetControlMapInfo(BrAction action, NoxInputEventType type, unsigned int customData,
                           float validValue);

    // The keyboard with W S A D J K L Return for player 0, the arrows and NUM PAD 1 2 3 Return for player 1.
    void Reset();

    // The binding a new profile gives the action of that player on that device: on the keyboard the keys of
    // Reset (player 0's for another player), on a joypad the left stick and the A, B, X and Start buttons.
    static BrControlMapInfo DefaultBinding(BrInputDevice device, unsigned int player, BrAction action);
    // Whether two bindings answer the same key, button, hat position or stick side.
    static bool SameInput(BrControlMapInfo const& a, BrControlMapInfo const& b);
    // Whether a player can bind it: a key other than Escape, a joypad button, a side of a stick or a hat
    // position other than the centre, with a finite valid value (not 0 for a stick).
    static bool IsBindable(BrControlMapInfo const& binding);
    // Fits a map read from a file to what can be played: a device this game does not have becomes the
    // keyboard; a binding that cannot be bound, or the later of two actions that answer the same input,
    // takes the action's default binding, or the first default binding no action holds when another action
    // holds it. Returns a note on each change ("Device held ...", "Actions/Action <n> held ...").
    std::vector<std::string> FitToPlayable();

    // How strongly (0 to 1) the event carries the action, a press of it alone (TestActionInEvent): 1 for its
    // key or button, or a push of its hat side; for its axis, the stick's reach on the bound side as it
    // crosses half-way. 0 for any other event or another device.
    float TestActionInEventAnalogic(BrAction action, NoxInputEvent const& event) const;
    // Whether the event is a press of the action (NoxInputPress): its key or button down, its hat side
    // pushed, its stick taken across half-way to the bound side.
    bool TestActionInEvent(BrAction action, NoxInputEvent const& event) const;
    // How strongly (0 to 1) the action is held now; an axis within the dead zone gives 0.
    float TestActionAnalogic(BrAction action) const;
    // Whether the action is held now (NoxInputPress): its key or button down, its hat pointing to its side,
    // its stick past half-way on the bound side.
    bool TestAction(BrAction action) const;

    // Writes the bindings into the first 8 children of an existing "Actions" element; what follows them is
    // left as it is (BrGameAssetFileException when a name is wrong or there are fewer, NoxArrayException when
    // an Action lacks a child).
    void ExportActions(NoxXMLElement* actions) const;
    // Reads the bindings from the first 8 children of an "Actions" element; each value is kept as soon as it
    // is read.
    void ImportActions(NoxXMLElement* actions);

    // Writes the device and bindings into this map's element of "Profiles.xml" (held by the owner's file
    // manager, loaded by name when it holds none) and saves the file compressed.
    void Save();
    // Writes them into the document only and returns it: a change of both players' maps is then written by
    // one save, so that no file on disk holds it half done.
    NoxXMLFile* Store();
    // Reads the device and bindings from this map's element of "Profiles.xml"; writes nothing.
    void Load();

    // A new "ControlMap" element holding the device and the bindings, for a profiles file being built.
    NoxXMLElement* CreateControlMapElement() const;

private:
    NoxInputDevice* GetDevice() const;
    NoxXMLFile* GetProfilesDocument() const;
    // This map's ControlMap element in the document.
    NoxXMLElement* FindControlMapElement(NoxXMLFile* document) const;
    static bool IsAction(BrAction action) { return action >= 0 && action < BR_ACTION_COUNT; }

    BrControlMapOwner* m_pOwner;
    unsigned int m_Player;
    BrInputDevice m_Device;
    BrControlMapInfo m_Bindings[BR_ACTION_COUNT];
};
