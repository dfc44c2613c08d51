/*
 * Checks sprite sets and animations against the image files they name, so that a bad entry is
 * reported with its element and file. CheckDocument walks the sprite sets and CheckFrames the
 * animation frames; both throw at the first fault. PictureLack is the test for a single picture
 * and returns a text, empty when nothing is lacking, which LackKind sorts into missing or invalid.
 * ImagesOf lists the image files behind an animation or picture. Where a name occurs more than
 * once, the first entry counts, as it does for the sprite manager.
 */
#include "BrSpriteCatalogue.h"

#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrGameAssetFileException.h"
#include "NoxAnimationElement.h"
#include "NoxAnimationIndex.h"
#include "NoxException.h"
#include "NoxFile.h"
#include "NoxFileManager.h"
#include "NoxSpriteSetIndex.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>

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
    // Sprite numbers start at 1, so 0 stands for no sprite and leaves that part out. An empty set
    // name is left out in the same way.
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
    // The line is passed in by the caller, so the exception points at the check that failed and
    // not at this helper.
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
    // Reads the header only, which is enough for the size. A file that is absent or refused ends
    // in an exception, which both callers catch and reword.
    NoxTGAImageFile header;
    header.Create(files, files->NewFileID());
    header.LoadHeader(image, NoxUnicode(""));
    width = header.GetWidth();
    height = header.GetHeight();
}

// The first "Animation" of that name, as the sprite manager finds it: in the index, or past the element the
// index stopped at, where the walk meets its refusal; null when there is none (or no Animations.xml).
NoxXMLElement const* FindAnimation(NoxXMLFile const* animations, NoxUnicode const& name)
{
    if (animations == nullptr)
        return nullptr;
    NoxAnimationIndex const& index = animations->GetTable<NoxAnimationIndex>();
    if (NoxXMLElement const* found = index.Find(name))
        return found;
    NoxXMLElement const* root = animations->GetXMLRoot();
    // The walk runs only when the index is incomplete. A complete index without the name already
    // proves that there is no such animation.
    for (unsigned int i = 0; !index.IsWhole() && root != nullptr && i < root->GetChildCount(); ++i)
        if (NoxAnimationElement::NameOf(root->GetChild(i))->GetContent() == name)
            return root->GetChild(i);
    return nullptr;
}
} // namespace

void BrSpriteCatalogue::CheckDocument(NoxFileManager* files)
{
    NoxXMLFile const* document = BrDataElement::GetDocument(files, kFile);
    NoxXMLElement const* root = document->GetXMLRoot();
    if (root == nullptr || root->GetName() != "SpriteSets")
        throw BrGameAssetFileException(std::string("Invalid node in ") + kFile + ", should be 'SpriteSets'" +
                                           BrDataElement::InFile(kFile),
                                       __FILE__, __LINE__);
    // The index reads the sprites as the sprite manager does, the first of a name found.
    NoxSpriteSetIndex const& sprites = document->GetTable<NoxSpriteSetIndex>();
    std::vector<NoxSpriteSetIndex::Repeat> const& repeats = sprites.GetRepeats();
    // Stays at 0: meeting the first repeat ends the check with an exception, so no later one is
    // compared.
    size_t nextRepeat = 0;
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
            // Reworded so that the message names the entry in the sprite file as well as the
            // image, with the original reason kept at the end.
            Fail(std::string("Invalid page in ") + kFile + ", the image " + name.ToUTF8() +
                     ".tga cannot be read: " + e.GetMessage(),
                 Where(setName, name), __LINE__);
        }
        // Child 0 is the set's name, so the sprites start at 1 and j is also the sprite number
        // shown in messages.
        for (unsigned int j = 1; j < set->GetChildCount(); ++j)
        {
            NoxXMLElement const* sprite = set->GetChild(j);
            ExpectName(sprite, "Sprite", name, j);
            // Must come before the children are read by position below, up to index 4.
            if (sprite->GetChildCount() != 5)
                Fail(std::string("Invalid node in ") + kFile +
                         ", a 'Sprite' holds Name, XOrigin, YOrigin, "
                         "XDimension and YDimension",
                     Where(sprite, name, j), __LINE__);
            ExpectName(sprite->GetChild(0), "Name", name, j);
            NoxUnicode const& spriteName = sprite->GetChild(0)->GetContent();
            if (nextRepeat < repeats.size() && repeats[nextRepeat].sprite == sprite)
                Fail(std::string("Invalid entry in ") + kFile + ", the sprite '" + spriteName.ToUTF8() +
                         "' is also a sprite of the set '" +
                         repeats[nextRepeat].first.set->GetChild(0)->GetContent().ToUTF8() +
                         "' (the sprite manager shows the first)",
                     Where(sprite->GetChild(0), name, j, spriteName), __LINE__);
            double values[4] = {};
            for (unsigned int k = 0; k < 4; ++k)
            {
                NoxXMLElement const* element = sprite->GetChild(k + 1);
                ExpectName(element, kDimensions[k], name, j);
                // The first two values are origins and may be 0; the last two are dimensions and
                // must be at least 1.
                BrDataRange const range(k < 2 ? 0.0 : 1.0, kMaxPixels, false);
                if (!range.Read(element->GetContent(), values[k]))
                    Fail(std::string("Invalid value in ") + kFile + ", " +
                             range.Demand(std::string("'") + kDimensions[k] + "'") + ", found " +
                             BrDataNumber::Found(element->GetContent()),
                         Where(element, name, j, spriteName), __LINE__);
            }
            // Each origin is paired with the dimension two places on, axis 0 against the width and
            // axis 1 against the height. On a page 256 wide, an origin of 156 with a dimension of
            // 100 just fits, while an origin of 200 reaches 300 and is refused.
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
}

