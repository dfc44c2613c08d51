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

void CheckSoundFiles(const std::string& folder, std::vector<std::string>& problems)
{
    std::vector<std::string> names;
    ReadDocument(folder, "Sounds.xml", problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->GetChildCount() > 0)
                names.push_back(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    });
    NoxFileManager& files = FolderFiles(folder);
    for (const std::string& name : names)
    {
        try
        {
            NoxWAVSoundFile* sound = files.GetOrLoadFile<NoxWAVSoundFile>(NoxUnicode(name.c_str()));
            NoxSoundManager::CheckPlayable(*sound, NoxUnicode(name.c_str()));
            // The samples are let go as soon as they are checked.
            files.DeleteNoxFile(sound);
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
    try
    {
        for (const std::string& name : DataNames(folder))
            if (std::filesystem::path(name).extension() == ".tga")
                images.push_back(name);
    }
    catch (NoxException const& e)
    {
        problems.push_back(e.GetMessage());
    }
    NoxFileManager& files = FolderFiles(folder);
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
