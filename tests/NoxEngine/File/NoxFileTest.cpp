#include "NoxFile.h"
#include "NoxBigFile.h"
#include "NoxFileManager.h"

#include "TestFiles.h"
#include "TestTempDir.h"
#include "TestWithoutRootsReading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using testfiles::MessageOf;
using testfiles::ReadText;
using testfiles::WriteText;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
// A plain file kind whose content is read whole, with the extension the test asks for.
class ProbeFile : public NoxFile
{
public:
    explicit ProbeFile(const char* extension = "") { m_Extension = extension; }

    std::string ReadContent()
    {
        const std::vector<unsigned char> bytes = ReadAllAndClose();
        return std::string(bytes.begin(), bytes.end());
    }
    void Abort() { AbortWrite(); }
};

class NoxFileTest : public ::testing::Test
{
protected:
    ProbeFile* Make(const char* extension = "")
    {
        ProbeFile* file = new ProbeFile(extension);
        file->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(file);
        return file;
    }

    std::string LoadText(const char* name, const char* folder = "")
    {
        ProbeFile* file = Make();
        file->Load(name, folder);
        const std::string text = file->ReadContent();
        m_Manager.DeleteNoxFile(file);
        return text;
    }

    void SaveText(const char* name, const std::string& text, const char* folder = nullptr)
    {
        ProbeFile* file = Make();
        if (folder != nullptr)
        {
            WriteText(std::string(folder) + name, "");
            file->Load(name, folder);
            file->Close();
        }
        file->Save(name, NoxFile::SAVE_PLAIN);
        file->Write(text.data(), 1, text.size());
        file->Close();
        m_Manager.DeleteNoxFile(file);
    }

    std::string Sub(const std::string& folder)
    {
        std::filesystem::create_directories(m_Dir.Path() / folder);
        return (m_Dir.Path() / folder).string() + "/";
    }

    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxFileTest, NewFileIsEmpty)
{
    ProbeFile file;
    EXPECT_EQ(file.GetID(), 0u);
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_EQ(file.GetData(), nullptr);
    EXPECT_EQ(file.GetSystemFile(), nullptr);
    EXPECT_FALSE(file.GetIsInBigFile());
    EXPECT_EQ(file.GetFileManager(), nullptr);
}

TEST_F(NoxFileTest, SecondCreateKeepsTheFirstManagerAndIdentifier)
{
    ProbeFile file;
    NoxFileManager other;
    file.Create(&m_Manager, 7);
    file.Create(&other, 9);
    EXPECT_EQ(file.GetID(), 7u);
    EXPECT_EQ(file.GetFileManager(), &m_Manager);
}

TEST_F(NoxFileTest, OpenChecksInOrder)
{
    WriteText("Profiles.XML", "x");
    ProbeFile unmanaged("xml");
    ProbeFile noID("xml");
    noID.Create(&m_Manager, 0);
    ProbeFile* xml = Make("xml");

    EXPECT_EQ(MessageOf<NoxFileException>([&] { xml->Open("a.xml", static_cast<NoxFileAcces>(2)); }),
              "You tried to open a file with an unhandled file access");
    EXPECT_EQ(MessageOf<NoxFileException>([&] { unmanaged.Open("a.xml", NOX_FILE_READ); }),
              "File manager not defined so file can't be opened (call Create())");
    EXPECT_EQ(MessageOf<NoxFileException>([&] { noID.Open("a.xml", NOX_FILE_READ); }),
              "File ID is not defined so file can't be opened (call Create())");
    EXPECT_THAT(MessageOf<NoxFileException>([&] { xml->Open("Profiles.XML", NOX_FILE_READ); }),
                StartsWith("The given file name doesn't have the right file extension"));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { xml->Open("ml", NOX_FILE_READ); }),
                StartsWith("The given file name doesn't have the right file extension"));
    // A name that is exactly the extension passes the test (and then is simply not found).
    EXPECT_THAT(MessageOf<NoxFileException>([&] { xml->Open("xml", NOX_FILE_READ); }),
                StartsWith("Can't find"));
}

TEST_F(NoxFileTest, WorkingFolderIsSearchedWithoutMediaPaths)
{
    WriteText("a.txt", "working");
    EXPECT_EQ(LoadText("a.txt"), "working");
}

TEST_F(NoxFileTest, MediaPathsAreSearchedInOrderBeforeTheWorkingFolder)
{
    const std::string first = Sub("first");
    const std::string second = Sub("second");
    WriteText("a.txt", "working");
    WriteText(second + "a.txt", "second");
    WriteText(second + "b.txt", "only second");
    m_Manager.AddMediaPath(first.c_str());
    m_Manager.AddMediaPath(second.c_str());
    EXPECT_EQ(LoadText("a.txt"), "second");
    WriteText(first + "a.txt", "first");
    EXPECT_EQ(LoadText("a.txt"), "first");
    EXPECT_EQ(LoadText("b.txt"), "only second");
}

TEST_F(NoxFileTest, FolderIsPutInFrontOfTheNameUnchanged)
{
    const std::string save = Sub("save");
    WriteText(save + "p.txt", "in folder");
    WriteText("savep.txt", "joined without separator");
    EXPECT_EQ(LoadText("p.txt", save.c_str()), "in folder");
    EXPECT_EQ(LoadText("p.txt", "save"), "joined without separator");
}

TEST_F(NoxFileTest, MissingFileWithoutFolderRaisesNamingIt)
{
    ProbeFile* file = Make();
    EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Load("missing.txt", ""); }),
                HasSubstr("missing.txt"));
    EXPECT_EQ(file->GetSystemFile(), nullptr);
}

TEST_F(NoxFileTest, MissingFileInAFolderIsCreatedEmpty)
{
    const std::string save = Sub("save");
    ProbeFile* file = Make();
    file->Load("Profiles.xml", save.c_str());
    EXPECT_EQ(file->GetSize(), 0);
    EXPECT_EQ(file->ReadContent(), "");
    EXPECT_TRUE(std::filesystem::exists(save + "Profiles.xml"));
}

TEST_F(NoxFileTest, NamesAreMatchedWithBackslashesAndAnyCaseAfterTheExactName)
{
    const std::string media = Sub("media");
    Sub("media/Sprites");
    WriteText(media + "Sprites/Hero.tga", "hero");
    WriteText(media + "Level.XML", "upper");
    WriteText(media + "level.xml", "exact");
    WriteText(media + "Only.Upper", "folded");
    m_Manager.AddMediaPath(media.c_str());

    EXPECT_EQ(LoadText("Sprites\\Hero.tga"), "hero");
    EXPECT_EQ(LoadText("sprites\\HERO.TGA"), "hero");
    EXPECT_EQ(LoadText("level.xml"), "exact");
    EXPECT_EQ(LoadText("only.upper"), "folded");
}

