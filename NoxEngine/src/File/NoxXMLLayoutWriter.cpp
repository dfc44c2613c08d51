/*
 * Writes a changed element tree over the bytes of the document it came from, and answers false
 * when the result does not read back as that tree. Write parses the source again with spans,
 * indexes the old elements and walks the old and the new tree side by side: Keep copies the bytes
 * of what matches, and Fresh builds what the text does not hold, with white space borrowed from a
 * model. Both append to one output string from front to back, so their call order is the order of
 * the document. The index must be complete before the walk.
 */
#include "NoxXMLLayoutWriter.h"

#include "NoxException.h"
#include "NoxXMLArena.h"
#include "NoxXMLElement.h"
#include "NoxXMLWriter.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace
{
// An empty text counts as blank. SameTree uses this to pass over the layout of elements with
// children.
bool IsBlankText(NoxUnicode const& text)
{
    for (unsigned int i = 0; i < text.Length(); ++i)
    {
        char16_t const c = *text[i];
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}

bool IsGapSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The white space of a gap between elements without what stands in it (a comment, stray text), for a new
// element: the last run of white space that holds a line feed, else the first run.
std::string Spacing(std::string const& gap)
{
    // In a gap of one space, a comment, a line feed and a tab, first is the space and last is the
    // line feed with the tab, which is returned. With no line feed in the gap, the space would be.
    std::string first, last;
    bool firstDone = false;
    // The bound lets at equal the size, so that an empty gap still gets its one pass. Each pass
    // breaks out or moves at forward: the text branch starts on a byte that is not white space and
    // so steps over at least that one.
    for (size_t at = 0; at <= gap.size();)
    {
        size_t end = at;
        while (end < gap.size() && IsGapSpace(gap[end]))
            ++end;
        std::string const run = gap.substr(at, end - at);
        if (!firstDone)
        {
            first = run;
            firstDone = true;
        }
        if (run.find('\n') != std::string::npos)
            last = run;
        if (end == gap.size())
            break;
        // Past what is not white space: a comment as a whole, so that the space within it is not taken.
        if (gap.compare(end, 4, "<!--") == 0)
        {
            size_t const close = gap.find("-->", end + 4);
            at = close == std::string::npos ? gap.size() : close + 3;
        }
        else
        {
            at = end;
            while (at < gap.size() && !IsGapSpace(gap[at]))
                ++at;
        }
    }
    return last.empty() ? first : last;
}

// The indentation a gap ends with (what follows its last line feed); the fallback for a gap on one line.
std::string IndentOf(std::string const& gap, std::string const& fallback)
{
    // A gap of a line feed and four spaces gives the four spaces; a gap without a line feed says
    // nothing about indentation.
    size_t const feed = gap.rfind('\n');
    return feed == std::string::npos ? fallback : gap.substr(feed + 1);
}

// CheckUTF8 is called for what it refuses. The offset it gives is dropped: BuildArenaTree takes a
// byte order mark for blank text, and the spans must count from the first byte of the source, so
// that Write copies the mark along with the rest before the root.
NoxXMLElement* ReadTree(std::shared_ptr<NoxXMLSource const> const& source,
                        std::vector<NoxXMLReader::Span>* spans)
{
    NoxXMLReader reader("XML document");
    reader.CheckUTF8(reinterpret_cast<unsigned char const*>(source->bytes.get()), source->count);
    return reader.BuildArenaTree(source, spans);
}
} // namespace

bool NoxXMLLayoutWriter::Write(std::shared_ptr<NoxXMLSource const> const& source, NoxXMLElement const& root,
                               std::string& out)
{
    if (!source || source->count == 0)
        return false;
    out.clear();
    try
    {
        NoxXMLLayoutWriter writer(source->bytes.get(), out);
        std::unique_ptr<NoxXMLElement> old(ReadTree(source, &writer.m_Spans));
        writer.Index(*old);
        // Keep copies the tags of the old root as they stand, so a renamed root cannot be written
        // this way.
        if (old->GetName() != root.GetName())
            return false;
        NoxXMLReader::Span const& span = writer.SpanOf(*old);
        writer.Copy(0, span.open);
        writer.Keep(*old, root, std::string(), 0);
        writer.Copy(span.closeEnd, source->count);
        if (writer.m_TooDeep)
            return false;

        // The output is parsed once more because some edits cannot be shown by copying. In
        // "x<!--c-->y" the content is "y"; when it is emptied, "x" becomes the last text and is
        // read as the content, so SameTree says no and the caller gets false.
        auto written = std::make_shared<NoxXMLSource>();
        written->count = out.size();
        written->bytes.reset(new char[out.size()]);
        std::memcpy(written->bytes.get(), out.data(), out.size());
        std::unique_ptr<NoxXMLElement> again(ReadTree(written, nullptr));
        return SameTree(*again, root);
    }
    catch (NoxException const&)
    {
        return false;
    }
}

void NoxXMLLayoutWriter::Index(NoxXMLElement const& root)
{
    // The reader opens the elements in this order: the root, then each subtree in turn.
    std::vector<NoxXMLElement const*> pending{&root};
    // The number given to an element is its index in m_Spans, which BuildArenaTree fills in the
    // order of the opening tags. The two orders must stay the same, or the wrong bytes are copied.
    size_t next = 0;
    while (!pending.empty())
    {
        NoxXMLElement const* element = pending.back();
        pending.pop_back();
        m_Index.emplace(element, next++);
        m_ByName[element->GetName().ToUTF8()].push_back(element);
        // The stack gives back the last one pushed, so the children go on in reverse to come off
        // in document order.
        for (unsigned int i = element->GetChildCount(); i-- > 0;)
            pending.push_back(element->GetChild(i));
    }
}

std::string NoxXMLLayoutWriter::Gap(NoxXMLElement const& old, unsigned int index) const
{
    size_t const from = index == 0 ? SpanOf(old).openEnd : SpanOf(*old.GetChild(index - 1)).closeEnd;
    size_t const to = SpanOf(*old.GetChild(index)).open;
    return std::string(m_Bytes + from, to > from ? to - from : 0);
}

std::string NoxXMLLayoutWriter::Trailing(NoxXMLElement const& old) const
{
    unsigned int const count = old.GetChildCount();
    size_t const from = count == 0 ? SpanOf(old).openEnd : SpanOf(*old.GetChild(count - 1)).closeEnd;
    size_t const to = SpanOf(old).close;
    return std::string(m_Bytes + from, to > from ? to - from : 0);
}

// A match among the children of within wins over the rest of the text, even a childless one when
// children were asked for. In the rest of the text the search runs from the back, so the last
// fitting element is the model.
NoxXMLElement const* NoxXMLLayoutWriter::Like(NoxUnicode const& name, NoxXMLElement const* within,
                                              bool withChildren) const
{
    NoxXMLElement const* found = nullptr;
    for (unsigned int i = 0; within != nullptr && i < within->GetChildCount(); ++i)
    {
        NoxXMLElement const* child = within->GetChild(i);
        if (child->GetName() != name)
            continue;
        if (!withChildren || child->GetChildCount() > 0)
            return child;
        if (found == nullptr)
            found = child;
    }
    if (found != nullptr)
        return found;
    auto const named = m_ByName.find(name.ToUTF8());
    if (named == m_ByName.end())
        return nullptr;
    for (auto it = named->second.rbegin(); it != named->second.rend(); ++it)
        if (!withChildren || (*it)->GetChildCount() > 0)
            return *it;
    return named->second.back();
}

// Both elements must have the same name, and old must come from the indexed tree, as SpanOf finds
// no other. The indent serves where a gap holds no line feed or no model exists.
void NoxXMLLayoutWriter::Keep(NoxXMLElement const& old, NoxXMLElement const& now, std::string const& indent,
                              unsigned int depth)
{
    if (depth > NoxXMLReader::kMaxDepth)
    {
        m_TooDeep = true;
        return;
    }
    NoxXMLReader::Span const& span = SpanOf(old);
    unsigned int const had = old.GetChildCount();
    unsigned int const has = now.GetChildCount();
    bool const emptyTag = span.closeEnd == span.openEnd; // "<name/>"
    // An empty tag has no room for content, so the element is built anew with a pair of tags.
    if (emptyTag && (has > 0 || now.GetContent().Length() > 0))
        return Fresh(now, Like(now.GetName(), nullptr, has > 0), indent, depth);
    Copy(span.open, span.openEnd);
    if (had == 0 && has == 0)
    {
        if (old.GetContent() == now.GetContent())
            return Copy(span.openEnd, span.closeEnd);
        // Only the text that was read as the content is replaced, so a comment before it stays.
        // Without such a text both ends are the closing tag, and the new content goes right before
        // it.
        size_t const from = span.hasText ? span.text : span.close;
        size_t const to = span.hasText ? span.textEnd : span.close;
        Copy(span.openEnd, from);
        NoxXMLWriter::AppendText(now.GetContent(), false, m_Out);
        return Copy(to, span.closeEnd);
    }
    for (unsigned int i = 0; i < std::min(had, has); ++i)
    {
        std::string const gap = Gap(old, i);
        m_Out += gap;
        NoxXMLElement const& was = *old.GetChild(i);
        NoxXMLElement const& is = *now.GetChild(i);
        std::string const inner = IndentOf(gap, indent + "  ");
        if (was.GetName() == is.GetName())
            Keep(was, is, inner, depth + 1);
        else
            Fresh(is, Like(is.GetName(), &old, is.GetChildCount() > 0), inner, depth + 1);
    }
    // Added children are spaced as the last two the text holds, or as in an element of the same name.
    NoxXMLElement const* spacing = had >= 2 ? &old : Like(old.GetName(), nullptr, true);
    // A model without children has no gaps to offer, and its child count less one would wrap round
    // below.
    if (spacing != nullptr && spacing->GetChildCount() == 0)
        spacing = nullptr;
    for (unsigned int i = had; i < has; ++i)
    {
        unsigned int const last = spacing != nullptr ? spacing->GetChildCount() - 1 : 0;
        std::string const gap = spacing == nullptr    ? "\n" + indent + "  "
                                : i == 0 || last == 0 ? Spacing(Gap(*spacing, 0))
                                                      : Spacing(Gap(*spacing, last));
        m_Out += gap;
        NoxXMLElement const& is = *now.GetChild(i);
        Fresh(is, Like(is.GetName(), spacing, is.GetChildCount() > 0), IndentOf(gap, indent + "  "),
              depth + 1);
    }
    // Nothing is copied from between the dropped children, so their gaps go with them.
    if (has == 0)
        NoxXMLWriter::AppendText(now.GetContent(), false, m_Out);
    else if (had > 0)
        Copy(SpanOf(*old.GetChild(had - 1)).closeEnd, span.close);
    else
    {
        // The element had no children, so there is no space before its closing tag to copy. It
        // comes from the model, else from the old content if that holds a line feed, else from the
        // indent.
        std::string const content = Trailing(old);
        m_Out += spacing != nullptr                        ? Spacing(Trailing(*spacing))
                 : content.find('\n') != std::string::npos ? content
                                                           : "\n" + indent;
    }
    Copy(span.close, span.closeEnd);
}

// Builds the element from its tree alone; like lends white space and may be null. A leaf is
// written with a pair of tags even when its content is empty.
void NoxXMLLayoutWriter::Fresh(NoxXMLElement const& now, NoxXMLElement const* like, std::string const& indent,
                               unsigned int depth)
{
    if (depth > NoxXMLReader::kMaxDepth)
    {
        m_TooDeep = true;
        return;
    }
    unsigned int const count = now.GetChildCount();
    if (like != nullptr && like->GetChildCount() == 0)
        like = nullptr;
    m_Out += '<';
    NoxXMLWriter::AppendText(now.GetName(), true, m_Out);
    m_Out += '>';
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement const& child = *now.GetChild(i);
        std::string gap = "\n" + indent + "  ";
        if (like != nullptr)
        {
            // The space before the model's child of the same name, else before the one at that place (the
            // first child's space is that before the model's first).
            unsigned int const last = like->GetChildCount() - 1;
            // With three children in the model and a new child at index 4, at starts as 2; if the
            // model's child 1 has the same name, it becomes 1. The search leaves out child 0,
            // because the space after an opening tag often differs from that between siblings.
            unsigned int at = std::min(i, last);
            for (unsigned int k = 1; k <= last; ++k)
                if (like->GetChild(k)->GetName() == child.GetName())
                {
                    at = k;
                    break;
                }
            gap = Spacing(Gap(*like, i == 0 || last == 0 ? 0 : std::max(1u, at)));
        }
        m_Out += gap;
        Fresh(child, Like(child.GetName(), like, child.GetChildCount() > 0), IndentOf(gap, indent + "  "),
              depth + 1);
    }
    if (count == 0)
        NoxXMLWriter::AppendText(now.GetContent(), false, m_Out);
    else
        m_Out += like != nullptr ? Spacing(Trailing(*like)) : "\n" + indent;
    m_Out += "</";
    NoxXMLWriter::AppendText(now.GetName(), true, m_Out);
    m_Out += '>';
}

// Walks both trees with a list of pairs instead of recursion, so depth costs no call stack.
bool NoxXMLLayoutWriter::SameTree(NoxXMLElement const& a, NoxXMLElement const& b)
{
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement const*>> pending{{&a, &b}};
    while (!pending.empty())
    {
        // The pair is copied, as pop_back ends the one in the list.
        auto const [x, y] = pending.back();
        pending.pop_back();
        unsigned int const count = x->GetChildCount();
        if (x->GetName() != y->GetName() || count != y->GetChildCount())
            return false;
        NoxUnicode const& first = x->GetContent();
        NoxUnicode const& second = y->GetContent();
        // The content of an element with children is the space before its closing tag; only text counts.
        if (first != second && (count == 0 || !IsBlankText(first) || !IsBlankText(second)))
            return false;
        for (unsigned int i = 0; i < count; ++i)
            pending.emplace_back(x->GetChild(i), y->GetChild(i));
    }
    return true;
}
