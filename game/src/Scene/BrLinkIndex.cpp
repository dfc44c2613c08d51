#include "BrLinkIndex.h"

#include "BrNames.h"
#include "BrTriggerTypes.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cstdio>

namespace
{
using BrLinkTable::Link;

float Coordinate(NoxXMLElement const& element, unsigned int child)
{
    return child < element.GetChildCount() ? element.GetChild(child)->GetContent().CastToFloat() : 0.0f;
}

std::string XText(float x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(x));
    return text;
}

int LevelID(NoxXMLElement const& element)
{
    return element.GetChildCount() > 0 ? element.GetChild(0)->GetContent().CastToInt() : 0;
}

// Marks the holders whose chain leads round to themselves. Each holder is walked from once: a walk stops
// where an earlier one has been, and one that meets its own path has gone round the circle from there.
void MarkCircles(std::unordered_map<int, int> const& next, std::unordered_set<int>& circled)
{
    std::unordered_map<int, size_t> walkOf;
    std::vector<int> path;
    size_t walks = 0;
    for (auto const& start : next)
    {
        if (walkOf.count(start.first) != 0)
            continue;
        ++walks;
        path.clear();
        int at = start.first;
        while (true)
        {
            auto const met = walkOf.find(at);
            if (met != walkOf.end())
            {
                if (met->second == walks)
                    circled.insert(std::find(path.begin(), path.end(), at), path.end());
                break;
            }
            walkOf.emplace(at, walks);
            path.push_back(at);
            auto const ahead = next.find(at);
            if (ahead == next.end() || ahead->second == 0)
                break;
            at = ahead->second;
        }
    }
}
} // namespace

BrLinkIndex::BrLinkIndex(NoxXMLElement const& root, std::function<bool(NoxXMLElement const&)> const& isObject)
{
    m_Objects.reserve(root.GetChildCount());
    // The pairing links' first entries, placed once every object is known.
    std::vector<std::pair<Link const*, std::pair<size_t, int>>> ends;
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        if (!isObject(element))
            continue;
        BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
        int const id = LevelID(element);
        m_Objects.push_back({&element, holder, id});
        size_t const index = m_Objects.size() - 1;
        if (!m_First.emplace(id, index).second || holder == nullptr)
            continue;
        for (size_t k = 0; k < holder->m_Links.size(); ++k)
        {
            Link const& link = holder->m_Links[k];
            bool const pairs = link.m_Order == BrLinkTable::Order::PAIRS_APART;
            if (!link.m_HidesInPlay && link.m_Chain == BrLinkTable::Chain::NONE && !pairs)
                continue;
            Chain* chain = link.m_Chain != BrLinkTable::Chain::NONE ? &m_Chains[&link] : nullptr;
            NoxXMLElement const* child = BrLinkTable::Child(element, *holder, k);
            std::vector<int> const ids =
                child != nullptr ? BrLinkTable::IDs(*child, link) : std::vector<int>{};
            if (link.m_HidesInPlay)
                for (int const held : ids)
                    m_Bringers[held].push_back({index, &link});
            if (chain != nullptr && !ids.empty())
                chain->m_Next.emplace(id, ids.front());
            if (pairs && !ids.empty())
                ends.push_back({&link, {index, ids.front()}});
        }
    }
    for (auto& chain : m_Chains)
        MarkCircles(chain.second.m_Next, chain.second.m_Circled);
    for (auto const& [link, end] : ends)
    {
        Object const& object = m_Objects[end.first];
        if (Object const* other = Find(end.second))
            m_Pairs[link].m_All.push_back({object.m_LevelID, Coordinate(*object.m_Element, 2),
                                           other->m_LevelID, Coordinate(*other->m_Element, 2)});
    }
    for (auto& pairs : m_Pairs)
        pairs.second.Sort();
}

