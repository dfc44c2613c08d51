// The weapon catalogue "Weapons.xml".
#include "BrWeapon.h"
#include "ItemCatalogueFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return itemfuzz::ReadCatalogue<BrWeapon, BrWeaponDesc>(data, size, BrItemCatalogue::WEAPONS, "Golf");
}
