#include "BrDataSetCheck.h"

#include "BrAnimationCatalogue.h"
#include "BrCharacter.h"
#include "BrDataElement.h"
#include "BrGameAssetFileException.h"
#include "BrHelico.h"
#include "BrInterfaceAssets.h"
#include "BrItemCatalogue.h"
#include "BrMainMenuState.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrSoundPlayer.h"
#include "BrSpriteCatalogue.h"
#include "NoxFile.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <filesystem>
#include <set>
#include <string>

namespace
{
char const* const ANIMATIONS_FILE = "Animations.xml";
char const* const SOUNDS_FILE = "Sounds.xml";

// The cursor is drawn over everything: an image of it without an alpha channel would show its box.
void CheckCursorSeeThrough(NoxFileManager* files, NoxXMLFile const* animations)
{
    for (std::string const& image :
         BrSpriteCatalogue::ImagesOf(files, animations, NoxUnicode(BrNames::CURSOR_ANIMATION)))
    {
        NoxTGAImageFile header;
        header.Create(files, files->NewFileID());
        header.LoadHeader(NoxUnicode(image.c_str()), NoxUnicode(""));
        unsigned int const bits = static_cast<unsigned char>(header.GetImagePixelSize());
        if (bits != 32)
            throw BrGameAssetFileException(
                std::string("Invalid picture, the game shows '") + BrNames::CURSOR_ANIMATION +
                    "' over everything from its start, and "
                    "its image " +
                    image + " has " + std::to_string(bits) +
                    " bits a pixel (field 'pixel depth'), no alpha channel: it would be "
                    "drawn in a box; a cursor's image has 32 (file \"" +
                    image + "\")",
                __FILE__, __LINE__);
    }
}
} // namespace

void BrDataSetCheck::CheckStartUpFiles(NoxFileManager* files)
{
    NoxXMLElement* characters = BrCharacter::GetCharactersDocument(files)->GetXMLRoot();
    BrCharacter::CheckCharactersDocument(characters);
    BrCharacter::CheckEntriesPresent(characters,
                                     {NoxUnicode(BrNames::Hero::RAZAD), NoxUnicode(BrNames::Hero::ZERIDO),
                                      NoxUnicode(BrNames::Hero::DOZI)});
    BrHelico::CheckCharacterEntry(characters);
    // Each blow strikes on a frame its animation has. The sprites read the same document later; a data set
    // without it (its animations stills of their sprites) has no frame to check against.
    NoxXMLFile const* animationsFile = nullptr;
    try
    {
        animationsFile = BrDataElement::GetDocument(files, ANIMATIONS_FILE);
    }
    catch (NoxFileException const&)
    {
    }
    NoxXMLElement const* animations = animationsFile != nullptr ? animationsFile->GetXMLRoot() : nullptr;
    BrAnimationCatalogue::CheckDocument(animations);
    BrCharacter::CheckHitFrames(characters, animations);
    // The pictures the frames show, which the sprite manager reads one set at a time, when first shown; those
    // the cursor, the menus and the HUD show. The sprites are looked up in the index the sprite manager reads
    // them through.
    if (animations != nullptr)
    {
        BrSpriteCatalogue::CheckDocument(files);
        BrSpriteCatalogue::CheckFrames(files, animations);
        BrSoundPlayer::CheckDocument(BrDataElement::GetDocument(files, SOUNDS_FILE)->GetXMLRoot(),
                                     BrMainMenuState::Musics());
        CheckInterfaceAssets(files, animationsFile);
    }
    // The prop catalogue, which the level editor's tools share.
    BrObstacleCatalogue::CheckDocument(BrObstacleCatalogue::GetDocument(files)->GetXMLRoot());
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, *format)->GetXMLRoot(), *format);
}

