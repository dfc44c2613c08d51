#pragma once

#include "BrBiographyColumn.h"
#include "BrMainMenuState.h"
#include "NoxUnicode.h"

#include <string>
#include <vector>

class BrGameAsset;
class NoxButton;
class NoxLabel;

// Four characters, one at a time: a portrait, name, age, height and job, and a biography column that
// scrolls while a mouse button is held on one of two arrows. Next and previous cycle the characters; back
// or Escape returns to the start screen. Its texts are English in every language. No screen leads here.
class BrMainMenuStateCharacterBiosScreen : public BrMainMenuState
{
public:
    static constexpr int CHARACTER_COUNT = 4;
    static constexpr int LINE_COUNT = 20;
    static constexpr float SCROLL_SPEED = 50.0f;  // HUD units per second
    static constexpr float COLUMN_WIDTH = 650.0f; // HUD units

    struct Record
    {
        std::string m_Name;
        std::string m_Age;
        std::string m_Height;
        std::string m_Job;
        std::vector<std::string> m_Paragraphs; // UTF-8
    };

    explicit BrMainMenuStateCharacterBiosScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void SetScrollDirection(float direction) { m_ScrollDirection = direction; }
    float GetScrollDirection() const { return m_ScrollDirection; }
    void GotoNextCharacter();
    void GotoPreviousCharacter();
    void RefreshtCharacterInfo();
    void AddBottomTextLine(int i);
    void RemoveBottomTextLine(int i);
    void AddTopTextLine(int i);
    void RemoveTopTextLine(int i);

    static Record const& GetRecord(int character);
    int GetCurrentCharacter() const { return m_CurrentCharacter; }
    NoxLabel* GetLineLabel(int i) const { return i >= 0 && i < LINE_COUNT ? m_pLines[i] : nullptr; }
    NoxLabel* GetInfoLabel(int i) const { return i >= 0 && i < 8 ? m_pInfo[i] : nullptr; }
    BrGameAsset* GetPortrait() const { return m_pPortrait; }
    BrGameAsset* GetUpArrow() const { return m_pUpArrow; }
    BrGameAsset* GetDownArrow() const { return m_pDownArrow; }
    BrBiographyColumn const& GetColumn() const { return m_Column; }

private:
    NoxLabel* MakeBubbleLabel(char const* text, NoxVector3D const& position);
    NoxButton* MakeButton(char const* type, char const* text, NoxVector3D const& position,
                          void (*callback)(NoxWidget*, NoxCursor*, void*));
    BrGameAsset* MakeArrow(char const* type, char const* animation, NoxVector3D const& position);
    void SetLine(int i, std::string const& text);
    void SetLineAlpha(int i, float alpha);
    void GoBack();

    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    BrGameAsset* m_pPortrait = nullptr;
    NoxLabel* m_pInfo[8] = {}; // caption, value of name, age, height, job
    NoxLabel* m_pLines[LINE_COUNT] = {};
    NoxButton* m_pNextButton = nullptr;
    NoxButton* m_pPreviousButton = nullptr;
    NoxButton* m_pBackButton = nullptr;
    BrGameAsset* m_pUpArrow = nullptr;
    BrGameAsset* m_pDownArrow = nullptr;
    BrBiographyColumn m_Column;
    int m_CurrentCharacter = 0;
    float m_ScrollDirection = 0.0f; // +1 towards the end of the text, -1 towards its beginning
};
