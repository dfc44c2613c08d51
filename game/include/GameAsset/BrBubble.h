#pragma once

#include "BrBubbleType.h"
#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"

struct BrBubbleDesc;
class NoxFont;
class NoxLabel;

// The comic-strip balloon in which a character speaks or thinks: a child of the character built from
// eleven sprite pieces and a text label, laid out around the measured text. While hidden its pieces are
// out of the object tree, so they cost nothing.
class BrBubble : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    // The pieces in the order they are made.
    enum Piece
    {
        TOP_LEFT,
        TOP_RIGHT,
        BOT_LEFT,
        BOT_RIGHT,
        TOP,
        LEFT,
        RIGHT,
        BOT,
        WHITE,
        SPEECH,
        THOUGHT,
        PIECE_COUNT
    };

    static constexpr unsigned int MAX_LINES = 16;
    static constexpr float MIN_SIZE = 64.0f; // world units, both ways
    static constexpr float LINE_GAP = 6.0f;  // world units added per line

    BrBubble();
    // Marks the pieces and the label for deletion with the bubble.
    ~BrBubble() override;

    virtual void Create(BrBubbleDesc* desc);
    // Counts the display time down; the update in which it runs out hides the bubble.
    void Update(float dt) override;
    // Shown only while a text is displayed, and then with the tail of its type only.
    void SetRender(bool value, bool recursive) override;

    // An empty text hides the bubble. A time of 0 shows it until the next text; otherwise seconds. Lines
    // past the sixteenth are not shown.
    void SetText(NoxUnicode const& text, BrBubbleType type, float time);
    void Empty();
    bool GetIsDisplayed() const { return m_IsDisplayed; }
    // Null once the label is deleted.
    NoxLabel* GetTextLabel() const;
    // Null once deleted.
    BrGameAsset* GetPiece(Piece piece) const;
    BrBubbleType GetBubbleType() const { return m_Type; }
    float GetDisplayTime() const { return m_DisplayTime; }
    // Marks the label and every piece for deletion at the end of the frame, and the bubble itself with
    // the flag; from then on SetText shows nothing.
    void DeleteGameAssets(bool deleteThis);

    // Width of the widest of the first 16 lines and their added heights, with the size coefficient; the
    // line count when asked for.
    void GetUnicodeDims(float coef, NoxFont const& font, NoxUnicode const& text, float& width, float& height,
                        unsigned int* lineCount) const;
    // One line: width becomes the larger of itself and the line's, the line's height is added to height.
    void GetUnicodeChunkDims(float coef, NoxFont const& font, NoxUnicode const& line, float& width,
                             float& height) const;

private:
    bool HasAllParts() const;

    NoxFont* m_Font;     // not owned
    float m_DisplayTime; // seconds left; 0 without countdown
    bool m_IsDisplayed;
    NoxGameAssetHandle m_Pieces[PIECE_COUNT];
    NoxGameAssetHandle m_Label;
    float m_LaidOutSizeCoef; // the label's size coefficient at the last layout
    BrBubbleType m_Type;
};
