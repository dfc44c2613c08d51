#pragma once

#include "BrMainMenuState.h"
#include "NoxUnicode.h"

#include <string>

class BrGameAsset;
class NoxLabel;

// Tells the player that what was asked for could not be done (a scene that fails to load after Play, a
// start stopped by a data error): a title, the error's own message and how to go on, over the menu
// background. Entering it ends play like any menu screen; once it has faded in, any mouse button, key or
// joypad button leads to the start screen, or ends the run after a failed start.
class BrMainMenuStateErrorScreen : public BrMainMenuState
{
public:
    // Above every other screen: a request made in the same frame never displaces the report.
    static constexpr int PRIORITY = 100;
    static constexpr unsigned int LINE_LENGTH = 46; // characters of the message per line
    // Lines of that length that fit above the hint at the message's size; a longer message is set smaller
    // (MESSAGE_SIZES), in as many more and longer lines as the smaller size leaves room for.
    static constexpr unsigned int MESSAGE_LINES = 8;
    static constexpr float MESSAGE_SIZE = 0.4f;
    static constexpr float MESSAGE_SIZES[] = {0.4f, 0.3f, 0.25f, 0.2f};

    // What a press leads to.
    enum class After
    {
        StartScreen, // a scene that could not be loaded: the game goes on
        Quit,        // a start that stopped: the run ends
    };

    BrMainMenuStateErrorScreen(BrMainMenu* menu, NoxUnicode const& message, After after = After::StartScreen);
    ~BrMainMenuStateErrorScreen() override;

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    NoxUnicode const& GetMessage() const { return m_Message; }
    After GetAfter() const { return m_After; }
    NoxLabel* GetTitleLabel() const { return m_pTitleLabel; }
    NoxLabel* GetMessageLabel() const { return m_pMessageLabel; }
    NoxLabel* GetHintLabel() const { return m_pHintLabel; }

    // The message in lines that stand in the box above the hint, and the size (among MESSAGE_SIZES) they are
    // set at: the largest size they fit at; at the smallest, words longer than a line are shortened in the
    // middle and the lines past the box are cut, ending in "...".
    static std::string FitMessage(std::string const& text, float& size);
    // The characters a line holds and the lines the box holds at a size.
    static unsigned int ColumnsAt(float size);
    static unsigned int RowsAt(float size);

private:
    NoxUnicode m_Message;
    After m_After;
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    NoxLabel* m_pMessageLabel = nullptr;
    NoxLabel* m_pHintLabel = nullptr;
};
