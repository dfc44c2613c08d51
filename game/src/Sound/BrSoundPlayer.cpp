/*
 * Plays the sounds listed in Sounds.xml, giving the sound manager each one's loop flag, type and a
 * volume worked out from its gain and the current volume settings. A play or queue request looks
 * the name up with FindBrSound, computes the volume and calls the manager; a NoxException from
 * that last step goes to TellFailure, which decides whether the name is tried again. CheckDocument
 * runs the same entry readers over a whole document, so it applies the same rules to values as
 * playing does.
 */
#include "BrSoundPlayer.h"

#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrGameAssetFileException.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxSoundManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <iostream>
#include <limits>
#include <map>
#include <utility>

namespace
{
char const* const s_SoundsFile = "Sounds.xml";
// Both limits of a 32-bit int are exact in a double, so the range given for Loop is not shifted by
// rounding.
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();
} // namespace

// Null managers and an empty volume source are accepted: lookups then find nothing, playback calls
// do nothing, and the default volumes apply.
BrSoundPlayer::BrSoundPlayer(NoxFileManager* fileManager, NoxSoundManager* soundManager, VolumeSource volumes)
    : m_pFileManager(fileManager), m_pSoundManager(soundManager), m_Volumes(std::move(volumes))
{
}

BrSoundPlayer::~BrSoundPlayer() = default;

// Null means there is no file manager; a document with the wrong root throws instead.
NoxXMLElement* BrSoundPlayer::GetSoundsRoot()
{
    if (!m_pFileManager)
        return nullptr;
    NoxXMLFile* document = BrDataElement::GetDocument(m_pFileManager, s_SoundsFile);
    NoxXMLElement* root = document->GetXMLRoot();
    if (!root || root->GetName() != "Sounds")
        throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Sounds'", __FILE__,
                                       __LINE__);
    return root;
}

namespace
{
// " (element 'Gain' of the sound 3 'Music_Intro.wav', file "Sounds.xml")"
std::string SoundWhere(NoxXMLElement const* element, unsigned int index, NoxUnicode const& name)
{
    // Indexes count from 0 but messages from 1, so index 2 is told as sound 3.
    std::string where =
        " (element '" + element->GetName().ToUTF8() + "' of the sound " + std::to_string(index + 1);
    if (name.Length() > 0)
        where += " '" + name.ToUTF8() + "'";
    return where + ", file \"" + s_SoundsFile + "\")";
}

// The Name element of the root's entry at that index, once the entry is known to be a Sound.
NoxXMLElement const* SoundName(NoxXMLElement const* root, unsigned int index)
{
    // The index must be below the root's child count; both callers loop within it.
    NoxXMLElement const* sound = root->GetChild(index);
    if (sound->GetName() != "Sound")
        throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Sound'" +
                                           SoundWhere(sound, index, NoxUnicode()),
                                       __FILE__, __LINE__);
    // Name has to be the first child: ReadParams takes child 0 as the name and reads settings from
    // child 1 on.
    NoxXMLElement const* soundName = BrDataElement::GetChild(sound, 0, s_SoundsFile);
    if (soundName->GetName() != "Name")
        throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Name'" +
                                           SoundWhere(soundName, index, NoxUnicode()),
                                       __FILE__, __LINE__);
    return soundName;
}

// Returns only a value the range accepted; anything else throws with the range's demand and the
// text found.
double ReadSoundNumber(NoxXMLElement const* element, unsigned int index, NoxUnicode const& name,
                       BrDataRange const& range)
{
    double value = 0.0;
    if (!range.Read(element->GetContent(), value))
        throw BrGameAssetFileException(
            "Invalid value in Sounds.xml, " + range.Demand("'" + element->GetName().ToUTF8() + "'") +
                ", found " + BrDataNumber::Found(element->GetContent()) + SoundWhere(element, index, name),
            __FILE__, __LINE__);
    return value;
}
} // namespace

