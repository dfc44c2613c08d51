#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

class NoxFont;

enum BrBubbleType
{
    BUBBLE_SPEECH = 0,
    BUBBLE_THOUGHT = 1,
    BUBBLE_NONE = 2
};

struct BrBubbleDesc : public BrGameAssetDesc
{
    NoxFont* m_pFont = nullptr; // the text's font, not owned
};

// A character's speech or thought bubble.
// Minimal stand-in until the bubbles are built: it keeps whether a line shows and of which kind; nothing is
// drawn and no time is counted.
class BrBubble : public BrGameAsset
{
public:
    using BrGameAsset::Create;
    virtual void Create(BrBubbleDesc* desc) { BrGameAsset::Create(desc); }

    // An empty text hides the bubble.
    void SetText(NoxUnicode const& text, BrBubbleType type, float)
    {
        m_Displayed = text.Length() != 0;
        m_Type = m_Displayed ? type : BUBBLE_NONE;
    }
    void Empty()
    {
        m_Displayed = false;
        m_Type = BUBBLE_NONE;
    }
    bool GetIsDisplayed() const { return m_Displayed; }
    BrBubbleType GetBubbleType() const { return m_Type; }
    // Out of the tree and handed to the manager, with true the bubble itself.
    void DeleteGameAssets(bool self)
    {
        if (self)
            DeleteThisGameAsset();
    }

private:
    bool m_Displayed = false;
    BrBubbleType m_Type = BUBBLE_NONE;
};
