#include "NoxXMLElement.h"

#include "NoxArrayException.h"
#include "NoxFileException.h"
#include "NoxTreeNodeException.h"
#include "NoxXMLArena.h"
#include "NoxXMLReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace
{
// Between an arena element's destructor and its operator delete: the element, whose memory stays with the
// arena, and the arena when that element was the last to keep it.
thread_local void const* t_ArenaElementGone = nullptr;
thread_local NoxXMLArena* t_ArenaToFree = nullptr;
} // namespace

namespace
{
constexpr size_t kFirstBlockSize = 64 * 1024;
constexpr size_t kLargestBlockSize = 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
#define NOX_XML_KEEP_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOX_XML_KEEP_BLOCKS 0
#endif
#endif
#ifndef NOX_XML_KEEP_BLOCKS
#define NOX_XML_KEEP_BLOCKS 1
#endif
// Several large documents of the game; nothing under the address checker, which then sees every block freed.
constexpr size_t kKeptBlockBytes = NOX_XML_KEEP_BLOCKS ? 8 * 1024 * 1024 : 0;

// Blocks of freed arenas, kept for the next documents: a large document would otherwise have its memory
// handed back to the system and faulted in page by page on the next load.
// Documents deleted after it (by objects of static storage, at exit) free their blocks straight away.
thread_local bool t_BlockPoolGone = false;

class NoxXMLBlockPool
{
public:
    ~NoxXMLBlockPool()
    {
        for (auto const& block : m_Blocks)
            std::free(block.first);
        t_BlockPoolGone = true;
    }

    char* Take(size_t size)
    {
        for (size_t i = m_Blocks.size(); i > 0; --i)
        {
            if (m_Blocks[i - 1].second == size)
            {
                char* block = m_Blocks[i - 1].first;
                m_Blocks.erase(m_Blocks.begin() + static_cast<ptrdiff_t>(i - 1));
                m_Bytes -= size;
                return block;
            }
        }
        return static_cast<char*>(std::malloc(size));
    }

    void Give(char* block, size_t size)
    {
        if (size > kLargestBlockSize || m_Bytes + size > kKeptBlockBytes)
        {
            std::free(block);
            return;
        }
        m_Blocks.emplace_back(block, size);
        m_Bytes += size;
    }

private:
    std::vector<std::pair<char*, size_t>> m_Blocks;
    size_t m_Bytes = 0;
};

thread_local NoxXMLBlockPool t_BlockPool;

char* TakeBlock(size_t size)
{
    return t_BlockPoolGone ? static_cast<char*>(std::malloc(size)) : t_BlockPool.Take(size);
}

void GiveBlock(char* block, size_t size)
{
    if (t_BlockPoolGone)
        std::free(block);
    else
        t_BlockPool.Give(block, size);
}
} // namespace

NoxXMLArena::NoxXMLArena(std::shared_ptr<NoxXMLSource const> source)
    : m_Source(std::move(source)), m_NextBlockSize(kFirstBlockSize)
{
}

NoxXMLArena::~NoxXMLArena()
{
    for (NoxUnicode* text : m_HeapTexts)
        text->Destroy();
    std::free(m_Slots);
    for (auto const& block : m_Blocks)
        GiveBlock(block.first, block.second);
}

void NoxXMLArena::Grow(size_t size)
{
    size_t const blockSize = std::max(size, m_NextBlockSize);
    char* block = TakeBlock(blockSize);
    if (!block)
        throw std::bad_alloc();
    m_Blocks.emplace_back(block, blockSize);
    m_Next = block;
    m_End = block + blockSize;
    m_NextBlockSize = std::min(m_NextBlockSize * 2, kLargestBlockSize);
}

NoxUnicode* NoxXMLArena::Decode(char const* bytes, uint32_t count)
{
    auto* text = ::new (Allocate(sizeof(NoxUnicode))) NoxUnicode(nullptr);
    bool const entities = count && std::memchr(bytes, '&', count) != nullptr;
    if (!NoxXMLReader::DecodeRange(reinterpret_cast<unsigned char const*>(bytes), count, entities, *text))
        throw NoxFileException("Not enough memory for the text of a document", __FILE__, __LINE__);
    if (text->GetCapacity() > NoxUnicode::kInlineUnits)
    {
        try
        {
            m_HeapTexts.push_back(text);
        }
        catch (...)
        {
            text->Destroy();
            throw;
        }
    }
    return text;
}

