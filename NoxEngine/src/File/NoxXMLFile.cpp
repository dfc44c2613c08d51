/*
 * Loads an XML document into a tree of elements and writes a tree back. Loading checks the size,
 * expands compressed input, checks the UTF-8 and copies the bytes into a source shared with the
 * tree's arena. The root, the opening and the source are then replaced together, while the
 * document's text is decoded when first asked for. Saving builds the whole output in memory,
 * either in the loaded layout or as the opening followed by the elements, and then writes it in
 * one go.
 */
#include "NoxXMLFile.h"

#include "CStdBuffer.h"
#include "CZLibBuffer.h"
#include "NoxXMLArena.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLLayoutWriter.h"
#include "NoxXMLReader.h"
#include "NoxXMLWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kCompressionLevel = 1;
char const* const kByteOrderMark = "\xEF\xBB\xBF";

// The bytes of a parsed document before its root element: white space, comments and declarations.
std::string Opening(char const* bytes, size_t count)
{
    char const* const stop = bytes + count;
    char const* at = bytes;
    while (at < stop)
    {
        if (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')
        {
            ++at;
            continue;
        }
        // Stops at the root's tag, or at anything else that is not a comment or declaration.
        if (*at != '<' || stop - at < 2 || (at[1] != '!' && at[1] != '?'))
            break;
        // A comment may contain '>', so it ends at "-->" instead.
        bool const comment = stop - at >= 4 && std::memcmp(at, "<!--", 4) == 0;
        char const* const close = comment ? "-->" : ">";
        size_t const closeLength = comment ? 3 : 1;
        // The search starts behind the opening characters: in "<!-->" the dashes of "<!--" do not
        // count as part of the end.
        char const* const end = std::search(at + (comment ? 4 : 2), stop, close, close + closeLength);
        if (end == stop)
            break;
        at = end + closeLength;
    }
    return std::string(bytes, at);
}
} // namespace

NoxXMLFile::NoxXMLFile()
    : m_LoadedCompressed(false), m_ByteOrderMark(false), m_Text(nullptr), m_TextPending(false),
      m_pRoot(nullptr)
{
    m_Extension = "xml";
}

NoxXMLFile::~NoxXMLFile() { delete m_pRoot; }

void NoxXMLFile::Create(NoxFileManager* manager, unsigned int id)
{
    NoxFile::Create(manager, id);
    m_Opening.clear();
    m_ByteOrderMark = false;
    // An old root may still point into these bytes; its arena shares them, so they last until
    // SetXMLRoot has deleted it.
    m_Source.reset();
    m_Text.Clear();
    m_TextPending = false;
    SetXMLRoot(new NoxXMLElement);
}

void NoxXMLFile::Load(NoxUnicode const& name, NoxUnicode const& folder)
{
    NoxFile::Load(name, folder);
    if (m_Size <= 0)
    {
        Close();
        return;
    }
    try
    {
        // Checked before the allocation, so an oversized file costs no memory. This is the size as
        // stored; LoadFromMemory checks the expanded size of a compressed one.
        CheckDocumentSize(static_cast<std::uint64_t>(m_Size), false);
        char* block = static_cast<char*>(std::malloc(static_cast<size_t>(m_Size)));
        if (!block)
            throw FileError("Not enough memory to read the file", __FILE__, __LINE__);
        SetData(block);
        Read(m_pData, 1, m_Size);
        LoadFromMemory(m_pData, static_cast<unsigned long>(m_Size));
    }
    catch (...)
    {
        Close();
        throw;
    }
    Close();
}

