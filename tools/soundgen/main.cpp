// Build-time generator of the placeholder sounds.
//
//   soundgen --out <folder> <Sounds.xml>
//
// Reads the sound list the game reads (root "Sounds", one "Sound" per WAV file: child 0 "Name", then any
// of "Type", "Gain", "Loop") and writes one sound per entry into the folder, under the sound's name: the
// music is played from its note sequences, an effect whose name says what it is sounds like it, the others
// are short tones.
// A malformed list, a name that is not a plain ".wav" file name, or a name given twice stops the build.

#include "ComposedTunes.h"
#include "LevelTunes47.h"
#include "LevelMusic.h"
#include "EffectSynth.h"
#include "NoxException.h"
#include "NoxFile.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "SetPieceSounds.h"
#include "ToneWriter.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr unsigned int kSampleRate = 22050;

[[noreturn]] void Fail(std::string const& message)
{
    throw NoxException("Sounds.xml: " + message, __FILE__, __LINE__);
}

bool IsPlainWavName(std::string const& name)
{
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".wav") != 0 || name[0] == '.')
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x21 ||
            static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[1]) != "--out")
    {
        std::fprintf(stderr, "usage: soundgen --out <folder> <Sounds.xml>\n");
        return 2;
    }
    try
    {
        std::filesystem::path const list = std::filesystem::absolute(argv[3]);
        std::filesystem::path const out = argv[2];
        NoxFileManager files;
        files.AddMediaPath(NoxUnicode((list.parent_path().string() + "/").c_str()));
        NoxXMLFile* document = new NoxXMLFile();
        document->Create(&files, files.NewFileID());
        files.AddNoxFile(document);
        document->Load(NoxUnicode(list.filename().string().c_str()), NoxUnicode(""));

        NoxXMLElement const* root = document->GetXMLRoot();
        if (!root || root->GetName() != "Sounds")
            Fail("the root element must be Sounds");
        std::set<std::string> names;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement const* sound = root->GetChild(i);
            if (sound->GetName() != "Sound" || sound->GetChildCount() == 0 ||
                sound->GetChild(0)->GetName() != "Name")
                Fail("element " + std::to_string(i) + " is not a Sound whose first child is its Name");
            std::string const name = sound->GetChild(0)->GetContent().ToUTF8();
            if (!IsPlainWavName(name))
                Fail("\"" + name + "\" is not a plain .wav file name");
            if (!names.insert(name).second)
                Fail(name + " is listed twice (the game would only ever use the first)");
            int type = 0;
            bool loop = false;
            for (unsigned int c = 1; c < sound->GetChildCount(); ++c)
            {
                NoxXMLElement const* child = sound->GetChild(c);
                if (child->GetName() == "Type")
                    type = child->GetContent().CastToInt();
                else if (child->GetName() == "Loop")
                    loop = child->GetContent().CastToInt() != 0;
                else if (child->GetName() == "Gain")
                {
                    float const gain = child->GetContent().CastToFloat();
                    if (!(gain >= 0.0f && gain <= 4.0f))
                        Fail(name + " has a gain outside 0 to 4");
                }
                else
                    Fail(name + " has an element " + child->GetName().ToUTF8() +
                         " (Type, Gain or Loop expected)");
            }
            std::vector<short> samples = composed::Render(name, kSampleRate);
            if (samples.empty())
                samples = tunes47::Render(name, kSampleRate);
            if (samples.empty())
                samples = setpiecesounds::Render(name, kSampleRate);
            if (samples.empty() && type == 0)
                samples = effect::Render(name, loop, kSampleRate);
            if (samples.empty() && !levelmusic::Render(name, kSampleRate, samples))
                samples = tone::Render(tone::VoiceFor(i, type != 0, loop), kSampleRate);
            if (!tone::WriteWav((out / name).string(), samples, kSampleRate))
                Fail("can't write " + (out / name).string());
        }
    }
    catch (NoxException const& e)
    {
        e.Report();
        return 1;
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
