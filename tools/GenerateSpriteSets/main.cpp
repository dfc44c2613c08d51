// Developer tool: packs the loose TGA images of a folder onto sprite-set pages.
//
//   GenerateSpriteSets [--output <folder>] <image folder>
//
// Every "*.tga" file of the image folder, in name order, is placed on the first page that has room; pages
// "SpriteSet00.tga", "SpriteSet01.tga", ... and the list "SpriteSets.xml" are written to the output folder
// (the working folder by default), which must not be the image folder: a second run would pack the pages
// of the first.

#include "BrSpriteSetPacker.h"
#include "NoxException.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "SpriteSetPages.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: GenerateSpriteSets [--output <folder>] <image folder>\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path output = ".";
    std::filesystem::path images;
    for (int i = 1; i < argc; ++i)
    {
        std::string const argument = argv[i];
        if (argument == "--output" && i + 1 < argc)
            output = argv[++i];
        else if (argument.empty() || argument[0] == '-' || !images.empty())
            return Usage();
        else
            images = argument;
    }
    if (images.empty())
        return Usage();

    try
    {
        images = std::filesystem::weakly_canonical(std::filesystem::absolute(images));
        output = std::filesystem::weakly_canonical(std::filesystem::absolute(output));
        if (images == output)
            throw NoxException("The output folder must not be the image folder", __FILE__, __LINE__);
        // The list is saved where the file layer finds its name first, and the image folder comes first.
        for (std::string const& name : NoxFileListing::ListFiles(images.string(), "SpriteSets.xml"))
            throw NoxException("The image folder holds a " + name + " that would be replaced", __FILE__,
                               __LINE__);

        NoxFileManager files;
        files.AddMediaPath(NoxUnicode((images.string() + "/").c_str()));
        std::filesystem::current_path(output);
        BrSpriteSetPacker packer(&files, &MakeSpriteSetPage, std::cout);
        unsigned int const pages = packer.Run(images.string());
        std::cout << "Wrote SpriteSets.xml with " << pages << " pages\n";
    }
    catch (NoxException const& e)
    {
        std::cout.flush();
        e.Report();
        return 1;
    }
    catch (std::exception const& e)
    {
        std::cout.flush();
        std::fprintf(stderr, "GenerateSpriteSets: %s\n", e.what());
        return 1;
    }
    return 0;
}
