#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class BrGameAsset;

// The world's props as the drawing order last read them, sorted by the left edge of their picture, so that
// the props over a character's picture are found without a walk of every prop: the characters standing
// against props and those that props hide ask it. Built once per ordering of the world.
class BrPropsByX
{
public:
    struct Prop
    {
        BrGameAsset const* object = nullptr;
        uint32_t slot = 0;  // in the world order's table of keys
        uint32_t place = 0; // in the drawing order, once the world is ordered
        // Its picture's box, world units.
        float pictureLeft = 0.0f;
        float pictureRight = 0.0f;
        float pictureBottom = 0.0f;
        float pictureTop = 0.0f;
        // Standing on the ground band with a ground polygon, whose boundaries follow: characters stand
        // against it. A polygon's "left" boundary is its largest x, its "right" one its smallest.
        bool standing = false;
        float groundFront = 0.0f;
        float groundBack = 0.0f;
        float groundLeft = 0.0f;
        float groundRight = 0.0f;
    };

    void Clear()
    {
        m_Props.clear();
        m_Reach.clear();
    }

    // A prop whose picture's left or right edge is not a number overlaps nothing and is left out.
    void Add(Prop const& prop)
    {
        if (!std::isnan(prop.pictureLeft) && !std::isnan(prop.pictureRight))
            m_Props.push_back(prop);
    }

    // Puts the props added since the last Clear in order; Over answers once this is done.
    void Sort()
    {
        // Props seldom move: the order of the last frame mostly holds.
        auto byLeft = [](Prop const& a, Prop const& b) { return a.pictureLeft < b.pictureLeft; };
        if (!std::is_sorted(m_Props.begin(), m_Props.end(), byLeft))
            std::sort(m_Props.begin(), m_Props.end(), byLeft);
        m_Reach.resize(m_Props.size());
        float reach = -INFINITY;
        for (size_t i = 0; i < m_Props.size(); ++i)
        {
            reach = std::max(reach, m_Props[i].pictureRight);
            m_Reach[i] = reach;
        }
    }

    // Calls the function with each prop whose picture overlaps the open range (left, right) on x (a prop
    // that only touches it does not), in the order of their left edges.
    template <class Function> void Over(float left, float right, Function&& function) const
    {
        size_t end = 0;
        for (size_t i = FirstReaching(left, right, end); i < end; ++i)
            if (m_Props[i].pictureRight > left)
                function(m_Props[i]);
    }

    std::vector<Prop>& GetProps() { return m_Props; }
    std::vector<Prop> const& GetProps() const { return m_Props; }

private:
    // The stretch of props that may overlap the range: [first, end). Past the first prop whose left edge
    // is at the range's right end none overlaps it; before the first that reaches beyond its left end (or
    // one before it does) none does either.
    size_t FirstReaching(float left, float right, size_t& end) const
    {
        end = 0;
        if (std::isnan(left) || std::isnan(right))
            return 0;
        auto const leftOf = [](Prop const& prop, float x) { return prop.pictureLeft < x; };
        end = static_cast<size_t>(std::lower_bound(m_Props.begin(), m_Props.end(), right, leftOf) -
                                  m_Props.begin());
        return static_cast<size_t>(std::upper_bound(m_Reach.begin(), m_Reach.begin() + end, left) -
                                   m_Reach.begin());
    }

    std::vector<Prop> m_Props;
    std::vector<float> m_Reach; // per prop, the largest right edge of it and every prop before it
};
