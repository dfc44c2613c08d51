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
#include "NoxAnimationElement.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <set>
#include <string>

namespace
{
char const* const ANIMATIONS_FILE = "Animations.xml";
char const* const SOUNDS_FILE = "Sounds.xml";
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
    NoxXMLElement const* animations = nullptr;
    try
    {
        animations = BrDataElement::GetDocument(files, ANIMATIONS_FILE)->GetXMLRoot();
    }
    catch (NoxFileException const&)
    {
    }
    BrAnimationCatalogue::CheckDocument(animations);
    BrCharacter::CheckHitFrames(characters, animations);
    // The pictures the frames show, which the sprite manager reads one set at a time, when first shown; those
    // the cursor, the menus and the HUD show.
    if (animations != nullptr)
    {
        std::set<std::string> const sprites = BrSpriteCatalogue::CheckDocument(files);
        BrSpriteCatalogue::CheckFrames(files, sprites, animations);
        BrSoundPlayer::CheckDocument(BrDataElement::GetDocument(files, SOUNDS_FILE)->GetXMLRoot(),
                                     BrMainMenuState::Musics());
        CheckInterfaceAssets(files, sprites, animations);
    }
    // The prop catalogue, which the level editor's tools share.
    BrObstacleCatalogue::CheckDocument(BrObstacleCatalogue::GetDocument(files)->GetXMLRoot());
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, *format)->GetXMLRoot(), *format);
}

void BrDataSetCheck::CheckInterfaceAssets(NoxFileManager* files, std::set<std::string> const& sprites,
                                          NoxXMLElement const* animations)
{
    std::set<std::string> animationNames;
    for (unsigned int i = 0; i < animations->GetChildCount(); ++i)
        animationNames.insert(NoxAnimationElement::NameOf(animations->GetChild(i))->GetContent().ToUTF8());
    auto const missingPicture = [&](char const* name, std::string const& who, char const* when)
    {
        if (animationNames.count(name) != 0 ||
            BrSpriteCatalogue::HasPicture(files, sprites, NoxUnicode(name)))
            return;
        throw BrGameAssetFileException(std::string("Missing picture, ") + who + " '" + name + "'" + when +
                                           ", which is no animation of " + ANIMATIONS_FILE +
                                           ", no sprite of " + BrSpriteCatalogue::FILE_NAME +
                                           " and has no image " + name + ".tga",
                                       __FILE__, __LINE__);
    };
    // The pointer is shown from the start.
    missingPicture(BrNames::CURSOR_ANIMATION, "the game shows", " from its start");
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
