#pragma once

#include "BrMainMenuStateBootScreen.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrGameAsset;
class NoxLabel;

// The notice in white on black, in the language just chosen, and below it the keys that go on, which do so
// from the screen's first frame; then the profile screen.
class BrMainMenuStateDisclaimerScreen : public BrMainMenuStateBootScreen
{
public:
    bool MovesByItself() const override { return true; }
    bool AnswersFromItsFirstFrame() const override { return true; }
    explicit BrMainMenuStateDisclaimerScreen(BrMainMenu* menu, int priority = 0);

    // The notice is looked up at the first Enter only.
    void Enter() override;

    BrGameAsset* GetBlackScreen() const { return m_pBlackScreen; }
    NoxTObjectArray<NoxLabel*> const& GetLabels() const { return m_Labels; }
    NoxLabel* GetPrompt() const;

protected:
    BrMainMenuState* MakeNextScreen() override;

private:
    BrGameAsset* m_pBlackScreen = nullptr;
    NoxTObjectArray<NoxLabel*> m_Labels; // the notice, made at the first Enter
    NoxGameAssetHandle m_Prompt;         // the keys that go on
};
