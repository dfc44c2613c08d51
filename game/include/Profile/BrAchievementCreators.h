/*
 * Declares the free functions that build achievements, all with the signature of
 * BrAchievementCreator, so that each can be handed to BrProfile::Register under its
 * BrAchievementType. They return the base class pointer, which is what a profile keeps per type,
 * so calling code needs no concrete achievement class.
 */
#pragma once

// Forward declarations are enough while only pointers appear here; code that deletes a returned
// object or calls its methods needs the full class definition.
class BrAchievement;
class BrApplication;

// One creator per achievement type: each makes a new object of its class for the application.
BrAchievement* CreateAchievement_Brawler(BrApplication* application);
BrAchievement* CreateAchievement_BrawlerChief(BrApplication* application);
BrAchievement* CreateAchievement_BrawlerSupreme(BrApplication* application);
BrAchievement* CreateAchievement_ToughGuy(BrApplication* application);
BrAchievement* CreateAchievement_GroupEffort(BrApplication* application);
BrAchievement* CreateAchievement_Trinity(BrApplication* application);
BrAchievement* CreateAchievement_ToBe(BrApplication* application);
BrAchievement* CreateAchievement_NotToBe(BrApplication* application);
BrAchievement* CreateAchievement_HighScore(BrApplication* application);
BrAchievement* CreateAchievement_FirstArena(BrApplication* application);
BrAchievement* CreateAchievement_AllArena(BrApplication* application);
BrAchievement* CreateAchievement_FirstTimeAttack(BrApplication* application);
BrAchievement* CreateAchievement_AllTimeAttack(BrApplication* application);
BrAchievement* CreateAchievement_Chrono(BrApplication* application);
BrAchievement* CreateAchievement_CoopAttack(BrApplication* application);
BrAchievement* CreateAchievement_SpecialHit(BrApplication* application);
BrAchievement* CreateAchievement_Archeology(BrApplication* application);
BrAchievement* CreateAchievement_WeaponAttack(BrApplication* application);
BrAchievement* CreateAchievement_PrettyFace(BrApplication* application);
BrAchievement* CreateAchievement_Ivy(BrApplication* application);
BrAchievement* CreateAchievement_Secu(BrApplication* application);
BrAchievement* CreateAchievement_FatCat(BrApplication* application);
BrAchievement* CreateAchievement_Yuppie(BrApplication* application);
BrAchievement* CreateAchievement_RiotCop(BrApplication* application);
BrAchievement* CreateAchievement_ZEV(BrApplication* application);
// A creator receives the application but no type or level number, so one function registered for
// several levels could not tell which was asked for; hence one per level.
BrAchievement* CreateAchievement_LvlOne(BrApplication* application);
BrAchievement* CreateAchievement_LvlTwo(BrApplication* application);
BrAchievement* CreateAchievement_LvlThree(BrApplication* application);
BrAchievement* CreateAchievement_LvlFour(BrApplication* application);
BrAchievement* CreateAchievement_LvlFive(BrApplication* application);
// Declaring a further creator here does not connect it to a type: that takes a BrProfile::Register
// call.
BrAchievement* CreateAchievement_LvlSix(BrApplication* application);
