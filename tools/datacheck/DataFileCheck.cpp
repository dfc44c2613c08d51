#include "DataFileCheck.h"

#include "DataDocument.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxSoundManager.h"
#include "NoxTGAImageFile.h"
#include "NoxWAVSoundFile.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <filesystem>

namespace
{
NoxUnicode MediaPath(const std::string& folder)
{
    return NoxUnicode((std::filesystem::absolute(folder).string() + "/").c_str());
}
} // namespace

void CheckSoundFiles(const std::string& folder, std::vector<std::string>& problems)
{
    std::vector<std::string> names;
    ReadDocument(folder, "Sounds.xml", problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->GetChildCount() > 0)
                names.push_back(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    });
    for (const std::string& name : names)
    {
        // One manager a sound: the samples are let go as soon as they are checked.
        NoxFileManager files;
        files.AddMediaPath(MediaPath(folder));
        try
        {
            NoxWAVSoundFile* sound = files.GetOrLoadFile<NoxWAVSoundFile>(NoxUnicode(name.c_str()));
            NoxSoundManager::CheckPlayable(*sound, NoxUnicode(name.c_str()));
        }
        catch (NoxException const& e)
        {
            problems.push_back("Sounds.xml lists the sound " + name + ", which cannot be played: " + e.GetMessage());
        }
    }
}

void CheckImageFiles(const std::string& folder, std::vector<std::string>& problems)
{
    std::vector<std::string> images;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code kindError;
        if (it->is_regular_file(kindError) && it->path().extension() == ".tga")
            images.push_back(it->path().filename().string());
    }
    std::sort(images.begin(), images.end());
    NoxFileManager files;
    files.AddMediaPath(MediaPath(folder));
    for (const std::string& image : images)
    {
        NoxTGAImageFile header;
        header.Create(&files, files.NewFileID());
        try
        {
            header.LoadHeader(NoxUnicode(image.c_str()), NoxUnicode(""));
        }
        catch (NoxException const& e)
        {
            problems.push_back("the image " + image + " cannot be drawn: " + std::string(e.GetMessage()));
        }
    }
}
