// Developer tool: packs the files of media folders into the archive the game opens at start-up.
//
//   GenerateBigFile [--verbose] [--output <folder>] <media folder>...
//   GenerateBigFile [--verbose] [--output <folder>] --list <file>
//
//   GenerateBigFile --record <record file> <file>...
//
// With --list, the archive holds exactly the files the list names, one path a line, each under its bare name
// (two of one name are refused): the build packs what the sources make, not whatever lies in the data folder.
// A path may be followed by a tab and a record file that --record wrote right after the file was made (each
// file's name, size and a hash of its bytes): a file that no longer holds what was made (edited by hand where
// it was made) is refused.
// Otherwise every regular file of each media folder, in name order, becomes an entry named by its bare name;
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
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{
char const* const s_ArchiveName = "MyBigFile.vbf";

int Usage()
{
    std::fprintf(stderr, "usage: GenerateBigFile [--verbose] [--output <folder>] <media folder>...\n"
                         "       GenerateBigFile [--verbose] [--output <folder>] --list <file>\n"
                         "       GenerateBigFile --record <record file> <file>...\n");
    return 2;
}

// The file's size and a 64-bit FNV-1a hash of its bytes, as a record line gives them: "<size>\t<hash>".
std::string Fingerprint(std::filesystem::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw NoxException("Can't read the file \"" + file.string() + "\"", __FILE__, __LINE__);
    unsigned long long hash = 14695981039346656037ull;
    unsigned long long size = 0;
    std::vector<char> buffer(1 << 16);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
    {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[static_cast<size_t>(i)])) * 1099511628211ull;
        size += static_cast<unsigned long long>(in.gcount());
    }
    char text[64];
    std::snprintf(text, sizeof text, "%llu\t%016llx", size, hash);
    return text;
}

// Writes the record of the files, a line "<name>\t<size>\t<hash>" each, through a temporary file.
void Record(std::filesystem::path const& record, std::vector<std::filesystem::path> const& files)
{
    std::string text;
    for (std::filesystem::path const& file : files)
        text += file.filename().string() + "\t" + Fingerprint(file) + "\n";
    std::filesystem::path const temporary = record.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            throw NoxException("Can't write the record \"" + temporary.string() + "\"", __FILE__, __LINE__);
    }
    std::error_code error;
    std::filesystem::rename(temporary, record, error);
    if (error)
        throw NoxException("Can't write the record \"" + record.string() + "\" (" + error.message() + ")",
                           __FILE__, __LINE__);
}

// What a record file says of the file named: its "<size>\t<hash>", empty when it says nothing.
std::string Recorded(std::string const& record, std::string const& name)
{
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, name.size() + 1, name + "\t") == 0)
            return line.substr(name.size() + 1);
    return std::string();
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

// A hidden folder in the output folder holding a link to each file the list names, under its bare name, which
// is then packed as a media folder; removed when the archive is written or the packing fails.
class ListedFiles
{
public:
    ListedFiles(std::filesystem::path const& list, std::filesystem::path const& output)
        : m_Folder(output / ".GenerateBigFile-list")
    {
        std::ifstream in(list);
        if (!in)
            throw NoxException("Can't read the list of files to pack \"" + list.string() + "\"", __FILE__,
                               __LINE__);
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
        std::filesystem::create_directories(m_Folder, error);
        if (error)
            throw NoxException("Can't make the folder \"" + m_Folder.string() + "\" (" + error.message() +
                                   ")",
                               __FILE__, __LINE__);
        std::set<std::string> names;
        for (std::string line; std::getline(in, line);)
        {
            if (line.empty())
                continue;
            size_t const tab = line.find('\t');
            std::string const record = tab == std::string::npos ? std::string() : line.substr(tab + 1);
            line = line.substr(0, tab);
            std::filesystem::path const file = std::filesystem::absolute(line, error);
            std::string const name = file.filename().string();
            if (error || !std::filesystem::is_regular_file(file, error))
                throw NoxException("The list names \"" + line + "\", which is no file", __FILE__, __LINE__);
            std::string const made = record.empty() ? std::string() : Recorded(record, name);
            if (!made.empty() && Fingerprint(file) != made)
                throw NoxException(
                    "The file \"" + line + "\" no longer holds what the build made (it was " +
                        "changed there): the archive holds what the sources make. Delete it " +
                        "and build to have it made again; a change goes into the sources under " + "data/",
                    __FILE__, __LINE__);
            if (!names.insert(name).second)
                throw NoxException("The list names two files \"" + name + "\" (the second: \"" + line + "\")",
                                   __FILE__, __LINE__);
            std::filesystem::create_symlink(file, m_Folder / name, error);
            if (error)
                throw NoxException("Can't link \"" + line + "\" (" + error.message() + ")", __FILE__,
                                   __LINE__);
        }
    }
    ~ListedFiles()
    {
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
    }
    ListedFiles(ListedFiles const&) = delete;
    ListedFiles& operator=(ListedFiles const&) = delete;

    std::filesystem::path const& Folder() const { return m_Folder; }

private:
    std::filesystem::path m_Folder;
};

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
    if (argc >= 3 && std::string(argv[1]) == "--record")
    {
        try
        {
            Record(argv[2], std::vector<std::filesystem::path>(argv + 3, argv + argc));
        }
        catch (NoxException const& e)
        {
            e.Report();
            return 1;
        }
        return 0;
    }
    std::vector<std::filesystem::path> mediaFolders;
    std::filesystem::path output = ".";
    std::filesystem::path list;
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
        else if (argument == "--list")
        {
            if (++i >= argc)
                return Usage();
            list = argv[i];
        }
        else if (!argument.empty() && argument[0] == '-')
            return Usage();
        else
            mediaFolders.push_back(argument);
    }
    // Without a media folder or a list there is nothing to pack: refuse rather than replace an archive with
    // an empty one.
    if (mediaFolders.empty() == list.empty())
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
        if (!list.empty())
        {
            ListedFiles const listed(list, output);
            Run({listed.Folder()}, output, verbose);
        }
        else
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