TEST_F(NoxFileTest, AnExactNameAnywhereWinsOverACaseInsensitiveMatch)
{
    const std::string media = Sub("media");
    WriteText(media + "A.txt", "folded match in the first folder");
    WriteText("a.txt", "exact match in the working folder");
    m_Manager.AddMediaPath(media.c_str());
    EXPECT_EQ(LoadText("a.txt"), "exact match in the working folder");
}

TEST_F(NoxFileTest, FoldersAreNotFiles)
{
    Sub("a.txt");
    ProbeFile* file = Make();
    EXPECT_THROW(file->Load("a.txt", ""), NoxFileException);
}

TEST_F(NoxFileTest, NamesThatLeaveTheirFolderAreRefused)
{
    const char* refused[] = {"../secret.txt", "/etc/passwd", "a/../../b.txt", "..\\b.txt",
                             "\\root.txt",    "C:\\b.txt",   "sub/.."};
    for (const char* name : refused)
    {
        ProbeFile* file = Make();
        EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Load(name, ""); }), HasSubstr(name)) << name;
        EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Save(name, NoxFile::SAVE_PLAIN); }),
                    HasSubstr("refused"))
            << name;
        EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Open(name, NOX_FILE_WRITE); }),
                    HasSubstr("refused"))
            << name;
        m_Manager.DeleteNoxFile(file);
    }
    WriteText("a..b.txt", "dots inside a name are fine");
    EXPECT_EQ(LoadText("a..b.txt"), "dots inside a name are fine");
}

TEST_F(NoxFileTest, OpeningAnOpenFileAgainChangesNothing)
{
    WriteText("a.txt", "abc");
    ProbeFile* file = Make();
    file->Load("a.txt", "");
    EXPECT_EQ(file->GetSize(), 3);
    WriteText("a.txt", "abcdef");
    file->Open("a.txt", NOX_FILE_READ);
    EXPECT_EQ(file->GetSize(), 3);
}

TEST_F(NoxFileTest, ReadFailuresRaise)
{
    WriteText("a.txt", "abc");
    ProbeFile* file = Make();
    char buffer[8];
    EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Read(buffer, 1, 1); }), HasSubstr("isn't open"));
    file->Load("a.txt", "");
    EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Read(buffer, 1, 4); }), HasSubstr("a.txt"));
    file->Rewind();
    EXPECT_THROW(file->Read(buffer, -1, 2), NoxFileException);
    file->Read(buffer, 1, 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST_F(NoxFileTest, SaveReplacesTheFileOnlyWhenClosed)
{
    WriteText("a.txt", "old");
    ProbeFile* file = Make();
    file->Save("a.txt", NoxFile::SAVE_PLAIN);
    file->Write("new text", 1, 8);
    EXPECT_EQ(ReadText("a.txt"), "old");
    file->Close();
    EXPECT_EQ(ReadText("a.txt"), "new text");
    EXPECT_EQ(testfiles::ListFolder(m_Dir.Path()), std::vector<std::string>{"a.txt"});
}

TEST_F(NoxFileTest, AnAbandonedSaveLeavesTheOldFile)
{
    WriteText("a.txt", "old");
    {
        ProbeFile* file = Make();
        file->Save("a.txt", NoxFile::SAVE_PLAIN);
        file->Write("half", 1, 4);
        m_Manager.DeleteNoxFile(file); // never closed: the write was not finished
    }
    {
        ProbeFile* file = Make();
        file->Save("a.txt", NoxFile::SAVE_PLAIN);
        file->Write("half", 1, 4);
        file->Abort();
        file->Close();
    }
    {
        // A new save starts from nothing, whatever an earlier unfinished one wrote.
        ProbeFile* file = Make();
        file->Save("a.txt", NoxFile::SAVE_PLAIN);
        file->Write("first try", 1, 9);
        file->Save("a.txt", NoxFile::SAVE_PLAIN);
        file->Write("second", 1, 6);
        file->Close();
    }
    EXPECT_EQ(ReadText("a.txt"), "second");
    EXPECT_EQ(testfiles::ListFolder(m_Dir.Path()), std::vector<std::string>{"a.txt"});
}

TEST_F(NoxFileTest, ASaveRemovesTheTemporaryFilesThatKilledSavesOfItsFileLeft)
{
    // No process has the largest identifier there is (the system's limit is far below it); this one and
    // its parent are running.
    const std::string dead = ".L1S1.xml.tmp2147483647_";
    const std::vector<std::string> removed = {dead + "3", dead + "17"};
    const std::vector<std::string> kept = {
        ".L1S1.xml.tmp" + std::to_string(::getpid()) + "_1000", // this process's own
        ".L1S1.xml.tmp" + std::to_string(::getppid()) + "_2",   // another running process's
        ".L1S2.xml.tmp2147483647_3",                            // another file's
        dead + "3.bak",
        dead + "x",
        ".L1S1.xml.tmpx_3",
        "L1S1.xml.tmp2147483647_3", // not the pattern
        "sub/" + dead + "3"};       // another folder
    Sub("sub");
    for (const std::string& name : removed)
        WriteText(name, "partial");
    for (const std::string& name : kept)
        WriteText(name, "partial");
    std::filesystem::create_directory(dead + "9"); // a folder, however named, is no temporary file

    SaveText("L1S1.xml", "scene");

    EXPECT_EQ(ReadText("L1S1.xml"), "scene");
    for (const std::string& name : removed)
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dead + "9"));
}

// At start-up nothing is being saved yet: the temporary files of every file of the folder that killed saves
// left are removed, and nothing else.
TEST_F(NoxFileTest, ClearingAFolderRemovesTheTemporaryFilesKilledSavesOfAnyOfItsFilesLeft)
{
    const std::string dead = "2147483647_";
    const std::vector<std::string> removed = {".L1S1.xml.tmp" + dead + "3", ".Profiles.xml.tmp" + dead + "0",
                                              ".Obstacles.xml.tmp" + dead + "12"};
    const std::vector<std::string> kept = {
        ".L1S1.xml.tmp" + std::to_string(::getpid()) + "_1000", // this process's own
        ".L1S1.xml.tmp" + std::to_string(::getppid()) + "_2",   // another running process's
        ".L1S1.xml.tmp" + dead + "3.bak",
        ".L1S1.xml.tmp" + dead + "x",
        ".L1S1.xml.tmpx_3",
        "L1S1.xml.tmp" + dead + "3",
        ".tmp" + dead + "3",
        "L1S1.xml",                        // not the pattern
        "sub/.L1S2.xml.tmp" + dead + "3"}; // another folder
    Sub("sub");
    for (const std::string& name : removed)
        WriteText(name, "partial");
    for (const std::string& name : kept)
        WriteText(name, "partial");
    std::filesystem::create_directory(".L1S3.xml.tmp" + dead + "9"); // a folder, however named

    NoxFile::RemoveStaleTemporariesIn("");

    for (const std::string& name : removed)
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(".L1S3.xml.tmp" + dead + "9"));

    NoxFile::RemoveStaleTemporariesIn("sub"); // a folder named without its slash
    EXPECT_FALSE(std::filesystem::exists("sub/.L1S2.xml.tmp" + dead + "3"));
}

