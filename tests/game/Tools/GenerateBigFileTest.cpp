#include "NoxBigFile.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
struct ToolRun
{
    int status = -1;
    std::string output;
};

// Runs the archive tool with the arguments (already quoted as needed), catching what it prints; the shell
// commands of `before` run first, in the tool's shell.
ToolRun RunTool(const TestTempDir& scratch, const std::string& arguments, const std::string& before = "")
{
    const std::string log = scratch.File("tool.log");
    const std::string command =
        before + "'" + testpaths::BinDir() + "/GenerateBigFile' " + arguments + " > '" + log + "' 2>&1";
    ToolRun run;
    const int result = std::system(command.c_str());
    run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.output = testfiles::ReadText(log);
    return run;
}

std::string Quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

// Reads an entry of an archive through the engine's file manager, as the game does.
std::string ReadEntry(NoxFileManager& files, const std::string& name)
{
    const int size = files.GetFileSizeFromBigFile(NoxUnicode(name.c_str()));
    std::string bytes(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        files.GetFileDataFromBigFile(NoxUnicode(name.c_str()), &bytes[0], size);
    return bytes;
}
// The archive's entry names, in their order.
std::vector<std::string> EntryNames(NoxBigFile const& archive)
{
    std::vector<std::string> names;
    for (unsigned int i = 0; i < archive.GetEntryCount(); ++i)
        names.push_back(archive.GetEntry(i).m_Name.ToStdString());
    return names;
}
} // namespace

TEST(GenerateBigFile, PacksTheOrdinaryFilesOfEachMediaFolderReadableByTheEngine)
{
    TestTempDir scratch;
    const std::filesystem::path media1 = scratch.Path() / "media1", media2 = scratch.Path() / "media2",
                                out = scratch.Path() / "out";
    for (const auto& folder : {media1, media2, out})
        std::filesystem::create_directory(folder);
    testfiles::WriteText((media1 / "b.xml").string(), "<B>second</B>");
    testfiles::WriteText((media1 / "a.txt").string(), "first");
    testfiles::WriteText((media1 / ".hidden").string(), "never");
    std::filesystem::create_directory(media1 / "sub");
    testfiles::WriteText((media1 / "sub" / "inner.txt").string(), "never");
    testfiles::WriteText((media2 / "a.txt").string(), "shadowed");
    testfiles::WriteText((media2 / "B.XML").string(), "<B>other</B>");
    testfiles::WriteText((media2 / "c.wav").string(), std::string("RIFF\0\x01\x02", 7));

    // A name given twice, or two names one to the game's lookups: each is named, and nothing is packed.
    ToolRun run =
        RunTool(scratch, "--verbose --output " + Quoted(out) + " " + Quoted(media1) + " " + Quoted(media2));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(
                  "2 files are refused, and nothing is packed:\n  \"" + (media2 / "B.XML").string() +
                  "\" would be packed as \"B.XML\", which \"" + (media1 / "b.xml").string() +
                  "\" is packed as \"b.xml\" (names that differ only in case or slashes are one name "
                  "to the game): the archive holds one file of a name\n  \"" +
                  (media2 / "a.txt").string() + "\" would be packed as \"a.txt\", which \"" +
                  (media1 / "a.txt").string() + "\" is packed as: the archive holds one file of a name"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(out / "MyBigFile.vbf"));
    std::filesystem::remove(media2 / "a.txt");
    std::filesystem::remove(media2 / "B.XML");

    run = RunTool(scratch, "--verbose --output " + Quoted(out) + " " + Quoted(media1) + " " + Quoted(media2));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Adding to big file : a.txt\nAdding to big file : b.xml\n"), std::string::npos)
        << run.output;
    const std::string summary = "Packed 3 files (25 bytes) into " + (out / "MyBigFile.vbf").string() + "\n";
    ASSERT_GE(run.output.size(), summary.size());
    EXPECT_EQ(run.output.substr(run.output.size() - summary.size()), summary);
    EXPECT_EQ(run.output.find("hidden"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("inner"), std::string::npos) << run.output;

    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((out.string() + "/").c_str()));
    NoxBigFile* archive = files.AddBigFile(NoxUnicode("MyBigFile.vbf"));
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> const names = EntryNames(*archive);
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.xml", "c.wav"}));
    EXPECT_EQ(ReadEntry(files, "a.txt"), "first");
    EXPECT_EQ(ReadEntry(files, "c.wav"), std::string("RIFF\0\x01\x02", 7));

    // A document taken from the archive by name, as the game reads its data.
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(&files, files.NewFileID());
    files.AddNoxFile(document);
    document->Load(NoxUnicode("b.xml"), NoxUnicode(""));
    // (the output folder holds no loose b.xml: the text came from the archive)
    EXPECT_EQ(document->GetXMLRoot()->GetContent().ToUTF8(), "second");

    // A second run replaces the archive and never packs it into itself. Without --verbose it prints one line.
    testfiles::WriteText((out / "d.txt").string(), "late");
    run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(out) + " " + Quoted(media1));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "Packed 3 files (22 bytes) into " + (out / "MyBigFile.vbf").string() + "\n");
    run = RunTool(scratch, "-v --output " + Quoted(out) + " " + Quoted(out) + " " + Quoted(media1));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Adding to big file : MyBigFile.vbf"), std::string::npos) << run.output;
    NoxFileManager again;
    again.AddMediaPath(NoxUnicode((out.string() + "/").c_str()));
    ASSERT_NE(again.AddBigFile(NoxUnicode("MyBigFile.vbf")), nullptr);
    EXPECT_EQ(ReadEntry(again, "d.txt"), "late");
    EXPECT_EQ(ReadEntry(again, "a.txt"), "first");
    EXPECT_EQ(testfiles::ListFolder(out), (std::vector<std::string>{"MyBigFile.vbf", "d.txt"}));
}