NoxSpriteSetIndex const& BrSpriteCatalogue::Sprites(NoxFileManager* files)
{
    return BrDataElement::GetDocument(files, kFile)->GetTable<NoxSpriteSetIndex>();
}

std::string BrSpriteCatalogue::PictureLack(NoxFileManager* files, NoxSpriteSetIndex const& sprites,
                                           NoxUnicode const& name)
{
    // The cheap lookups come first, so a file is opened only for a name that is neither a sprite
    // nor an image noted earlier.
    if (sprites.Find(name) != nullptr || sprites.IsKnownImage(name))
        return std::string();
    NoxUnicode const image = name + ".tga";
    try
    {
        unsigned int width = 0, height = 0;
        ReadPageSize(files, image, width, height);
    }
    catch (NoxException const& refusal)
    {
        // The file is there, and the image reader says why it is not drawn.
        NoxFile probe;
        // The header reader fails both for an absent file and for a bad one. Loading the plain
        // file tells them apart: if that fails too the image is missing, otherwise it is there but
        // refused.
        probe.Create(files, files->NewFileID());
        try
        {
            probe.Load(image, NoxUnicode(""));
        }
        catch (NoxException const&)
        {
            // The text must start with MISSING, because LackKind recognises this case by that
            // beginning.
            return std::string(MISSING) + image.ToUTF8();
        }
        return "its image " + image.ToUTF8() + " is refused: " + refusal.GetMessage();
    }
    // Noted only after the header was read, so later questions about this name return early. A
    // failed image is not noted and is read again when asked for.
    sprites.NoteImage(name);
    return std::string();
}

std::string BrSpriteCatalogue::AnimationLack(NoxFileManager* files, NoxXMLFile const* animations,
                                             NoxUnicode const& name)
{
    // The name may be an animation or a single picture. For an animation, being found is enough
    // here; its frames are checked by CheckFrames.
    if (FindAnimation(animations, name) != nullptr)
        return std::string();
    return PictureLack(files, Sprites(files), name);
}

std::vector<std::string> BrSpriteCatalogue::ImagesOf(NoxFileManager* files, NoxXMLFile const* animations,
                                                     NoxUnicode const& name)
{
    // A name that is no animation is taken as a picture itself. For an animation the list is
    // replaced by its frames, so one without frames gives an empty result.
    std::vector<NoxUnicode> pictures{name};
    if (NoxXMLElement const* found = FindAnimation(animations, name))
    {
        NoxAnimationElement const animation(found);
        pictures.clear();
        for (unsigned int f = 0; f < animation.GetFrameCount(); ++f)
            pictures.push_back(animation.ReadFrame(f).name->GetContent());
    }
    NoxSpriteSetIndex const& sprites = Sprites(files);
    std::vector<std::string> images;
    for (NoxUnicode const& picture : pictures)
    {
        // The page of the first set that holds the sprite, as the sprite manager finds it; else its own
        // image.
        NoxSpriteSetIndex::Entry const* sprite = sprites.Find(picture);
        std::string const image =
            (sprite != nullptr ? sprite->set->GetChild(0)->GetContent() : picture).ToUTF8() + ".tga";
        // Keeps each image once, in the order first met: two frames from the set 'Sheet_Razad' and
        // one picture 'Flash' outside any set give Sheet_Razad.tga and Flash.tga.
        if (std::find(images.begin(), images.end(), image) == images.end())
            images.push_back(image);
    }
    return images;
}

char const* BrSpriteCatalogue::LackKind(std::string const& lack)
{
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    return lack.rfind(MISSING, 0) == 0 ? "Missing picture" : "Invalid picture";
}

void BrSpriteCatalogue::CheckFrames(NoxFileManager* files, NoxXMLElement const* animations)
{
    // Fetched once for the whole walk and passed to PictureLack, so images noted for one frame
    // serve the later ones.
    NoxSpriteSetIndex const& sprites = Sprites(files);
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
    {
        NoxAnimationElement const animation(animations->GetChild(i));
        for (unsigned int f = 0; f < animation.GetFrameCount(); ++f)
        {
            NoxUnicode const& picture = animation.GetCheckedFrameName(f)->GetContent();
            std::string const lack = PictureLack(files, sprites, picture);
            // Frames are counted from 0 here but from 1 in the message, so f = 0 is reported as
            // frame 1.
            if (!lack.empty())
                throw BrGameAssetFileException(
                    LackKind(lack) + std::string(" in ") + NoxAnimationElement::FILE_NAME +
                        ", the frame shows '" + picture.ToUTF8() + "', which is no sprite of " + kFile +
                        " and " + lack + " (element 'Name' of frame " + std::to_string(f + 1) + " of '" +
                        animation.GetName()->GetContent().ToUTF8() + "', file \"" +
                        NoxAnimationElement::FILE_NAME + "\")",
                    __FILE__, __LINE__);
        }
    }
}
