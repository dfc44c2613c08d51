#pragma once

#include "NoxFile.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class CStdBuffer;
class NoxXMLElement;
struct NoxXMLSource;

// A data document: a tree of named elements with text content, stored as UTF-8 text or inside the
// compressed form ('7' 'z' 0 0, the plain length, a zlib stream). A document loaded compressed is saved
// compressed.
//
// Reading: every tag is one piece and every run of characters between tags another, white space kept;
// an element's content is the last text piece before its closing tag (so an element with children reads
// back with the line feed after its last child). Entities (&amp; &lt; &gt; &quot; &apos; and numeric
// ones) are decoded; a bare '&' stands for itself. Comments and declarations are skipped, "<name/>" is an
// empty element. A malformed document (a cut-off tag, an element left open, a closing tag with another
// name, text before the root, no element at all, nesting deeper than 256, damaged compressed data) raises
// a NoxFileException naming the file and leaves the document as it was; so does a document larger than its
// file manager's limit for its name, compressed (by the length its header declares, before anything is
// expanded) or plain. An empty file is no error: Load keeps the root it has (after Create, an element with
// an empty name).
//
// Writing: "<name>" and a line feed when the content is empty or one line feed, else "<name>" and the
// content; the children; "</name>" and a line feed. Text is UTF-8 with '&', '<' and '>' escaped, so a
// leaf's content reads back unchanged, whatever its length or letters. What stood before the root element
// of the document last loaded (the comments and declarations that open a data file) is written first, as
// it was, after the byte-order mark the file started with, if any; Create drops both. Asked to keep the
// layout (NoxFile::SAVE_KEEP_LAYOUT), Save writes the tree over the text of the last Load instead, so that
// what did not change keeps its bytes (a changed value is a changed line; see NoxXMLLayoutWriter); the tree
// is written anew when there is no such text or the result would not read back as the tree. A tree nested
// deeper than a document is read with (NoxXMLReader::kMaxDepth) is refused by both, naming the file, and
// nothing is written. Save goes through a temporary file that replaces the old one only once it is
// completely written.
class NoxXMLFile : public NoxFile
{
public:
    NoxXMLFile();
    ~NoxXMLFile() override;

    // Gives the document an empty root (replacing, and deleting, any root it had).
    void Create(NoxFileManager* manager, unsigned int id) override;
    // Finds the document as every file is found (see NoxFile), reads and parses it.
    void Load(NoxUnicode const& name, NoxUnicode const& folder) override;
    // Writes the root's tree under the name; bit 0 of the option, or a compressed Load, compresses.
    void Save(NoxUnicode const& name, NoxFile::SAVE_OPTION option) override;

    // What Load does with the bytes it read: uncompresses them when they carry the compressed header,
    // decodes and parses them. Errors name the document's name.
    void LoadFromMemory(void const* bytes, unsigned long count);

    NoxXMLElement* GetXMLRoot() const { return m_pRoot; }
    // The document owns the element from now on; the root it replaces is deleted.
    void SetXMLRoot(NoxXMLElement* root);
    // Hands the root over to the caller, who owns it from now on; the document is left without one.
    NoxXMLElement* ReleaseXMLRoot();
    bool GetLoadedCompressed() const { return m_LoadedCompressed; }
    // A table worked out from the tree (an index of its names), made by the first call for its kind as
    // T(root) and kept with the document until the tree is replaced (Load, Create, SetXMLRoot,
    // ReleaseXMLRoot): all who read the document share one reading of it. The tree is not to be edited in
    // place while a table is kept.
    template <class T> T const& GetTable() const;
    // The text decoded by the last Load (decoded when first asked for).
    NoxUnicode const& GetText() const;

    // Appends the pieces of the text (tags with their brackets, texts as they stand) to the array.
    void BuildXMLElementArray(NoxUnicode const& text, NoxTObjectArray<NoxUnicode>& tokens);
    // Builds a new root from the document text; the old root is deleted once the new one stands.
    void BuildTree();
    // Builds the element that starts at the piece index and moves the index past it; null when none starts.
    NoxXMLElement* BuildElement(NoxTObjectArray<NoxUnicode> const& tokens, unsigned int& index);
    // The older builder that searches the text for each element's end tag; moves the position past it.
    NoxXMLElement* BuildElement(NoxUnicode const& text, unsigned int& position);

    // Writes the element and its subtree to the open file.
    void PrintElement(NoxXMLElement* element);
    // Appends the same bytes to the buffer.
    void PrintElement(NoxXMLElement* element, CStdBuffer& buffer) const;

protected:
    // Refuses a document larger than its file manager allows for its name (see NoxFileManager).
    void CheckDocumentSize(std::uint64_t bytes, bool expanded) const;

private:
    std::string DocumentName() const;
    // Refuses, naming the file, a tree nested deeper than a document is read with.
    void CheckDepth(NoxUnicode const& name) const;

    bool m_LoadedCompressed;
    bool m_ByteOrderMark;  // the document last loaded started with one, which a save writes back
    std::string m_Opening; // the bytes before the root element of the document last loaded
    // The bytes of the last Load, which its elements read their texts from.
    std::shared_ptr<NoxXMLSource const> m_Source;
    mutable NoxUnicode m_Text;
    mutable bool m_TextPending;
    NoxXMLElement* m_pRoot;
    struct Table
    {
        std::type_index kind;
        std::shared_ptr<void const> table;
    };
    mutable std::vector<Table> m_Tables; // made from m_pRoot
};

template <class T> T const& NoxXMLFile::GetTable() const
{
    for (Table const& held : m_Tables)
        if (held.kind == std::type_index(typeid(T)))
            return *static_cast<T const*>(held.table.get());
    auto table = std::make_shared<T const>(m_pRoot);
    m_Tables.push_back(Table{std::type_index(typeid(T)), table});
    return *table;
}