TEST(GenerateBigFile, RefusesRunsThatWouldWriteAWrongArchive)
{
    TestTempDir scratch;
    const std::filesystem::path media = scratch.Path() / "media", out = scratch.Path() / "out";
    std::filesystem::create_directory(media);
    std::filesystem::create_directory(out);
    testfiles::WriteText((out / "MyBigFile.vbf").string(), "old archive");

    // No media folder: nothing to pack, the old archive stays.
    ToolRun run = RunTool(scratch, "--output " + Quoted(out));
    EXPECT_EQ(run.status, 2) << run.output;

    // A name outside 7-bit ASCII stops the run before anything is written.
    testfiles::WriteText((media / "ok.txt").string(), "x");
    testfiles::WriteText((media / "caf\xC3\xA9.txt").string(), "x");
    run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(media));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Invalid filename ( \"caf\xC3\xA9.txt\" )"), std::string::npos) << run.output;
    std::filesystem::remove(media / "caf\xC3\xA9.txt");

    // A missing media folder is reported, not taken for an empty one.
    run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(scratch.Path() / "missing"));
    EXPECT_EQ(run.status, 1) << run.output;

    // An archive in a media folder other than the output folder would be the one replaced.
    testfiles::WriteText((media / "mybigfile.VBF").string(), "other");
    run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(media));
    EXPECT_EQ(run.status, 1) << run.output;

    EXPECT_EQ(testfiles::ReadText((out / "MyBigFile.vbf").string()), "old archive");
    EXPECT_EQ(testfiles::ListFolder(out), (std::vector<std::string>{"MyBigFile.vbf"}));
}

