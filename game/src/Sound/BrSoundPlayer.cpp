#include "BrSoundPlayer.h"

#include "BrDataElement.h"
#include "BrGameAssetFileException.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxSoundManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <iostream>
#include <utility>

namespace
{
char const* const s_SoundsFile = "Sounds.xml";
}

BrSoundPlayer::BrSoundPlayer(NoxFileManager* fileManager, NoxSoundManager* soundManager, VolumeSource volumes)
    : m_pFileManager(fileManager), m_pSoundManager(soundManager), m_Volumes(std::move(volumes))
{
}

BrSoundPlayer::~BrSoundPlayer() = default;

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

bool BrSoundPlayer::FindBrSound(NoxUnicode const& name, BrSoundParams& params)
{
    NoxXMLElement const* root = GetSoundsRoot();
    if (!root)
        return false;
    unsigned int const count = root->GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement const* sound = root->GetChild(i);
        if (sound->GetName() != "Sound")
            throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Sound'", __FILE__,
                                           __LINE__);
        NoxXMLElement const* soundName = BrDataElement::GetChild(sound, 0, s_SoundsFile);
        if (soundName->GetName() != "Name")
            throw BrGameAssetFileException("Invalid node found in Sounds.xml, should be 'Name'", __FILE__,
                                           __LINE__);
        if (soundName->GetContent() == name)
        {
            ReadParams(sound, params);
            return true;
        }
    }
    return false;
}

void BrSoundPlayer::ReadParams(NoxXMLElement const* sound, BrSoundParams& params)
{
    params = BrSoundParams();
    unsigned int const count = sound->GetChildCount();
    for (unsigned int i = 1; i < count; ++i)
    {
        NoxXMLElement const* child = sound->GetChild(i);
        NoxUnicode const& kind = child->GetName();
        if (kind == "Type")
            params.m_Type = child->GetContent().CastToInt();
        else if (kind == "Gain")
            params.m_Gain = child->GetContent().CastToFloat();
        else if (kind == "Loop")
            params.m_Loop = child->GetContent().CastToInt() != 0;
        else
            throw BrGameAssetFileException("Invalid node found in Sounds.xml while importing params",
                                           __FILE__, __LINE__);
    }
}

float BrSoundPlayer::ComputeVolume(BrSoundParams const& params, BrSoundVolumes const& volumes)
{
    float const base = static_cast<float>(params.m_Type == 0 ? volumes.m_Fx : volumes.m_Music) / 10.0f;
    float const volume = base * params.m_Gain * (static_cast<float>(volumes.m_Main) / 10.0f);
    // A negative gain (a hand-edited volume or gain) is an OpenAL error: it means silence.
    return volume > 0.0f ? volume : 0.0f;
}

BrSoundVolumes BrSoundPlayer::GetVolumes() const
{
    BrSoundVolumes volumes;
    if (m_Volumes && !m_Volumes(volumes))
        volumes = BrSoundVolumes();
    return volumes;
}

void BrSoundPlayer::PlayBrSound(NoxUnicode const& name)
{
    BrSoundParams params;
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

void BrSoundPlayer::TellFailure(NoxUnicode const& name, NoxException const& error)
{
    std::string const file = name.ToUTF8();
    if (m_pSoundManager->IsSoundLoaded(name))
    {
        if (m_Failed.insert(file).second)
            std::cerr << "The Brawlers: the sound " << file << " did not play (" << error.GetMessage()
                      << "); it is tried again the next time." << std::endl;
        return;
    }
    m_Unplayable.insert(file);
    std::cerr << "The Brawlers: the sound " << file << " cannot be played (" << error.GetMessage()
              << "); the game goes on without it." << std::endl;
}

void BrSoundPlayer::StopBrSound(NoxUnicode const& name)
{
    if (m_pSoundManager)
        m_pSoundManager->StopSound(name);
}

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
