#pragma once

#include "NoxUnicode.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class NoxException;
class NoxFileManager;
class NoxSoundManager;
class NoxXMLElement;

// The volumes of the current profile, each 0 to 10.
struct BrSoundVolumes
{
    int m_Main = 5;
    int m_Music = 8;
    int m_Fx = 8;
};

// What "Sounds.xml" says of one sound.
struct BrSoundParams
{
    int m_Type = 0;      // 0 an effect (effects volume), 1 a music (music volume); what the file may give
    float m_Gain = 0.5f; // the sound's own loudness, before the volumes
    bool m_Loop = false;
};

// The game's way to start a sound: the name (the WAV file's name) is looked up in "Sounds.xml", which
// gives its kind, gain and looping; the gain is scaled by the profile's volumes and the engine's sound
// manager plays it. Stopping, pausing and testing go to the sound manager by name.
class BrSoundPlayer
{
public:
    // Reads the current volumes into the argument; false when there is no current profile, in which case
    // the volumes a new profile gets are used.
    typedef std::function<bool(BrSoundVolumes&)> VolumeSource;

    // The file manager loads and keeps "Sounds.xml"; none of the three is owned.
    BrSoundPlayer(NoxFileManager* fileManager, NoxSoundManager* soundManager, VolumeSource volumes);
    BrSoundPlayer(BrSoundPlayer const&) = delete;
    BrSoundPlayer& operator=(BrSoundPlayer const&) = delete;
    virtual ~BrSoundPlayer();

    // A name that no Sound of "Sounds.xml" carries plays nothing. A malformed entry met before the match, or
    // a value of the match out of its range, raises BrGameAssetFileException (NoxArrayException when a Sound
    // has no child). A sound whose file cannot be played (missing, damaged, of a format the sound manager
    // refuses) is told once on standard error, with the file and the reason, and is not tried again: play
    // goes on without it. A sound that loaded and then failed to play is told once too, and tried again the
    // next time.
    void PlayBrSound(NoxUnicode const& name);
    // Plays the sound once `after` has ended (at once when `after` is not playing).
    void QueueBrSound(NoxUnicode const& name, NoxUnicode const& after);
    void StopBrSound(NoxUnicode const& name);
    bool IsBrSoundPlaying(NoxUnicode const& name) const;
    void PauseAllBrSounds(bool pause);
    void StopAllBrSounds();

    // The entry of that name in "Sounds.xml" (loaded on first use, searched anew on every call); false
    // when there is none.
    bool FindBrSound(NoxUnicode const& name, BrSoundParams& params);
    // A sound's own gain: from silence to four times the sample's loudness.
    static constexpr double MAX_GAIN = 4.0;
    // "Sounds.xml" whole, read as FindBrSound reads each entry, checked when the game starts: every Sound
    // has a Name that is not empty and no other Sound has, a Type of 0 or 1, a Loop that is a whole number
    // and a Gain from 0 to MAX_GAIN, and every name of `required` (the sounds the menus play) has its entry.
    // BrGameAssetFileException naming the file and the element otherwise.
    static void CheckDocument(NoxXMLElement const* root, std::vector<char const*> const& required);
    // The gain handed to the sound manager: (music or effects volume / 10) x gain x (main volume / 10),
    // in single precision; never below 0.
    static float ComputeVolume(BrSoundParams const& params, BrSoundVolumes const& volumes);
    BrSoundVolumes GetVolumes() const;

    NoxSoundManager* GetSoundManager() const { return m_pSoundManager; }

private:
    NoxXMLElement* GetSoundsRoot();
    // The values of the root's entry at that index.
    static void ReadParams(NoxXMLElement const* root, unsigned int index, BrSoundParams& params);
    // Tells of a sound that failed; one whose file did not load is not tried again.
    void TellFailure(NoxUnicode const& name, NoxException const& error);

    NoxFileManager* m_pFileManager;
    NoxSoundManager* m_pSoundManager;
    VolumeSource m_Volumes;
    std::set<std::string> m_Unplayable; // sounds whose file did not load, told of and never tried again
    std::set<std::string> m_Failed;     // sounds that loaded and failed to play, already told of
};
