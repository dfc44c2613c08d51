/*
 * Provides one creation function per achievement class, all with the same signature, so that they
 * can be held as plain function pointers and called without knowing the concrete class. Each
 * passes the application on to the constructor and returns the new object as a BrAchievement
 * pointer. No state is shared and nothing is cached, so the functions can be called in any order
 * and every call gives a separate object. The class headers are included because new needs the
 * complete type.
 */
#include "BrAchievementCreators.h"

#include "BrAchievementAllArena.h"
#include "BrAchievementAllTimeAttack.h"
#include "BrAchievementArcheology.h"
#include "BrAchievementBrawler.h"
#include "BrAchievementBrawlerChief.h"
#include "BrAchievementBrawlerSupreme.h"
#include "BrAchievementChrono.h"
#include "BrAchievementCoopAttack.h"
#include "BrAchievementFatCat.h"
#include "BrAchievementFirstArena.h"
#include "BrAchievementFirstTimeAttack.h"
#include "BrAchievementGroupEffort.h"
#include "BrAchievementHighScore.h"
#include "BrAchievementIvy.h"
#include "BrAchievementLvlFive.h"
#include "BrAchievementLvlFour.h"
#include "BrAchievementLvlOne.h"
#include "BrAchievementLvlSix.h"
#include "BrAchievementLvlThree.h"
#include "BrAchievementLvlTwo.h"
#include "BrAchievementNotToBe.h"
#include "BrAchievementPrettyFace.h"
#include "BrAchievementRiotCop.h"
#include "BrAchievementSecu.h"
#include "BrAchievementSpecialHit.h"
#include "BrAchievementToBe.h"
#include "BrAchievementToughGuy.h"
#include "BrAchievementTrinity.h"
#include "BrAchievementWeaponAttack.h"
#include "BrAchievementYuppie.h"
#include "BrAchievementZEV.h"

// No pointer is kept here, so the caller has to take the object over. The application is handed on
// without a null test, here and in the functions below.
BrAchievement* CreateAchievement_Brawler(BrApplication* application)
{
    return new BrAchievementBrawler(application);
}
// The three brawler ranks are classes of their own: the rank is chosen by calling another
// function, not by an argument.
BrAchievement* CreateAchievement_BrawlerChief(BrApplication* application)
{
    return new BrAchievementBrawlerChief(application);
}
BrAchievement* CreateAchievement_BrawlerSupreme(BrApplication* application)
{
    return new BrAchievementBrawlerSupreme(application);
}
BrAchievement* CreateAchievement_ToughGuy(BrApplication* application)
{
    return new BrAchievementToughGuy(application);
}
BrAchievement* CreateAchievement_GroupEffort(BrApplication* application)
{
    return new BrAchievementGroupEffort(application);
}
BrAchievement* CreateAchievement_Trinity(BrApplication* application)
{
    return new BrAchievementTrinity(application);
}
BrAchievement* CreateAchievement_ToBe(BrApplication* application)
{
    return new BrAchievementToBe(application);
}
BrAchievement* CreateAchievement_NotToBe(BrApplication* application)
{
    return new BrAchievementNotToBe(application);
}
BrAchievement* CreateAchievement_HighScore(BrApplication* application)
{
    return new BrAchievementHighScore(application);
}
// The pairs for the arena and the time attack follow the same pattern, with one class for the
// first and another for all.
BrAchievement* CreateAchievement_FirstArena(BrApplication* application)
{
    return new BrAchievementFirstArena(application);
}
BrAchievement* CreateAchievement_AllArena(BrApplication* application)
{
    return new BrAchievementAllArena(application);
}
BrAchievement* CreateAchievement_FirstTimeAttack(BrApplication* application)
{
    return new BrAchievementFirstTimeAttack(application);
}
BrAchievement* CreateAchievement_AllTimeAttack(BrApplication* application)
{
    return new BrAchievementAllTimeAttack(application);
}
BrAchievement* CreateAchievement_Chrono(BrApplication* application)
{
    return new BrAchievementChrono(application);
}
BrAchievement* CreateAchievement_CoopAttack(BrApplication* application)
{
    return new BrAchievementCoopAttack(application);
}
BrAchievement* CreateAchievement_SpecialHit(BrApplication* application)
{
    return new BrAchievementSpecialHit(application);
}
// The concrete class matters here: BrPowerUp::Use casts the profile's achievement to
// BrAchievementArcheology before it reports a tablet, and another class under that entry would be
// skipped without a message.
BrAchievement* CreateAchievement_Archeology(BrApplication* application)
{
    return new BrAchievementArcheology(application);
}
BrAchievement* CreateAchievement_WeaponAttack(BrApplication* application)
{
    return new BrAchievementWeaponAttack(application);
}
BrAchievement* CreateAchievement_PrettyFace(BrApplication* application)
{
    return new BrAchievementPrettyFace(application);
}
BrAchievement* CreateAchievement_Ivy(BrApplication* application)
{
    return new BrAchievementIvy(application);
}
BrAchievement* CreateAchievement_Secu(BrApplication* application)
{
    return new BrAchievementSecu(application);
}
BrAchievement* CreateAchievement_FatCat(BrApplication* application)
{
    return new BrAchievementFatCat(application);
}
BrAchievement* CreateAchievement_Yuppie(BrApplication* application)
{
    return new BrAchievementYuppie(application);
}
BrAchievement* CreateAchievement_RiotCop(BrApplication* application)
{
    return new BrAchievementRiotCop(application);
}
BrAchievement* CreateAchievement_ZEV(BrApplication* application)
{
    return new BrAchievementZEV(application);
}
// The level is fixed by the class, so a further level needs a class, its include and a creator of
// its own.
BrAchievement* CreateAchievement_LvlOne(BrApplication* application)
{
    return new BrAchievementLvlOne(application);
}
BrAchievement* CreateAchievement_LvlTwo(BrApplication* application)
{
    return new BrAchievementLvlTwo(application);
}
BrAchievement* CreateAchievement_LvlThree(BrApplication* application)
{
    return new BrAchievementLvlThree(application);
}
BrAchievement* CreateAchievement_LvlFour(BrApplication* application)
{
    return new BrAchievementLvlFour(application);
}
BrAchievement* CreateAchievement_LvlFive(BrApplication* application)
{
    return new BrAchievementLvlFive(application);
}
// As in the other creators, a failure does not show up as a null result: plain new throws when
// memory runs out, and if the constructor throws, the memory is released before the exception
// reaches the caller.
BrAchievement* CreateAchievement_LvlSix(BrApplication* application)
{
    return new BrAchievementLvlSix(application);
}
