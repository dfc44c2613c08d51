/*
 * Turns the table of text ids into a list sorted by id, with one entry per id. The list is built
 * on the first call of All() and shared by later calls.
 */
#include "BrGameTexts.h"

#include <algorithm>
#include <cstring>

namespace
{
BrGameTexts::Entry const kNamed[] = {
#include "BrGameTextIds.inc"
};
} // namespace

std::vector<BrGameTexts::Entry> const& BrGameTexts::All()
{
    static std::vector<Entry> const all = []
    {
        std::vector<Entry> entries(std::begin(kNamed), std::end(kNamed));
        // Sorting puts equal ids side by side, so the merge below need only compare with the last
        // entry kept.
        std::stable_sort(entries.begin(), entries.end(),
                         [](Entry const& a, Entry const& b) { return std::strcmp(a.id, b.id) < 0; });
        std::vector<Entry> merged;
        for (Entry const& entry : entries)
            if (!merged.empty() && std::strcmp(merged.back().id, entry.id) == 0)
            {
                // An id listed under several kinds keeps the kind with the smallest limit.
                if (MaxLength(entry.kind) < MaxLength(merged.back().kind))
                    merged.back().kind = entry.kind;
            }
            else
                merged.push_back(entry);
        return merged;
    }();
    return all;
}

unsigned int BrGameTexts::MaxLength(Kind kind)
{
    return kind == Kind::HudLine ? MAX_HUD_LINE : MAX_TEXT;
}
