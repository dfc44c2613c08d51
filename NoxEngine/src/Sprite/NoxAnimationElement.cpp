/*
 * Reads one animation out of its XML node, taking children by position and checking each name
 * against the one expected there. The constructor checks the head, which is Name, Speed and Loop
 * at children 0 to 2, and the frames follow from child 3. A frame is checked only when ReadFrame
 * is called for it, so a faulty one shows up then and not at construction.
 */
#include "NoxAnimationElement.h"

#include "NoxAnimationFileCurruptedException.h"
#include "NoxArrayException.h"
#include "NoxXMLElement.h"

#include <string>

namespace
{
std::string ElementInFile(std::string const& message)
{
    return message + " (" + NoxAnimationElement::FILE_NAME + ")";
}

// The child at that position, named as asked.
NoxXMLElement const* Child(NoxXMLElement const* parent, unsigned int index, char const* name)
{
    NoxXMLElement const* child = nullptr;
    try
    {
        child = parent->GetChild(index);
    }
    catch (NoxArrayException const& e)
    {
        // Rethrown with the first exception's file and line, so only the message changes.
        throw NoxArrayException(ElementInFile(e.GetMessage()), e.GetFile(), e.GetLine());
    }
    if (child->GetName() != name)
        NOX_THROW(
            NoxAnimationFileCurruptedException,
            ElementInFile(std::string("Invalid node while importing animation, should be '") + name + "'"));
    return child;
}
} // namespace

NoxXMLElement const* NoxAnimationElement::NameOf(NoxXMLElement const* animation)
{
    if (animation->GetName() != "Animation")
        NOX_THROW(NoxAnimationFileCurruptedException,
                  ElementInFile("Invalid node while importing animation, should be 'Animation'"));
    return Child(animation, 0, "Name");
}

NoxAnimationElement::NoxAnimationElement(NoxXMLElement const* animation)
    : m_Animation(animation), m_Name(NameOf(animation)), m_Speed(Child(animation, 1, "Speed")),
      m_Loop(Child(animation, 2, "Loop"))
{
}

unsigned int NoxAnimationElement::GetFrameCount() const
{
    // The constructor has already fetched children 0 to 2, so the unsigned subtraction can't wrap;
    // 5 children give 2 frames.
    return m_Animation->GetChildCount() - 3;
}

// Checks no node names itself: child 0 is known to be a Name only once ReadFrame has accepted the
// same index.
NoxXMLElement const* NoxAnimationElement::GetCheckedFrameName(unsigned int index) const
{
    return m_Animation->GetChild(index + 3)->GetChild(0);
}

NoxAnimationElement::Frame NoxAnimationElement::ReadFrame(unsigned int index) const
{
    NoxXMLElement const* frame = m_Animation->GetChild(index + 3);
    if (frame->GetName() != "Frame")
        NOX_THROW(NoxAnimationFileCurruptedException,
                  ElementInFile("Invalid node while importing animation, should be 'Frame'"));
    Frame read{Child(frame, 0, "Name"), Child(frame, 1, "XOffset"), Child(frame, 2, "YOffset"), nullptr,
               nullptr};
    // Any count but three calls for both custom values, so a frame with four children fails at
    // YCustom.
    if (frame->GetChildCount() != 3)
    {
        read.xCustom = Child(frame, 3, "XCustom");
        read.yCustom = Child(frame, 4, "YCustom");
    }
    return read;
}