TEST_F(NoxFileTest, AWriteThatFailsNamesTheFileAndTheReason)
{
    // A file size limit stands for a full disk: the write past it fails with the system's reason.
    WriteText("big.xml", "old");
    ProbeFile* file = Make();
    file->Save("big.xml", NoxFile::SAVE_PLAIN);
    const std::string block(1 << 16, 'x');
    std::string message = "no error";
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit limited = previous;
    limited.rlim_cur = 4096;
    void (*const handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    try
    {
        file->Write(block.data(), 1, block.size());
    }
    catch (const NoxFileException& e)
    {
        message = e.GetMessage();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(message, StartsWith("Can't write to file (File too large) (file \""));
    EXPECT_THAT(message, HasSubstr("big.xml\")"));
    file->Close();
    m_Manager.DeleteNoxFile(file);
    EXPECT_EQ(ReadText("big.xml"), "old");
    EXPECT_EQ(testfiles::ListFolder(m_Dir.Path()), std::vector<std::string>{"big.xml"});
}

TEST_F(NoxFileTest, SaveKeepsThePermissionsOfTheFileItReplaces)
{
    WriteText("a.txt", "old");
    ::chmod("a.txt", 0640);
    SaveText("a.txt", "new");
    struct stat info;
    ASSERT_EQ(::stat("a.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(NoxFileTest, SaveRewritesTheFileWhereItWasFound)
{
    const std::string media = Sub("media");
    WriteText(media + "found.txt", "old");
    m_Manager.AddMediaPath(media.c_str());
    SaveText("found.txt", "rewritten");
    EXPECT_EQ(ReadText(media + "found.txt"), "rewritten");
    EXPECT_FALSE(std::filesystem::exists("found.txt"));

    SaveText("new.txt", "created");
    EXPECT_EQ(ReadText("new.txt"), "created");

    // The folder of the last Load is where a save goes.
    const std::string save = Sub("save");
    SaveText("p.txt", "saved in folder", save.c_str());
    EXPECT_EQ(ReadText(save + "p.txt"), "saved in folder");

    // A name that differs in case and separators rewrites the file it matches.
    Sub("Sub");
    WriteText("Sub/Case.txt", "old");
    SaveText("sub\\case.txt", "matched");
    EXPECT_EQ(ReadText("Sub/Case.txt"), "matched");
}

TEST_F(NoxFileTest, SaveWithoutAManagerOrToAMissingFolderRaises)
{
    ProbeFile unmanaged;
    EXPECT_THROW(unmanaged.Save("a.txt", NoxFile::SAVE_PLAIN), NoxFileException);
    ProbeFile* file = Make();
    EXPECT_THROW(file->Save("nofolder/a.txt", NoxFile::SAVE_PLAIN), NoxFileException);
}

TEST_F(NoxFileTest, WriteFailuresRaise)
{
    ProbeFile* file = Make();
    EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Write("x", 1, 1); }), HasSubstr("isn't open"));
    EXPECT_EQ(MessageOf<NoxFileException>([&] { file->WriteUnicodeAsASCII("x"); }),
              "You tried to write to a file that isn't open");
}

TEST_F(NoxFileTest, WriteUnicodeAsASCIIWritesLowBytesInPieces)
{
    std::string expected;
    for (int i = 0; i < 1300; ++i)
        expected.push_back(static_cast<char>('a' + i % 26));
    NoxUnicode text(expected.c_str());
    *text[3] = 0x0141; // low byte 'A'

    ProbeFile* file = Make();
    file->Save("ascii.txt", NoxFile::SAVE_PLAIN);
    file->WriteUnicodeAsASCII(text);
    file->WriteUnicodeAsASCII(NoxUnicode(""));
    file->Close();
    expected[3] = 'A';
    EXPECT_EQ(ReadText("ascii.txt"), expected);
}

TEST_F(NoxFileTest, CloseClearsTheInArchiveFlag)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"a.txt", "archived"}}));
    m_Manager.AddBigFile("Data.vbf");
    ProbeFile* file = Make();
    file->Load("a.txt", "");
    EXPECT_TRUE(file->GetIsInBigFile());
    EXPECT_EQ(file->GetSystemFile(), nullptr);
    file->Close();
    EXPECT_FALSE(file->GetIsInBigFile());
}

TEST_F(NoxFileTest, ArchiveEntriesComeFirstWithoutTouchingTheDisk)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"a.txt", "archived"}, {"empty.txt", ""}}));
    m_Manager.AddBigFile("Data.vbf");
    WriteText("a.txt", "on disk");
    WriteText("empty.txt", "empty entries are absent");

    EXPECT_EQ(LoadText("a.txt"), "archived");
    EXPECT_EQ(LoadText("empty.txt"), "empty entries are absent");

    // Extensions are not tested for archived names.
    ProbeFile* wrongExtension = Make("xml");
    wrongExtension->Load("a.txt", "");
    EXPECT_EQ(wrongExtension->ReadContent(), "archived");
}

TEST_F(NoxFileTest, ArchivedFileCannotBeWrittenWhileMarked)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"a.txt", "archived"}}));
    m_Manager.AddBigFile("Data.vbf");
    ProbeFile* file = Make();
    file->Load("a.txt", "");
    EXPECT_THROW(file->Save("a.txt", NoxFile::SAVE_PLAIN), NoxFileException);
    EXPECT_EQ(MessageOf<NoxFileException>([&] { file->WriteUnicodeAsASCII("x"); }),
              "You tried to write to a file that is in a Big File");
    EXPECT_THROW(file->Write("x", 1, 1), NoxFileException);
}

TEST_F(NoxFileTest, ASavedCopyIsReadBackInsteadOfTheArchivedOne)
{
    testfiles::WriteBytes("Data.vbf",
                          testfiles::MakeArchive({{"Scene1.xml", "archived"}, {"Other.xml", "archived"}}));
    m_Manager.AddBigFile("Data.vbf");
    EXPECT_EQ(LoadText("Scene1.xml"), "archived");

    SaveText("Scene1.xml", "edited");
    EXPECT_EQ(LoadText("Scene1.xml"), "edited");
    EXPECT_EQ(LoadText("scene1.XML"), "edited");

    // Plain data keeps coming from the archive even when a loose copy lies beside it.
    WriteText("Other.xml", "loose copy");
    EXPECT_EQ(LoadText("Other.xml"), "archived");
}