// A run that would write an archive of no file, or pack a file the game could not read back as packed (an
// empty one, read as no entry; a hidden name), stops with a message naming it, and the archive stays.
TEST(GenerateBigFile, KeepsTheArchiveWhenNothingOrAnEmptyOrHiddenFileWouldBePacked)
{
    TestTempDir scratch;
    const std::filesystem::path media = scratch.Path() / "media", out = scratch.Path() / "out";
    std::filesystem::create_directory(media);
    std::filesystem::create_directory(out);
    testfiles::WriteText((out / "MyBigFile.vbf").string(), "old archive");
    const std::string list = scratch.File("list");
    const std::string kept = "so nothing is packed and \"" + (out / "MyBigFile.vbf").string() +
                             "\" is left as it was";
    const std::string empty = "is empty: an archive entry of 0 bytes is read as no entry";
    const struct
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files; // in the media folder: name, content
        const char* listed;                                     // nullptr: pack the media folder
        std::string told;
    } cases[] = {
        {"an empty media folder", {}, nullptr,
         "The media folder \"" + media.string() + "\" holds no file to pack, " + kept},
        {"a media folder of hidden files", {{".hidden", "x"}}, nullptr, "holds no file to pack, " + kept},
        {"an empty list", {{"a.txt", "a"}}, "", "The list of files to pack \"" + list + "\" names no file, " + kept},
        {"a list of blank lines", {{"a.txt", "a"}}, "\n\n", "names no file, " + kept},
        {"an empty file in the folder", {{"a.txt", "a"}, {"empty.xml", ""}}, nullptr,
         "\"" + (media / "empty.xml").string() + "\" " + empty},
        {"an empty file listed", {{"a.txt", "a"}, {"empty.xml", ""}}, "a.txt\nempty.xml\n",
         "\"" + (media / "empty.xml").string() + "\" " + empty},
        {"a hidden file listed", {{"a.txt", "a"}, {".hidden", "x"}}, "a.txt\n.hidden\n",
         "\"" + (media / ".hidden").string() + "\" has a hidden name (it begins with \".\"), which the archive "
         "does not hold"},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove_all(media);
        std::filesystem::create_directory(media);
        for (const auto& file : c.files)
            testfiles::WriteText((media / file.first).string(), file.second);
        std::string arguments = "--output " + Quoted(out) + " " + Quoted(media);
        if (c.listed != nullptr)
        {
            std::string text;
            for (size_t start = 0; c.listed[start] != 0;)
            {
                const std::string rest = c.listed + start;
                const size_t end = rest.find('\n');
                const std::string line = rest.substr(0, end);
                text += (line.empty() ? "" : (media / line).string()) + "\n";
                start += end + 1;
            }
            testfiles::WriteText(list, text);
            arguments = "--output " + Quoted(out) + " --list " + Quoted(list);
        }
        const ToolRun run = RunTool(scratch, arguments);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.told), std::string::npos) << c.what << ": " << run.output;
        EXPECT_EQ(testfiles::ReadText((out / "MyBigFile.vbf").string()), "old archive") << c.what;
        EXPECT_EQ(testfiles::ListFolder(out), (std::vector<std::string>{"MyBigFile.vbf"})) << c.what;
    }
}

// What the packer cannot pack or write is named by its path: a source it cannot read (listed or in a media
// folder), the archive it cannot write in full; a link to nothing in a media folder is told and not packed.
TEST(GenerateBigFile, NamesByItsPathWhatItCannotReadOrWrite)
{
    TestTempDir scratch;
    const std::filesystem::path media = scratch.Path() / "media", out = scratch.Path() / "out";
    std::filesystem::create_directory(media);
    std::filesystem::create_directory(out);
    testfiles::WriteText((media / "a.txt").string(), "a");
    std::filesystem::create_symlink(scratch.Path() / "nowhere.tga", media / "gone.tga");

    ToolRun run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(media));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("GenerateBigFile: \"" + (media / "gone.tga").string() +
                              "\" is not packed: it is a " + "link to \"" +
                              (scratch.Path() / "nowhere.tga").string() + "\", which leads to no file\n"),
              std::string::npos)
        << run.output;
    std::filesystem::remove(media / "gone.tga");
    const std::string packed = testfiles::ReadText((out / "MyBigFile.vbf").string());

    // A write the file system refuses part way (a file size limit stands in for a full disk).
    testfiles::WriteText((media / "large.bin").string(), std::string(64 * 1024, 'x'));
    run = RunTool(scratch, "--output " + Quoted(out) + " " + Quoted(media), "trap '' XFSZ; ulimit -f 16; ");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("(file \"" + (out / "MyBigFile.vbf").string() + "\")"), std::string::npos)
        << run.output;
    EXPECT_EQ(testfiles::ListFolder(out), std::vector<std::string>{"MyBigFile.vbf"})
        << "nothing half-written";
    EXPECT_EQ(testfiles::ReadText((out / "MyBigFile.vbf").string()), packed) << "the archive before stays";
    std::filesystem::remove(media / "large.bin");

    // A file that no one may read, root included: an attribute of the kernel's that can only be written.
    const std::filesystem::path writeOnly = "/sys/bus/pci/rescan";
    if (!std::filesystem::is_regular_file(writeOnly) || std::ifstream(writeOnly).good())
        GTEST_SKIP() << "no file here that cannot be read";
    std::filesystem::create_symlink(writeOnly, media / "locked.bin");
    const std::string list = scratch.File("list");
    testfiles::WriteText(list, (media / "a.txt").string() + "\n" + (media / "locked.bin").string() + "\n");
    for (const std::string& arguments : {Quoted(media), "--list " + Quoted(list)})
    {
        run = RunTool(scratch, "--output " + Quoted(out) + " " + arguments);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("1 file is refused, and nothing is packed:\n  \"" +
                                  (media / "locked.bin").string() +
                                  "\" cannot be read: it is not readable (Permission denied)"),
                  std::string::npos)
            << arguments << ": " << run.output;
    }
    EXPECT_EQ(testfiles::ReadText((out / "MyBigFile.vbf").string()), packed);
}

