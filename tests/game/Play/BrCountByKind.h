#pragma once

#include <map>
#include <string>

// What a play watch counts, by kind (an enemy's type, a pair of types, a power-up's type), in the kinds'
// order by name.
class BrCountByKind
{
public:
    void Add(std::string const& kind) { ++m_ByKind[kind]; }

    int Count() const
    {
        int count = 0;
        for (auto const& kind : m_ByKind)
            count += kind.second;
        return count;
    }

    std::map<std::string, int> const& ByKind() const { return m_ByKind; }

    // "N <what>", with "(Yuppie 3, FratBoy+ZEV 1)" after it when there are any.
    std::string Summary(std::string const& what) const
    {
        std::string text = std::to_string(Count()) + " " + what;
        std::string kinds;
        for (auto const& kind : m_ByKind)
            kinds += (kinds.empty() ? "" : ", ") + kind.first + " " + std::to_string(kind.second);
        return kinds.empty() ? text : text + " (" + kinds + ")";
    }

private:
    std::map<std::string, int> m_ByKind;
};
