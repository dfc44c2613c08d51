#include "BrDataSetCheck.h"

#include "BrCharacter.h"
#include "BrHelico.h"
#include "BrItemCatalogue.h"
#include "BrNames.h"
#include "BrObstacleCatalogue.h"
#include "NoxXMLFile.h"

void BrDataSetCheck::CheckStartUpFiles(NoxFileManager* files)
{
    NoxXMLElement* characters = BrCharacter::GetCharactersDocument(files)->GetXMLRoot();
    BrCharacter::CheckCharactersDocument(characters);
    BrCharacter::CheckEntriesPresent(characters,
                                     {NoxUnicode(BrNames::Hero::RAZAD), NoxUnicode(BrNames::Hero::ZERIDO),
                                      NoxUnicode(BrNames::Hero::DOZI)});
    BrHelico::CheckCharacterEntry(characters);
    // The prop catalogue, which the level editor's tools share.
    BrObstacleCatalogue::CheckDocument(BrObstacleCatalogue::GetDocument(files)->GetXMLRoot());
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(BrItemCatalogue::GetDocument(files, *format)->GetXMLRoot(), *format);
}