// The build packs the files its list names, each from where the list gives it: a hand-written source from
// data/, a made file from the data folder. A file edited or added there by hand is not packed.
TEST(GenerateBigFile, PacksTheListedFilesOnlyEachFromWhereTheListGivesIt)
{
    TestTempDir scratch;
    const std::filesystem::path sources = scratch.Path() / "levels", out = scratch.Path() / "gamedata";
    for (const auto& folder : {sources, out})
        std::filesystem::create_directory(folder);
    testfiles::WriteText((sources / "Levels.xml").string(), "<Levels>source</Levels>");
    testfiles::WriteText((out / "Levels.xml").string(), "<Levels>edited by hand</Levels>");
    testfiles::WriteText((out / "Made.tga").string(), "made");
    testfiles::WriteText((out / "L9S1.xml").string(), "<Scene/>");
    testfiles::WriteText(scratch.File("list"),
                         (sources / "Levels.xml").string() + "\n" + (out / "Made.tga").string() + "\n");
    ToolRun run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
    ASSERT_EQ(run.status, 0) << run.output;
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((out.string() + "/").c_str()));
    NoxBigFile* archive = files.AddBigFile(NoxUnicode("MyBigFile.vbf"));
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> const names = EntryNames(*archive);
    EXPECT_EQ(names, (std::vector<std::string>{"Levels.xml", "Made.tga"}));
    EXPECT_EQ(ReadEntry(files, "Levels.xml"), "<Levels>source</Levels>");
    EXPECT_EQ(testfiles::ListFolder(out),
              (std::vector<std::string>{"L9S1.xml", "Levels.xml", "Made.tga", "MyBigFile.vbf"}))
        << "nothing left behind";

    // A made file recorded as it was made is packed while it holds what was made, and refused once changed,
    // naming what it is made from.
    ToolRun recorded =
        RunTool(scratch, "--record " + Quoted(scratch.File("made")) + " " + Quoted(out / "Made.tga"));
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    std::string const madeLine = (out / "Made.tga").string() + "\t" + scratch.File("made") +
                                 "\tby tools/menugen from data/sprites/Menus.sprites\n";
    testfiles::WriteText(scratch.File("list"), madeLine);
    run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
    EXPECT_EQ(run.status, 0) << run.output;
    testfiles::WriteText((out / "Made.tga").string(), "edited");
    run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
    EXPECT_EQ(run.status, 1) << run.output;
    std::string const madePath = (out / "Made.tga").string();
    EXPECT_NE(
        run.output.find("The file \"" + madePath +
                        "\" no longer holds what the build made (it was changed there): the archive holds "
                        "what the sources make. It is made by tools/menugen from data/sprites/Menus.sprites: "
                        "a change goes there. Delete \"" +
                        madePath + "\" and build to have it made again"),
        std::string::npos)
        << run.output;
    {
        // Found as it is packed, from the bytes packed: the archive packed before stays.
        NoxFileManager kept;
        kept.AddMediaPath(NoxUnicode((out.string() + "/").c_str()));
        kept.AddBigFile(NoxUnicode("MyBigFile.vbf"));
        EXPECT_EQ(ReadEntry(kept, "Made.tga"), "made");
    }

    // A record that cannot tell whether the file was changed stops the packing: none, one that does not name
    // the file, one whose line is damaged.
    std::string const again = ". Delete \"" + madePath + "\" and build to have it made again with its record";
    struct DamagedRecord
    {
        char const* what;
        char const* text; // nullptr: no record
        std::string told;
    } const damaged[] = {
        {"no record", nullptr,
         "Can't read the record of what the build made \"" + scratch.File("made") +
             "\", which tells whether \"" + madePath + "\" was changed by hand" + again},
        {"another file's line", "Other.tga\t4\t0123456789abcdef\n",
         "The record of what the build made \"" + scratch.File("made") +
             "\" is damaged: it gives no size and hash of \"Made.tga\", so a change made to it by hand could "
             "not "
             "be told" +
             again},
        {"a cut line", "Made.tga\t6\t01234\n", ""},
        {"an empty file", "", ""},
    };
    for (DamagedRecord const& d : damaged)
    {
        std::filesystem::remove(scratch.File("made"));
        if (d.text != nullptr)
            testfiles::WriteText(scratch.File("made"), d.text);
        run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
        EXPECT_EQ(run.status, 1) << d.what << ": " << run.output;
        std::string const told = d.told.empty() ? damaged[1].told : d.told;
        EXPECT_NE(run.output.find(told), std::string::npos) << d.what << ": " << run.output;
    }

    // Two files of one name, or of names one to the game's lookups, are each named; a name that is no file is
    // refused.
    testfiles::WriteText((sources / "levels.xml").string(), "<Levels>lower case</Levels>");
    testfiles::WriteText(scratch.File("list"), (sources / "Levels.xml").string() + "\n" +
                                                   (out / "Levels.xml").string() + "\n" +
                                                   (sources / "levels.xml").string() + "\n");
    run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(
        run.output.find("2 files are refused, and nothing is packed:\n  \"" + (out / "Levels.xml").string() +
                        "\" would be packed as \"Levels.xml\", which \"" + (sources / "Levels.xml").string() +
                        "\" is packed as: the archive holds one file of a name\n  \"" +
                        (sources / "levels.xml").string() + "\" would be packed as \"levels.xml\", which \"" +
                        (sources / "Levels.xml").string() +
                        "\" is packed as \"Levels.xml\" (names that differ only in case or slashes are one "
                        "name to the game): the archive holds one file of a name"),
        std::string::npos)
        << run.output;
    testfiles::WriteText(scratch.File("list"), (sources / "Gone.xml").string() + "\n");
    run = RunTool(scratch, "--output " + Quoted(out) + " --list " + Quoted(scratch.File("list")));
    EXPECT_EQ(run.status, 1) << run.output;
}

// The build's archive holds what data/ makes: the entries its list names, a hand-written source as it stands
// under data/, whatever the build's data folder holds beside them.
TEST(GenerateBigFile, BuiltArchiveHoldsWhatTheSourcesMake)
{
    const std::string data = testpaths::DataDir();
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((data + "/").c_str()));
    NoxBigFile* archive = files.AddBigFile(NoxUnicode("MyBigFile.vbf"));
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> listed;
    for (auto const& [name, path] : testpaths::ShippedFiles())
        listed.push_back(name);
    ASSERT_GT(listed.size(), 400u);
    std::vector<std::string> const names = EntryNames(*archive);
    ASSERT_EQ(names, listed);
    EXPECT_EQ(testpaths::ShippedFile("Levels.xml"), testpaths::SourceDir() + "/data/levels/Levels.xml");
    EXPECT_EQ(testpaths::ShippedFile("Characters.xml"),
              testpaths::SourceDir() + "/data/characters/Characters.xml");
    for (const std::string& name : names)
        EXPECT_TRUE(ReadEntry(files, name) == testfiles::ReadText(testpaths::ShippedFile(name))) << name;
}
