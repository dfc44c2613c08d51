/*
 * Draws a speech or thought bubble as a frame of sprites around a text label. Create makes the
 * parts and leaves them hidden, SetText measures the text and places every part around it, Update
 * counts down the display time, and SetRender detaches the parts while the bubble is hidden. The
 * parts are held by handles, so the bubble can still find and delete them when they are detached.
 * SetText does nothing unless all parts and the font are there.
 */
#include "BrBubble.h"

#include "BrBubbleDesc.h"
#include "BrNames.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <algorithm>

namespace
{
// One corner sprite and one band sprite, turned by quarter turns, make up the whole border. The
// entries are looked up by Piece value, so the table and the enum have to change together.
struct PieceLook
{
    char const* animation;
    float rotation; // degrees
};

// In the order of BrBubble::Piece.
PieceLook const kPieces[BrBubble::PIECE_COUNT] = {
    {BrNames::ANIM_BUBBLE_CORNER, 0.0f},  {BrNames::ANIM_BUBBLE_CORNER, 270.0f},
    {BrNames::ANIM_BUBBLE_CORNER, 90.0f}, {BrNames::ANIM_BUBBLE_CORNER, 180.0f},
    {BrNames::ANIM_BUBBLE_BAND, 0.0f},    {BrNames::ANIM_BUBBLE_BAND, 90.0f},
    {BrNames::ANIM_BUBBLE_BAND, 270.0f},  {BrNames::ANIM_BUBBLE_BAND, 180.0f},
    {BrNames::ANIM_BUBBLE_FILL, 0.0f},    {BrNames::ANIM_BUBBLE_SPEECH, 0.0f},
    {BrNames::ANIM_BUBBLE_THOUGHT, 0.0f},
};

NoxVector3D const kLabelPosition(-2.0f, 75.0f, 0.0f);   // relative to the bubble, as created
NoxVector3D const kBubblePosition(20.0f, 110.0f, 0.0f); // relative to the character
constexpr float kLabelSizeCoef = 0.75f;
constexpr float kSpeechTailLift = 8.0f;    // world units
constexpr float kThoughtMarkerLift = 2.5f; // world units

// The last index is inclusive: 3 to 7 is 5 characters. An empty line, such as first 4 and last 3,
// gives 0 instead of a subtraction that wraps.
unsigned int LineLength(NoxFont::unicode_chunk_struct const& line)
{
    return line.last + 1 > line.first ? line.last + 1 - line.first : 0;
}
} // namespace

BrBubble::BrBubble()
    : m_Font(nullptr), m_DisplayTime(0.0f), m_IsDisplayed(false), m_LaidOutSizeCoef(1.0f),
      m_Type(BR_BUBBLE_NONE)
{
}

BrBubble::~BrBubble()
{
    DeleteGameAssets(false);
}

void BrBubble::Create(BrBubbleDesc* desc)
{
    BrGameAsset::Create(desc);
    m_Font = desc->m_Font;
    NoxGameAssetManager* manager = GetGameAssetManager();
    for (unsigned int i = 0; i < PIECE_COUNT; ++i)
    {
        BrGameAssetDesc piece;
        piece.m_Render = false;
        piece.m_Enabled = true;
        piece.m_StartAnimation = kPieces[i].animation;
        piece.m_Name = GetName() + BrNames::BUBBLE_PIECE_SUFFIXES[i];
        piece.m_Type = GetType() + BrNames::BUBBLE_PIECE_SUFFIXES[i];
        piece.m_Rotation = kPieces[i].rotation;
        BrGameAsset* made = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&piece, true);
        m_Pieces[i] = NoxGameAssetHandle(made);
        AddChild(made);
    }
    NoxLabelDesc label;
    label.m_Name = GetName() + BrNames::BUBBLE_LABEL_SUFFIX;
    label.m_Type = GetType() + BrNames::BUBBLE_LABEL_SUFFIX;
    label.m_Position = kLabelPosition;
    label.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
    label.m_Render = true;
    label.m_Enabled = true;
    label.m_Text = NoxUnicode("");
    label.m_Font = m_Font;
    label.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    label.m_Align = NOX_FONT_ALIGN_CENTER;
    label.m_FontSizeCoef = kLabelSizeCoef;
    label.m_FontColor = NoxColor(0.0f, 0.0f, 0.0f, 1.0f);
    NoxLabel* made = manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&label, true);
    m_Label = NoxGameAssetHandle(made);
    AddChild(made);
    SetPosition(kBubblePosition);
    // Comes last because SetText needs all the parts; with empty text it hides them and the
    // bubble.
    SetText(NoxUnicode(""), BR_BUBBLE_NONE, 0.0f);
}

NoxLabel* BrBubble::GetTextLabel() const
{
    return m_Label.GetAs<NoxLabel>();
}

BrGameAsset* BrBubble::GetPiece(Piece piece) const
{
    return piece < PIECE_COUNT ? m_Pieces[piece].GetAs<BrGameAsset>() : nullptr;
}

