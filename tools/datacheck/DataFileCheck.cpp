/*
 * Reads a data folder's archive entries, shaders, sounds and TGA images through the game's own
 * classes and turns each NoxException into an entry in DataProblems. The four functions keep no
 * state of their own: they share the folder's one file manager and the problems list. The try
 * blocks around single files sit inside the loops, so one bad file does not stop the rest from
 * being looked at.
 */
#include "DataFileCheck.h"

#include "DataDocument.h"
#include "DataProblems.h"

#include "BrNames.h"
#include "NoxBigFile.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxSoundManager.h"
#include "NoxTGAImageFile.h"
#include "NoxTextFile.h"
#include "NoxWAVSoundFile.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <filesystem>
#include <vector>

void CheckArchiveEntries(const std::string& folder, DataProblems& problems)
{
    NoxBigFile* archive = FolderArchiveFile(folder);
    if (archive == nullptr)
        return;
    for (unsigned int i = 0; i < archive->GetEntryCount(); ++i)
    {
        NoxBigFile::NoxBigFileInfo const& entry = archive->GetEntry(i);
        try
        {
            archive->CheckEntry(entry.m_Name);
        }
        catch (NoxException const& e)
        {
            // The bare message serves as both key and text. If an earlier check recorded a message
            // that contains this one, or is contained in it, Refusal joins the entry to that fault
            // instead of adding a line.
            problems.Refusal(entry.m_Name.ToUTF8(), e.GetMessage(), e.GetMessage());
        }
    }
}

void CheckShaderFiles(const std::string& folder, DataProblems& problems)
{
    // Fetched outside the try: an archive that cannot be read is raised to the caller, not told as
    // a shader's fault.
    NoxFileManager& files = FolderFiles(folder);
    for (char const* name : {NoxColorMaterial::SHADER_FILE, NoxColoredTextureMaterial::SHADER_FILE,
                             BrNames::Hud::LIFE_BAR_SHADER})
    {
        try
        {
            // Loading is the whole test, so the file is handed back at once.
            files.DeleteNoxFile(files.GetOrLoadFile<NoxTextFile>(NoxUnicode(name)));
        }
        catch (NoxException const& e)
        {
            problems.Refusal(name, e.GetMessage(),
                             std::string("the shader ") + name + " cannot be read: " + e.GetMessage());
        }
    }
}

void CheckSoundFiles(const std::string& folder, DataProblems& problems)
{
    std::vector<std::string> names;
    // An element without children names no file and is passed over. If Sounds.xml is refused
    // before its root is read, the list stays empty and the loop below does nothing.
    ReadDocument(folder, "Sounds.xml", problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->GetChildCount() > 0)
                names.push_back(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    });
    NoxFileManager& files = FolderFiles(folder);
    for (const std::string& name : names)
    {
        // Told already (a prop's sound without its file, an archive entry refused).
        if (problems.Refused(name))
            continue;
        try
        {
            NoxWAVSoundFile* sound = files.GetOrLoadFile<NoxWAVSoundFile>(NoxUnicode(name.c_str()));
            NoxSoundManager::CheckPlayable(*sound, NoxUnicode(name.c_str()));
            // The samples are let go as soon as they are checked.
            files.DeleteNoxFile(sound);
        }
        catch (NoxException const& e)
        {
            problems.Refusal(name, e.GetMessage(),
                             "Sounds.xml lists the sound " + name +
                                 ", which cannot be played: " + e.GetMessage());
        }
    }
}

void CheckImageFiles(const std::string& folder, DataProblems& problems)
{
    std::vector<std::string> images;
    try
    {
        // DataNames can throw before any name is gathered; the failure is then told once and no
        // image is looked at.
        for (const std::string& name : DataNames(folder))
            if (std::filesystem::path(name).extension() == ".tga")
                images.push_back(name);
    }
    catch (NoxException const& e)
    {
        problems.Add(e.GetMessage());
    }
    NoxFileManager& files = FolderFiles(folder);
    for (const std::string& image : images)
    {
        NoxTGAImageFile header;
        header.Create(&files, files.NewFileID());
        try
        {
            // Only the header is read here, into a fresh object for each image; damage to archived
            // pixels is left to CheckArchiveEntries.
            header.LoadHeader(NoxUnicode(image.c_str()), NoxUnicode(""));
        }
        catch (NoxException const& e)
        {
            problems.Refusal(image, e.GetMessage(),
                             "the image " + image + " cannot be drawn: " + e.GetMessage());
        }
    }
}
