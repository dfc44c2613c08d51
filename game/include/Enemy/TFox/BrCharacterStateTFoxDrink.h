#pragma once

#include "BrCharacterState.h"

class NoxSpriteAnimationPlayer;

// The TFox drinks; he stands idle again when the drink is over.
class BrCharacterStateTFoxDrink : public BrCharacterState
{
public:
    explicit BrCharacterStateTFoxDrink(BrCharacter* character);
    ~BrCharacterStateTFoxDrink() override;

    void Enter() override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    static void EndDrinkCallBack(NoxSpriteAnimationPlayer* player, void* data);
};