void BrLinkIndex::RunMaximum::Build(std::vector<float> values)
{
    m_Levels.clear();
    m_Levels.push_back(std::move(values));
    for (size_t width = 1; 2 * width <= m_Levels.front().size(); width *= 2)
    {
        std::vector<float> const& below = m_Levels.back();
        std::vector<float> level(below.size() - width);
        for (size_t i = 0; i < level.size(); ++i)
            level[i] = std::max(below[i], below[i + width]);
        m_Levels.push_back(std::move(level));
    }
}

float BrLinkIndex::RunMaximum::Of(size_t first, size_t last) const
{
    size_t level = 0;
    while ((size_t{2} << level) <= last - first)
        ++level;
    return std::max(m_Levels[level][first], m_Levels[level][last - (size_t{1} << level)]);
}

void BrLinkIndex::Pairs::Sort()
{
    std::vector<std::pair<float, float>> byLeft;
    std::vector<std::pair<float, float>> byRight;
    for (Pair const& pair : m_All)
    {
        float const left = std::min(pair.m_X, pair.m_EndX);
        float const right = std::max(pair.m_X, pair.m_EndX);
        byLeft.emplace_back(left, right);
        byRight.emplace_back(right, -left);
    }
    std::sort(byLeft.begin(), byLeft.end());
    std::sort(byRight.begin(), byRight.end());
    std::vector<float> rights;
    std::vector<float> lefts;
    for (size_t i = 0; i < m_All.size(); ++i)
    {
        m_Lefts.push_back(byLeft[i].first);
        rights.push_back(byLeft[i].second);
        m_Rights.push_back(byRight[i].first);
        lefts.push_back(byRight[i].second);
    }
    m_RightOfLefts.Build(std::move(rights));
    m_LeftOfRights.Build(std::move(lefts));
}

bool BrLinkIndex::Pairs::MayCross(float low, float high) const
{
    // A pair crosses the stretch when one end lies strictly inside it and the other does not: its left end
    // inside and its right end at or past the stretch's, or its right end inside and its left end at or
    // before the stretch's.
    auto const inside = [low, high](std::vector<float> const& ends)
    {
        return std::make_pair(std::upper_bound(ends.begin(), ends.end(), low) - ends.begin(),
                              std::lower_bound(ends.begin(), ends.end(), high) - ends.begin());
    };
    auto const [firstLeft, lastLeft] = inside(m_Lefts);
    if (firstLeft < lastLeft &&
        m_RightOfLefts.Of(static_cast<size_t>(firstLeft), static_cast<size_t>(lastLeft)) >= high)
        return true;
    auto const [firstRight, lastRight] = inside(m_Rights);
    return firstRight < lastRight &&
           -m_LeftOfRights.Of(static_cast<size_t>(firstRight), static_cast<size_t>(lastRight)) <= low;
}

BrLinkIndex::Object const* BrLinkIndex::Find(int levelID) const
{
    auto const found = m_First.find(levelID);
    return found != m_First.end() ? &m_Objects[found->second] : nullptr;
}

std::vector<int> BrLinkIndex::Next(Link const& link, int levelID) const
{
    auto const chain = m_Chains.find(&link);
    if (chain == m_Chains.end())
        return {};
    auto const next = chain->second.m_Next.find(levelID);
    return next != chain->second.m_Next.end() ? std::vector<int>{next->second} : std::vector<int>{};
}

std::string BrLinkIndex::ChainFault(Link const& link, int owner, int target) const
{
    auto const chain = m_Chains.find(&link);
    if (chain == m_Chains.end())
        return std::string();
    // Where the owner's own first entry leads to the target, the chain comes back to the owner only round a
    // circle he is on; the other links (a list's later entries, the owner's level ID given twice) are
    // followed to their end.
    auto const next = chain->second.m_Next.find(owner);
    if (link.m_Chain == BrLinkTable::Chain::ENDS && next != chain->second.m_Next.end() &&
        next->second == target && chain->second.m_Circled.count(owner) == 0)
        return std::string();
    return BrLinkTable::ChainFault(link, owner, target, [this, &link](int at) { return Next(link, at); });
}

