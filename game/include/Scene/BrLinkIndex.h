#pragma once

#include "BrLinkTable.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class NoxXMLElement;

// The objects of one scene document and their links, read once for the checks of that document: each
// object's row of the link table, the first object of each level ID (the one the link pass takes), who
// holds whom out of play until he brings them in, where each chain link leads and which objects its chains
// come round to, and the pairs a link that pairs its holders apart makes. A check then asks for what one link
// needs without walking the document again.
class BrLinkIndex
{
public:
    struct Object
    {
        NoxXMLElement const* m_Element;
        BrLinkTable::Holder const* m_Holder; // null: the object holds no links
        int m_LevelID;
    };

    // The root's children from the third on that isObject takes for the scene's objects.
    BrLinkIndex(NoxXMLElement const& root, std::function<bool(NoxXMLElement const&)> const& isObject);
    BrLinkIndex(BrLinkIndex const&) = delete;
    BrLinkIndex& operator=(BrLinkIndex const&) = delete;

    // Every object in file order, those whose level ID an earlier one has too included.
    std::vector<Object> const& Objects() const { return m_Objects; }
    // The first object of the level ID; null when there is none.
    Object const* Find(int levelID) const;

    // BrLinkTable::ChainFault, the chain followed through the document.
    std::string ChainFault(BrLinkTable::Link const& link, int owner, int target) const;
    // What is wrong with the place of the object the owner's link names (level ID target) in the order the
    // level is played, after the link's name ("names level ID 26, whom ..."); empty when nothing is.
    // describe names another object in messages.
    std::string OrderFault(BrLinkTable::Link const& link, NoxXMLElement const& owner, int target,
                           std::function<std::string(NoxXMLElement const&)> const& describe) const;

private:
    // An object that holds another out of play through one of its links.
    struct Bringer
    {
        size_t m_Object;
        BrLinkTable::Link const* m_Link;
    };
    // Where a chain link of every holder leads (its first entry), and the holders it leads round to
    // themselves.
    struct Chain
    {
        std::unordered_map<int, int> m_Next;
        std::unordered_set<int> m_Circled;
    };
    // One end of a pair and the other one it names, with their places along the street.
    struct Pair
    {
        int m_ID;
        float m_X;
        int m_End;
        float m_EndX;
    };
    // The largest of any run of values: each level holds the largest of every run twice as long as the level
    // below's, and a run is read from the two runs of one level that cover it.
    struct RunMaximum
    {
        std::vector<std::vector<float>> m_Levels;

        void Build(std::vector<float> values);
        // Of the values from first to last, last excluded (first < last).
        float Of(size_t first, size_t last) const;
    };
    // The pairs a pairing link makes, and what tells at once whether another may cross the stretch between
    // two places: their left ends in order with the rightmost right end of any run of them, and their right
    // ends in order with the leftmost left end (negated) of any run of them.
    struct Pairs
    {
        std::vector<Pair> m_All;
        std::vector<float> m_Lefts;
        RunMaximum m_RightOfLefts;
        std::vector<float> m_Rights;
        RunMaximum m_LeftOfRights;

        void Sort();
        bool MayCross(float low, float high) const;
    };

    std::vector<int> Next(BrLinkTable::Link const& link, int levelID) const;
    std::string BroughtInFault(NoxXMLElement const& blocker, int target,
                               std::function<std::string(NoxXMLElement const&)> const& describe) const;
    std::string PairsFault(BrLinkTable::Link const& link, NoxXMLElement const& owner, int target) const;

    std::vector<Object> m_Objects;
    std::unordered_map<int, size_t> m_First;
    std::unordered_map<int, std::vector<Bringer>> m_Bringers;
    std::unordered_map<BrLinkTable::Link const*, Chain> m_Chains;
    std::unordered_map<BrLinkTable::Link const*, Pairs> m_Pairs;
};