// The first entry with the name wins. Each entry passed on the way is checked by SoundName, so a
// malformed one ahead of the match throws even though another sound was asked for, while those
// behind it go unnoticed. When the result is false, params is left as it was.
bool BrSoundPlayer::FindBrSound(NoxUnicode const& name, BrSoundParams& params)
{
    NoxXMLElement const* root = GetSoundsRoot();
    if (!root)
        return false;
    unsigned int const count = root->GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
        if (SoundName(root, i)->GetContent() == name)
        {
            ReadParams(root, i, params);
            return true;
        }
    return false;
}

// Stops at the first problem by throwing; a normal return means that all entries could be read and
// the required names are present.
void BrSoundPlayer::CheckDocument(NoxXMLElement const* root, std::vector<char const*> const& required)
{
    if (!root || root->GetName() != "Sounds")
        throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Sounds'" +
                                           BrDataElement::InFile(s_SoundsFile),
                                       __FILE__, __LINE__);
    std::map<std::string, unsigned int> names; // name -> the index of its first entry
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* name = SoundName(root, i);
        // A name no file can have: nothing could ever play it.
        if (name->GetContent().Length() == 0)
            throw BrGameAssetFileException("Invalid value in Sounds.xml, a sound's 'Name' is empty" +
                                               SoundWhere(name, i, NoxUnicode()),
                                           __FILE__, __LINE__);
        // The values are thrown away: reading them is the check, as ReadParams throws on a bad
        // one.
        BrSoundParams params;
        ReadParams(root, i, params);
        // A name is looked up by its first entry: a second one would never be read.
        auto const first = names.emplace(name->GetContent().ToUTF8(), i);
        // emplace leaves an existing entry alone and returns it, so the message can give both
        // places: the same name at indexes 1 and 4 is reported as sounds 5 and 2.
        if (!first.second)
            throw BrGameAssetFileException(BrDataElement::NamedTwice(s_SoundsFile, "Sound", i + 1,
                                                                     first.first->first,
                                                                     first.first->second + 1) +
                                               SoundWhere(name, i, name->GetContent()),
                                           __FILE__, __LINE__);
    }
    // This waits until the map is complete, so a required sound may stand anywhere in the
    // document.
    for (char const* sound : required)
        if (names.count(sound) == 0)
            throw BrGameAssetFileException("Missing entry in Sounds.xml, the menus play " +
                                               std::string(sound) + ", which no 'Sound' names" +
                                               BrDataElement::InFile(s_SoundsFile),
                                           __FILE__, __LINE__);
}

// Call this only after SoundName has accepted the entry, since child 0 is read here without a
// check. If a setting appears twice, the later one counts.
void BrSoundPlayer::ReadParams(NoxXMLElement const* root, unsigned int index, BrSoundParams& params)
{
    // Settings the entry leaves out get their defaults, not what the caller's params held before.
    params = BrSoundParams();
    NoxXMLElement const* sound = root->GetChild(index);
    NoxUnicode const& name = sound->GetChild(0)->GetContent();
    unsigned int const count = sound->GetChildCount();
    for (unsigned int i = 1; i < count; ++i)
    {
        NoxXMLElement const* child = sound->GetChild(i);
        NoxUnicode const& kind = child->GetName();
        // Type 0 is an effect, 1 a music (music volume); any Loop but 0 loops.
        if (kind == "Type")
        {
            double type = 0.0;
            if (!BrDataRange(0, 1, true).Read(child->GetContent(), type))
                throw BrGameAssetFileException(
                    "Invalid value in Sounds.xml, 'Type' must be 0 (an effect) or 1 (a "
                    "music), found " +
                        BrDataNumber::Found(child->GetContent()) + SoundWhere(child, index, name),
                    __FILE__, __LINE__);
            // The range check above keeps this conversion within int.
            params.m_Type = static_cast<int>(type);
        }
        else if (kind == "Gain")
            params.m_Gain =
                static_cast<float>(ReadSoundNumber(child, index, name, BrDataRange(0, MAX_GAIN, false)));
        else if (kind == "Loop")
            params.m_Loop = ReadSoundNumber(child, index, name, BrDataRange(kIntMin, kIntMax, true)) != 0.0;
        else
            throw BrGameAssetFileException("Invalid node found in Sounds.xml while importing params" +
                                               SoundWhere(child, index, name),
                                           __FILE__, __LINE__);
    }
}