namespace
{
std::string LoadWith(NoxFileManager& manager, const char* name)
{
    ProbeFile* file = new ProbeFile();
    file->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(file);
    file->Load(name, "");
    const std::string text = file->ReadContent();
    manager.DeleteNoxFile(file);
    return text;
}
} // namespace

TEST_F(NoxFileTest, ACopySavedOverAnArchivedNameIsReadFromDiskInLaterRuns)
{
    const std::string media = Sub("media");
    testfiles::WriteBytes(
        "Data.vbf", testfiles::MakeArchive(
                        {{"Scene1.xml", "archived"}, {"Scene2.xml", "archived"}, {"Other.xml", "archived"}}));
    // Loose copies made together with the archive, as in the shipped data folder.
    WriteText("Scene1.xml", "archived");
    WriteText(media + "Scene2.xml", "archived");
    WriteText("Other.xml", "archived");
    m_Manager.AddMediaPath(media.c_str());
    m_Manager.AddBigFile("Data.vbf");

    // A name no archive holds is read from disk anyway: nothing is listed for it.
    SaveText("New.xml", "new");
    EXPECT_FALSE(std::filesystem::exists(NoxFileManager::kWrittenList));
    SaveText("Scene1.xml", "edited");
    SaveText("scene2.XML", "edited"); // rewrites the media folder's copy
    EXPECT_TRUE(std::filesystem::exists(NoxFileManager::kWrittenList));
    EXPECT_TRUE(std::filesystem::exists(media + NoxFileManager::kWrittenList));

    NoxFileManager later;
    later.AddMediaPath(media.c_str());
    later.AddBigFile("Data.vbf");
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Scene1.xml", "edited"},  {"SCENE1.XML", "edited"}, {"Scene2.xml", "edited"},
        {"Other.xml", "archived"}, {"New.xml", "new"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadWith(later, c.name), c.expected) << c.name;

    // A later save of a listed name leaves one entry; a run without the media path does not read its list.
    SaveText("Scene1.xml", "edited again");
    EXPECT_EQ(ReadText(NoxFileManager::kWrittenList), testfiles::WrittenLine("Scene1.xml", "edited again"));
    NoxFileManager withoutMedia;
    withoutMedia.AddBigFile("Data.vbf");
    EXPECT_EQ(LoadWith(withoutMedia, "Scene1.xml"), "edited again");
    EXPECT_EQ(LoadWith(withoutMedia, "Scene2.xml"), "archived");

    // A listed file that is gone is read from the archive again.
    std::filesystem::remove("Scene1.xml");
    NoxFileManager afterRemoval;
    afterRemoval.AddBigFile("Data.vbf");
    EXPECT_EQ(LoadWith(afterRemoval, "Scene1.xml"), "archived");
}

namespace
{
// What a run started now reads of the name, and what it tells of it.
std::pair<std::string, std::string> ReadInANewRun(const char* name)
{
    NoxFileManager run;
    run.AddBigFile("Data.vbf");
    ::testing::internal::CaptureStderr();
    const std::string read = LoadWith(run, name);
    return {read, ::testing::internal::GetCapturedStderr()};
}
} // namespace

namespace
{
// A manager whose process ends, as a kill would end it, at a step of a save: before or after each listing of
// a name, the cut'th of those points counted from 1.
class CutShortManager : public NoxFileManager
{
public:
    explicit CutShortManager(int cut) : m_Cut(cut) {}
    void KeepWrittenName(const std::string& name, const std::string& root, const NoxFileFingerprint& holding,
                         bool placed) override
    {
        Step();
        NoxFileManager::KeepWrittenName(name, root, holding, placed);
        Step();
    }

private:
    void Step()
    {
        if (++m_Steps == m_Cut)
            _exit(0);
    }
    int m_Cut;
    int m_Steps = 0;
};

std::string OnDisk(const char* name)
{
    return std::filesystem::exists(name) ? ReadText(name) : "<none>";
}
} // namespace

