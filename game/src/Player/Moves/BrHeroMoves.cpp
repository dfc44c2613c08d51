/*
 * Tells BrPlayer how to build the character state behind each hero move. RegisterAll hands over
 * one factory per Move value, and a state object comes into being only when its factory is called.
 * The factories share one signature, taking the hero and a second character, so moves that need no
 * partner go through HeroOnly, while Grabbed has its own lambda.
 */
#include "BrHeroMoves.h"

#include "BrCharacterStateDoziSpecialHard.h"
#include "BrCharacterStateDoziSpecialSoft.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrCharacterStateRazadDoziCoop.h"
#include "BrCharacterStateRazadSpecialHard.h"
#include "BrCharacterStateRazadSpecialSoft.h"
#include "BrCharacterStateRazadZeridoCoop.h"
#include "BrCharacterStateZeridoDoziCoop.h"
#include "BrCharacterStateZeridoSpecialHard.h"
#include "BrCharacterStateZeridoSpecialSoft.h"
#include "BrPlayer.h"

namespace
{
// A move whose state is built from the hero alone.
template <class State> BrPlayer::MoveFactory HeroOnly()
{
    // Captures nothing and drops the second character. Each call makes a new State and returns it
    // as a raw pointer, so the receiver has to take charge of it.
    return [](BrPlayer* hero, BrCharacter*) -> BrCharacterState* { return new State(hero); };
}

constexpr int GRABBED_PRIORITY = 5;
} // namespace

void BrHeroMoves::RegisterAll()
{
    using Move = BrPlayer::Move;
    BrPlayer::RegisterMove(Move::RazadSpecialSoft, HeroOnly<BrCharacterStateRazadSpecialSoft>());
    BrPlayer::RegisterMove(Move::RazadSpecialHard, HeroOnly<BrCharacterStateRazadSpecialHard>());
    BrPlayer::RegisterMove(Move::ZeridoSpecialSoft, HeroOnly<BrCharacterStateZeridoSpecialSoft>());
    BrPlayer::RegisterMove(Move::ZeridoSpecialHard, HeroOnly<BrCharacterStateZeridoSpecialHard>());
    BrPlayer::RegisterMove(Move::DoziSpecialSoft, HeroOnly<BrCharacterStateDoziSpecialSoft>());
    BrPlayer::RegisterMove(Move::DoziSpecialHard, HeroOnly<BrCharacterStateDoziSpecialHard>());
    BrPlayer::RegisterMove(Move::RazadZeridoCoop, HeroOnly<BrCharacterStateRazadZeridoCoop>());
    BrPlayer::RegisterMove(Move::RazadDoziCoop, HeroOnly<BrCharacterStateRazadDoziCoop>());
    BrPlayer::RegisterMove(Move::ZeridoDoziCoop, HeroOnly<BrCharacterStateZeridoDoziCoop>());
    BrPlayer::RegisterMove(Move::Grab, HeroOnly<BrCharacterStatePlayerGrab>());
    // HeroOnly does not fit here, since this state also needs the grabber and an explicit
    // priority.
    BrPlayer::RegisterMove(Move::Grabbed, [](BrPlayer* hero, BrCharacter* grabber) -> BrCharacterState* {
        return new BrCharacterStatePlayerGrabbed(hero, GRABBED_PRIORITY, grabber);
    });
}