void BrDataSetCheck::CheckInterfaceAssets(NoxFileManager* files, NoxXMLFile const* animations)
{
    auto const missingPicture = [&](char const* name, std::string const& who, char const* when)
    {
        std::string const lack = BrSpriteCatalogue::AnimationLack(files, animations, NoxUnicode(name));
        if (lack.empty())
            return;
        throw BrGameAssetFileException(std::string(BrSpriteCatalogue::LackKind(lack)) + ", " + who + " '" +
                                           name + "'" + when + ", which is no animation of " +
                                           ANIMATIONS_FILE + ", no sprite of " +
                                           BrSpriteCatalogue::FILE_NAME + " and " + lack,
                                       __FILE__, __LINE__);
    };
    // The pointer is shown from the start, over everything: its picture must be see-through.
    missingPicture(BrNames::CURSOR_ANIMATION, "the game shows", " from its start");
    CheckCursorSeeThrough(files, animations);
    std::set<std::string> sounds;
    NoxXMLElement const* soundsRoot = BrDataElement::GetDocument(files, SOUNDS_FILE)->GetXMLRoot();
    for (unsigned int i = 0; i < soundsRoot->GetChildCount(); ++i)
        if (soundsRoot->GetChild(i)->GetChildCount() > 0)
            sounds.insert(soundsRoot->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    for (BrInterfaceAssets::Entry const& entry : BrInterfaceAssets::All())
        if (entry.kind == BrInterfaceAssets::Kind::Picture)
            missingPicture(entry.name, BrInterfaceAssets::Who(entry), "");
        else if (sounds.count(entry.name) == 0)
            throw BrGameAssetFileException(
                std::string("Missing entry in ") + SOUNDS_FILE + ", " + BrInterfaceAssets::Who(entry) + " " +
                    entry.name + ", which no 'Sound' names" + BrDataElement::InFile(SOUNDS_FILE),
                __FILE__, __LINE__);
}

namespace
{
// The path of a file, absolute when it can be told.
std::string AbsolutePath(std::string const& where)
{
    std::error_code error;
    std::filesystem::path const absolute = std::filesystem::absolute(where, error);
    return error ? where : absolute.lexically_normal().string();
}

// The archive a message finds damaged (its entries' bytes or its record), or empty: the build packs it, so
// nothing under data/ is to be mended.
std::string DamagedArchive(std::string const& message)
{
    std::string const mark = "The archive \"";
    for (size_t at = message.find(mark); at != std::string::npos; at = message.find(mark, at + 1))
    {
        size_t const start = at + mark.size();
        size_t const end = message.find('"', start);
        if (end == std::string::npos)
            return std::string();
        for (char const* said : {"\" is damaged", "\" holds a damaged record", "\" holds no record"})
            if (message.compare(end, std::char_traits<char>::length(said), said) == 0)
                return message.substr(start, end - start);
    }
    return std::string();
}
} // namespace

bool BrDataSetCheck::NamesADamagedArchive(std::string const& message)
{
    return !DamagedArchive(message).empty();
}

std::string BrDataSetCheck::Remedy(NoxFileManager* files, std::string const& message)
{
    // A damaged archive is packed again by the build, which packs it only when it is missing or older than
    // what it packs.
    if (std::string const archive = DamagedArchive(message); !archive.empty())
    {
        NoxFile const* file = files != nullptr ? files->GetFile(NoxUnicode(archive.c_str())) : nullptr;
        std::string const where = file != nullptr ? file->FindDiskPath() : std::string();
        return "Nothing under data/ needs mending: remove the archive " +
               AbsolutePath(where.empty() ? archive : where) +
               " and build (cmake --build build/release), which packs it again from the sources.";
    }
    // The data errors name their file last: (file "Obstacles.xml", ...).
    std::string const mark = "file \"";
    size_t const at = message.rfind(mark);
    size_t const end = at == std::string::npos ? at : message.find('"', at + mark.size());
    std::string const name =
        end == std::string::npos ? std::string() : message.substr(at + mark.size(), end - at - mark.size());
    std::string const inSources =
        " in its folder under data/ in the sources and build (cmake --build build/release).";
    if (name.empty() || files == nullptr)
        return "Mend the file" + inSources;
    // The copy read: the one the file manager keeps, or else (one it could not read) the one it looks for.
    NoxUnicode const unicodeName(name.c_str());
    NoxFile const* file = files->GetFile(unicodeName);
    bool const written = files->WasWritten(name);
    bool const fromArchive = file != nullptr ? file->GetReadFromArchive()
                                             : !written && files->GetFileSizeFromBigFile(unicodeName) > 0;
    if (fromArchive)
        return "Mend " + name + inSources;
    std::string where = file != nullptr ? file->FindDiskPath() : std::string();
    if (where.empty())
        where = name;
    where = AbsolutePath(where);
    if (!written)
        return "Mend " + where + ", the copy the game read.";
    // A copy changed where it stands is no longer the one the game wrote, and is not read.
    return "Remove " + where +
           " (the editor's save, read before the archive's copy) to read the archive's copy again, or mend "
           "it "
           "in its folder under data/ in the sources and build.";
}