// A save of an archived name is cut short (the process killed) at each of its steps in turn: the next run
// reads what it read before the save, tells what it told and finds the copy that stood there as it was, or
// reads what was saved and tells nothing.
TEST_F(NoxFileTest, ASaveCutShortAtAnyStepLeavesTheOldCopyOrTheSavedOneRead)
{
    const std::string cutShort = testfiles::WrittenLine("Scene.xml", "cut short");
    const struct
    {
        const char* what;
        const char* beside; // the copy beside the archive before the save; nullptr: none
        std::string listed; // the list of what the game wrote, before the save
        const char* read;   // what a run reads before the save
        bool refused;       // the save, which read nothing, may not replace the copy the game did not write
    } cases[] = {
        {"no copy beside the archive", nullptr, "", "archived", false},
        {"the build's copy", "archived", "", "archived", false},
        {"a copy edited by hand, which is not read", "by hand", "", "archived", true},
        {"the game's copy, changed by hand since", "by hand",
         testfiles::WrittenLine("Scene.xml", "the game's"), "archived", true},
        {"the game's copy, as the game wrote it", "the game's",
         testfiles::WrittenLine("Scene.xml", "the game's"), "the game's", false},
        {"the copy of a save cut short once it was in place", "cut short", cutShort, "cut short", false},
        {"a copy edited by hand, and a save cut short before its copy was in place", "by hand", cutShort,
         "archived", true},
    };
    for (const auto& c : cases)
    {
        bool whole = false;
        for (int cut = 1; !whole && cut < 10; ++cut)
        {
            for (const char* left : {"Scene.xml", NoxFileManager::kWrittenList})
                std::filesystem::remove(left);
            testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Scene.xml", "archived"}}));
            if (c.beside != nullptr)
                WriteText("Scene.xml", c.beside);
            if (!c.listed.empty())
                WriteText(NoxFileManager::kWrittenList, c.listed);
            const auto before = ReadInANewRun("Scene.xml");
            ASSERT_EQ(before.first, c.read) << c.what;
            const std::string stood = OnDisk("Scene.xml");

            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                try
                {
                    CutShortManager editor(cut);
                    editor.AddBigFile("Data.vbf");
                    ProbeFile* file = new ProbeFile();
                    file->Create(&editor, editor.NewFileID());
                    editor.AddNoxFile(file);
                    file->Save("Scene.xml", NoxFile::SAVE_PLAIN);
                    file->Write("saved", 1, 5);
                    file->Close();
                }
                catch (...)
                {
                    _exit(2);
                }
                _exit(1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (c.refused)
            {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.what;
                EXPECT_EQ(ReadInANewRun("Scene.xml"), before) << c.what;
                EXPECT_EQ(OnDisk("Scene.xml"), stood) << c.what;
                break;
            }
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << c.what << ", cut " << cut;
            whole = WEXITSTATUS(status) == 1;

            const auto after = ReadInANewRun("Scene.xml");
            if (whole)
            {
                EXPECT_EQ(after, std::make_pair(std::string("saved"), std::string())) << c.what;
                EXPECT_EQ(ReadText(NoxFileManager::kWrittenList),
                          testfiles::WrittenLine("Scene.xml", "saved"))
                    << c.what;
            }
            else if (after.first == "saved")
                EXPECT_EQ(after.second, "") << c.what << ", cut at step " << cut;
            else
            {
                EXPECT_EQ(after, before) << c.what << ", cut at step " << cut;
                EXPECT_EQ(OnDisk("Scene.xml"), stood) << c.what << ", cut at step " << cut;
            }
        }
        EXPECT_TRUE(whole || c.refused) << c.what;
    }
}

// What the game wrote is known by its name as spelled on disk and by what it held: a later run reads that
// copy alone, and takes any other (changed since, or another of the name in another case) for one it did not
// write, which is not read and is told.
TEST_F(NoxFileTest, ACopyIsTheGamesOnlySpelledAsItWroteItAndHoldingWhatItWrote)
{
    const struct
    {
        const char* what;
        const char* exact;  // what "Scene.xml" holds, or null: none
        const char* folded; // what "scene.xml" holds, or null: none
        const char* read;
    } cases[] = {
        {"the game's copy", "saved", nullptr, "saved"},
        {"the game's copy, changed by hand", "by hand", nullptr, "archived"},
        {"a copy in another case alone, holding what the game wrote", nullptr, "saved", "archived"},
        {"a copy in another case alone, made by hand", nullptr, "by hand", "archived"},
        {"the game's copy beside one in another case made by hand", "saved", "by hand", "saved"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const char* left : {"Scene.xml", "scene.xml", NoxFileManager::kWrittenList})
            std::filesystem::remove(left);
        testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Scene.xml", "archived"}}));
        WriteText(NoxFileManager::kWrittenList, testfiles::WrittenLine("Scene.xml", "saved"));
        if (c.exact != nullptr)
            WriteText("Scene.xml", c.exact);
        if (c.folded != nullptr)
            WriteText("scene.xml", c.folded);
        const auto run = ReadInANewRun("Scene.xml");
        EXPECT_EQ(run.first, c.read);
        EXPECT_EQ(run.second.find("is not read") != std::string::npos, std::string(c.read) != "saved")
            << run.second;
    }

    // In a run that saved the name, its copy moved out and a hand's copy in another case standing there: a
    // save is refused for what that copy is, one the game did not write, not as a copy this run saved.
    for (const char* left : {"Scene.xml", "scene.xml", NoxFileManager::kWrittenList})
        std::filesystem::remove(left);
    m_Manager.AddBigFile("Data.vbf");
    ProbeFile* file = Make();
    file->Load("Scene.xml", "");
    file->Close();
    file->Save("Scene.xml", NoxFile::SAVE_PLAIN);
    file->Write("saved", 1, 5);
    file->Close();
    std::filesystem::rename("Scene.xml", "Moved.xml");
    WriteText("scene.xml", "by hand");
    const std::string refusal =
        MessageOf<NoxFileException>([&] { file->Save("Scene.xml", NoxFile::SAVE_PLAIN); });
    EXPECT_THAT(refusal,
                HasSubstr("The file \"./scene.xml\" is not written over: it holds what the game did not "
                          "write"));
    EXPECT_THAT(refusal, ::testing::Not(HasSubstr("since this run")));
    EXPECT_EQ(ReadText("scene.xml"), "by hand");
    m_Manager.DeleteNoxFile(file);
}

TEST_F(NoxFileTest, TheWrittenListHoldsPlainNamesAndAnOversizedOneIsRefused)
{
    testfiles::WriteBytes("Data.vbf",
                          testfiles::MakeArchive({{"Sub/A.xml", "archived"}, {"B.xml", "archived"}}));
    Sub("Sub");
    WriteText("Sub/A.xml", "saved");
    WriteText("B.xml", "loose copy");
    // Written elsewhere, with Windows line ends, a blank line and a name that is no path here.
    // A name without what its copy held (as lists of earlier runs wrote them) is passed over.
    WriteText(NoxFileManager::kWrittenList, "\r\n" + testfiles::WrittenLine("Sub/A.xml", "saved") +
                                                "\r\n\r\nB.xml\n../../etc/passwd\tnothing\n");
    {
        NoxFileManager manager;
        manager.AddBigFile("Data.vbf");
        EXPECT_EQ(LoadWith(manager, "Sub/A.xml"), "saved");
        EXPECT_EQ(LoadWith(manager, "B.xml"), "archived");
    }

    WriteText(NoxFileManager::kWrittenList, std::string((1 << 20) + 1, 'x'));
    NoxFileManager manager;
    manager.AddBigFile("Data.vbf");
    EXPECT_THAT(MessageOf<NoxFileException>([&] { LoadWith(manager, "B.xml"); }),
                ::testing::AllOf(HasSubstr(NoxFileManager::kWrittenList), HasSubstr("too large")));
}

TEST_F(NoxFileTest, ALooseCopyThatDiffersFromTheArchivedOneIsToldOnceWithTheAdvice)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Levels.xml", "archived list"},
                                                              {"Same.xml", "same"},
                                                              {"Sized.xml", "abcd"},
                                                              {"Older.xml", "wxyz"},
                                                              {"SameTime.xml", "pqrs"},
                                                              {"SameSecond.xml", "klmn"},
                                                              {"Absent.xml", "archived"},
                                                              {"Saved.xml", "archived"}}));
    WriteText("Levels.xml", "edited by hand");
    WriteText("Same.xml", "same");
    WriteText("Sized.xml", "abce");
    WriteText("Older.xml", "wxyy");
    WriteText("SameTime.xml", "pqrt");
    WriteText("SameSecond.xml", "klmo");
    // A copy's size and date say nothing of what it holds: one of the archive's size, older than the archive
    // (a backup put back with its date), as old to the nanosecond or in the same second, is compared all the
    // same.
    const auto archived = std::filesystem::last_write_time("Data.vbf");
    std::filesystem::last_write_time("Older.xml", archived - std::chrono::seconds(10));
    std::filesystem::last_write_time("SameTime.xml", archived);
    std::filesystem::last_write_time("SameSecond.xml", archived - std::chrono::nanoseconds(1));
    for (const char* newer : {"Levels.xml", "Same.xml", "Sized.xml"})
        std::filesystem::last_write_time(newer, archived + std::chrono::seconds(10));
    m_Manager.AddBigFile("Data.vbf");
    m_Manager.SetShadowedCopyAdvice("Build to pack it.");
    SaveText("Saved.xml", "saved");

    const struct
    {
        const char* name;
        const char* read;
        bool told;
    } cases[] = {
        {"Levels.xml", "archived list", true}, {"Same.xml", "same", false},
        {"Sized.xml", "abcd", true},           {"Older.xml", "wxyz", true},
        {"SameTime.xml", "pqrs", true},        {"SameSecond.xml", "klmn", true},
        {"Absent.xml", "archived", false},     {"Saved.xml", "saved", false},
    };
    // The same with the archive held open between reads, in a run of its own.
    for (bool held : {false, true})
    {
        NoxFileManager heldRun;
        NoxFileManager& manager = held ? heldRun : m_Manager;
        if (held)
        {
            manager.AddBigFile("Data.vbf");
            manager.SetShadowedCopyAdvice("Build to pack it.");
            manager.HoldArchivesOpen(true);
        }
        for (const auto& c : cases)
        {
            ::testing::internal::CaptureStderr();
            EXPECT_EQ(LoadWith(manager, c.name), c.read) << c.name << (held ? ", held" : "");
            EXPECT_EQ(LoadWith(manager, c.name), c.read) << c.name << (held ? ", held" : "");
            const std::string told = ::testing::internal::GetCapturedStderr();
            if (!c.told)
            {
                EXPECT_EQ(told, "") << c.name << (held ? ", held" : "");
                continue;
            }
            EXPECT_EQ(told, std::string("The file \"./") + c.name +
                                "\" is not read: the archive \"Data.vbf\" holds "
                                "another copy of \"" +
                                c.name + "\", which is read instead. Build to pack it.\n")
                << "once a run, however often the name is read" << (held ? ", held" : "");
        }
        manager.HoldArchivesOpen(false);
    }
}

