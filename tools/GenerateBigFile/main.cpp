// Developer tool: packs the files of media folders into the archive the game opens at start-up.
//
//   GenerateBigFile [--verbose] [--output <folder>] <media folder>...
//   GenerateBigFile [--verbose] [--output <folder>] --list <file>
//
//   GenerateBigFile --record <record file> <file>...
//
// With --list, the archive holds exactly the files the list names, one path a line, each under its bare name:
// the build packs what the sources make, not whatever lies in the data folder. A path may be followed by a
// tab and a record file that --record wrote right after the file was made (each file's name, size and a hash
// of its bytes), and by a tab and what the file is made from (the sources under data/ and the generator,
// given to a person who changed the file by hand): a file that no longer holds what was made (edited by hand
// where it was made), found from the bytes as they are packed, is refused and the archive packed before stays;
// so is a record that cannot be read or does not give the file's size and hash. A listed file of a hidden
// name (starting with '.') is refused. Otherwise every regular file of each media folder, in name order,
// becomes an entry named by its bare name; hidden names and the archive itself are left out. Two files of one
// name, or of names that differ only in case (one name to the game's lookups), are refused, each named, and
// nothing is packed; so is an empty file (an entry of 0 bytes would be read as no entry, and a copy on disk
// read in its place) and a file that cannot be read, named by its path. A link to nothing in a media folder
// is told on standard error and not packed. With no file to pack, nothing is written and the archive there
// stays as it was. The
// archive is written as "MyBigFile.vbf" in the output folder (the working folder by default),
// through a temporary file, with the record of what each entry holds and of the copies beside it that hold
// the same (NoxArchiveRecord). It prints one line, the files and bytes packed;
// --verbose lists every file as well.

#include "NoxBigFile.h"
#include "NoxException.h"
#include "NoxFileException.h"
#include "NoxFileFingerprint.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "NoxUnicode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

