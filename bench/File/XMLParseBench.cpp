// Reads a generated scene-shaped document of several megabytes into a new document, walks every element
// (its name and its text) and deletes the document: with NoxXMLFile, and the same bytes with pugixml and
// tinyxml2 when they were found at build time. The sides take turns, round after round, each timed in
// processor time on one pinned processor; the minimum and the median time per document of each side are
// printed, then the throughput ratios ours / other (the other's time over ours: above 1 is faster than it).
// The allocator is told to keep what is freed (no trimming, no mapping of large blocks), so that no side is
// timed faulting in again the pages another side gave back.
//
//   build/release/bin/bench_XMLParse [rounds [side]]        (15 rounds by default; a side's name, such as
//                                                          NoxXMLFile, times that side alone, for a profile)
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#ifdef NOX_BENCH_PUGIXML
#include <pugixml.hpp>
#endif
#ifdef NOX_BENCH_TINYXML2
#include <tinyxml2.h>
#endif

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A scene: the player start, the vertical limits, then objects, each with the nine common children and a
// few of its kind; short numbers and names as contents.
void AppendScene(std::string& out, unsigned int firstObject, unsigned int objectCount)
{
    static char const* const kKinds[] = {"Decoration", "Obstacle", "Enemy", "Trigger", "WayPoint"};
    static char const* const kTypes[] = {"Crate", "Barrel", "StreetLamp", "FratBoy1", "ScriptTrigger0302"};
    out += "<Scene>\n<PlayerStart>\n<XPos>120.5</XPos>\n<YPos>-40</YPos>\n</PlayerStart>\n"
           "<YLimits>\n<Min>-300</Min>\n<Max>-20</Max>\n</YLimits>\n";
    char line[160];
    for (unsigned int i = firstObject; i < firstObject + objectCount; ++i)
    {
        char const* kind = kKinds[i % 5];
        std::snprintf(line, sizeof line, "<%s>\n<ID>%u</ID>\n<Type>%s</Type>\n<XPos>%.2f</XPos>\n<YPos>%.2f</YPos>\n",
                      kind, i, kTypes[(i * 7) % 5], (i % 4000) * 1.25, -static_cast<double>(i % 300));
        out += line;
        std::snprintf(line, sizeof line,
                      "<Depth>%.3f</Depth>\n<Rot>%u</Rot>\n<Scale>1</Scale>\n<HScrollCoef>1</HScrollCoef>\n"
                      "<VScrollCoef>0.8</VScrollCoef>\n",
                      (i % 100) / 100.0, (i * 15) % 360);
        out += line;
        std::snprintf(line, sizeof line, "<Life>%u</Life>\n<Link>%u</Link>\n<Sprite>Anim_%s_Idle</Sprite>\n</%s>\n",
                      100 + i % 50, i / 2, kTypes[i % 5], kind);
        out += line;
    }
    out += "</Scene>\n";
}

constexpr size_t kDocumentBytes = 6 * 1024 * 1024;
constexpr unsigned int kObjectBytes = 330; // about

// Shape 0: one scene holding all objects (every object a child of the root). Shape 1: scenes of a usual
// size (150 objects) side by side under one root.
std::string const& Document(int shape)
{
    static std::string const wide = []
    {
        std::string out;
        AppendScene(out, 0, kDocumentBytes / kObjectBytes);
        return out;
    }();
    static std::string const scenes = []
    {
        std::string out = "<Scenes>\n";
        for (unsigned int first = 0; out.size() < kDocumentBytes; first += 150)
            AppendScene(out, first, 150);
        out += "</Scenes>\n";
        return out;
    }();
    return shape == 0 ? wide : scenes;
}

size_t Walk(NoxXMLElement const& element)
{
    size_t sum = element.GetName().Length() + element.GetContent().Length();
    for (unsigned int i = 0, count = element.GetChildCount(); i < count; ++i)
        sum += Walk(*element.GetChild(i));
    return sum;
}