std::string BrLinkIndex::OrderFault(Link const& link, NoxXMLElement const& owner, int target,
                                    std::function<std::string(NoxXMLElement const&)> const& describe) const
{
    if (link.m_Order == BrLinkTable::Order::BEFORE_HOLDER)
        return BroughtInFault(owner, target, describe);
    if (link.m_Order == BrLinkTable::Order::PAIRS_APART)
        return PairsFault(link, owner, target);
    return std::string();
}

std::string
BrLinkIndex::BroughtInFault(NoxXMLElement const& blocker, int target,
                            std::function<std::string(NoxXMLElement const&)> const& describe) const
{
    auto const held = m_Bringers.find(target);
    if (held == m_Bringers.end())
        return std::string();
    NoxUnicode const& type = blocker.GetChild(1)->GetContent();
    bool const right = type == BrNames::TYPE_RIGHT_SCROLL_BLOCKER || type == BrNames::TYPE_SCROLL_BLOCKER;
    float const at = Coordinate(blocker, 2);
    // The first in the file of those that keep the enemy from the heroes: a zone beyond the blocker, or a
    // catch the heroes may keep out of wherever it is.
    Bringer const* found = nullptr;
    for (Bringer const& bringer : held->second)
    {
        Object const& object = m_Objects[bringer.m_Object];
        float const x = Coordinate(*object.m_Element, 2);
        float const reach = BrTriggerTypes::Reach(Coordinate(*object.m_Element, 6));
        bool const strands =
            bringer.m_Link->m_BringsInOnlyWhen != nullptr || (right ? x - reach > at : x + reach < at);
        if (strands && (found == nullptr || object.m_LevelID < m_Objects[found->m_Object].m_LevelID))
            found = &bringer;
    }
    if (found == nullptr)
        return std::string();
    NoxXMLElement const& bringer = *m_Objects[found->m_Object].m_Element;
    std::string const whom = "names level ID " + std::to_string(target) + ", whom " + describe(bringer);
    if (found->m_Link->m_BringsInOnlyWhen != nullptr)
        return whom + " brings in only " + found->m_Link->m_BringsInOnlyWhen + ", and it holds them for good";
    return whom + " brings in only at x " + XText(Coordinate(bringer, 2)) + ", beyond the blocker at x " +
           XText(Coordinate(blocker, 2)) + ": the heroes can never get there, and it holds them for good";
}

std::string BrLinkIndex::PairsFault(Link const& link, NoxXMLElement const& owner, int target) const
{
    // Two pairs cross when one end of the other pair lies between this pair's ends and the other does not.
    Object const* other = Find(target);
    BrLinkTable::Holder const* holder = BrLinkTable::Find(owner);
    auto const pairs = m_Pairs.find(&link);
    if (other == nullptr || holder == nullptr || other->m_Holder != holder || pairs == m_Pairs.end())
        return std::string();
    int const self = LevelID(owner);
    float const low = std::min(Coordinate(owner, 2), Coordinate(*other->m_Element, 2));
    float const high = std::max(Coordinate(owner, 2), Coordinate(*other->m_Element, 2));
    // Only a stretch another pair may cross is looked at pair by pair: the pairs that share an end with this
    // one are passed over there.
    if (!pairs->second.MayCross(low, high))
        return std::string();
    auto const inside = [&](float x) { return x > low && x < high; };
    std::vector<std::pair<int, int>> crossing;
    for (Pair const& pair : pairs->second.m_All)
    {
        if (pair.m_ID == self || pair.m_ID == target || pair.m_End == self || pair.m_End == target)
            continue;
        if (inside(pair.m_X) != inside(pair.m_EndX))
            crossing.emplace_back(std::min(pair.m_ID, pair.m_End), std::max(pair.m_ID, pair.m_End));
    }
    if (crossing.empty())
        return std::string();
    std::pair<int, int> const first = *std::min_element(crossing.begin(), crossing.end());
    return "pairs it with level ID " + std::to_string(target) + " across the pair of level IDs " +
           std::to_string(first.first) + " and " + std::to_string(first.second) +
           ": each pair must lie apart along the street, or the heroes come out past a door they need";
}
