#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class BrSpriteSetPage;
class NoxFileManager;

// Packs the loose TGA images of a folder onto sprite-set pages and lists the pages in "SpriteSets.xml".
// Each image, in name order, goes to the first page (in creation order) that accepts it; when none
// does, a new page "SpriteSet00", "SpriteSet01", ... of 2048 pixels is opened for it. An image that does
// not fit even on a new page is left out and reported.
//
// The file manager must find the images by bare name (the image folder as a media path) and write into
// the working folder: the list and the pages are saved by bare name.
class BrSpriteSetPacker
{
public:
    typedef std::function<std::unique_ptr<BrSpriteSetPage>(NoxFileManager* files, std::string const& name,
                                                           unsigned int size)>
        PageFactory;

    static constexpr unsigned int PAGE_SIZE = 2048;

    BrSpriteSetPacker(NoxFileManager* files, PageFactory makePage, std::ostream& progress);

    // Returns the number of pages made. Raises what the file layer and the pages raise.
    unsigned int Run(std::string const& imageFolder);

    // "SpriteSet%.02i": at least two digits.
    static std::string PageName(unsigned int index);

    std::vector<std::string> const& GetLeftOut() const { return m_LeftOut; }

private:
    NoxFileManager* m_pFiles;
    PageFactory m_MakePage;
    std::ostream& m_Progress;
    std::vector<std::string> m_LeftOut;
};