// A copy on disk that the archive's copy hides is looked at when the archive's bytes are first read, not when
// the file is only found: a start does not read copies of files it has not read yet.
TEST_F(NoxFileTest, ACopyOnDiskIsJudgedWhenTheArchivesCopyIsFirstRead)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Levels.xml", "archived"}}));
    WriteText("Levels.xml", "by hand!");
    m_Manager.AddBigFile("Data.vbf");
    ProbeFile* file = Make();
    ::testing::internal::CaptureStderr();
    file->Load("Levels.xml", "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "found, not read";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(file->ReadContent(), "archived");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::StartsWith("The file \"./Levels.xml\" is not read"));
}

// A copy that stands where a name the archive holds is looked for and cannot be read (no reading rights, a
// folder, a link to nothing) is told once with the reason, the archive's copy is read, and no save replaces
// it (neither one of the archive's copy nor a new document's, as the editor saves a scene); one the game
// saved there is no exception, and is read again once it can. That the game saved it is said only of such a
// copy.
TEST_F(NoxFileTest, ACopyThatCannotBeReadIsToldAndTheArchivedOneIsRead)
{
    const struct
    {
        const char* name;
        const char* by;     // "hand"; "game": listed as written
        const char* stands; // "unreadable", "folder" or "dangling"
        std::string why;
    } cases[] = {
        {"Hand.xml", "hand", "unreadable", "not readable (Permission denied)"},
        {"Saved.xml", "game", "unreadable", "not readable (Permission denied)"},
        {"Folder.xml", "game", "folder", "no plain file (a folder, a pipe or a device)"},
        {"HandFolder.xml", "hand", "folder", "no plain file (a folder, a pipe or a device)"},
        {"Link.xml", "game", "dangling", "a link to \"Gone.xml\", which leads to no file"},
    };
    std::vector<std::pair<std::string, std::string>> entries;
    std::string written;
    for (const auto& c : cases)
    {
        entries.emplace_back(c.name, "archived");
        if (std::string(c.by) == "game")
            written += testfiles::WrittenLine(c.name, "saved!!!");
        if (std::string(c.stands) == "unreadable")
        {
            WriteText(c.name, "saved!!!"); // the archive's size: told by what it holds, which cannot be read
            std::filesystem::permissions(c.name, std::filesystem::perms::none);
        }
        else if (std::string(c.stands) == "folder")
            std::filesystem::create_directory(c.name);
        else
            std::filesystem::create_symlink("Gone.xml", c.name);
    }
    // And a copy of a name no archive holds, which a load cannot read either.
    WriteText("Loose.xml", "loose");
    std::filesystem::permissions("Loose.xml", std::filesystem::perms::none);
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive(entries));
    WriteText(NoxFileManager::kWrittenList, written);
    m_Manager.AddBigFile("Data.vbf");
    m_Manager.SetShadowedCopyAdvice("Build to pack it.");

    {
        WithoutRootsReading asItsOwner(m_Dir.Path(), true);
        for (const auto& c : cases)
        {
            ::testing::internal::CaptureStderr();
            EXPECT_EQ(LoadText(c.name), "archived") << c.name;
            EXPECT_EQ(LoadText(c.name), "archived") << c.name;
            EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                      std::string("The file \"./") + c.name + "\" is not read: it is " + c.why +
                          ". The archive \"Data.vbf\" holds a copy of \"" + c.name +
                          "\", which is read instead." +
                          (std::string(c.by) == "game"
                               ? " The game saved the file there, and reads it again once it can."
                               : "") +
                          "\n")
                << c.name << ": told once, with the reason";

            for (bool loaded : {true, false})
            {
                ProbeFile* file = Make();
                if (loaded)
                {
                    file->Load(c.name, "");
                    file->Close();
                }
                EXPECT_THAT(MessageOf<NoxFileException>([&] { file->Save(c.name, NoxFile::SAVE_PLAIN); }),
                            HasSubstr(std::string("The file \"./") + c.name +
                                      "\" is not written over: it is " + c.why))
                    << c.name << (loaded ? ", loaded" : ", a new document");
                m_Manager.DeleteNoxFile(file);
            }
        }
        ProbeFile* file = Make();
        EXPECT_THAT(
            MessageOf<NoxFileException>([&] { file->Save("Loose.xml", NoxFile::SAVE_PLAIN); }),
            HasSubstr(
                "The file \"./Loose.xml\" is not written over: it is not readable (Permission denied)"));
        m_Manager.DeleteNoxFile(file);
    }
    for (const char* name : {"Hand.xml", "Saved.xml", "Loose.xml"})
        EXPECT_EQ(std::filesystem::status(name).permissions(), std::filesystem::perms::none) << name;
    std::filesystem::permissions("Hand.xml", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadText("Hand.xml"), "saved!!!") << "what stood there stays";
}

