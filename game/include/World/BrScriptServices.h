#pragma once

class BrTriggerGenerator;

// What the level scripts ask of the game besides the world's objects: the fade, damage, sounds, the scene
// sequence, the rules they switch and the mouse cursor.
class BrScriptServices
{
public:
    virtual ~BrScriptServices() = default;

    // The black screen over the world: a positive speed (alpha per second) darkens it, a negative one clears
    // it; it fades until fully dark or clear.
    virtual void FadeScreen(float speed) = 0;
    virtual bool IsScreenFading() const = 0;
    // Hits deal damage only while it is on (cut scenes switch it off).
    virtual void SetDamageOn(bool on) = 0;
    // Every sound stops at once, the music with it.
    virtual void StopEverySound() = 0;
    // The level's next scene, through the loading screen; a failure is shown to the players, not raised.
    virtual void LoadNextScene() = 0;
    // A finished time-attack run: the level-selection screen takes over after its fade.
    virtual void ShowLevelSelection() = 0;
    // The start screen takes over after its fade (the end of a timed survival arena or time-attack run).
    virtual void ShowStartScreen() = 0;
    // Makes triggers by type name, for scripts that place another trigger; null outside a scene.
    virtual BrTriggerGenerator* Triggers() const = 0;
    // The gain (0 to 1) and the pitch of a sound of the engine's sound manager, by name; 0 for a sound it
    // does not know.
    virtual float SoundGain(char const* name) const = 0;
    virtual void SetSoundGain(char const* name, float gain) = 0;
    virtual float SoundPitch(char const* name) const = 0;
    virtual void SetSoundPitch(char const* name, float pitch) = 0;
    // Hits between heroes; the mouse cursor over the game, for questions the players click.
    virtual void SetFriendlyFire(bool on) = 0;
    virtual void ShowGameCursor(bool shown) = 0;
};
