/*
 * Checks how BrSpriteSetPacker spreads a folder of images over pages, without the real page
 * generator. The packer gets its pages from a factory, which here makes ShelfPage objects with a
 * simple rule for what fits, so the expected page of each image can be worked out by hand. The
 * fixture writes the images, runs the packer in the out folder, then reads SpriteSets.xml back
 * from disk as one line of text to compare.
 */
#include "BrSpriteSetPacker.h"
#include "BrSpriteSetPage.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A page that packs images in one row, left to right, and records what it was given.
struct ShelfPage : BrSpriteSetPage
{
    // The page lists itself in the caller's vector without giving up ownership. These pointers are
    // good only as long as the packer keeps the pages.
    ShelfPage(NoxFileManager* f, std::string n, unsigned int s, std::vector<ShelfPage*>& made)
        : files(f), name(std::move(n)), size(s)
    {
        made.push_back(this);
    }
    bool AddTGA(NoxTGAImageFile* image) override
    {
        // The sum must stay below the size, so an image as wide as the page is refused even when
        // the page is empty. Height is compared alone, since there is a single row. A refusal
        // leaves used and images as they were.
        if (used + image->GetWidth() >= size || image->GetHeight() >= size)
            return false;
        used += image->GetWidth();
        images.push_back(image->GetName().ToStdString());
        return true;
    }
    void SaveSpriteSet() override
    {
        // A page that accepted nothing adds no SpriteSet, so the saved list can hold fewer pages
        // than Run counts.
        if (images.empty())
            return;
        // The list must already be registered in the file manager under this name when pages are
        // saved. On a null list the assertion records a failure and leaves this method only.
        NoxXMLFile* list = dynamic_cast<NoxXMLFile*>(files->GetFile(NoxUnicode("SpriteSets.xml")));
        ASSERT_NE(list, nullptr);
        auto* set = new NoxXMLElement(NoxUnicode("SpriteSet"), NoxUnicode(""));
        set->AddChild(new NoxXMLElement(NoxUnicode("Name"), NoxUnicode(name.c_str())));
        // Name goes in first and the sprites after it; SavedList relies on that order.
        for (const std::string& image : images)
            set->AddChild(new NoxXMLElement(NoxUnicode("Sprite"), NoxUnicode(image.c_str())));
        list->GetXMLRoot()->AddChild(set);
        saved = true;
    }

    NoxFileManager* files;
    std::string name;
    unsigned int size;
    unsigned int used = 0;
    std::vector<std::string> images;
    bool saved = false;
};

class BrSpriteSetPackerFixture : public ::testing::Test
{
protected:
    // Both folders must exist before a test starts: Image writes into the first, and Run makes the
    // second the working folder.
    void SetUp() override
    {
        std::filesystem::create_directory(dir.Path() / "images");
        std::filesystem::create_directory(dir.Path() / "out");
        files.AddMediaPath(NoxUnicode(((dir.Path() / "images").string() + "/").c_str()));
    }
    void Image(const std::string& name, unsigned int width, unsigned int height)
    {
        // 32 bits are 4 bytes a pixel, hence width * height * 4 bytes. The file is only written
        // here; the packer finds it by going through the folder.
        testfiles::WriteTGA((dir.Path() / "images" / name).string(), width, height, 32,
                            std::vector<unsigned char>(width * height * 4, 200));
    }
    // The packer lives only inside this call, so the names it left out are copied into the fixture
    // before it goes.
    unsigned int Run()
    {
        testfiles::ScopedWorkingFolder here(dir.Path() / "out");
        BrSpriteSetPacker packer(
            &files,
            [this](NoxFileManager* f, const std::string& name, unsigned int size)
            { return std::make_unique<ShelfPage>(f, name, size, pages); },
            progress);
        const unsigned int count = packer.Run((dir.Path() / "images").string());
        leftOut = packer.GetLeftOut();
        return count;
    }

