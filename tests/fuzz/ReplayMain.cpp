// Replays every file of the folders (or files) named on the command line through the fuzz target.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Runs the fuzz target linked in without a fuzzing engine: main gathers the files and ReplayFile
// passes the bytes of each to the target, in this one process. A target that aborts ends the
// replay there, so the count is printed only when every input returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void ReplayFile(const std::filesystem::path& path, int& count)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++count;
}

int main(int argc, char** argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i)
    {
        std::filesystem::path root(argv[i]);
        if (std::filesystem::is_directory(root))
        {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            // Directory iteration gives no fixed order; targets keep static state between inputs,
            // so sorting makes a replay repeatable.
            std::sort(files.begin(), files.end());
            for (const auto& f : files)
                ReplayFile(f, count);
        }
        else if (std::filesystem::is_regular_file(root))
            ReplayFile(root, count);
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
