/*
 * Builds one table of interface assets, sorted by name with a single entry per name, and words
 * which part of the interface shows or plays an entry.
 */
#include "BrInterfaceAssets.h"

#include <algorithm>
#include <cstring>

namespace
{
BrInterfaceAssets::Entry const kInterfaceNamed[] = {
#include "BrInterfaceAssetNames.inc"
};
} // namespace

std::vector<BrInterfaceAssets::Entry> const& BrInterfaceAssets::All()
{
    static std::vector<Entry> const all = []
    {
        std::vector<Entry> entries(std::begin(kInterfaceNamed), std::end(kInterfaceNamed));
        // unique drops only neighbours, so equal names must be brought together first. The stable
        // sort keeps their listed order, which makes the earliest entry the survivor.
        std::stable_sort(entries.begin(), entries.end(),
                         [](Entry const& a, Entry const& b) { return std::strcmp(a.name, b.name) < 0; });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](Entry const& a, Entry const& b)
                                  { return std::strcmp(a.name, b.name) == 0; }),
                      entries.end());
        return entries;
    }();
    return all;
}

char const* BrInterfaceAssets::Who(Entry const& entry)
{
    bool const hud = entry.area == Area::Hud;
    if (entry.kind == Kind::Sound)
        return hud ? "the HUD plays" : "the menus play";
    return hud ? "the HUD shows" : "the menus show";
}
