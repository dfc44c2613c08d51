// The power-up catalogue "PowerUps.xml".
#include "BrPowerUp.h"
#include "ItemCatalogueFuzz.h"

// Runs the shared catalogue check over power-ups, with "Burger" as the listed type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return itemfuzz::ReadCatalogue<BrPowerUp, BrPowerUpDesc>(data, size, BrItemCatalogue::POWER_UPS, "Burger");
}