namespace
{
uint64_t Load(char const* bytes, unsigned int size)
{
    uint64_t value = 0;
    std::memcpy(&value, bytes, size);
    return value;
}

// The same bytes in both ranges; short ranges are compared a word at a time, without a call.
bool SameBytes(char const* a, char const* b, uint32_t count)
{
    if (count > 16)
        return std::memcmp(a, b, count) == 0;
    if (count >= 8)
        return Load(a, 8) == Load(b, 8) && Load(a + count - 8, 8) == Load(b + count - 8, 8);
    if (count >= 4)
        return Load(a, 4) == Load(b, 4) && Load(a + count - 4, 4) == Load(b + count - 4, 4);
    for (uint32_t i = 0; i < count; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// A hash of up to kSharedBytes bytes, read a word at a time without going past them.
uint64_t HashBytes(char const* bytes, uint32_t count)
{
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = count * kMultiplier;
    auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * kMultiplier; hash ^= hash >> 29; };
    if (count >= 8)
    {
        for (uint32_t i = 0; i + 8 < count; i += 8)
            mix(Load(bytes + i, 8));
        mix(Load(bytes + count - 8, 8));
    }
    else if (count >= 4)
    {
        mix(Load(bytes, 4) | Load(bytes + count - 4, 4) << 32);
    }
    else if (count > 0)
    {
        mix(Load(bytes, 1) | Load(bytes + count / 2, 1) << 8 | Load(bytes + count - 1, 1) << 16);
    }
    return hash * kMultiplier;
}
} // namespace

NoxUnicode* NoxXMLArena::Text(char const* bytes, uint32_t count)
{
    if (count > kSharedBytes)
        return Decode(bytes, count);
    if (!m_Slots)
    {
        // About one slot for every 16 bytes of a small document, up to a table that stays in the caches.
        uint32_t slots = 64;
        while (slots < 4096 && slots < m_Source->count / 16)
            slots *= 2;
        m_Slots = static_cast<Slot*>(std::calloc(slots, sizeof(Slot)));
        if (!m_Slots)
            throw std::bad_alloc();
        m_SlotMask = slots - 1;
    }
    uint64_t const hash = HashBytes(bytes, count);
    Slot& slot = m_Slots[(hash >> 16) & m_SlotMask];
    uint32_t const check = static_cast<uint32_t>(hash >> 32);
    // The check spares reading the bytes of another text, far back in the document, on a mere collision.
    if (slot.check == check && slot.count == count && slot.text && SameBytes(slot.bytes, bytes, count))
        return slot.text;
    NoxUnicode* text = Decode(bytes, count);
    slot = Slot{bytes, text, count, check};
    return text;
}

namespace
{
// The text of every element without a name or content of its own: "" (size 1), never changed nor freed.
NoxUnicode* EmptyText()
{
    static NoxUnicode* const empty = new NoxUnicode("");
    return empty;
}

bool IsEmptyText(NoxUnicode const& text)
{
    return text.GetSize() == 1 && *text[0] == 0;
}
} // namespace

static_assert(sizeof(void*) != 8 || sizeof(NoxXMLElement) == 64, "an element fills one cache line");

NoxXMLElement::NoxXMLElement()
    : m_pParent(nullptr), m_Children(nullptr), m_Arena(nullptr), m_Name(EmptyText()), m_ChildCount(0),
      m_ChildCapacity(0), m_ContentByteCount(0), m_Flags(0)
{
    m_Content.text = EmptyText();
}

NoxXMLElement::NoxXMLElement(NoxUnicode const& name, NoxUnicode const& content) : NoxXMLElement()
{
    SetName(name);
    SetContent(content);
}

NoxXMLElement::NoxXMLElement(NoxXMLElement const& other) : NoxXMLElement()
{
    SetName(other.GetName());
    SetContent(other.GetContent());
}

NoxXMLElement::NoxXMLElement(NoxXMLArena& arena, NoxUnicode* name)
    : m_pParent(nullptr), m_Children(nullptr), m_Arena(&arena), m_Name(name), m_ChildCount(0),
      m_ChildCapacity(0), m_ContentByteCount(0), m_Flags(0)
{
    m_Content.text = EmptyText();
}

void NoxXMLElement::SetLoadedContent(char const* content, uint32_t bytes)
{
    m_Content.bytes = content;
    m_ContentByteCount = bytes;
    m_Flags |= kPendingContent;
}

NoxXMLElement& NoxXMLElement::operator=(NoxXMLElement const& other)
{
    if (this != &other)
    {
        SetName(other.GetName());
        SetContent(other.GetContent());
    }
    return *this;
}

NoxXMLElement::~NoxXMLElement()
{
    NoxXMLArena* const arena = m_Arena;
    bool const holds = (m_Flags & kHoldsArena) != 0;
    // The loaded root of an arena nothing else uses, as it was loaded: the arena goes as a whole.
    bool const whole = arena && holds && arena->m_Holders == 1 && !arena->m_Touched;
    if (!(m_Flags & kSubtreeGone) && !whole)
        DeleteDescendants();
    if (m_ChildCapacity)
        std::free(m_Children);
    if (m_Flags & kNameOwned)
        delete m_Name;
    if (m_Flags & kContentOwned)
        delete m_Content.text;
    if (arena)
    {
        t_ArenaElementGone = this;
        if (holds && --arena->m_Holders == 0)
            t_ArenaToFree = arena;
    }
}

void* NoxXMLElement::operator new(std::size_t size) { return ::operator new(size); }

void NoxXMLElement::operator delete(void* element) noexcept
{
    if (element != nullptr && element == t_ArenaElementGone)
    {
        t_ArenaElementGone = nullptr;
        if (NoxXMLArena* arena = t_ArenaToFree)
        {
            t_ArenaToFree = nullptr;
            delete arena;
        }
        return;
    }
    ::operator delete(element);
}

void NoxXMLElement::ThrowBadIndex()
{
    throw NoxArrayException("The index at which you are trying to access an element is out of bounds", __FILE__,
                            __LINE__);
}

void NoxXMLElement::MarkTouched() { m_Arena->m_Touched = true; }

void NoxXMLElement::SetParent(NoxXMLElement* parent)
{
    m_pParent = parent;
    if (!m_Arena)
        return;
    m_Arena->m_Touched = true;
    bool const holds = parent == nullptr || parent->m_Arena != m_Arena;
    if (holds != ((m_Flags & kHoldsArena) != 0))
    {
        // Letting go never frees the arena here: the new parent lies in it, under an element that holds it.
        if (holds)
            ++m_Arena->m_Holders;
        else
            --m_Arena->m_Holders;
        m_Flags ^= kHoldsArena;
    }
}

void NoxXMLElement::Reserve(uint32_t count)
{
    if (count <= m_ChildCapacity)
        return;
    uint32_t capacity = std::max<uint32_t>(count, m_ChildCapacity ? m_ChildCapacity * 2 : 4);
    if (capacity < count)
        throw NoxArrayException("The array cannot grow any further", __FILE__, __LINE__);
    auto** children = static_cast<NoxXMLElement**>(std::malloc(capacity * sizeof(NoxXMLElement*)));
    if (!children)
        throw std::bad_alloc();
    if (m_ChildCount)
        std::copy(m_Children, m_Children + m_ChildCount, children);
    if (m_ChildCapacity)
        std::free(m_Children);
    m_Children = children;
    m_ChildCapacity = capacity;
}

void NoxXMLElement::AddChild(NoxXMLElement* child)
{
    if (!child)
        throw NoxTreeNodeException("You tried to add a Null pointer as a child", __FILE__, __LINE__);
    NoxXMLElement* parent = child->GetParent();
    // A child without a parent is in no child list, so big trees are built without a search per child.
    if (parent != nullptr)
    {
        if (parent == this && std::find(m_Children, m_Children + m_ChildCount, child) != m_Children + m_ChildCount)
            return;
        throw NoxTreeNodeException("You tried to add a child that already has a parent", __FILE__, __LINE__);
    }
    if (m_ChildCount == UINT32_MAX)
        throw NoxArrayException("The array cannot grow any further", __FILE__, __LINE__);
    Reserve(m_ChildCount + 1);
    Touch();
    m_Children[m_ChildCount++] = child;
    child->SetParent(this);
}

void NoxXMLElement::RemoveChild(NoxXMLElement* child)
{
    if (!child)
        throw NoxTreeNodeException("You tried to remove a Null pointer as a child", __FILE__, __LINE__);
    // A child is listed once; searching from the end makes emptying a large element from its last child
    // linear instead of quadratic.
    auto find = [this, child]() -> int64_t
    {
        for (uint32_t i = m_ChildCount; i > 0; --i)
            if (m_Children[i - 1] == child)
                return i - 1;
        return -1;
    };
    if (find() < 0)
        return;
    Touch();
    child->SetParent(nullptr);
    // SetParent is virtual and may have changed the list; remove the child where it is now.
    int64_t const index = find();
    if (index < 0)
        return;
    if (m_ChildCapacity == 0)
        Reserve(m_ChildCount); // the list leaves the arena before it changes
    std::copy(m_Children + index + 1, m_Children + m_ChildCount, m_Children + index);
    --m_ChildCount;
}

NoxUnicode& NoxXMLElement::OwnText(NoxUnicode*& text, uint8_t& flags, uint8_t owned)
{
    if (!(flags & owned))
    {
        // A shared text is never changed: this element gets its own.
        text = new NoxUnicode(*text);
        flags |= owned;
    }
    return *text;
}

NoxUnicode& NoxXMLElement::OwnContent()
{
    if (m_Flags & kPendingContent)
        DecodeContent();
    return OwnText(m_Content.text, m_Flags, kContentOwned);
}

void NoxXMLElement::SetName(NoxUnicode const& name)
{
    Touch();
    if (m_Flags & kNameOwned)
        *m_Name = name;
    else if (IsEmptyText(name))
        m_Name = EmptyText();
    else
    {
        m_Name = new NoxUnicode(name);
        m_Flags |= kNameOwned;
    }
}

void NoxXMLElement::SetContent(NoxUnicode const& content)
{
    Touch();
    m_Flags &= static_cast<uint8_t>(~kPendingContent);
    if (m_Flags & kContentOwned)
        *m_Content.text = content;
    else if (IsEmptyText(content))
        m_Content.text = EmptyText();
    else
    {
        m_Content.text = new NoxUnicode(content);
        m_Flags |= kContentOwned;
    }
}

void NoxXMLElement::DecodeContent() const
{
    m_Content.text = m_Arena->Text(m_Content.bytes, m_ContentByteCount);
    m_Flags &= static_cast<uint8_t>(~kPendingContent);
}

NoxXMLElement* NoxXMLElement::SearchChildNamed(NoxUnicode const& name) const
{
    for (uint32_t i = 0; i < m_ChildCount; ++i)
    {
        NoxXMLElement* child = m_Children[i];
        if (child->GetName() == name)
            return child;
    }
    return nullptr;
}

namespace
{
constexpr unsigned int kPrefetchMinChildren = 256; // a walk over fewer children stays in the caches

void PrefetchElementBlock(NoxXMLElement const* element)
{
    auto const* bytes = reinterpret_cast<char const*>(element);
    for (std::size_t offset = 0; offset < sizeof(NoxXMLElement); offset += 64)
        __builtin_prefetch(bytes + offset);
}
} // namespace

void NoxXMLElement::Prefetch(unsigned int stage) const
{
    if (stage == 0)
    {
        PrefetchElementBlock(this);
        return;
    }
    unsigned int const count = GetChildCount();
    if (count == 0)
        return;
    if (stage == 1)
    {
        auto const* list = reinterpret_cast<char const*>(GetChildData());
        for (std::size_t offset = 0; offset < count * sizeof(NoxXMLElement*) && offset < 256; offset += 64)
            __builtin_prefetch(list + offset);
        return;
    }
    for (unsigned int i = 0; i < count && i < 16; ++i)
        PrefetchElementBlock(GetChild(i));
}

void NoxXMLElement::PrefetchChildrenBehind(unsigned int index) const
{
    if (GetChildCount() < kPrefetchMinChildren)
        return;
    if (index >= 8)
        GetChild(index - 8)->Prefetch(0);
    if (index >= 4)
        GetChild(index - 4)->Prefetch(1);
    if (index >= 2)
        GetChild(index - 2)->Prefetch(2);
}

void NoxXMLElement::PrefetchChildrenAhead(unsigned int index) const
{
    unsigned int const count = GetChildCount();
    if (count < kPrefetchMinChildren)
        return;
    if (index + 8 < count)
        GetChild(index + 8)->Prefetch(0);
    if (index + 4 < count)
        GetChild(index + 4)->Prefetch(1);
    if (index + 2 < count)
        GetChild(index + 2)->Prefetch(2);
}

void NoxXMLElement::DeleteAllChildren()
{
    for (unsigned int count = GetChildCount(); count > 0; count = GetChildCount())
    {
        NoxXMLElement* child = GetChild(count - 1);
        RemoveChild(child);
        child->DeleteDescendants();
        child->m_Flags |= kSubtreeGone;
        delete child;
    }
}

void NoxXMLElement::TakeChildren(NoxXMLElement& other)
{
    if (&other == this)
        return;
    unsigned int const count = other.GetChildCount();
    std::vector<NoxXMLElement*> moved;
    moved.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        moved.push_back(other.GetChild(i));
    // From the last child: each is found at once and leaves no gap to close.
    for (unsigned int i = count; i > 0; --i)
        other.RemoveChild(moved[i - 1]);
    for (NoxXMLElement* child : moved)
        AddChild(child);
}

// Deletes every descendant, last child first, each after its own subtree. The child lists are left as
// they are: the caller deletes this element right after, so nobody reads them again.
void NoxXMLElement::DeleteDescendants()
{
    if (GetChildCount() == 0)
        return;
    std::vector<std::pair<NoxXMLElement*, unsigned int>> pending;
    pending.emplace_back(this, GetChildCount());
    while (!pending.empty())
    {
        auto& top = pending.back();
        if (top.second > 0)
        {
            // A large document outgrows the caches: the children deleted next are fetched meanwhile.
            top.first->PrefetchChildrenBehind(top.second - 1);
            NoxXMLElement* child = top.first->GetChild(--top.second);
            pending.emplace_back(child, child->GetChildCount());
            continue;
        }
        NoxXMLElement* done = top.first;
        pending.pop_back();
        if (done != this)
        {
            done->m_Flags |= kSubtreeGone;
            delete done;
        }
    }
}
