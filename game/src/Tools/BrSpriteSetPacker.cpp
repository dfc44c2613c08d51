#include "BrSpriteSetPacker.h"

#include "BrSpriteSetPage.h"
#include "NoxException.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"
#include "NoxUnicode.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

namespace
{
char const* const s_ListName = "SpriteSets.xml";
}

BrSpriteSetPacker::BrSpriteSetPacker(NoxFileManager* files, PageFactory makePage, std::ostream& progress)
    : m_pFiles(files), m_MakePage(std::move(makePage)), m_Progress(progress)
{
}

std::string BrSpriteSetPacker::PageName(unsigned int index)
{
    NoxUnicode name;
    name.WNPrintf(32, NoxUnicode("SpriteSet%.02i"), index);
    return name.ToStdString();
}

unsigned int BrSpriteSetPacker::Run(std::string const& imageFolder)
{
    if (!m_pFiles || !m_MakePage)
        throw NoxException("The sprite-set packer needs a file manager and a page maker", __FILE__, __LINE__);

    // A run starts from an empty list, registered under its name so that the pages extend this document.
    // The list already in the output folder is read rather than overwritten, so until the run ends the
    // game's index is the old one, whatever stops the run; only a folder without a list gets an empty one
    // written first, which the document needs to carry the name.
    NoxXMLFile* list = dynamic_cast<NoxXMLFile*>(m_pFiles->GetFile(NoxUnicode(s_ListName)));
    if (!list)
    {
        list = new NoxXMLFile();
        list->Create(m_pFiles, m_pFiles->NewFileID());
        m_pFiles->AddNoxFile(list);
    }
    std::error_code error;
    bool named = false;
    if (std::filesystem::is_regular_file(s_ListName, error))
    {
        try
        {
            list->Load(NoxUnicode(s_ListName), NoxUnicode(""));
            named = true;
        }
        catch (NoxException const&)
        {
            // An unreadable list is replaced like a missing one.
        }
    }
    if (!named)
    {
        list->SetXMLRoot(new NoxXMLElement(NoxUnicode("SpriteSets"), NoxUnicode("")));
        list->Save(NoxUnicode(s_ListName), NoxFile::SAVE_PLAIN);
        list->Load(NoxUnicode(s_ListName), NoxUnicode(""));
    }
    if (list->GetName() != s_ListName)
        throw NoxException("SpriteSets.xml did not read back under its name", __FILE__, __LINE__);
    list->SetXMLRoot(new NoxXMLElement(NoxUnicode("SpriteSets"), NoxUnicode("")));

    std::vector<std::unique_ptr<BrSpriteSetPage>> pages;
    m_LeftOut.clear();
    for (std::string const& fileName : NoxFileListing::ListFiles(imageFolder, "*.tga"))
    {
        m_Progress << fileName << "\n";
        NoxUnicode const name(fileName.c_str());
        NoxTGAImageFile* image = m_pFiles->GetOrLoadFile<NoxTGAImageFile>(name);
        bool placed = false;
        for (std::unique_ptr<BrSpriteSetPage> const& page : pages)
            if ((placed = page->AddTGA(image)))
                break;
        if (!placed)
        {
            pages.push_back(
                m_MakePage(m_pFiles, PageName(static_cast<unsigned int>(pages.size())), PAGE_SIZE));
            placed = pages.back()->AddTGA(image);
        }
        if (!placed)
        {
            m_LeftOut.push_back(fileName);
            m_Progress << "Too large for a sprite set, left out : " << fileName << "\n";
        }
    }
    for (std::unique_ptr<BrSpriteSetPage> const& page : pages)
        page->SaveSpriteSet();
    list->Save(NoxUnicode(s_ListName), NoxFile::SAVE_PLAIN);
    return static_cast<unsigned int>(pages.size());
}