namespace
{
struct stat StatusOf(const char* path)
{
    struct stat status
    {
    };
    EXPECT_EQ(::stat(path, &status), 0) << path;
    return status;
}
// Waits until a change made now is dated after the last change of the file (a path): whatever the file
// system's tick and however loaded the machine, what is changed next is later than that file.
void WaitForALaterChangeThan(const char* path)
{
    const struct stat changed = StatusOf(path);
    while (true)
    {
        WriteText("Later.probe", "");
        if (NoxArchiveRecord::ChangedBefore(changed, StatusOf("Later.probe")))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::filesystem::remove("Later.probe");
}
} // namespace

// The packer records what each entry holds and which copy beside the archive held the same: an untouched
// copy is taken as the same without being read, and any change of a copy is told by what it holds, whatever
// its size and dates: an edit of the same size, a backup put back with an older date, one dated as the
// archive to the nanosecond, a rewrite given back its first date. (That a change within the second of the
// first, a nanosecond apart, is another change is the rule's test in NoxArchiveRecordTest.)
TEST_F(NoxFileTest, EveryChangeOfACopyPackedBesideItsArchiveIsToldWhateverItsSizeAndDates)
{
    const std::vector<std::pair<const char*, const char*>> packed = {
        {"Same.xml", "same"},     {"Edited.xml", "abcd"},  {"Restored.xml", "wxyz"},
        {"SameTime.xml", "pqrs"}, {"InPlace.xml", "1234"}, {"Rewritten.xml", "klmn"},
        {"Longer.xml", "abc"}};
    for (const auto& file : packed)
        WriteText(file.first, file.second);
    // Made before the archive is begun, as the build makes its files before it packs them.
    WaitForALaterChangeThan(packed.back().first);
    {
        NoxFileManager packer;
        NoxBigFile* archive = new NoxBigFile();
        archive->Create(&packer, packer.NewFileID());
        packer.AddNoxFile(archive);
        archive->SetRecording(true);
        for (const auto& file : packed)
            archive->AddFile(file.first);
        archive->Save("Data.vbf", NoxFile::SAVE_PLAIN);
        for (const auto& file : packed)
        {
            const NoxArchiveRecord::Entry* recorded = archive->FindRecorded(file.first);
            ASSERT_NE(recorded, nullptr) << file.first;
            EXPECT_TRUE(recorded->m_HasCopy) << file.first;
        }
    }
    const struct stat first = StatusOf("InPlace.xml");
    const auto archived = std::filesystem::last_write_time("Data.vbf");
    WriteText("Edited.xml", "abce");
    WriteText("Restored.xml", "wxyy");
    std::filesystem::last_write_time("Restored.xml", archived - std::chrono::seconds(10));
    WriteText("SameTime.xml", "pqrt");
    std::filesystem::last_write_time("SameTime.xml", archived);
    const auto inPlaceTime = std::filesystem::last_write_time("InPlace.xml");
    WriteText("InPlace.xml", "1235");
    std::filesystem::last_write_time("InPlace.xml", inPlaceTime);
    WriteText("Rewritten.xml", "klmn");
    WriteText("Longer.xml", "abcdef");
    const struct stat rewritten = StatusOf("InPlace.xml");
    ASSERT_EQ(rewritten.st_ino, first.st_ino);
    ASSERT_EQ(rewritten.st_mtim.tv_sec, first.st_mtim.tv_sec);

    m_Manager.AddBigFile("Data.vbf");
    const struct
    {
        const char* name;
        const char* read;
        bool told;
    } cases[] = {
        {"Same.xml", "same", false},    {"Edited.xml", "abcd", true},  {"Restored.xml", "wxyz", true},
        {"SameTime.xml", "pqrs", true}, {"InPlace.xml", "1234", true}, {"Rewritten.xml", "klmn", false},
        {"Longer.xml", "abc", true},
    };
    for (const auto& c : cases)
    {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadText(c.name), c.read) << c.name;
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.find(std::string("The file \"./") + c.name + "\" is not read") == 0, c.told)
            << c.name << ": " << told;
    }
}

// What stands at a name no archive holds and cannot be read (a folder, a link to nothing, a file without the
// right to read it) is told as what it is, never as a file that is not there.
TEST_F(NoxFileTest, ALoadTellsWhatStandsAtTheNameWhenItCannotBeRead)
{
    const struct
    {
        const char* name;
        const char* stands; // "folder", "dangling", "unreadable" or "nothing"
        std::string told;
    } cases[] = {
        {"Folder.txt", "folder", "The file \"./Folder.txt\" is no plain file (a folder, a pipe or a device)"},
        {"Link.txt", "dangling", "The file \"./Link.txt\" is a link to \"Gone.txt\", which leads to no file"},
        {"Closed.txt", "unreadable",
         "Can't open the file for reading: it is not readable (Permission denied)"},
        {"Missing.txt", "nothing", "Can't find the file in the media paths or the working folder"},
    };
    for (const auto& c : cases)
    {
        const std::string stands = c.stands;
        if (stands == "folder")
            std::filesystem::create_directory(c.name);
        else if (stands == "dangling")
            std::filesystem::create_symlink("Gone.txt", c.name);
        else if (stands == "unreadable")
        {
            WriteText(c.name, "closed");
            std::filesystem::permissions(c.name, std::filesystem::perms::none);
        }
    }
    WithoutRootsReading asItsOwner(m_Dir.Path(), true);
    for (const auto& c : cases)
    {
        ProbeFile* file = Make();
        EXPECT_EQ(MessageOf<NoxFileException>([&] { file->Load(c.name, ""); }),
                  c.told + " (file \"" + c.name + "\")")
            << c.name;
        m_Manager.DeleteNoxFile(file);
    }
}

// A write-protected copy where a save would go (mode 444, or no right to write it) is kept as it is, whoever
// wrote it: the save is refused, naming it and what to do, and a copy that may be written is saved.
TEST_F(NoxFileTest, AWriteProtectedCopyIsNotWrittenOverWhoeverWroteIt)
{
    const struct
    {
        const char* name;
        const char* by; // "run": saved by this run; "list": listed as the game's; "hand": a plain file
        unsigned int mode;
        bool refused;
    } cases[] = {
        {"Run.xml", "run", 0444, true},    {"Listed.xml", "list", 0444, true},
        {"Hand.txt", "hand", 0555, true},  {"OwnerOnly.txt", "hand", 0400, true},
        {"Open.txt", "hand", 0644, false},
    };
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& c : cases)
        if (std::string(c.by) != "hand")
            entries.emplace_back(c.name, "archived");
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive(entries));
    WriteText(NoxFileManager::kWrittenList, testfiles::WrittenLine("Listed.xml", "before"));
    m_Manager.AddBigFile("Data.vbf");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProbeFile* file = Make();
        if (std::string(c.by) == "run")
        {
            file->Save(c.name, NoxFile::SAVE_PLAIN);
            file->Write("saved", 1, 5);
            file->Close();
        }
        else
            WriteText(c.name, "before");
        const std::string before = ReadText(c.name);
        ::chmod(c.name, c.mode);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%03o", c.mode);
        const std::string refusal =
            MessageOf<NoxFileException>([&] { file->Save(c.name, NoxFile::SAVE_PLAIN); });
        if (c.refused)
        {
            EXPECT_EQ(refusal,
                      std::string("The file \"./") + c.name +
                          "\" is not written over: it is write-protected (mode " + mode +
                          "), which asks that it be kept as it is. It is left as it is: to save, give it "
                          "the right to be written again (chmod u+w) or move it out of that folder, and "
                          "save again (file \"" +
                          c.name + "\")");
        }
        else
        {
            EXPECT_EQ(refusal, "<no exception>");
            file->Write("after", 1, 5);
            file->Close();
        }
        m_Manager.DeleteNoxFile(file);
        struct stat info;
        ASSERT_EQ(::stat(c.name, &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.mode) << "its mode stays";
        EXPECT_EQ(ReadText(c.name), c.refused ? before : std::string("after"));
    }
}

