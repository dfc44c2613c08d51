#pragma once

class NoxXMLElement;

// One "Animation" element of "Animations.xml", its children found by position and checked by name: the
// reading the sprite manager and the game's start-up check of the whole file share. A child of the wrong name
// raises NoxAnimationFileCurruptedException, a missing one NoxArrayException; both messages end with the
// file's name.
class NoxAnimationElement
{
public:
    static constexpr char const* FILE_NAME = "Animations.xml";

    struct Frame
    {
        NoxXMLElement const* name;
        NoxXMLElement const* xOffset;
        NoxXMLElement const* yOffset;
        NoxXMLElement const* xCustom; // null, as yCustom, when the frame gives no custom position
        NoxXMLElement const* yCustom;
    };

    // The "Name" of a child of the file's root, once that child is known to be an "Animation".
    static NoxXMLElement const* NameOf(NoxXMLElement const* animation);

    // Name, Speed and Loop, which come first; the frames after them are read one by one.
    explicit NoxAnimationElement(NoxXMLElement const* animation);

    NoxXMLElement const* GetName() const { return m_Name; }
    NoxXMLElement const* GetSpeed() const { return m_Speed; }
    NoxXMLElement const* GetLoop() const { return m_Loop; }
    // The children after the first three, each of which must be a "Frame".
    unsigned int GetFrameCount() const;
    // A frame holds Name, XOffset and YOffset, then XCustom and YCustom unless it holds exactly three
    // children.
    Frame ReadFrame(unsigned int index) const;
    // The "Name" of a frame whose layout ReadFrame has already accepted, found without checking it again.
    NoxXMLElement const* GetCheckedFrameName(unsigned int index) const;

private:
    NoxXMLElement const* m_Animation;
    NoxXMLElement const* m_Name;
    NoxXMLElement const* m_Speed;
    NoxXMLElement const* m_Loop;
};
