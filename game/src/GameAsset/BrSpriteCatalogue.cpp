#include "BrSpriteCatalogue.h"

#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrGameAssetFileException.h"
#include "NoxAnimationElement.h"
#include "NoxException.h"
#include "NoxFile.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <map>

namespace
{
char const* const kFile = BrSpriteCatalogue::FILE_NAME;
char const* const kDimensions[] = {"XOrigin", "YOrigin", "XDimension", "YDimension"};
// A page is a TGA image: at most this many pixels on either side.
constexpr double kMaxPixels = 65535.0;

// " (element 'XDimension' of sprite 2 'Razad_Coup1_01' of the set 'Sheet_Razad', file "SpriteSets.xml")"
std::string Where(NoxXMLElement const* element, NoxUnicode const& set, unsigned int sprite = 0,
                  NoxUnicode const& spriteName = NoxUnicode())
{
    std::string where = " (element '" + element->GetName().ToUTF8() + "'";
    if (sprite != 0)
        where += " of sprite " + std::to_string(sprite) +
                 (spriteName.Length() > 0 ? " '" + spriteName.ToUTF8() + "'" : std::string());
    if (set.Length() > 0)
        where += " of the set '" + set.ToUTF8() + "'";
    return where + ", file \"" + kFile + "\")";
}

[[noreturn]] void Fail(std::string const& message, std::string const& where, int line)
{
    throw BrGameAssetFileException(message + where, __FILE__, line);
}

void ExpectName(NoxXMLElement const* element, char const* name, NoxUnicode const& set,
                unsigned int sprite = 0)
{
    if (element->GetName() != name)
        Fail(std::string("Invalid node in ") + kFile + ", should be '" + name + "'",
             Where(element, set, sprite), __LINE__);
}

// The page's width and height, from the header of "<set>.tga"; the file layer's exception names the image.
void ReadPageSize(NoxFileManager* files, NoxUnicode const& image, unsigned int& width, unsigned int& height)
{
    NoxTGAImageFile header;
    header.Create(files, files->NewFileID());
    header.LoadHeader(image, NoxUnicode(""));
    width = header.GetWidth();
    height = header.GetHeight();
}
} // namespace

std::set<std::string> BrSpriteCatalogue::CheckDocument(NoxFileManager* files)
{
    NoxXMLElement const* root = BrDataElement::GetDocument(files, kFile)->GetXMLRoot();
    if (root == nullptr || root->GetName() != "SpriteSets")
        throw BrGameAssetFileException(std::string("Invalid node in ") + kFile + ", should be 'SpriteSets'" +
                                           BrDataElement::InFile(kFile),
                                       __FILE__, __LINE__);
    std::map<std::string, std::string> sprites; // name -> its set
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* set = root->GetChild(i);
        ExpectName(set, "SpriteSet", NoxUnicode());
        NoxXMLElement const* setName = BrDataElement::GetChild(set, 0, kFile);
        ExpectName(setName, "Name", NoxUnicode());
        NoxUnicode const& name = setName->GetContent();
        unsigned int width = 0, height = 0;
        try
        {
            ReadPageSize(files, name + ".tga", width, height);
        }
        catch (NoxException const& e)
        {
            Fail(std::string("Invalid page in ") + kFile + ", the image " + name.ToUTF8() +
                     ".tga cannot be read: " + e.GetMessage(),
                 Where(setName, name), __LINE__);
        }
        for (unsigned int j = 1; j < set->GetChildCount(); ++j)
        {
            NoxXMLElement const* sprite = set->GetChild(j);
            ExpectName(sprite, "Sprite", name, j);
            if (sprite->GetChildCount() != 5)
                Fail(std::string("Invalid node in ") + kFile +
                         ", a 'Sprite' holds Name, XOrigin, YOrigin, "
                         "XDimension and YDimension",
                     Where(sprite, name, j), __LINE__);
            ExpectName(sprite->GetChild(0), "Name", name, j);
            NoxUnicode const& spriteName = sprite->GetChild(0)->GetContent();
            auto const first = sprites.emplace(spriteName.ToUTF8(), name.ToUTF8());
            if (!first.second)
                Fail(std::string("Invalid entry in ") + kFile + ", the sprite '" + spriteName.ToUTF8() +
                         "' is also a sprite of the set '" + first.first->second +
                         "' (the sprite manager shows the first)",
                     Where(sprite->GetChild(0), name, j, spriteName), __LINE__);
            double values[4] = {};
            for (unsigned int k = 0; k < 4; ++k)
            {
                NoxXMLElement const* element = sprite->GetChild(k + 1);
                ExpectName(element, kDimensions[k], name, j);
                double const least = k < 2 ? 0.0 : 1.0;
                if (!BrDataNumber::Read(element->GetContent(), least, kMaxPixels, false, values[k]))
                    Fail(std::string("Invalid value in ") + kFile + ", '" + kDimensions[k] + "' must be " +
                             BrDataNumber::Describe(least, kMaxPixels, false) + ", found " +
                             BrDataNumber::Found(element->GetContent()),
                         Where(element, name, j, spriteName), __LINE__);
            }
            for (unsigned int axis = 0; axis < 2; ++axis)
            {
                double const page = axis == 0 ? width : height;
                if (values[axis] + values[axis + 2] > page)
                    Fail(std::string("Invalid value in ") + kFile + ", the sprite reaches " +
                             std::to_string(static_cast<long long>(values[axis] + values[axis + 2])) +
                             " pixels " + (axis == 0 ? "across" : "down") + " its page " + name.ToUTF8() +
                             ".tga, which is " + std::to_string(width) + " x " + std::to_string(height),
                         Where(sprite->GetChild(axis + 3), name, j, spriteName), __LINE__);
            }
        }
    }
    std::set<std::string> names;
    for (auto const& sprite : sprites)
        names.insert(sprite.first);
    return names;
}

