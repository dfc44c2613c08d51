#include "BrDataSetCheck.h"

#include "BrAnimationCatalogue.h"
#include "BrCharacter.h"
#include "BrDataElement.h"
#include "BrHelico.h"
#include "BrItemCatalogue.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

namespace
{
char const* const ANIMATIONS_FILE = "Animations.xml";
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
    // The prop catalogue, which the level editor's tools share.
    BrObstacleCatalogue::CheckDocument(BrObstacleCatalogue::GetDocument(files)->GetXMLRoot());
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, *format)->GetXMLRoot(), *format);
}
