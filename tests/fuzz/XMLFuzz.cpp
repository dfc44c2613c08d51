// Reads any bytes as an XML document, as stored and wrapped in a valid compressed form. Whatever reads must
// write out and read back to the same tree (a leaf's content unchanged), and writing is stable from then on.
#include "CStdBuffer.h"
#include "CZLibBuffer.h"
#include "NoxException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::string Print(NoxXMLFile const& document)
{
    CStdBuffer buffer;
    document.PrintElement(document.GetXMLRoot(), buffer);
    return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The tree read back from the written form: names kept, a leaf's content kept unless it was empty, and one
// line feed for every other content.
void CheckReadBack(NoxXMLElement const& written, NoxXMLElement const& read)
{
    Require(written.GetName() == read.GetName());
    Require(written.GetChildCount() == read.GetChildCount());
    bool const keepsContent = written.GetChildCount() == 0 && written.GetContent().Length() != 0;
    Require(read.GetContent() == (keepsContent ? written.GetContent() : NoxUnicode("\n")));
    for (unsigned int i = 0; i < written.GetChildCount(); ++i)
        CheckReadBack(*written.GetChild(i), *read.GetChild(i));
}

void CheckDocument(uint8_t const* data, size_t size)
{
    NoxXMLFile document;
    try
    {
        document.LoadFromMemory(data, size);
    }
    catch (NoxException const&)
    {
        return;
    }
    if (!document.GetXMLRoot())
        return;
    std::string const first = Print(document);
    NoxXMLFile again;
    again.LoadFromMemory(first.data(), first.size());
    CheckReadBack(*document.GetXMLRoot(), *again.GetXMLRoot());
    std::string const second = Print(again);
    NoxXMLFile third;
    third.LoadFromMemory(second.data(), second.size());
    Require(Print(third) == second);
}

// The piece array and the older builder over the text, on small inputs (the latter searches end tags).
void CheckOtherBuilders(uint8_t const* data, size_t size)
{
    if (size == 0 || size > 4096)
        return;
    NoxUnicode text;
    text.SetFromUTF8(reinterpret_cast<char const*>(data), static_cast<unsigned int>(size));
    NoxXMLFile document;
    try
    {
        NoxTObjectArray<NoxUnicode> tokens;
        document.BuildXMLElementArray(text, tokens);
        unsigned int index = 0;
        while (NoxXMLElement* element = document.BuildElement(tokens, index))
            delete element;
    }
    catch (NoxException const&)
    {
    }
    try
    {
        unsigned int position = 0;
        delete document.BuildElement(text, position);
    }
    catch (NoxException const&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    CheckDocument(data, size);
    CZLibBuffer packed;
    if (packed.Compress(data, size, 1) == CZLibBuffer::RESULT_DONE)
        CheckDocument(packed.GetData(), packed.GetSize());
    CheckOtherBuilders(data, size);
    return 0;
}
