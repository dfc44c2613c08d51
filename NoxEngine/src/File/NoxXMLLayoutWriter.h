#pragma once

#include "NoxXMLReader.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class NoxXMLElement;
struct NoxXMLSource;

// Writes an element tree over the text of the document it was loaded from, so that what did not change keeps
// its bytes (white space, comments, entities, what stands on one line). Elements are matched by name and by
// their place among their parent's children: a matching element keeps its tags as they stand; a leaf whose
// content changed gets the new content between them; children added after the last one follow it spaced as
// the last two are; children dropped at the end go with the space before them. An element the text does not
// hold is laid out like an element of its name that the text holds (or indented by two spaces under its
// parent when the text has none). A new element takes only the white space of its models, never a comment
// that stands between or after their children.
class NoxXMLLayoutWriter
{
public:
    // False, with nothing promised of out, when the text cannot be read again or the result would not read
    // back as the tree: the tree is then to be written anew.
    static bool Write(std::shared_ptr<NoxXMLSource const> const& source, NoxXMLElement const& root,
                      std::string& out);

private:
    NoxXMLLayoutWriter(char const* bytes, std::string& out) : m_Bytes(bytes), m_Out(out) {}

    void Index(NoxXMLElement const& root);
    void Keep(NoxXMLElement const& old, NoxXMLElement const& now, std::string const& indent,
              unsigned int depth);
    void Fresh(NoxXMLElement const& now, NoxXMLElement const* like, std::string const& indent,
               unsigned int depth);

    NoxXMLReader::Span const& SpanOf(NoxXMLElement const& old) const { return m_Spans[m_Index.at(&old)]; }
    void Copy(size_t from, size_t to) { m_Out.append(m_Bytes + from, to > from ? to - from : 0); }
    // The bytes before the child at the index (after the opening tag or the child before), and those after
    // the last child up to the closing tag (the content, for an element without children).
    std::string Gap(NoxXMLElement const& old, unsigned int index) const;
    std::string Trailing(NoxXMLElement const& old) const;
    // An element of the text named so, among the children of the one given first; one with children when
    // asked for and there is one.
    NoxXMLElement const* Like(NoxUnicode const& name, NoxXMLElement const* within, bool withChildren) const;

    static bool SameTree(NoxXMLElement const& a, NoxXMLElement const& b);

    char const* m_Bytes;
    std::string& m_Out;
    std::vector<NoxXMLReader::Span> m_Spans;
    std::unordered_map<NoxXMLElement const*, size_t> m_Index;      // element of the text -> its span
    std::map<std::string, std::vector<NoxXMLElement const*>> m_ByName; // in the order of the text
    bool m_TooDeep = false;
};
