#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxWidget.h"

class BrPlayer;
class BrWorld;
class NoxButton;
class NoxFont;
class NoxGameAsset;
class NoxGameAssetManager;
class NoxLabel;

// A yes-or-no question put to one hero on the HUD: a box holding the question at its top, Yes at the left
// and No at the right in button frames, and a line naming the hero's keys. Once the question has stood
// KEYS_WAIT, the hero's keys move a mark between the two answers (his left and right, arrows or stick) and
// give the marked one (his jump, hit or use, as a menu's confirm); a click on a button answers at once. The
// widgets belong to the object manager and their parent; the panel keeps handles only.
class BrAnswerPanel
{
public:
    static constexpr float BOX_WIDTH = 734.0f;    // HUD units: two panels side by side 800 apart stay apart
    static constexpr float BOX_HEIGHT = 266.0f;
    static constexpr float QUESTION_Y = 70.0f;    // from the box's centre
    static constexpr float ANSWER_X = 125.0f;     // each answer's distance from the box's centre line
    static constexpr float ANSWER_Y = -10.0f;
    static constexpr float KEYS_Y = -85.0f;
    static constexpr float FRAME_SCALE = 0.5f;    // of a menu's small button, behind each answer
    static constexpr float HIGHLIGHT = 1.15f;     // scale of the marked answer's button
    static constexpr float QUESTION_SIZE = 0.35f; // font size coefficients: the question fits the box in
    static constexpr float ANSWER_SIZE = 0.6f;    // every language, the answers stand out below it
    static constexpr float KEYS_SIZE = 0.3f;
    // Seconds the question stands before the hero's keys count: what he presses meanwhile was meant for the
    // fight (a player walking in taps and punching), and counts only once let go. Meanwhile the answers and
    // the keys' line show dim, so that a press made then is not lost without a sign.
    static constexpr float KEYS_WAIT = 1.0f;
    static constexpr float WAITING_OPACITY = 0.35f;

    struct Texts
    {
        NoxUnicode question;
        NoxUnicode yes;
        NoxUnicode no;
        NoxUnicode keys; // the line naming the keys; none when empty
    };

    // The font the texts are drawn in: light glyphs with a dark outline, read on the box's dark panel.
    static NoxFont* TextFont(BrWorld const& world);
    // The line that names the hero's own keys for the answers (his left, his right, his jump, hit and use),
    // in the world's language; empty without a language or a control map.
    static NoxUnicode KeysText(BrWorld const& world, BrPlayer const& hero);
    // The four widgets centred on x under the parent, shown and enabled, each click reporting to the data.
    void Build(NoxGameAssetManager* manager, NoxGameAsset* parent, NoxFont* font, float x, Texts const& texts,
               NoxWidget::CursorCallback onYes, NoxWidget::CursorCallback onNo, void* data);
    // Every widget moved along x.
    void MoveBy(float dx);
    // Gone and no longer clickable.
    void Hide();
    // The widgets deleted, their clicks no longer reporting: the owner calls it before it goes.
    void Destroy();
    bool IsShown() const;
    // The mark on an answer (1 Yes, 0 No, -1 none).
    void Mark(int answer);
    int GetMark() const { return m_Mark; }
    // The hero's keys this frame of dt seconds, down as BrPlayer::IsActionDown reads them: the answer they
    // give (1 Yes, 0 No), or -1. Nothing counts until the panel has stood KEYS_WAIT; then his left or right
    // marks an answer, and a press of his jump, hit or use with no direction down gives the mark. A key down
    // before then counts only once let go.
    int ReadKeys(BrPlayer const& hero, float dt);

    NoxGameAsset* GetBox() const;
    NoxLabel* GetQuestion() const;
    NoxButton* GetYes() const;
    NoxButton* GetNo() const;
    NoxLabel* GetKeys() const;

private:
    static constexpr unsigned int PARTS = 5;
    // The key bits, in the order of the actions read.
    static constexpr unsigned int KEY_LEFT = 1u << 0;
    static constexpr unsigned int KEY_RIGHT = 1u << 1;
    static constexpr unsigned int KEY_CONFIRMS = (1u << 2) | (1u << 3) | (1u << 4); // jump, hit, use
    static constexpr unsigned int KEY_COUNT = 5;

    NoxGameAsset* Part(unsigned int index) const;
    // The answers and the keys' line at full opacity once the keys count, dim before.
    void ShowKeysTaken(bool taken);

    NoxGameAssetHandle m_Parts[PARTS]; // box, question, Yes, No, the keys' line
    int m_Mark = -1;
    float m_ShownTime = 0.0f;   // seconds the hero's keys have been read since the panel was built
    unsigned int m_Blocked = 0; // keys down before the keys counted, not let go since
    unsigned int m_Live = 0;    // keys down last frame that count
};