std::set<std::string> BrSpriteCatalogue::SpriteNames(NoxFileManager* files)
{
    NoxXMLElement const* root = BrDataElement::GetDocument(files, kFile)->GetXMLRoot();
    std::set<std::string> names;
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* set = root->GetChild(i);
        for (unsigned int j = 1; j < set->GetChildCount(); ++j)
            if (set->GetChild(j)->GetChildCount() > 0)
                names.insert(set->GetChild(j)->GetChild(0)->GetContent().ToUTF8());
    }
    return names;
}

std::string BrSpriteCatalogue::PictureLack(NoxFileManager* files, std::set<std::string> const& sprites,
                                           NoxUnicode const& name)
{
    if (sprites.count(name.ToUTF8()) != 0)
        return std::string();
    NoxUnicode const image = name + ".tga";
    try
    {
        unsigned int width = 0, height = 0;
        ReadPageSize(files, image, width, height);
        return std::string();
    }
    catch (NoxException const& refusal)
    {
        // The file is there, and the image reader says why it is not drawn.
        NoxFile probe;
        probe.Create(files, files->NewFileID());
        try
        {
            probe.Load(image, NoxUnicode(""));
        }
        catch (NoxException const&)
        {
            return std::string(MISSING) + image.ToUTF8();
        }
        return "its image " + image.ToUTF8() + " is refused: " + refusal.GetMessage();
    }
}

std::string BrSpriteCatalogue::AnimationLack(NoxFileManager* files, std::set<std::string> const& sprites,
                                             NoxXMLElement const* animations, NoxUnicode const& name)
{
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
        if (NoxAnimationElement::NameOf(animations->GetChild(i))->GetContent() == name)
            return std::string();
    return PictureLack(files, sprites, name);
}

std::vector<std::string> BrSpriteCatalogue::ImagesOf(NoxFileManager* files, NoxXMLElement const* animations,
                                                     NoxUnicode const& name)
{
    std::vector<NoxUnicode> pictures{name};
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
        if (NoxAnimationElement::NameOf(animations->GetChild(i))->GetContent() == name)
        {
            NoxAnimationElement const animation(animations->GetChild(i));
            pictures.clear();
            for (unsigned int f = 0; f < animation.GetFrameCount(); ++f)
                pictures.push_back(animation.ReadFrame(f).name->GetContent());
            break;
        }
    NoxXMLElement const* sets = BrDataElement::GetDocument(files, kFile)->GetXMLRoot();
    std::vector<std::string> images;
    for (NoxUnicode const& picture : pictures)
    {
        // The page of the first set that holds the sprite, as the sprite manager finds it; else its own
        // image.
        std::string image = picture.ToUTF8() + ".tga";
        bool found = false;
        for (unsigned int i = 0; sets != nullptr && i < sets->GetChildCount() && !found; ++i)
        {
            NoxXMLElement const* set = sets->GetChild(i);
            for (unsigned int j = 1; j < set->GetChildCount() && !found; ++j)
                if (set->GetChild(j)->GetChildCount() > 0 &&
                    set->GetChild(j)->GetChild(0)->GetContent() == picture)
                {
                    image = set->GetChild(0)->GetContent().ToUTF8() + ".tga";
                    found = true;
                }
        }
        if (std::find(images.begin(), images.end(), image) == images.end())
            images.push_back(image);
    }
    return images;
}

char const* BrSpriteCatalogue::LackKind(std::string const& lack)
{
    return lack.rfind(MISSING, 0) == 0 ? "Missing picture" : "Invalid picture";
}

bool BrSpriteCatalogue::HasPicture(NoxFileManager* files, std::set<std::string> const& sprites,
                                   NoxUnicode const& name)
{
    return PictureLack(files, sprites, name).empty();
}

bool BrSpriteCatalogue::HasAnimation(NoxFileManager* files, std::set<std::string> const& sprites,
                                     NoxXMLElement const* animations, NoxUnicode const& name)
{
    return AnimationLack(files, sprites, animations, name).empty();
}

void BrSpriteCatalogue::CheckFrames(NoxFileManager* files, std::set<std::string> const& sprites,
                                    NoxXMLElement const* animations)
{
    std::set<std::string> found; // pictures of their own already read
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
    {
        NoxAnimationElement const animation(animations->GetChild(i));
        for (unsigned int f = 0; f < animation.GetFrameCount(); ++f)
        {
            NoxUnicode const& picture = animation.ReadFrame(f).name->GetContent();
            if (found.count(picture.ToUTF8()) != 0 || sprites.count(picture.ToUTF8()) != 0)
                continue;
            std::string const lack = PictureLack(files, sprites, picture);
            if (!lack.empty())
                throw BrGameAssetFileException(
                    LackKind(lack) + std::string(" in ") + NoxAnimationElement::FILE_NAME +
                        ", the frame shows '" + picture.ToUTF8() + "', which is no sprite of " + kFile +
                        " and " + lack + " (element 'Name' of frame " + std::to_string(f + 1) + " of '" +
                        animation.GetName()->GetContent().ToUTF8() + "', file \"" +
                        NoxAnimationElement::FILE_NAME + "\")",
                    __FILE__, __LINE__);
            found.insert(picture.ToUTF8());
        }
    }
}
