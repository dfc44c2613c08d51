/*
 * Loads the texts of one language from an XML file and finds them by ID. SetCurrentLanguage checks
 * the document, cuts overlong texts and only then makes it current, so a file refused by
 * CheckDocument leaves the previous language in use. GetText returns a reference either into that
 * document or to m_NotFound, and HasText tells the two apart. IsLocRef needs no document: it
 * recognises a key by its shape alone.
 */
#include "BrLocKit.h"

#include "BrDataElement.h"
#include "BrGameAssetFileException.h"
#include "BrGameTexts.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdio>
#include <string>
#include <unordered_map>

namespace
{
// Indexed by BrLanguage, so the order of the names must follow the order of its values.
char const* const s_FileNames[BR_LANGUAGE_COUNT] = {"Fr.xml", "En.xml", "Sp.xml", "It.xml", "Ge.xml"};

template <typename Unit> bool HasKeyShape(Unit const* text, unsigned int length)
{
    // A key is "LOC" and five digits, such as LOC01610. The length is tested first, so that no
    // shorter text is read past its end.
    if (length != 8 || text[0] != 'L' || text[1] != 'O' || text[2] != 'C')
        return false;
    for (unsigned int i = 3; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}
} // namespace

BrLocKit::BrLocKit(NoxFileManager* fileManager)
    : m_pFileManager(fileManager), m_CurrentLanguage(LANGUAGE_NONE), m_pLanguageFile(nullptr)
{
}

BrLocKit::~BrLocKit() = default;

char const* BrLocKit::GetLanguageFileName(BrLanguage language)
{
    // A value outside the table gives null, and SetCurrentLanguage then leaves the current
    // language as it is.
    if (language < 0 || language >= BR_LANGUAGE_COUNT)
        return nullptr;
    return s_FileNames[language];
}

void BrLocKit::SetCurrentLanguage(BrLanguage language)
{
    char const* fileName = GetLanguageFileName(language);
    if (!fileName || !m_pFileManager)
        return;
    NoxXMLFile* document = BrDataElement::GetDocument(m_pFileManager, fileName);
    CheckDocument(document->GetXMLRoot(), fileName);
    // No place shows more than the longest text the game has room for: one past it (the data check refuses
    // it) is cut there, so that a broken file cannot stall every frame that draws it.
    if (NoxXMLElement* root = document->GetXMLRoot())
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement* entry = root->GetChild(i);
            if (entry->GetChildCount() < 2 ||
                entry->GetChild(1)->GetContent().Length() <= BrGameTexts::MAX_TEXT)
                continue;
            NoxUnicode cut;
            // The document itself is changed, so GetText returns the shortened text with no
            // further test. A text of exactly MAX_TEXT characters is left whole.
            entry->GetChild(1)->GetContent().SubUnicode(cut, 0, BrGameTexts::MAX_TEXT);
            entry->GetChild(1)->SetContent(cut);
        }
    // Document and language change together: GetText derives the file name in its error messages
    // from the language.
    m_pLanguageFile = document;
    m_CurrentLanguage = language;
}

namespace
{
// " (entry 3 'LOC01175', element 'Text', file "En.xml")"
std::string EntryWhere(unsigned int index, NoxXMLElement const* id, char const* element, char const* fileName)
{
    // Indices start at 0 and messages count from 1, so index 2 reads "entry 3". The id is null
    // while the 'ID' element itself is being looked for, and the message then leaves its text out.
    std::string where = " (entry " + std::to_string(index + 1);
    if (id != nullptr)
        where += " '" + id->GetContent().ToUTF8() + "'";
    return where + ", element '" + element + "', file \"" + fileName + "\")";
}

// The entry's child at that position, of that name.
NoxXMLElement const* EntryChild(NoxXMLElement const* entry, unsigned int index, unsigned int child,
                                char const* name, NoxXMLElement const* id, char const* fileName)
{
    if (child >= entry->GetChildCount())
        throw BrGameAssetFileException(std::string("Missing node in ") + fileName +
                                           ", an entry holds 'ID' and "
                                           "'Text'" +
                                           EntryWhere(index, id, name, fileName),
                                       __FILE__, __LINE__);
    NoxXMLElement const* found = entry->GetChild(child);
    // Position and name must both match: an entry with 'Text' before 'ID' is refused although it
    // holds both.
    if (found->GetName() != name)
        throw BrGameAssetFileException(std::string("Invalid node in ") + fileName + ", should be '" + name +
                                           "', found '" + found->GetName().ToUTF8() + "'" +
                                           EntryWhere(index, id, name, fileName),
                                       __FILE__, __LINE__);
    return found;
}
} // namespace

