#include "BrAnimationCatalogue.h"

#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrGameAssetFileException.h"
#include "NoxAnimationElement.h"
#include "NoxException.h"
#include "NoxSpriteSetIndex.h"
#include "NoxXMLElement.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace
{
// " (element 'Speed' of 'Razad_Idle')", or "... of frame 2 of 'Razad_Idle'", frames counted from 1.
std::string AnimationWhere(char const* element, NoxUnicode const& animation, unsigned int frame = 0)
{
    std::string where = std::string(" (element '") + element + "' of ";
    if (frame != 0)
        where += "frame " + std::to_string(frame) + " of ";
    return where + "'" + animation.ToUTF8() + "', file \"" + NoxAnimationElement::FILE_NAME + "\")";
}

// The number within its range, and the one the sprite manager reads from the same text (it reads no more than
// the first hundred-odd characters).
void CheckNumber(NoxXMLElement const* element, BrDataRange const& range, NoxUnicode const& animation,
                 unsigned int frame = 0)
{
    NoxUnicode const& text = element->GetContent();
    double value = 0.0;
    if (!range.Read(text, value) || (range.GetWhole() ? text.CastToInt() != static_cast<int>(value)
                                                      : text.CastToFloat() != static_cast<float>(value)))
        throw BrGameAssetFileException(
            "Invalid value in Animations.xml, " + range.Demand("'" + element->GetName().ToUTF8() + "'") +
                ", found " + BrDataNumber::Found(element->GetContent()) +
                AnimationWhere(element->GetName().ToUTF8().c_str(), animation, frame),
            __FILE__, __LINE__);
}

void CheckAnimation(NoxXMLElement const* element)
{
    NoxAnimationElement const animation(element);
    NoxUnicode const& name = animation.GetName()->GetContent();
    CheckNumber(animation.GetSpeed(),
                BrDataRange(BrAnimationCatalogue::MIN_SPEED, BrAnimationCatalogue::MAX_SPEED, false), name);
    CheckNumber(animation.GetLoop(), BrDataRange(0, 1, true), name);
    // A player of an animation without frames has nothing to draw.
    if (animation.GetFrameCount() == 0)
        throw BrGameAssetFileException(
            "Missing node in Animations.xml, an animation needs at least one 'Frame'" +
                AnimationWhere("Animation", name),
            __FILE__, __LINE__);
    BrDataRange const offset(-BrAnimationCatalogue::MAX_OFFSET, BrAnimationCatalogue::MAX_OFFSET, false);
    for (unsigned int i = 0; i < animation.GetFrameCount(); ++i)
    {
        NoxAnimationElement::Frame const frame = animation.ReadFrame(i);
        for (NoxXMLElement const* point : {frame.xOffset, frame.yOffset, frame.xCustom, frame.yCustom})
            if (point != nullptr)
                CheckNumber(point, offset, name, i + 1);
    }
}
} // namespace

void BrAnimationCatalogue::CheckDocument(NoxXMLElement const* root)
{
    // An animation is looked up by its first entry of the name: a second one would never be shown.
    std::unordered_map<std::u16string_view, unsigned int> named; // -> the entry that has it first, from 1
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* element = root->GetChild(i);
        try
        {
            CheckAnimation(element);
            NoxUnicode const& name = NoxAnimationElement::NameOf(element)->GetContent();
            auto const first = named.emplace(NoxSpriteSetIndex::Key(name), i + 1);
            if (!first.second)
                throw BrGameAssetFileException(BrDataElement::NamedTwice(NoxAnimationElement::FILE_NAME,
                                                                         "Animation", i + 1, name.ToUTF8(),
                                                                         first.first->second) +
                                                   AnimationWhere("Name", name),
                                               __FILE__, __LINE__);
        }
        catch (BrGameAssetFileException const&)
        {
            throw;
        }
        catch (NoxException const& e)
        {
            // The layout's own message, with the animation it was met in.
            std::string where = " (animation " + std::to_string(i + 1);
            if (element->GetChildCount() > 0 && element->GetChild(0)->GetName() == "Name")
                where += " '" + element->GetChild(0)->GetContent().ToUTF8() + "'";
            throw BrGameAssetFileException(e.GetMessage() + where + ")", __FILE__, __LINE__);
        }
    }
}