size_t ReadOurs(std::string const& bytes)
{
    NoxXMLFile document;
    document.LoadFromMemory(bytes.data(), bytes.size());
    return Walk(*document.GetXMLRoot());
}

#ifdef NOX_BENCH_PUGIXML
size_t Walk(pugi::xml_node element)
{
    size_t sum = std::strlen(element.name()) + std::strlen(element.child_value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            sum += Walk(child);
    return sum;
}

size_t ReadPugixml(std::string const& bytes)
{
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()))
    {
        std::fprintf(stderr, "pugixml refused the document\n");
        std::exit(1);
    }
    return Walk(document.document_element());
}
#endif

#ifdef NOX_BENCH_TINYXML2
size_t Walk(tinyxml2::XMLElement const& element)
{
    char const* text = element.GetText();
    size_t sum = std::strlen(element.Name()) + (text ? std::strlen(text) : 0);
    for (auto const* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        sum += Walk(*child);
    return sum;
}

size_t ReadTinyXML2(std::string const& bytes)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        std::fprintf(stderr, "tinyxml2 refused the document\n");
        std::exit(1);
    }
    return Walk(*document.RootElement());
}
#endif

double CPUSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Side
{
    char const* name;
    std::function<size_t(std::string const&)> read;
    std::vector<double> seconds; // per document, one figure per round
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        size_t const n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

volatile size_t g_Sink;

// Reads the document count times; the processor time per document.
double Time(Side const& side, std::string const& bytes, int count)
{
    double const start = CPUSeconds();
    size_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum += side.read(bytes);
    double const seconds = CPUSeconds() - start;
    g_Sink = sum;
    return seconds / count;
}
} // namespace

int main(int argc, char** argv)
{
    int const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // One processor: no migration in the middle of a timing.
    int const cpu = sched_getcpu();
    if (cpu >= 0)
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    std::printf("documents: %.2f MB (shape 0: one scene), %.2f MB (shape 1: scenes of 150 objects); %d rounds, "
                "processor time per document\n",
                Document(0).size() / (1024.0 * 1024.0), Document(1).size() / (1024.0 * 1024.0), rounds);
    for (int shape : {0, 1})
    {
        std::string const& bytes = Document(shape);
        std::vector<Side> sides;
        sides.push_back(Side{"NoxXMLFile", ReadOurs, {}});
#ifdef NOX_BENCH_PUGIXML
        sides.push_back(Side{"pugixml", ReadPugixml, {}});
#endif
#ifdef NOX_BENCH_TINYXML2
        sides.push_back(Side{"tinyxml2", ReadTinyXML2, {}});
#endif
        if (argc > 2)
            sides.erase(std::remove_if(sides.begin(), sides.end(),
                                       [&](Side const& side) { return std::strcmp(side.name, argv[2]) != 0; }),
                        sides.end());
        if (sides.empty())
            return 1;
        // About a quarter of a second per side and round, from one warm-up reading each.
        std::vector<int> counts;
        for (Side& side : sides)
            counts.push_back(std::max(1, static_cast<int>(0.25 / std::max(Time(side, bytes, 1), 1e-6))));
        for (int round = 0; round < rounds; ++round)
        {
            // The sides take turns, starting with a different one each round.
            for (size_t k = 0; k < sides.size(); ++k)
            {
                size_t const i = (k + static_cast<size_t>(round)) % sides.size();
                sides[i].seconds.push_back(Time(sides[i], bytes, counts[i]));
            }
        }
        for (Side const& side : sides)
            std::printf("shape %d: %-10s min %7.2f ms  median %7.2f ms  (%.0f MB/s at the minimum)\n", shape,
                        side.name, side.Min() * 1e3, side.Median() * 1e3,
                        bytes.size() / (1024.0 * 1024.0) / side.Min());
        for (size_t i = 1; i < sides.size(); ++i)
            std::printf("shape %d: throughput ratio NoxXMLFile / %s: %.2f (min); %.2f (median)\n", shape,
                        sides[i].name, sides[i].Min() / sides[0].Min(), sides[i].Median() / sides[0].Median());
    }
    return 0;
}