// Names are one name in any case: a save of an archived name typed in another case goes under the archive's
// spelling (a copy already on disk in another case is written where it stands), so that no second copy of the
// name stands beside the first.
TEST_F(NoxFileTest, ASaveOfAnArchivedNameTypedInAnotherCaseIsSpelledAsTheArchiveSpellsIt)
{
    const std::string media = Sub("media");
    const struct
    {
        const char* typed;
        const char* standing; // a copy of the game's already on disk, or null
        const char*
            folder; // where it stands and the save goes: "" for the working folder, else the media path
        const char* written; // the one file of the name on disk after the save
    } cases[] = {
        {"l2s3.xml", nullptr, "", "L2S3.xml"},
        {"L2S3.XML", nullptr, "", "L2S3.xml"},
        {"L2S3.xml", nullptr, "", "L2S3.xml"},
        {"l2s3.xml", "l2s3.xml", "", "l2s3.xml"},
        {"obstacles.xml", "OBSTACLES.XML", "media", "OBSTACLES.XML"},
        {"obstacles.xml", nullptr, "", "Obstacles.xml"},
        {"new.xml", nullptr, "", "new.xml"},
    };
    testfiles::WriteBytes("Data.vbf",
                          testfiles::MakeArchive({{"L2S3.xml", "archived"}, {"Obstacles.xml", "archived"}}));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) +
                     (c.standing != nullptr ? " over " + std::string(c.standing) : ""));
        const std::string folder = std::string(c.folder).empty() ? std::string() : media;
        for (const std::string& root : {std::string(), media})
            for (const auto& entry : std::filesystem::directory_iterator(root.empty() ? "." : root))
                if (entry.path().filename() != "Data.vbf" && entry.is_regular_file())
                    std::filesystem::remove(entry.path());
        NoxFileManager manager;
        if (!folder.empty())
            manager.AddMediaPath(folder.c_str());
        manager.AddBigFile("Data.vbf");
        if (c.standing != nullptr)
        {
            WriteText(folder + c.standing, "the game's");
            WriteText(folder + NoxFileManager::kWrittenList,
                      testfiles::WrittenLine(c.standing, "the game's"));
        }
        ProbeFile* file = new ProbeFile();
        file->Create(&manager, manager.NewFileID());
        manager.AddNoxFile(file);
        file->Save(c.typed, NoxFile::SAVE_PLAIN);
        file->Write("saved", 1, 5);
        file->Close();
        manager.DeleteNoxFile(file);
        std::vector<std::string> named;
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder))
            if (NoxFile::FoldedName(entry.path().filename().string()) == NoxFile::FoldedName(c.typed))
                named.push_back(entry.path().filename().string());
        EXPECT_EQ(named, std::vector<std::string>{c.written});
        EXPECT_EQ(ReadText(folder + c.written), "saved");
        EXPECT_EQ(LoadWith(manager, c.written), "saved") << "a load of the name reads the save";
    }
}

// Two files of one folder whose names differ only in case are one name to the game, which reads one of them:
// both are told, with the one a load of the archived name reads, and so is each of them alone.
TEST_F(NoxFileTest, TwoCopiesWhoseNamesDifferOnlyInCaseAreToldWithTheOneRead)
{
    const std::string media = Sub("media");
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"L2S3.xml", "archived"}}));
    WriteText("L2S3.xml", "the build's");
    WriteText("l2s3.xml", "the editor's");
    WriteText("Other.xml", "alone");
    WriteText(media + "a.TXT", "one");
    WriteText(media + "A.txt", "two");
    WriteText(media + "a.txt", "three");
    WriteText(media + ".hidden", "");
    WriteText(media + ".HIDDEN", "");
    m_Manager.AddMediaPath(media.c_str());
    m_Manager.AddBigFile("Data.vbf");

    const std::string inMedia =
        "The folder \"" + media +
        "\" holds \"A.txt\", \"a.TXT\" and \"a.txt\", whose names differ only in case: the "
        "game reads names without regard to case, so only one of them is read. Keep the "
        "copy wanted and move the other out of that folder.";
    const std::string inWorking =
        "The folder \"./\" holds \"L2S3.xml\" and \"l2s3.xml\", whose names differ only in case: the game "
        "reads "
        "names without regard to case, so only one of them is read (\"L2S3.xml\", as the archive spells the "
        "name). Keep the copy wanted under the name \"L2S3.xml\" and move the other out of that folder.";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m_Manager.TellCaseTwins(), (std::vector<std::string>{inMedia, inWorking}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), inMedia + "\n" + inWorking + "\n");
    EXPECT_EQ(m_Manager.CaseTwinsOf("l2s3.XML"), inWorking);
    EXPECT_EQ(m_Manager.CaseTwinsOf("A.TXT"), inMedia);
    EXPECT_EQ(m_Manager.CaseTwinsOf("Other.xml"), "");
    EXPECT_EQ(m_Manager.CaseTwinsOf("Missing.xml"), "");
}

TEST_F(NoxFileTest, AFileInTheGivenFolderWinsOverTheArchive)
{
    const std::string save = Sub("save");
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Profiles.xml", "archived defaults"}}));
    m_Manager.AddBigFile("Data.vbf");
    EXPECT_EQ(LoadText("Profiles.xml", save.c_str()), "archived defaults");
    EXPECT_FALSE(std::filesystem::exists(save + "Profiles.xml"));

    WriteText(save + "Profiles.xml", "saved profiles");
    EXPECT_EQ(LoadText("Profiles.xml", save.c_str()), "saved profiles");
}

TEST_F(NoxFileTest, PathTextKeepsWidenedBytesAndEncodesOtherCharacters)
{
    EXPECT_EQ(NoxFile::ToPathText(NoxUnicode("plain/name.txt")), "plain/name.txt");
    EXPECT_EQ(NoxFile::ToPathText(NoxUnicode("caf\xC3\xA9")), "caf\xC3\xA9"); // widened UTF-8 bytes
    NoxUnicode decoded;
    decoded.SetFromUTF8("caf\xC3\xA9", 5);
    EXPECT_EQ(NoxFile::ToPathText(decoded), "caf\xC3\xA9");
}