void NoxXMLFile::LoadFromMemory(void const* bytes, unsigned long count)
{
    if (count == 0)
        return;
    unsigned char const* plain = static_cast<unsigned char const*>(bytes);
    // A document given from memory (read by its owner) is held to its kind's limit as a read file is.
    if (CZLibBuffer::IsCompressed(plain, count))
        CheckDocumentSize(CZLibBuffer::DeclaredLength(plain, count), true);
    else
        CheckDocumentSize(count, false);
    CZLibBuffer inflated;
    int const result = inflated.Uncompress(plain, count);
    if (result == CZLibBuffer::RESULT_FAILED)
        throw FileError("The compressed document is damaged or cut short", __FILE__, __LINE__);
    bool const compressed = result == CZLibBuffer::RESULT_DONE;
    if (compressed)
    {
        // From here plain points into the buffer of inflated, which must last until the bytes are
        // copied below.
        plain = inflated.GetData();
        count = inflated.GetSize();
    }

    NoxXMLReader reader(DocumentName());
    // The number of bytes to skip at the start, 0 without a byte-order mark: with a mark of 3, an
    // input of 103 bytes leaves a source of 100.
    size_t const mark = reader.CheckUTF8(plain, count);
    auto source = std::make_shared<NoxXMLSource>();
    source->count = count - mark;
    source->bytes.reset(new (std::nothrow) char[source->count]);
    if (!source->bytes)
        throw FileError("Not enough memory for the document", __FILE__, __LINE__);
    if (source->count)
        std::memcpy(source->bytes.get(), plain + mark, source->count);
    // The expanded copy goes before the tree is built, so both are not held at once; plain must
    // not be read after this.
    inflated.Destroy();
    // Built before any member changes: if the reader throws, the previous document stays as it
    // was.
    NoxXMLElement* root = reader.BuildArenaTree(source);

    m_Opening = Opening(source->bytes.get(), source->count);
    m_ByteOrderMark = mark != 0;
    m_Source = std::move(source);
    m_Text.Clear();
    m_TextPending = true;
    SetXMLRoot(root);
    m_LoadedCompressed = compressed;
}

NoxUnicode const& NoxXMLFile::GetText() const
{
    // Decoded once, on the first call, with entities left as written. If decoding fails the flag
    // stays set, and the next call tries again.
    if (m_TextPending)
    {
        if (!NoxXMLReader::DecodeRange(reinterpret_cast<unsigned char const*>(m_Source->bytes.get()),
                                       m_Source->count, false, m_Text))
            throw FileError("Not enough memory for the document", __FILE__, __LINE__);
        m_TextPending = false;
    }
    return m_Text;
}

// Hands the tree to the caller, who must delete it. It outlives this file, because its arena
// shares the document's bytes.
NoxXMLElement* NoxXMLFile::ReleaseXMLRoot()
{
    NoxXMLElement* root = m_pRoot;
    m_pRoot = nullptr;
    m_Tables.clear();
    return root;
}

void NoxXMLFile::Save(NoxUnicode const& name, NoxFile::SAVE_OPTION option)
{
    if (!m_pRoot)
        throw FileError("The document has no root element to save", __FILE__, __LINE__);
    // Everything that can be refused, from the depth to the compression, comes before
    // NoxFile::Save is called.
    CheckDepth(name);
    std::string plain;
    if ((option & NoxFile::SAVE_KEEP_LAYOUT) == 0 || !NoxXMLLayoutWriter::Write(m_Source, *m_pRoot, plain))
    {
        // Assigned, not appended, so that nothing the layout writer left behind remains in the
        // output.
        plain = m_Opening;
        NoxXMLWriter::AppendElement(*m_pRoot, plain);
    }
    // The source is kept without its mark, so either way of writing needs it put back here.
    if (m_ByteOrderMark)
        plain.insert(0, kByteOrderMark);
    CZLibBuffer packed;
    // A document loaded compressed is saved compressed even when the option does not ask for it.
    bool const compress = m_LoadedCompressed || (option & NoxFile::SAVE_COMPRESSED) != 0;
    if (compress &&
        packed.Compress(reinterpret_cast<unsigned char const*>(plain.data()), plain.size(), kCompressionLevel) !=
            CZLibBuffer::RESULT_DONE)
        throw FileError("The document could not be compressed", __FILE__, __LINE__);

    NoxFile::Save(name, option);
    try
    {
        if (compress)
            Write(packed.GetData(), 1, packed.GetSize());
        else
            Write(plain.data(), 1, plain.size());
    }
    catch (...)
    {
        AbortWrite();
        throw;
    }
    Close();
}

