#include "BrDataSetCheck.h"

#include "BrAnimationCatalogue.h"
#include "BrCharacter.h"
#include "BrDataElement.h"
#include "BrGameAssetFileException.h"
#include "BrHelico.h"
#include "BrItemCatalogue.h"
#include "BrMainMenuState.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "BrSoundPlayer.h"
#include "BrSpriteCatalogue.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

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
    // The pictures the frames show, which the sprite manager reads one set at a time, when first shown; the
    // cursor is shown from the start. The sprites are looked up in the index the sprite manager reads them
    // through.
    if (animations != nullptr)
    {
        BrSpriteCatalogue::CheckDocument(files);
        BrSpriteCatalogue::CheckFrames(files, animations);
        for (char const* shown : {BrNames::CURSOR_ANIMATION})
            if (!BrSpriteCatalogue::HasAnimation(files, animationsFile, NoxUnicode(shown)))
                throw BrGameAssetFileException(
                    std::string("Missing picture, the game shows '") + shown + "' from its start, which is no "
                        "animation of " + ANIMATIONS_FILE + ", no sprite of " + BrSpriteCatalogue::FILE_NAME +
                        " and has no image " + shown + ".tga",
                    __FILE__, __LINE__);
        BrSoundPlayer::CheckDocument(BrDataElement::GetDocument(files, SOUNDS_FILE)->GetXMLRoot(),
                                     BrMainMenuState::Musics());
    }
    // The prop catalogue, which the level editor's tools share.
    BrObstacleCatalogue::CheckDocument(BrObstacleCatalogue::GetDocument(files)->GetXMLRoot());
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, *format)->GetXMLRoot(), *format);
}