// Stops at the first problem by throwing. A null root or one without children passes, as there is
// nothing to check.
void BrLocKit::CheckDocument(NoxXMLElement const* root, char const* fileName)
{
    std::unordered_map<std::string, unsigned int> ids; // ID -> the index of its first entry
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* entry = root->GetChild(i);
        NoxXMLElement const* id = EntryChild(entry, i, 0, "ID", nullptr, fileName);
        // A text is looked up by the first entry of its ID: a second one would never be shown.
        auto const first = ids.emplace(id->GetContent().ToUTF8(), i);
        // When the ID is already there, emplace keeps the old pair and returns it, so the message
        // can name both entries: if the second and fifth share an ID, it says that 5 has the ID of
        // 2.
        if (!first.second)
            throw BrGameAssetFileException(std::string("Invalid entry in ") + fileName + ", the 'Entry' " +
                                               std::to_string(i + 1) + " has the 'ID' of the 'Entry' " +
                                               std::to_string(first.first->second + 1) +
                                               EntryWhere(i, id, "ID", fileName),
                                           __FILE__, __LINE__);
        NoxUnicode const& text = EntryChild(entry, i, 1, "Text", id, fileName)->GetContent();
        // A control character draws as nothing or as a box; only the line break lays a text out.
        for (unsigned int c = 0; c < text.Length(); ++c)
        {
            char16_t const unit = *text[c];
            // Tab and carriage return are refused too. The upper range covers U+007F to U+009F, so
            // the no-break space U+00A0 passes.
            if ((unit < 0x20 && unit != '\n') || (unit >= 0x7f && unit < 0xa0))
            {
                // "U+", four digits and the terminator take seven characters. The units reported
                // here are below U+00A0, so four digits are enough.
                char code[8];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned int>(unit));
                throw BrGameAssetFileException(std::string("Invalid text in ") + fileName +
                                                   ", the control character " + code + " at character " +
                                                   std::to_string(c + 1) +
                                                   EntryWhere(i, id, "Text", fileName),
                                               __FILE__, __LINE__);
            }
        }
    }
}

// Walks the entries from the first and stops at the match, so the cost grows with the key's place
// in the file. The names of the nodes are checked on the way, and a wrong one before the match
// throws.
NoxUnicode const& BrLocKit::GetText(NoxUnicode const& key) const
{
    NoxXMLElement const* root = m_pLanguageFile ? m_pLanguageFile->GetXMLRoot() : nullptr;
    if (root)
    {
        char const* fileName = GetLanguageFileName(m_CurrentLanguage);
        unsigned int const count = root->GetChildCount();
        for (unsigned int i = 0; i < count; ++i)
        {
            NoxXMLElement const* entry = root->GetChild(i);
            NoxXMLElement const* id = BrDataElement::GetChild(entry, 0, fileName);
            if (id->GetName() != "ID")
                throw BrGameAssetFileException(
                    "Invalid node found while importing getting text from lockit ! Should Be 'ID'" +
                        BrDataElement::InFile(fileName),
                    __FILE__, __LINE__);
            NoxXMLElement const* text = BrDataElement::GetChild(entry, 1, fileName);
            if (text->GetName() != "Text")
                throw BrGameAssetFileException(
                    "Invalid node found while importing getting text from lockit ! Should Be 'Text'" +
                        BrDataElement::InFile(fileName),
                    __FILE__, __LINE__);
            if (id->GetContent() == key)
                return text->GetContent();
        }
    }
    // Also reached when no language is loaded. The next miss overwrites this member, and with it
    // the text seen through references from earlier misses, so a caller that keeps the text must
    // copy it.
    m_NotFound = NoxUnicode("String not found : ") + key;
    return m_NotFound;
}

bool BrLocKit::HasText(NoxUnicode const& key) const
{
    // Compares addresses, not contents: a real text that happens to read like the not-found
    // message still counts as present. A miss also rewrites m_NotFound.
    return &GetText(key) != &m_NotFound;
}

bool BrLocKit::IsLocRef(char const* text)
{
    if (!text)
        return false;
    // Counting stops at nine, which is enough to know that the text is too long for a key:
    // "LOC016100" gives 9 and fails, however much follows.
    unsigned int length = 0;
    while (length < 9 && text[length] != '\0')
        ++length;
    return HasKeyShape(text, length);
}

bool BrLocKit::IsLocRef(NoxUnicode const& text)
{
    unsigned int const length = text.Length();
    // Must come before the copy, which reads eight units and fills an array of just that size.
    if (length != 8)
        return false;
    char16_t units[8];
    for (unsigned int i = 0; i < 8; ++i)
        units[i] = *text[i];
    return HasKeyShape(units, length);
}
