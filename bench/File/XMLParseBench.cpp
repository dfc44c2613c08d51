// Reads a generated scene-shaped document of several megabytes into a new document, walks every element and
// deletes the document: with NoxXMLFile, and the same bytes with tinyxml2 for comparison. Prints the
// throughput ratio ours / tinyxml2 at the end.
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <map>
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

size_t Walk(tinyxml2::XMLElement const& element)
{
    char const* text = element.GetText();
    size_t sum = std::strlen(element.Name()) + (text ? std::strlen(text) : 0);
    for (auto const* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        sum += Walk(*child);
    return sum;
}

void BM_NoxXMLFile(benchmark::State& state)
{
    std::string const& scene = Document(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        NoxXMLFile document;
        document.LoadFromMemory(scene.data(), scene.size());
        benchmark::DoNotOptimize(Walk(*document.GetXMLRoot()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * scene.size()));
}
BENCHMARK(BM_NoxXMLFile)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->MinTime(2.0)->Repetitions(5);

void BM_TinyXML2(benchmark::State& state)
{
    std::string const& scene = Document(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        tinyxml2::XMLDocument document;
        if (document.Parse(scene.data(), scene.size()) != tinyxml2::XML_SUCCESS)
            state.SkipWithError("tinyxml2 refused the document");
        benchmark::DoNotOptimize(Walk(*document.RootElement()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * scene.size()));
}
BENCHMARK(BM_TinyXML2)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->MinTime(2.0)->Repetitions(5);

// Keeps each benchmark's best time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // Processor time, and the fastest repetition: the figures least disturbed by the rest of the machine.
            double const seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            std::string const key = run.run_name.function_name + "/" + run.run_name.args;
            auto found = m_SecondsPerIteration.find(key);
            if (found == m_SecondsPerIteration.end() || seconds < found->second)
                m_SecondsPerIteration[key] = seconds;
        }
    }

    double Get(std::string const& name) const
    {
        auto found = m_SecondsPerIteration.find(name);
        return found == m_SecondsPerIteration.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_SecondsPerIteration;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("documents: %.2f MB (shape 0: one scene), %.2f MB (shape 1: scenes of 150 objects)\n",
                Document(0).size() / (1024.0 * 1024.0), Document(1).size() / (1024.0 * 1024.0));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (char const* shape : {"0", "1"})
    {
        double const ours = reporter.Get(std::string("BM_NoxXMLFile/") + shape);
        double const theirs = reporter.Get(std::string("BM_TinyXML2/") + shape);
        if (ours > 0 && theirs > 0)
            std::printf("shape %s: throughput ratio NoxXMLFile / tinyxml2: %.2f\n", shape, theirs / ours);
    }
    benchmark::Shutdown();
    return 0;
}