// The file's size and hash, as a record line gives them: "<size>\t<hash>".
std::string Fingerprint(std::filesystem::path const& file)
{
    NoxFileFingerprint print;
    if (!NoxFileFingerprint::OfFile(file.string(), print))
        throw NoxException("Can't read the file \"" + file.string() + "\"", __FILE__, __LINE__);
    return print.ToText();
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

// What the record says the file held when it was made. A record that cannot be read or does not give the
// file's size and hash stops the packing: the file could not be told from one changed by hand.
NoxFileFingerprint Recorded(std::string const& record, std::string const& path)
{
    std::string const name = std::filesystem::path(path).filename().string();
    std::string const redo = ". Delete \"" + path + "\" and build to have it made again with its record";
    std::ifstream in(record, std::ios::binary);
    if (!in)
        throw NoxException("Can't read the record of what the build made \"" + record +
                               "\", which tells whether \"" + path + "\" was changed by hand" + redo,
                           __FILE__, __LINE__);
    for (std::string line; std::getline(in, line);)
    {
        if (line.compare(0, name.size() + 1, name + "\t") != 0)
            continue;
        NoxFileFingerprint made;
        if (!NoxFileFingerprint::FromText(line.substr(name.size() + 1), made))
            break;
        return made;
    }
    throw NoxException("The record of what the build made \"" + record +
                           "\" is damaged: it gives no size and " + "hash of \"" + name +
                           "\", so a change made to it by hand could not be told" + redo,
                       __FILE__, __LINE__);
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
    return NoxFile::FoldedName(a) == NoxFile::FoldedName(b);
}

// Refuses the second of two files of one name, or of names one to the game's lookups, naming both.
class NameTable
{
public:
    // False, with the reason, when the name is one already taken; the file is where it comes from.
    bool Take(std::string const& name, std::string const& file, std::string& refusal)
    {
        auto const taken = m_Taken.emplace(NoxFile::FoldedName(name), std::make_pair(name, file));
        if (taken.second)
            return true;
        auto const& first = taken.first->second;
        refusal = "\"" + file + "\" would be packed as \"" + name + "\", which \"" + first.second +
                  "\" is packed as" +
                  (first.first == name
                       ? std::string()
                       : " \"" + first.first +
                             "\" (names that differ only in case or slashes are one name to the game)") +
                  ": the archive holds one file of a name";
        return false;
    }

private:
    std::map<std::string, std::pair<std::string, std::string>> m_Taken; // folded name: name, file
};

// Why a file is not packed, naming it: an entry of 0 bytes is read as no entry (a copy on disk would be read
// in its place); empty when it may be packed.
std::string EmptyRefusal(std::filesystem::path const& file, std::string const& shown)
{
    std::error_code error;
    if (std::filesystem::file_size(file, error) != 0 || error)
        return std::string();
    return "\"" + shown + "\" is empty: an archive entry of 0 bytes is read as no entry (a copy of its name " +
           "on disk would be read instead), so an empty file is not packed";
}

// Why a file cannot be packed, naming it by its path: it cannot be read (and would stop the packing later,
// named by its bare name); empty when it can.
std::string UnreadableRefusal(std::filesystem::path const& file, std::string const& shown)
{
    std::string const why = NoxFileListing::WhyUnreadable(file.string());
    return why.empty() ? why : "\"" + shown + "\" cannot be read: it is " + why;
}

// Tells the links of the folder that lead to no file, which are not packed (the folder's files are its
// regular files, and such a link is none).
void TellLinksToNothing(std::filesystem::path const& folder)
{
    for (std::string const& name : NoxFileListing::ListLinksToNothing(folder.string()))
    {
        if (name[0] == '.')
            continue; // hidden names are never packed
        std::filesystem::path const link = folder / name;
        std::fprintf(stderr, "GenerateBigFile: \"%s\" is not packed: it is %s\n", link.string().c_str(),
                     NoxFileListing::WhyUnreadable(link.string()).c_str());
    }
}

// Stops the packing when there is nothing to pack, rather than replace the archive with an empty one.
void RefuseNothing(std::string const& what, std::filesystem::path const& output)
{
    throw NoxException(what + ", so nothing is packed and \"" + (output / s_ArchiveName).string() +
                           "\" is left as it was",
                       __FILE__, __LINE__);
}

// Stops the packing, naming every file refused, when there is one.
void RefuseAll(std::vector<std::string> const& refused)
{
    if (refused.empty())
        return;
    std::string text = std::to_string(refused.size()) + (refused.size() == 1 ? " file is" : " files are") +
                       " refused, and nothing is packed:";
    for (std::string const& why : refused)
        text += "\n  " + why;
    throw NoxException(text, __FILE__, __LINE__);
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
        : m_Folder(output / ".GenerateBigFile-list"), m_Removal{m_Folder}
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
        NameTable names;
        std::vector<std::string> refused;
        for (std::string line; std::getline(in, line);)
        {
            if (line.empty())
                continue;
            std::vector<std::string> fields;
            for (size_t start = 0;;)
            {
                size_t const tab = line.find('\t', start);
                fields.push_back(
                    line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
                if (tab == std::string::npos)
                    break;
                start = tab + 1;
            }
            std::string const& path = fields[0];
            std::string const record = fields.size() > 1 ? fields[1] : std::string();
            std::string const madeFrom = fields.size() > 2 ? fields[2] : std::string();
            std::filesystem::path const file = std::filesystem::absolute(path, error);
            std::string const name = file.filename().string();
            if (error || !std::filesystem::is_regular_file(file, error))
                throw NoxException("The list names \"" + path + "\", which is no file", __FILE__, __LINE__);
            // A made file is checked against its record as it is packed, from the bytes packed (CheckPacked).
            Made made;
            if (!record.empty())
                made = {Recorded(record, path), path, madeFrom};
            std::string why;
            if (!name.empty() && name[0] == '.')
            {
                // The data folder's own lists (the written files, the archive's record) have such names.
                refused.push_back("\"" + path + "\" has a hidden name (it begins with \".\"), which the " +
                                  "archive does not hold");
                continue;
            }
            why = UnreadableRefusal(file, path);
            if (why.empty())
                why = EmptyRefusal(file, path);
            if (!why.empty() || !names.Take(name, path, why))
            {
                refused.push_back(why);
                continue;
            }
            ++m_Count;
            if (!record.empty())
                m_Made[name] = made;
            std::filesystem::create_symlink(file, m_Folder / name, error);
            if (error)
                throw NoxException("Can't link \"" + path + "\" (" + error.message() + ")", __FILE__,
                                   __LINE__);
        }
        RefuseAll(refused);
        if (m_Count == 0)
            RefuseNothing("The list of files to pack \"" + list.string() + "\" names no file", output);
    }
    ListedFiles(ListedFiles const&) = delete;
    ListedFiles& operator=(ListedFiles const&) = delete;

    std::filesystem::path const& Folder() const { return m_Folder; }

    // Refuses a made file whose bytes, as packed under that name, are not those its record gives: it was
    // changed by hand where it was made.
    void CheckPacked(std::string const& name, NoxFileFingerprint const& packed) const
    {
        auto const found = m_Made.find(name);
        if (found == m_Made.end() || packed == found->second.print)
            return;
        Made const& made = found->second;
        throw NoxException("The file \"" + made.path + "\" no longer holds what the build made (it was changed " +
                               "there): the archive holds what the sources make. " +
                               (made.from.empty() ? std::string("A change goes into its sources under data/")
                                                  : "It is made " + made.from + ": a change goes there") +
                               ". Delete \"" + made.path + "\" and build to have it made again",
                           __FILE__, __LINE__);
    }

private:
    // Removes the folder, also when the list is refused before the folder is packed.
    struct Removal
    {
        std::filesystem::path folder;
        ~Removal()
        {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    };

    // What the build recorded of a made file it lists.
    struct Made
    {
        NoxFileFingerprint print;
        std::string path;
        std::string from;
    };

    std::filesystem::path m_Folder;
    Removal m_Removal;
    unsigned int m_Count = 0;
    std::map<std::string, Made> m_Made; // by the name it is packed under
};

void Run(std::vector<std::filesystem::path> const& mediaFolders, std::filesystem::path const& output, bool verbose,
         NoxBigFile::PackedCheck const& check = NoxBigFile::PackedCheck())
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

    archive->SetRecording(true);
    archive->SetPackedCheck(check);
    NameTable names;
    std::vector<std::string> refused;
    unsigned long long bytes = 0;
    for (std::filesystem::path const& folder : mediaFolders)
    {
        TellLinksToNothing(folder);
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
            std::string why = UnreadableRefusal(folder / name, (folder / name).string());
            if (why.empty())
                why = EmptyRefusal(folder / name, (folder / name).string());
            if (!why.empty() || !names.Take(name, (folder / name).string(), why))
            {
                refused.push_back(why);
                continue;
            }
            archive->AddFile(NoxUnicode(name.c_str()));
            std::error_code error;
            std::uintmax_t const size = std::filesystem::file_size(folder / name, error);
            if (!error)
                bytes += size;
        }
    }
    RefuseAll(refused);
    if (archive->GetEntryCount() == 0)
    {
        std::string folders;
        for (std::filesystem::path const& folder : mediaFolders)
            folders += (folders.empty() ? "\"" : ", \"") + folder.string() + "\"";
        RefuseNothing(mediaFolders.size() == 1 ? "The media folder " + folders + " holds no file to pack"
                                               : "The media folders " + folders + " hold no file to pack",
                      output);
    }

    std::filesystem::current_path(output);
    try
    {
        archive->Save(NoxUnicode(s_ArchiveName), NoxFile::SAVE_PLAIN);
    }
    catch (NoxFileException const& e)
    {
        // The file layer names the archive as it was given, in the output folder: a person is told its path.
        std::string why = e.GetMessage();
        size_t const named = why.rfind(" (file \"");
        if (named == std::string::npos || why.size() < named + 10 ||
            why.compare(why.size() - 2, 2, "\")") != 0 ||
            std::filesystem::path(why.substr(named + 8, why.size() - named - 10)).filename() != s_ArchiveName)
            throw;
        why.erase(named);
        throw NoxFileException(why + " (file \"" + outputText + s_ArchiveName + "\")", e.GetFile(),
                               e.GetLine());
    }
    std::printf("Packed %u files (%llu bytes) into %s\n", archive->GetEntryCount(), bytes,
                (outputText + s_ArchiveName).c_str());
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
            Run({listed.Folder()}, output, verbose,
                [&listed](std::string const& name, NoxFileFingerprint const& packed)
                { listed.CheckPacked(name, packed); });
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
