#include "NoxXMLElement.h"

#include "NoxArrayException.h"
#include "NoxFileException.h"
#include "NoxTreeNodeException.h"
#include "NoxXMLArena.h"
#include "NoxXMLReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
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

void NoxXMLArena::ReleaseHeapTexts()
{
    for (NoxUnicode* text : m_HeapTexts)
        text->Destroy();
    m_HeapTexts.clear();
}

NoxXMLElement::NoxXMLElement()
    : m_pParent(nullptr), m_Children(nullptr), m_ChildCount(0), m_ChildCapacity(0), m_Arena(nullptr),
      m_NameBytes(nullptr), m_ContentBytes(nullptr), m_NameByteCount(0), m_ContentByteCount(0), m_Pending(0),
      m_SubtreeGone(false), m_HoldsArena(false)
{
}

NoxXMLElement::NoxXMLElement(NoxUnicode const& name, NoxUnicode const& content) : NoxXMLElement()
{
    m_Name = name;
    m_Content = content;
}

NoxXMLElement::NoxXMLElement(NoxXMLElement const& other) : NoxXMLElement()
{
    m_Name = other.GetName();
    m_Content = other.GetContent();
}

NoxXMLElement::NoxXMLElement(NoxXMLArena& arena, char const* name, uint32_t nameBytes, bool nameEntity)
    : m_pParent(nullptr), m_Children(nullptr), m_ChildCount(0), m_ChildCapacity(0), m_Arena(&arena),
      m_NameBytes(name), m_ContentBytes(nullptr), m_NameByteCount(nameBytes), m_ContentByteCount(0),
      m_Pending(static_cast<uint8_t>(kPendingName | kPendingContent | (nameEntity ? kNameEntity : 0))),
      m_SubtreeGone(false), m_HoldsArena(false), m_Name(nullptr), m_Content(nullptr)
{
}

void NoxXMLElement::SetLoadedContent(char const* content, uint32_t bytes, bool entity)
{
    m_ContentBytes = content;
    m_ContentByteCount = bytes;
    if (entity)
        m_Pending |= kContentEntity;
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
    // The loaded root of an arena nothing else uses, as it was loaded: the arena goes as a whole.
    bool const whole = arena && m_HoldsArena && arena->m_Holders == 1 && !arena->m_Touched;
    if (!m_SubtreeGone && !whole)
        DeleteDescendants();
    if (m_ChildCapacity)
        std::free(m_Children);
    if (arena)
    {
        t_ArenaElementGone = this;
        if (m_HoldsArena && --arena->m_Holders == 0)
        {
            if (whole)
                arena->ReleaseHeapTexts();
            t_ArenaToFree = arena;
        }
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
    if (holds != m_HoldsArena)
    {
        // Letting go never frees the arena here: the new parent lies in it, under an element that holds it.
        if (holds)
            ++m_Arena->m_Holders;
        else
            --m_Arena->m_Holders;
        m_HoldsArena = holds;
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

void NoxXMLElement::SetName(NoxUnicode const& name)
{
    Touch();
    m_Pending &= static_cast<uint8_t>(~(kPendingName | kNameEntity));
    m_Name = name;
}

void NoxXMLElement::SetContent(NoxUnicode const& content)
{
    Touch();
    m_Pending &= static_cast<uint8_t>(~(kPendingContent | kContentEntity));
    m_Content = content;
}

void NoxXMLElement::DecodeInto(NoxUnicode& target, char const* bytes, uint32_t count, bool entity) const
{
    if (!NoxXMLReader::DecodeRange(reinterpret_cast<unsigned char const*>(bytes), count, entity, target))
        throw NoxFileException("Not enough memory for the text of a document", __FILE__, __LINE__);
    if (target.GetCapacity() > NoxUnicode::kInlineUnits && !m_Arena->m_Touched)
        m_Arena->KeepHeapText(&target);
}

void NoxXMLElement::DecodeName() const
{
    DecodeInto(m_Name, m_NameBytes, m_NameByteCount, (m_Pending & kNameEntity) != 0);
    m_Pending &= static_cast<uint8_t>(~(kPendingName | kNameEntity));
}

void NoxXMLElement::DecodeContent() const
{
    DecodeInto(m_Content, m_ContentBytes, m_ContentByteCount, (m_Pending & kContentEntity) != 0);
    m_Pending &= static_cast<uint8_t>(~(kPendingContent | kContentEntity));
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
        child->m_SubtreeGone = true;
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
            done->m_SubtreeGone = true;
            delete done;
        }
    }
}