    // The list as written to the output folder: "page: images; " per page.
    std::string SavedList() const
    {
        // A manager of its own, so that the text comes from the file written and not from the
        // document the run kept in memory.
        NoxFileManager reader;
        reader.AddMediaPath(NoxUnicode(((dir.Path() / "out").string() + "/").c_str()));
        NoxXMLFile* list = new NoxXMLFile();
        list->Create(&reader, reader.NewFileID());
        reader.AddNoxFile(list);
        list->Load(NoxUnicode("SpriteSets.xml"), NoxUnicode(""));
        std::string text;
        const NoxXMLElement* root = list->GetXMLRoot();
        EXPECT_TRUE(root->GetName() == "SpriteSets");
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            const NoxXMLElement* set = root->GetChild(i);
            text += set->GetChild(0)->GetContent().ToStdString() + ":";
            // Child 0 is the Name already printed, so images start at 1.
            for (unsigned int c = 1; c < set->GetChildCount(); ++c)
                text += " " + set->GetChild(c)->GetContent().ToStdString();
            text += "; ";
        }
        return text;
    }

    TestTempDir dir;
    NoxFileManager files;
    std::vector<ShelfPage*> pages; // owned by the packer during the run
    std::ostringstream progress;
    std::vector<std::string> leftOut;
};
} // namespace

// The number is padded with zeros to two digits but never cut: 9 gives 09 and 123 keeps its three.
TEST(BrSpriteSetPacker, PageNamesHaveAtLeastTwoDigits)
{
    EXPECT_EQ(BrSpriteSetPacker::PageName(0), "SpriteSet00");
    EXPECT_EQ(BrSpriteSetPacker::PageName(9), "SpriteSet09");
    EXPECT_EQ(BrSpriteSetPacker::PageName(10), "SpriteSet10");
    EXPECT_EQ(BrSpriteSetPacker::PageName(123), "SpriteSet123");
}

// Two images of 1100 need 2200 and cannot share a page of 2048, so three pages open. The 500 wide
// one then fits on the first, 1100 + 500 = 1600. The text file is neither packed nor reported.
TEST_F(BrSpriteSetPackerFixture, LargeImagesTakeOnePageEachAndSmallOnesFillTheFirstPageWithRoom)
{
    Image("a_big.tga", 1100, 10);
    Image("b_big.tga", 1100, 10);
    Image("c_big.tga", 1100, 10);
    Image("d_small.tga", 500, 10);
    Image("e_huge.tga", 2048, 10);
    testfiles::WriteText((dir.Path() / "images" / "notes.txt").string(), "not an image");

    // The huge image opens a fourth page, which refuses it and stays empty.
    EXPECT_EQ(Run(), 4u);
    EXPECT_EQ(progress.str(), "a_big.tga\nb_big.tga\nc_big.tga\nd_small.tga\ne_huge.tga\n"
                              "Too large for a sprite set, left out : e_huge.tga\n");
    EXPECT_EQ(leftOut, (std::vector<std::string>{"e_huge.tga"}));
    EXPECT_EQ(SavedList(),
              "SpriteSet00: a_big.tga d_small.tga; SpriteSet01: b_big.tga; SpriteSet02: c_big.tga; ");
}

// Earlier pages stay open and are tried from the first for each image. After a.tga, c.tga brings
// the first page to 1900; d.tga would make 2300, so it joins b.tga on the second, which also ends
// at 1900.
TEST_F(BrSpriteSetPackerFixture, SmallImageGoesToTheFirstPageThatStillHasRoom)
{
    Image("a.tga", 1500, 10);
    Image("b.tga", 1500, 10); // a new page
    Image("c.tga", 400, 10);  // back on the first page
    Image("d.tga", 400, 10);  // the first page is full now: the second
    EXPECT_EQ(Run(), 2u);
    EXPECT_EQ(SavedList(), "SpriteSet00: a.tga c.tga; SpriteSet01: b.tga d.tga; ");
}

TEST_F(BrSpriteSetPackerFixture, EmptyFolderLeavesAnEmptyList)
{
    testfiles::WriteText((dir.Path() / "out" / "SpriteSets.xml").string(),
                         "<SpriteSets><SpriteSet/></SpriteSets>");
    // Without images no page is opened, yet a list with its root element must still be written.
    EXPECT_EQ(Run(), 0u);
    const std::string list = testfiles::ReadText((dir.Path() / "out" / "SpriteSets.xml").string());
    // The bracket in the search text keeps it from matching the root's name, where an s follows
    // SpriteSet.
    EXPECT_EQ(list.find("SpriteSet>"), std::string::npos) << list;
    EXPECT_NE(list.find("<SpriteSets>"), std::string::npos) << list;
}
