#include "NoxSpriteAnimation.h"

#include "NoxException.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimationFrame.h"

NoxSpriteAnimation::NoxSpriteAnimation() : m_Speed(0.0f), m_Loop(false), m_Users(0) {}

NoxSpriteAnimation::~NoxSpriteAnimation()
{
    // A frame may have been added twice; each one is deleted once.
    while (m_Frames.GetSize() > 0)
    {
        NoxSpriteAnimationFrame* frame = m_Frames.Remove(m_Frames.GetSize() - 1);
        if (!HoldsFrame(frame))
            delete frame;
    }
}

void NoxSpriteAnimation::Create(NoxUnicode name, float speed, bool loop)
{
    m_Name = name;
    m_Speed = speed;
    m_Loop = loop;
    m_Users = 0;
}

NoxSprite* NoxSpriteAnimation::SpriteOfFrame(unsigned int index) const
{
    NoxSpriteAnimationFrame* frame = m_Frames[index];
    return frame ? frame->GetSprite() : nullptr;
}

bool NoxSpriteAnimation::HoldsFrame(NoxSpriteAnimationFrame const* frame) const
{
    return m_Frames.Find(frame) >= 0;
}

void NoxSpriteAnimation::AddFrame(NoxSpriteAnimationFrame* frame)
{
    m_Frames.Add(frame);
    if (m_Users >= 1 && frame && frame->GetSprite())
        frame->GetSprite()->AddUser();
}

void NoxSpriteAnimation::DeleteFrame(unsigned int index)
{
    NoxSpriteAnimationFrame* frame = m_Frames.Remove(index);
    if (!frame)
        return;
    // The sprite gives back the user it held for this animation, as every frame's sprite does when the
    // last user goes; otherwise it would stay in use for ever.
    if (m_Users >= 1 && frame->GetSprite())
        frame->GetSprite()->RemoveUser();
    if (!HoldsFrame(frame))
        delete frame;
}

void NoxSpriteAnimation::AddUser()
{
    if (++m_Users != 1)
        return;
    for (unsigned int i = 0; i < GetFrameCount(); ++i)
        if (NoxSprite* sprite = SpriteOfFrame(i))
            sprite->AddUser();
}

void NoxSpriteAnimation::RemoveUser()
{
    if (--m_Users < 0)
        NOX_THROW(NoxException, "You removed to many users from sprite animation!");
    if (m_Users != 0)
        return;
    for (unsigned int i = 0; i < GetFrameCount(); ++i)
        if (NoxSprite* sprite = SpriteOfFrame(i))
            sprite->RemoveUser();
}