bool BrBubble::HasAllParts() const
{
    for (NoxGameAssetHandle const& piece : m_Pieces)
        if (piece.Get() == nullptr)
            return false;
    return GetTextLabel() != nullptr && m_Font != nullptr;
}

// Adds one line to a running measure: width keeps the widest line so far, while height grows.
// Every character counts as equally wide, so 10 characters of width 8 and spacing 2 at a
// coefficient of 0.75 give 75.
void BrBubble::GetUnicodeChunkDims(float coef, NoxFont const& font, NoxUnicode const& line, float& width,
                                   float& height) const
{
    float const lineWidth =
        static_cast<float>(line.Length()) * (font.GetRealSymbolWidth() + font.GetRealSymbolSpacing()) * coef;
    width = std::max(width, lineWidth);
    height += font.GetRealSymbolHeight() * coef;
}

void BrBubble::GetUnicodeDims(float coef, NoxFont const& font, NoxUnicode const& text, float& width,
                              float& height, unsigned int* lineCount) const
{
    width = 0.0f;
    height = 0.0f;
    NoxFont::unicode_chunk_struct lines[MAX_LINES];
    unsigned int count = 0;
    NoxFont::GetUnicodeChunks(text, lines, MAX_LINES, count);
    if (lineCount != nullptr)
        *lineCount = count;
    for (unsigned int i = 0; i < count && i < MAX_LINES; ++i)
    {
        NoxUnicode line;
        // An empty line skips this but still adds its height below.
        if (LineLength(lines[i]) > 0)
            text.SubUnicode(line, lines[i].first, LineLength(lines[i]));
        GetUnicodeChunkDims(coef, font, line, width, height);
    }
}

void BrBubble::SetText(NoxUnicode const& text, BrBubbleType type, float time)
{
    if (!HasAllParts())
        return;
    m_IsDisplayed = text.Length() != 0;
    // SetRender reads m_IsDisplayed, so the flag has to be set first.
    SetRender(m_IsDisplayed, true);
    if (!m_IsDisplayed)
    {
        m_DisplayTime = 0.0f;
        return;
    }
    NoxLabel* label = GetTextLabel();
    // The frame holds sixteen lines: the label gets no more, so nothing is drawn outside it.
    NoxUnicode shown = text;
    // Room for one line more than fits, so that count shows whether the text runs over. The cut
    // then ends with the last character of line MAX_LINES.
    NoxFont::unicode_chunk_struct lines[MAX_LINES + 1];
    unsigned int count = 0;
    NoxFont::GetUnicodeChunks(text, lines, MAX_LINES + 1, count);
    if (count > MAX_LINES)
        text.SubUnicode(shown, 0, lines[MAX_LINES - 1].last + 1);
    label->SetText(shown);
    // A time of 0 leaves the bubble up until the next SetText, since Update then returns early.
    m_DisplayTime = time;
    m_LaidOutSizeCoef = label->GetFontSizeCoef();

    float w = 0.0f, h = 0.0f;
    unsigned int n = 0;
    GetUnicodeDims(m_LaidOutSizeCoef, *m_Font, shown, w, h, &n);
    if (n != 0)
        h += LINE_GAP * static_cast<float>(n);
    w = std::max(w, MIN_SIZE);
    // q is the height added to reach the minimum. The label is lowered by half of it, so a text 10
    // units short of MIN_SIZE sits 5 lower and stays in the middle.
    float q = 0.0f;
    if (h < MIN_SIZE)
    {
        q = MIN_SIZE - h;
        h = MIN_SIZE;
    }

    float const hw = w / 2.0f;
    float const hh = h / 2.0f;
    BrGameAsset* corner = GetPiece(TOP_LEFT);
    BrGameAsset* tail = GetPiece(SPEECH);
    BrGameAsset* marker = GetPiece(THOUGHT);
    float const cw = corner->GetWidth();
    float const ch = corner->GetHeight();
    float const bt = GetPiece(TOP)->GetHeight();
    float const bb = GetPiece(BOT)->GetHeight();
    float const tw = tail->GetWidth();
    float const th = tail->GetHeight();
    float const mh = marker->GetHeight();
    // The centre is chosen so that the tail stays in place whatever the text. With cw 10 and tw 8,
    // a width of 100 puts the centre at 10 + 4 - 25 = -11 and the tail at -11 + 25 - 4 = 10; a
    // width of 200 gives -36 and again 10. In y, hh cancels out in the same way, so a taller text
    // makes the bubble grow upwards.
    NoxVector3D const c(cw + tw / 2.0f - w / 4.0f, hh + bt + th, 0.0f);

    GetPiece(TOP_LEFT)->SetPosition(c + NoxVector3D(-hw, hh, 0.0f));
    GetPiece(TOP_RIGHT)->SetPosition(c + NoxVector3D(hw, hh, 0.0f));
    GetPiece(BOT_LEFT)->SetPosition(c + NoxVector3D(-hw, -hh, 0.0f));
    GetPiece(BOT_RIGHT)->SetPosition(c + NoxVector3D(hw, -hh, 0.0f));
    GetPiece(TOP)->SetPosition(c + NoxVector3D(0.0f, hh, 0.0f));
    GetPiece(LEFT)->SetPosition(c + NoxVector3D(-hw, 0.0f, 0.0f));
    GetPiece(RIGHT)->SetPosition(c + NoxVector3D(hw, 0.0f, 0.0f));
    GetPiece(BOT)->SetPosition(c + NoxVector3D(0.0f, -hh, 0.0f));
    // The corners stand w apart, and each covers half its own width of the band, which leaves w -
    // cw to fill. The side bands are stretched in x as well, since they are the same sprite given
    // a quarter turn.
    GetPiece(TOP)->SetScale(NoxVector3D(w - cw, 1.0f, 1.0f));
    GetPiece(BOT)->SetScale(NoxVector3D(w - cw, 1.0f, 1.0f));
    GetPiece(LEFT)->SetScale(NoxVector3D(h - ch, 1.0f, 1.0f));
    GetPiece(RIGHT)->SetScale(NoxVector3D(h - ch, 1.0f, 1.0f));
    GetPiece(WHITE)->SetPosition(c);
    GetPiece(WHITE)->SetScale(NoxVector3D(w, h, 1.0f));
    label->SetPosition(c + NoxVector3D(0.0f, hh - q / 2.0f, 0.0f));

    m_Type = type;
    // SetRender above still went by the previous type, so the tail and the marker are settled here
    // for the new one.
    tail->SetRenderAndEnabled(type == BR_BUBBLE_SPEECH);
    marker->SetRenderAndEnabled(type == BR_BUBBLE_THOUGHT);
    if (type == BR_BUBBLE_SPEECH)
        tail->SetPosition(
            c + NoxVector3D(hw / 2.0f - tw / 2.0f, -bb / 2.0f - hh - th / 2.0f + kSpeechTailLift, 0.0f));
    if (type == BR_BUBBLE_THOUGHT)
        marker->SetPosition(c + NoxVector3D(hw / 2.0f - marker->GetWidth() / 2.0f,
                                            -bb / 2.0f - hh - mh / 2.0f + kThoughtMarkerLift, 0.0f));
}

