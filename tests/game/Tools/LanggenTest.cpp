/*
 * Runs the langgen program on small tables and judges it by its exit status, its printed message
 * and the language files it leaves. Text builds one table entry; RunLanggen wraps the entries in a
 * root element, runs the program through the shell and returns status and log. Each run has its
 * own temporary folder, so no file of another run can pass for its output.
 */
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{
// The English text also fills the Spanish, Italian and German elements, so a case varies only what
// it is about. Nothing is escaped: callers write XML entities themselves, and extra goes in raw
// before the closing tag.
std::string Text(const std::string& id, const std::string& fr, const std::string& en = "Text",
                 const std::string& extra = "")
{
    return "<Text><ID>" + id + "</ID><Fr>" + fr + "</Fr><En>" + en + "</En><Sp>" + en + "</Sp><It>" + en +
           "</It><Ge>" + en + "</Ge>" + extra + "</Text>";
}

// Runs langgen on one table; the exit status and what it printed.
std::pair<int, std::string> RunLanggen(const TestTempDir& dir, const std::string& table)
{
    testfiles::WriteText(dir.File("Table.xml"), "<LocTexts>" + table + "</LocTexts>");
    const std::string command = "'" + testpaths::BinDir() + "/langgen' --out '" + dir.Path().string() +
                                "' '" + dir.File("Table.xml") + "' > '" + dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    // A program ended by a signal gives -1, which matches neither the 0 nor the 1 the tests
    // expect.
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace

TEST(Langgen, WritesOneFilePerLanguage)
{
    TestTempDir dir;
    const auto run = RunLanggen(dir, Text("LOC00001", "Niveau %d", "Level %d") +
                                         Text("LOC00002", "Caf\xC3\xA9 &amp; th\xC3\xA9"));
    ASSERT_EQ(run.first, 0) << run.second;
    EXPECT_EQ(
        testfiles::ReadText(dir.File("Fr.xml")),
        "<LocKit>\n<Entry>\n<ID>LOC00001</ID>\n<Text>Niveau %d</Text>\n</Entry>\n<Entry>\n<ID>LOC00002</ID>\n"
        "<Text>Caf\xC3\xA9 &amp; th\xC3\xA9</Text>\n</Entry>\n</LocKit>\n");
    for (const char* name : {"En.xml", "Sp.xml", "It.xml", "Ge.xml"})
        EXPECT_NE(testfiles::ReadText(dir.File(name)).find("LOC00002"), std::string::npos) << name;
}

TEST(Langgen, RefusesTablesThatWouldGiveWrongLanguageFiles)
{
    // Each table has one defect. For example, LOC0001 has four digits where the accepted keys have
    // five.
    struct
    {
        const char* what;
        std::string table;
        const char* message;
    } cases[] = {
        {"missing language", "<Text><ID>LOC00001</ID><Fr>a</Fr><En>b</En><Sp>c</Sp><It>d</It></Text>",
         "no Ge text"},
        {"empty text", Text("LOC00001", ""), "no Fr text"},
        {"key shape", Text("LOC0001", "a"), "no key"},
        {"duplicate key", Text("LOC00001", "a") + Text("LOC00001", "b"), "already given"},
        {"place-holders differ", Text("LOC00001", "Niveau", "Level %d"), "place-holders"},
        {"character the fonts lack", Text("LOC00001", "c\xC5\x93ur"), "cannot draw"},
        {"unknown element", Text("LOC00001", "a", "b", "<Jp>c</Jp>"), "unexpected"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        const auto run = RunLanggen(dir, c.table);
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << c.what << ": " << run.second;
        // A refusal must also leave no French file behind.
        EXPECT_FALSE(std::filesystem::exists(dir.File("Fr.xml"))) << c.what;
    }
}
