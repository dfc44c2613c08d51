#pragma once

#include "BrInputDevice.h"
#include "NoxUnicode.h"

class BrProfile;
class NoxFileManager;
class NoxInputDevice;
class NoxTimerManager;

// What the profiles and the achievements need of the running game: the services they use, the current
// profile, the players' heroes, the window and the HUD pop-up. The application installs one host at
// start-up; tests install a fake. Every user copes with no host installed (nothing is shown or saved).
class BrProfileHost
{
public:
    virtual ~BrProfileHost();

    // Null uninstalls. The host is not owned.
    static void Install(BrProfileHost* host);
    static BrProfileHost* Get();

    // The manager that holds the loaded "Profiles.xml", and the one that drives the profiles' clocks.
    virtual NoxFileManager* GetFileManager() const = 0;
    virtual NoxTimerManager* GetTimerManager() const = 0;

    // The profile the game is played with (null before start-up has made one current).
    virtual BrProfile* GetCurrentProfile() const = 0;

    // The players in the game and the hero of each ("Dozi", "Razad", "Zerido"); an empty text for a
    // player that is not there.
    virtual unsigned int GetPlayerCount() const = 0;
    virtual NoxUnicode GetPlayerType(unsigned int player) const = 0;

    // The engine device of a game device number (the profile's control maps read it), or null.
    virtual NoxInputDevice* GetInputDevice(BrInputDevice device) const = 0;

    // The main window's current size, and a request for a new one (applied at a later frame).
    virtual void GetWindowSize(unsigned int& width, unsigned int& height) const = 0;
    virtual void SetWindowSize(unsigned int width, unsigned int height) = 0;

    // The text of a "LOC" key in the current language.
    virtual NoxUnicode GetLocText(NoxUnicode const& key) const = 0;

    // Shows a newly reached achievement in the HUD's pop-up box.
    virtual void ShowAchievementPopUp(NoxUnicode const& title, NoxUnicode const& text,
                                      NoxUnicode const& icon) = 0;
    // Shows a notice of the game's own (no achievement) in the same box.
    virtual void ShowNotice(NoxUnicode const& title, NoxUnicode const& text) = 0;

    // The current profile's clock ran out during a time-attack run: the run is over.
    virtual void OnTimeAttackTimeOut() = 0;
};