void BrBubble::Empty()
{
    SetText(NoxUnicode(""), BR_BUBBLE_NONE, 0.0f);
}

void BrBubble::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (m_DisplayTime == 0.0f)
        return;
    // Time left equal to dt counts as used up: with 0.5 left, a frame of 0.5 clears the bubble.
    if (m_DisplayTime > dt)
    {
        m_DisplayTime -= dt;
        NoxLabel* label = GetTextLabel();
        // After a change of font size the frame no longer fits the text. The new layout is given
        // the time that remains, so the countdown doesn't start over.
        if (label != nullptr && label->GetFontSizeCoef() != m_LaidOutSizeCoef)
            SetText(label->GetText(), m_Type, m_DisplayTime);
        return;
    }
    SetText(NoxUnicode(""), BR_BUBBLE_NONE, 0.0f);
}

void BrBubble::SetRender(bool value, bool recursive)
{
    // Showing a character with its children must not show an empty bubble, nor both tails.
    bool const shown = value && m_IsDisplayed;
    BrGameAsset::SetRender(shown, recursive);
    for (unsigned int i = 0; i < PIECE_COUNT; ++i)
    {
        NoxGameAsset* piece = m_Pieces[i].Get();
        if (piece == nullptr)
            continue;
        // The recursive call above can reach both tails, so each piece gets its own answer after
        // it.
        bool pieceShown = shown;
        if (i == SPEECH)
            pieceShown = shown && m_Type == BR_BUBBLE_SPEECH;
        else if (i == THOUGHT)
            pieceShown = shown && m_Type == BR_BUBBLE_THOUGHT;
        piece->SetRenderAndEnabled(pieceShown);
        if (shown)
            piece->AttachTo(this);
        else
            piece->Detach();
    }
    if (NoxGameAsset* label = m_Label.Get())
    {
        label->SetRenderAndEnabled(shown);
        if (shown)
            label->AttachTo(this);
        else
            label->Detach();
    }
}

void BrBubble::DeleteGameAssets(bool deleteThis)
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    if (deleteThis)
    {
        Detach();
        manager->DeleteGameAsset(this);
    }
    // Marked only: the manager deletes them at the end of the frame, never from inside an object's code.
    if (NoxGameAsset* label = m_Label.Get())
    {
        label->Detach();
        manager->DeleteGameAsset(label);
    }
    // With the handles cleared, a second call, such as the destructor's after an earlier deletion,
    // finds no parts left to delete.
    m_Label = NoxGameAssetHandle();
    for (NoxGameAssetHandle& handle : m_Pieces)
    {
        if (NoxGameAsset* piece = handle.Get())
        {
            piece->Detach();
            manager->DeleteGameAsset(piece);
        }
        handle = NoxGameAssetHandle();
    }
}
