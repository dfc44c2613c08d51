#include "NoxUnicode.h"

#include <cstddef>
#include <cstdint>

// Text from data files reaches the engine as UTF-8 bytes, and language texts are used as format texts.
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    NoxUnicode text;
    text.SetFromUTF8(reinterpret_cast<char const*>(data), static_cast<unsigned int>(size));
    unsigned int length = 0;
    GetBOM(data, static_cast<unsigned int>(size), length);

    NoxUnicode name("Bob");
    NoxUnicode out;
    out.WNPrintf(256, text, 42, -7, 3.5f, "eight", name, 1e300, 0u);
    out.WNPrintf(1, text);

    unsigned int found = 0;
    text.Search("%", found, 0);
    text.Search(name, found, 1);
    NoxUnicode part;
    text.SubUnicode(part, size % 7, 5);
    text.Trunk(static_cast<unsigned int>(size / 2));
    (void)text.CastToInt();
    (void)text.CastToFloat();
    (void)text.ToUTF8();
    char buffer[16];
    text.ToCString(buffer, sizeof(buffer), nullptr);
    return 0;
}