// The settings count in tenths, so 10 is full volume. An effect with gain 0.5, m_Fx 8 and m_Main 5
// gives 0.8 * 0.5 * 0.5 = 0.2. The final comparison also turns a NaN into 0, because NaN is not
// greater than anything.
float BrSoundPlayer::ComputeVolume(BrSoundParams const& params, BrSoundVolumes const& volumes)
{
    // The cast comes before the division, so a setting of 7 gives 0.7 and not 0.
    float const base = static_cast<float>(params.m_Type == 0 ? volumes.m_Fx : volumes.m_Music) / 10.0f;
    float const volume = base * params.m_Gain * (static_cast<float>(volumes.m_Main) / 10.0f);
    // A negative gain (a hand-edited volume or gain) is an OpenAL error: it means silence.
    return volume > 0.0f ? volume : 0.0f;
}

BrSoundVolumes BrSoundPlayer::GetVolumes() const
{
    BrSoundVolumes volumes;
    // A source that returns false may already have written some fields, so all of them go back to
    // the defaults.
    if (m_Volumes && !m_Volumes(volumes))
        volumes = BrSoundVolumes();
    return volumes;
}

// An unlisted name is passed over in silence, but an error in Sounds.xml reaches the caller,
// because the lookup stands outside the try block.
void BrSoundPlayer::PlayBrSound(NoxUnicode const& name)
{
    BrSoundParams params;
    // The lookup runs first, so a faulty entry throws even when there is no sound manager.
    if (!FindBrSound(name, params) || !m_pSoundManager || m_Unplayable.count(name.ToUTF8()) != 0)
        return;
    try
    {
        m_pSoundManager->PlaySound(name, ComputeVolume(params, GetVolumes()), params.m_Loop, params.m_Type);
    }
    catch (NoxException const& error)
    {
        TellFailure(name, error);
    }
}

// Goes through the same tests as PlayBrSound and shares m_Unplayable with it, so a name given up
// by one is skipped by the other.
void BrSoundPlayer::QueueBrSound(NoxUnicode const& name, NoxUnicode const& after)
{
    BrSoundParams params;
    if (!FindBrSound(name, params) || !m_pSoundManager || m_Unplayable.count(name.ToUTF8()) != 0)
        return;
    try
    {
        m_pSoundManager->QueueSound(name, ComputeVolume(params, GetVolumes()), params.m_Loop, after,
                                    params.m_Type);
    }
    catch (NoxException const& error)
    {
        TellFailure(name, error);
    }
}

// Uses m_pSoundManager without a null test; both callers have returned already when it is null.
void BrSoundPlayer::TellFailure(NoxUnicode const& name, NoxException const& error)
{
    std::string const file = name.ToUTF8();
    // A sound that is loaded has failed only this time, so it is not barred from later attempts.
    if (m_pSoundManager->IsSoundLoaded(name))
    {
        // insert reports true only for a new name, which keeps a sound failing over and over from
        // filling the log.
        if (m_Failed.insert(file).second)
            std::cerr << "The Brawlers: the sound " << file << " did not play (" << error.GetMessage()
                      << "); it is tried again the next time." << std::endl;
        return;
    }
    // From here on, requests for this name return before they reach the manager.
    m_Unplayable.insert(file);
    std::cerr << "The Brawlers: the sound " << file << " cannot be played (" << error.GetMessage()
              << "); the game goes on without it." << std::endl;
}

// Neither Sounds.xml nor m_Unplayable is consulted, so the manager gets the name as given.
void BrSoundPlayer::StopBrSound(NoxUnicode const& name)
{
    if (m_pSoundManager)
        m_pSoundManager->StopSound(name);
}

// Without a sound manager the answer is false.
bool BrSoundPlayer::IsBrSoundPlaying(NoxUnicode const& name) const
{
    return m_pSoundManager && m_pSoundManager->IsSoundPlaying(name);
}

void BrSoundPlayer::PauseAllBrSounds(bool pause)
{
    if (m_pSoundManager)
        m_pSoundManager->PauseAllSounds(pause);
}

void BrSoundPlayer::StopAllBrSounds()
{
    if (m_pSoundManager)
        m_pSoundManager->StopAllSounds();
}
