// Developer tool: packs the files of media folders into the archive the game opens at start-up.
//
//   GenerateBigFile [--verbose] [--output <folder>] <media folder>...
//
// Every regular file of each media folder, in name order, becomes an entry named by its bare name;
// hidden names (starting with '.') and the archive itself are left out, and a name already packed from
// an earlier folder is skipped (the game would only ever read the first). The archive is written as
// "MyBigFile.vbf" in the output folder (the working folder by default), through a temporary file. It prints
// one line, the files and bytes packed; --verbose lists every file as well.

#include "NoxBigFile.h"
#include "NoxException.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "NoxUnicode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
char const* const s_ArchiveName = "MyBigFile.vbf";

int Usage()
{
    std::fprintf(stderr, "usage: GenerateBigFile [--verbose] [--output <folder>] <media folder>...\n");
    return 2;
}

bool IsAscii(std::string const& name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) > 127)
            return false;
    return true;
}

bool SameNameIgnoringCase(std::string const& a, std::string const& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string FolderText(std::filesystem::path const& folder)
{
    std::string text = folder.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

void Run(std::vector<std::filesystem::path> const& mediaFolders, std::filesystem::path const& output, bool verbose)
{
    NoxFileManager files;
    for (std::filesystem::path const& folder : mediaFolders)
        files.AddMediaPath(NoxUnicode(FolderText(folder).c_str()));

    // The archive is saved where the file layer finds its name first: the media folders come before the
    // working folder, so an old archive in another media folder would be the one replaced.
    std::string const outputText = FolderText(output);
    for (std::filesystem::path const& folder : mediaFolders)
    {
        if (FolderText(folder) == outputText)
            continue;
        for (std::string const& name : NoxFileListing::ListFiles(folder.string()))
            if (SameNameIgnoringCase(name, s_ArchiveName))
                throw NoxException("The media folder \"" + folder.string() + "\" holds an archive \"" + name +
                                       "\" that would be replaced instead of the one in the output folder",
                                   __FILE__, __LINE__);
    }

    NoxBigFile* archive = new NoxBigFile();
    archive->Create(&files, files.NewFileID());
    files.AddNoxFile(archive);

    std::set<std::string> packed;
    unsigned long long bytes = 0;
    unsigned int skipped = 0;
    for (std::filesystem::path const& folder : mediaFolders)
    {
        for (std::string const& name : NoxFileListing::ListFiles(folder.string()))
        {
            if (name.empty() || name[0] == '.' || SameNameIgnoringCase(name, s_ArchiveName))
                continue;
            if (verbose)
                std::printf("Adding to big file : %s\n", name.c_str());
            if (!IsAscii(name))
            {
                std::string message = "Invalid filename ( \"" + name + "\" )";
                message.resize(std::min<size_t>(message.size(), 255));
                throw NoxException(message, __FILE__, __LINE__);
            }
            if (!packed.insert(name).second)
            {
                if (verbose)
                    std::printf("Already in big file, skipped : %s\n", name.c_str());
                ++skipped;
                continue;
            }
            archive->AddFile(NoxUnicode(name.c_str()));
            std::error_code error;
            std::uintmax_t const size = std::filesystem::file_size(folder / name, error);
            if (!error)
                bytes += size;
        }
    }

    std::filesystem::current_path(output);
    archive->Save(NoxUnicode(s_ArchiveName), NoxFile::SAVE_PLAIN);
    std::printf("Packed %u files (%llu bytes) into %s", archive->GetEntryCount(), bytes,
                (outputText + s_ArchiveName).c_str());
    if (skipped != 0)
        std::printf("; %u duplicate names skipped", skipped);
    std::printf("\n");
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> mediaFolders;
    std::filesystem::path output = ".";
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string const argument = argv[i];
        if (argument == "--verbose" || argument == "-v")
            verbose = true;
        else if (argument == "--output")
        {
            if (++i >= argc)
                return Usage();
            output = argv[i];
        }
        else if (!argument.empty() && argument[0] == '-')
            return Usage();
        else
            mediaFolders.push_back(argument);
    }
    // Without a media folder there is nothing to pack: refuse rather than replace an archive with an empty
    // one.
    if (mediaFolders.empty())
        return Usage();

    try
    {
        std::error_code error;
        for (std::filesystem::path& folder : mediaFolders)
            folder = std::filesystem::absolute(folder, error);
        output = std::filesystem::absolute(output, error);
        if (error)
            throw NoxException("Can't resolve the folders given (" + error.message() + ")", __FILE__,
                               __LINE__);
        Run(mediaFolders, output, verbose);
    }
    catch (NoxException const& e)
    {
        std::fflush(stdout);
        e.Report();
        return 1;
    }
    catch (std::exception const& e)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "GenerateBigFile: %s\n", e.what());
        return 1;
    }
    return 0;
}
