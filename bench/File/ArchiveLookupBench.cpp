// Looking a name up in an archive of 10,000 entries, as every file load does before the disk.
#include "NoxBigFile.h"
#include "NoxFileManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr int kEntries = 10000;

std::string EntryName(int i) { return "Folder/Sprite_" + std::to_string(i) + ".tga"; }

// Emits the low byte first whatever the host's byte order: 10001 (0x2711) becomes 11 27 00 00.
void PutLE32(std::vector<char>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// An archive of kEntries small entries, written once into a temporary folder.
class BenchArchive
{
public:
    BenchArchive()
    {
        // A writable array, because mkdtemp replaces the six X's in place with the unique suffix.
        char pattern[] = "/tmp/noxbench.XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            std::abort();
        m_Folder = pattern;
        // The entries, then the record of them that every archive ends with.
        const std::string content(16, 'x');
        // One record entry serves for all names, since every entry holds the same 16 bytes.
        NoxArchiveRecord::Entry recorded;
        recorded.m_Content = NoxFileFingerprint::Of(content.data(), content.size());
        recorded.m_Pieces = NoxArchiveRecord::PiecesOf(content.data(), content.size());
        NoxArchiveRecord record;
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < kEntries; ++i)
        {
            entries.emplace_back(EntryName(i), content);
            record.Add(EntryName(i), recorded);
        }
        // Added after the loop because its text must cover all the names. It counts as an entry
        // itself, so the table holds 10001.
        entries.emplace_back(NoxArchiveRecord::ENTRY_NAME, record.ToText());
        std::vector<char> bytes;
        PutLE32(bytes, static_cast<uint32_t>(entries.size()));
        // The first entry starts after the count and one 4-byte offset per entry: 4 + 4 * 10001 =
        // 40008.
        uint32_t offset = 4 + 4 * static_cast<uint32_t>(entries.size());
        for (const auto& entry : entries)
        {
            PutLE32(bytes, offset);
            // The 8 is the two length fields in front of each entry. Entry 0 has a 19-character
            // name and 16 bytes of content, so entry 1 starts at 40008 + 43 = 40051.
            offset += 8 + static_cast<uint32_t>(entry.first.size() + entry.second.size());
        }
        // Must keep the order and layout the offsets were computed from: content length, name
        // length, name, content.
        for (const auto& entry : entries)
        {
            PutLE32(bytes, static_cast<uint32_t>(entry.second.size()));
            PutLE32(bytes, static_cast<uint32_t>(entry.first.size()));
            bytes.insert(bytes.end(), entry.first.begin(), entry.first.end());
            bytes.insert(bytes.end(), entry.second.begin(), entry.second.end());
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before AddBigFile opens it.
        std::ofstream(m_Folder + "/Bench.vbf", std::ios::binary).write(bytes.data(), bytes.size());
        m_Manager.AddMediaPath(m_Folder.c_str());
        m_Archive = m_Manager.AddBigFile("Bench.vbf");
    }
    ~BenchArchive() { std::filesystem::remove_all(m_Folder); }

    NoxFileManager& Manager() { return m_Manager; }
    NoxBigFile& Archive() { return *m_Archive; }
    const std::string& Folder() const { return m_Folder; }

private:
    std::string m_Folder;
    NoxFileManager m_Manager;
    NoxBigFile* m_Archive = nullptr;
};

BenchArchive& Shared()
{
    // Built on the first call and shared by the benchmarks after it. They call Shared() before
    // their timed loops, so the set-up is not measured.
    static BenchArchive archive;
    return archive;
}

void BM_ArchiveLookupExact(benchmark::State& state)
{
    NoxBigFile& archive = Shared().Archive();
    // Converted outside the loop, so that only the lookup is timed.
    const NoxUnicode name(EntryName(static_cast<int>(state.range(0))).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(archive.GetFileSize(name));
}
// First, middle and last entry (0, 5000, 9999), to show whether the position in the archive
// affects the time.
BENCHMARK(BM_ArchiveLookupExact)->Arg(0)->Arg(kEntries / 2)->Arg(kEntries - 1);

void BM_ArchiveLookupOtherCase(benchmark::State& state)
{
    NoxBigFile& archive = Shared().Archive();
    // Names the same entry as the 9999 case above, but with other letter case and a backslash, so
    // the two times can be compared directly.
    const NoxUnicode name("folder\\SPRITE_9999.TGA");
    for (auto _ : state)
        benchmark::DoNotOptimize(archive.GetFileSize(name));
}
BENCHMARK(BM_ArchiveLookupOtherCase);

void BM_ArchiveLookupMissing(benchmark::State& state)
{
    NoxBigFile& archive = Shared().Archive();
    const NoxUnicode name("Folder/NotThere.tga");
    for (auto _ : state)
        benchmark::DoNotOptimize(archive.GetFileSize(name));
}
BENCHMARK(BM_ArchiveLookupMissing);

// The manager's lookup, as NoxFile::Load makes it.
void BM_ManagerArchiveLookup(benchmark::State& state)
{
    NoxFileManager& manager = Shared().Manager();
    // The last entry again, comparable with the 9999 case asked of the archive directly.
    const NoxUnicode name(EntryName(kEntries - 1).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetFileSizeFromBigFile(name));
}
BENCHMARK(BM_ManagerArchiveLookup);

// For comparison: a linear scan of the same names with exact text comparisons.
void BM_LinearScanBaseline(benchmark::State& state)
{
    std::vector<NoxUnicode> names;
    names.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i)
        names.emplace_back(EntryName(i).c_str());
    const NoxUnicode name(EntryName(static_cast<int>(state.range(0))).c_str());
    for (auto _ : state)
    {
        // Stops at the first match, so argument 5000 costs 5001 comparisons and 9999 costs 10000.
        int found = -1;
        for (int i = 0; i < kEntries; ++i)
            if (names[static_cast<size_t>(i)] == name)
            {
                found = i;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LinearScanBaseline)->Arg(kEntries / 2)->Arg(kEntries - 1);

// Reading the table of 10,000 entries (names and sizes; no data) and the record of them.
void BM_ArchiveLoadTable(benchmark::State& state)
{
    // Calling Shared() also makes sure that the archive file has been written.
    const std::string folder = Shared().Folder();
    for (auto _ : state)
    {
        // A fresh manager each time, so no iteration finds the archive already added; creating and
        // destroying it is part of the time.
        NoxFileManager manager;
        manager.AddMediaPath(folder.c_str());
        benchmark::DoNotOptimize(manager.AddBigFile("Bench.vbf"));
    }
}
BENCHMARK(BM_ArchiveLoadTable)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