void NoxXMLFile::CheckDepth(NoxUnicode const& name) const
{
    // Without recursion: the tree may be far deeper than the stack allows.
    std::vector<std::pair<NoxXMLElement const*, unsigned int>> pending{{m_pRoot, 1u}};
    unsigned int deepest = 0;
    while (!pending.empty())
    {
        // Copied, since pop_back destroys the entry and the loop below adds new ones.
        auto const [element, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        // The first element past the limit ends the walk, so the message gives the limit plus one,
        // not the full depth of the tree.
        if (deepest > NoxXMLReader::kMaxDepth)
            break;
        for (unsigned int i = 0; i < element->GetChildCount(); ++i)
            pending.emplace_back(element->GetChild(i), depth + 1);
    }
    if (deepest > NoxXMLReader::kMaxDepth)
        throw FileError("The tree is nested " + std::to_string(deepest) + " elements deep, more than the " +
                            std::to_string(NoxXMLReader::kMaxDepth) +
                            " a document is read with: it would not read back, and is not written",
                        ToPathText(name), __FILE__, __LINE__);
}

void NoxXMLFile::SetXMLRoot(NoxXMLElement* root)
{
    // Without this, setting the current root again would delete it and keep a dangling pointer.
    if (root == m_pRoot)
        return;
    m_Tables.clear();
    delete m_pRoot;
    m_pRoot = root;
}

void NoxXMLFile::BuildXMLElementArray(NoxUnicode const& text, NoxTObjectArray<NoxUnicode>& tokens)
{
    unsigned int const length = text.Length();
    NoxXMLReader(DocumentName()).Tokenise(length ? text[0] : nullptr, length, tokens);
}

void NoxXMLFile::BuildTree()
{
    NoxUnicode const& text = GetText();
    unsigned int const length = text.Length();
    // The new tree is complete before SetXMLRoot deletes the old one, so a parse error leaves the
    // old one in place.
    SetXMLRoot(NoxXMLReader(DocumentName()).BuildTree(length ? text[0] : nullptr, length));
}

NoxXMLElement* NoxXMLFile::BuildElement(NoxTObjectArray<NoxUnicode> const& tokens, unsigned int& index)
{
    return NoxXMLReader(DocumentName()).BuildFromTokens(tokens, index);
}

NoxXMLElement* NoxXMLFile::BuildElement(NoxUnicode const& text, unsigned int& position)
{
    return NoxXMLReader(DocumentName()).BuildFromText(text, position);
}

void NoxXMLFile::PrintElement(NoxXMLElement* element)
{
    if (!element)
        return;
    std::string bytes;
    NoxXMLWriter::AppendElement(*element, bytes);
    Write(bytes.data(), 1, bytes.size());
}

void NoxXMLFile::PrintElement(NoxXMLElement* element, CStdBuffer& buffer) const
{
    if (!element)
        return;
    std::string bytes;
    NoxXMLWriter::AppendElement(*element, bytes);
    // Appends behind what the buffer holds: with 10 bytes there and 5 new ones, it grows to 15 and
    // the copy starts at 10.
    unsigned long const start = buffer.GetSize();
    if (!buffer.SetSize(start + bytes.size()))
        throw FileError("Not enough memory to write the document", __FILE__, __LINE__);
    buffer.MemCopy(start, bytes.data(), bytes.size());
}

void NoxXMLFile::CheckDocumentSize(std::uint64_t bytes, bool expanded) const
{
    std::string const name = NameText();
    // "data/a.xml" gives "a.xml". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string const plainName = name.substr(name.find_last_of('/') + 1);
    std::uint64_t const limit = GetFileManager() != nullptr ? GetFileManager()->GetDocumentLimit(plainName)
                                                      : NoxFileManager::DEFAULT_DOCUMENT_LIMIT;
    // A document of exactly the limit is accepted.
    if (bytes <= limit)
        return;
    throw FileError("The document holds " + std::to_string(bytes) + " bytes" + (expanded ? " once expanded" : "") +
                        ", more than the " + std::to_string(limit) + " bytes (" + std::to_string(limit >> 10) +
                        " KiB) a file of its kind may hold",
                    __FILE__, __LINE__);
}

std::string NoxXMLFile::DocumentName() const
{
    std::string name = NameText();
    return name.empty() ? std::string("XML document") : name;
}
