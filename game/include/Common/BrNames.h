/*
 * Gives names to the texts that the game's parts pass to one another, look up in data files or
 * join into asset names. There is no logic here. A sender, receiver, reader or writer takes its
 * text from the same constant, so changing a literal changes both sides at once, but not the files
 * and assets that carry the text. Some constants are whole names, while others are prefixes or
 * suffixes that a caller puts around a character, weapon, speaker or number. Nested namespaces
 * keep the areas apart, and several texts occur in more than one of them. The constants are
 * pointers, so equality has to be tested on the characters, not on the addresses.
 */
#pragma once

// Message names, type texts and data file names of the game, spelled once so that sender and receiver,
// writer and reader agree. Each area keeps its own block.
namespace BrNames
{
// --- Hit and notice messages between level objects ---
constexpr char const* MSG_HIT1 = "Hit1";
// A new hit message needs two edits: its constant here and its entry in HIT_MESSAGES below. With
// the constant alone it can be sent, but a test that walks the table does not count it as a hit.
constexpr char const* MSG_HIT2 = "Hit2";
constexpr char const* MSG_HIT3 = "Hit3";
constexpr char const* MSG_HIT4 = "Hit4";
constexpr char const* MSG_HIT_JUMP = "HitJump";
constexpr char const* MSG_HIT_VESPA = "HitVespa";
constexpr char const* MSG_HIT_SPECIAL_SOFT = "HitSpecialSoft";
// The hard specials have one message per hero, whereas the soft special shares a single text. A
// receiver can therefore tell from the text alone whose hard special struck, but not whose soft
// one.
constexpr char const* MSG_HIT_ZERIDO_SPECIAL_HARD = "HitZeridoSpecialHard";
constexpr char const* MSG_HIT_RAZAD_SPECIAL_HARD = "HitRazadSpecialHard";
constexpr char const* MSG_HIT_DOZI_SPECIAL_HARD = "HitDoziSpecialHard";
constexpr char const* MSG_HIT_SPECIAL_COLLAB = "HitSpecialCollab";
constexpr char const* MSG_HIT_BACK = "HitBack";
constexpr char const* MSG_HIT_TASER = "HitTaser";
constexpr char const* MSG_HIT_RIOT_CHARGE = "HitRiotCharge";
constexpr char const* MSG_HIT_OBSTACLE_FALL = "HitObstacleFall";
constexpr char const* MSG_HIT_HELICO = "HitHelico";
constexpr char const* MSG_HIT_ZEV_COMBO = "HitZEVCombo";
// This text does not begin with "HitZEVCombo", so the closing blow has to be compared in its own
// right. A prefix test for the combo would miss it.
constexpr char const* MSG_HIT_ZEV_END_COMBO = "HitZEVEndCombo";
constexpr char const* MSG_HIT_ZEV_POWER = "HitZEVPower";
constexpr char const* MSG_HIT_FALL = "HitFall";
constexpr char const* MSG_HIT_MISSILE = "HitMissile";
constexpr char const* MSG_HIT_SNIPER = "HitSniper";
// The one text in the table that does not start with "Hit". Recognising hits by that prefix would
// leave it out, and would let in "Hit0202", which the table does not hold.
constexpr char const* MSG_GRAB_COMBO_HIT = "GrabComboHit";
// Every hit message, in the order IsHitMessage compares them.
constexpr char const* HIT_MESSAGES[] = {
    MSG_HIT1,
    MSG_HIT2,
    MSG_HIT3,
    MSG_HIT4,
    MSG_HIT_JUMP,
    MSG_HIT_VESPA,
    MSG_HIT_SPECIAL_SOFT,
    MSG_HIT_ZERIDO_SPECIAL_HARD,
    MSG_HIT_RAZAD_SPECIAL_HARD,
    MSG_HIT_DOZI_SPECIAL_HARD,
    MSG_HIT_SPECIAL_COLLAB,
    MSG_HIT_BACK,
    MSG_HIT_TASER,
    MSG_HIT_RIOT_CHARGE,
    MSG_HIT_OBSTACLE_FALL,
    MSG_HIT_HELICO,
    MSG_HIT_ZEV_COMBO,
    MSG_HIT_ZEV_END_COMBO,
    MSG_HIT_ZEV_POWER,
    MSG_HIT_FALL,
    MSG_HIT_MISSILE,
    MSG_HIT_SNIPER,
    MSG_GRAB_COMBO_HIT,
};
// Kept out of HIT_MESSAGES: a receiver that first asks whether a message is a hit has to handle
// this one separately.
constexpr char const* MSG_KO = "KO";

// --- Type texts of level objects ---
constexpr char const* TYPE_SCROLL_BLOCKER = "ScrollBlocker"; // older scene files; read as a right blocker
// Both sided texts end in the whole of "ScrollBlocker". A search for the older text inside a type
// would match all three, so the types must be compared whole.
constexpr char const* TYPE_RIGHT_SCROLL_BLOCKER = "RightScrollBlocker";
constexpr char const* TYPE_LEFT_SCROLL_BLOCKER = "LeftScrollBlocker";
constexpr char const* TYPE_WAY_POINT = "WayPoint";
// The props a set piece opens: the prison door of level 2 and the lift door of level 4.
constexpr char const* TYPE_PRISON_DOOR = "L23_P2_PortePrison";
// Like the prison door above, this is the full type text of one particular prop. If the prop is
// renamed in the data, the set piece that looks for it by this text no longer finds it.
constexpr char const* TYPE_LIFT_DOOR = "L41_P2_PorteAscenseur";
constexpr char const* TYPE_VERTICAL_GUIDE_LINE = "VerticalGuideLine";
// The text is spelled with an s while the constant's name has a Z. Use the constant rather than
// typing the word, because a comparison with the usual spelling fails.
constexpr char const* TYPE_HORIZONTAL_GUIDE_LINE = "HorisontalGuideLine";
constexpr char const* TYPE_BUBBLE = "Bulle_Dialogue";
// Name and type suffixes of a bubble's pieces, in the bubble's field order, and of its label.
constexpr char const* BUBBLE_PIECE_SUFFIXES[] = {"TopLeft", "TopRight", "BotLeft", "BotRight",
                                                 "Top",     "Left",     "Right",   "Bot",
                                                 "White",   "Speach",   "Thought"};
// Kept apart from the suffix array, whose eleven entries are addressed by position. Putting the
// label in among them would shift the index of the pieces after it.
constexpr char const* BUBBLE_LABEL_SUFFIX = "Label1";
// Animations of level objects.
constexpr char const* ANIM_WAY_POINT = "Editor_WayPoint";
// The four corner suffixes and the four side suffixes tell pieces apart by name and type, while
// there is one animation text for a corner and one for a band. A piece's animation can therefore
// not be built from its suffix.
constexpr char const* ANIM_BUBBLE_CORNER = "BulleDialogue_Coin";
constexpr char const* ANIM_BUBBLE_BAND = "BulleDialogue_Bande";
constexpr char const* ANIM_BUBBLE_FILL = "BulleDialogue_Blanc";
constexpr char const* ANIM_BUBBLE_SPEECH = "BulleDialogue_Parole";
constexpr char const* ANIM_BUBBLE_THOUGHT = "BulleDialogue_Pensee";
// Effects, named without the "Fx_" the effect generator puts before them.
constexpr char const* FX_IMPACT = "Impact1";

// --- Character type texts ---
constexpr char const* CHARACTER_DOZI = "Dozi"; // the hero whose berserk mode loops a sound
constexpr char const* CHARACTERS_FILE = "Characters.xml";
// Objects a character makes for itself: its shadow, effects and speech bubble.
constexpr char const* CHARACTER_SHADOW_ANIMATION = "HUD_Ombre";
// MenuScreens::TYPE_GAME_OVER_PICTURE has the same text. A search by this type can meet objects of
// both sorts, so it does not identify a character's sprite on its own.
constexpr char const* CHARACTER_SPRITE_TYPE = "void";
// Unlike FX_IMPACT, this name already carries "Fx_". Handed to the effect generator, which puts
// that prefix in front, it would become "Fx_Fx_Dizzy".
constexpr char const* FX_DIZZY = "Fx_Dizzy";
constexpr char const* FX_BERSERK = "Fx_Berserk";
// The hazard of a set piece that hurts every character it touches.
constexpr char const* MSG_HAZARD_0202 = "Hit0202";
// A character's own sounds and animations are its type text followed by these.
constexpr char const* SOUND_SUFFIX_PAIN = "_Encaisse.wav";
// Differs from the ordinary combo cry by "_2": for Zerido this gives "Zerido_Combo_2.wav", while
// SND_COMBO_SUFFIX gives "Zerido_Combo.wav".
constexpr char const* SOUND_SUFFIX_COMBO_END = "_Combo_2.wav";
constexpr char const* SOUND_SUFFIX_AIR_ATTACK = "_AirAttack.wav";
// The sound files number the specials, 1 for the soft and 2 for the hard. "Zerido" followed by
// this gives "Zerido_Special1.wav", the same text as Moves::SOUND_ZERIDO_SPECIAL1, so the two
// constants must change together.
constexpr char const* SOUND_SUFFIX_SPECIAL_SOFT = "_Special1.wav";
constexpr char const* SOUND_SUFFIX_SPECIAL_SOFT_FX = "_Special1_Fx.wav";
constexpr char const* SOUND_SUFFIX_SPECIAL_HARD = "_Special2.wav";
constexpr char const* SOUND_SUFFIX_SPECIAL_HARD_FX = "_Special2_Fx.wav";
constexpr char const* ANIMATION_SUFFIX_BACK_HIT = "_CoupArriere";
// A whole file name, not a suffix: putting a type text in front of it would name another file.
// Hero::SOUND_TAKE_HIT holds the same text.
constexpr char const* SOUND_GENERIC_PAIN = "Gen_Encaisse.wav";
constexpr char const* SOUND_WHIFF = "Gen_CoupAVide.wav";
constexpr char const* SOUND_DOZI_BERSERK_LOOP = "Dozi_KissEffectLoop.wav";

// --- Heroes ---
namespace Hero
{
constexpr char const* RAZAD = "Razad";
constexpr char const* ZERIDO = "Zerido";
constexpr char const* DOZI = "Dozi";
// One letter away from DOZI, and a different character. SCENE_MENTOR_TYPE repeats this text for
// the scene reader, so both have to keep the same value.
constexpr char const* MENTOR = "Doze";
constexpr char const* ANIM_EXCL_MARK = "HUD_!";
constexpr char const* SOUND_DETECTION = "Detection_Jardin.wav";
constexpr char const* TYPE_FX_RAZAD_COOP = "Fx_RazadCoop";
constexpr char const* ANIM_FX_RAZAD_COOP = "Coop_FxZeridoRazad";
// Also declared directly in BrNames with the same text, as the holder and the held one must agree
// on it. Code that opens both namespaces with using-directives has to qualify the name, or the
// compiler finds it ambiguous.
constexpr char const* MSG_GRABBED = "Grabbed";
// This message and the grenade's are not in HIT_MESSAGES, although their texts start with "Hit". A
// receiver has to compare them by themselves, since a walk through the table does not find them.
constexpr char const* MSG_HIT_REDORE_SLIDE = "HitRedoreSlide";
constexpr char const* MSG_HIT_GRENADE = "HitGrenade";
constexpr char const* SOUND_HIT = "Gen_Coup.wav";
constexpr char const* SOUND_HIT2 = "Gen_Coup2.wav";
constexpr char const* SOUND_TASER_IMPACT = "Gen_TaserImpact.wav";
constexpr char const* SOUND_TAKE_HIT = "Gen_Encaisse.wav";
constexpr char const* SOUND_COMBO_SUFFIX = "_Combo.wav";
} // namespace Hero
// --- Shared character states: animation suffixes, sounds, weapon type texts ---
constexpr char const* ANIM_IDLE = "MouvBaz"; // <type>_<weapon>MouvBaz
// Brings its own underscore, while ANIM_IDLE leaves it to the caller. "Dozi" and this give
// "Dozi_MouvBaz"; with a club the parts are "Dozi", "_", "Golf" and "MouvBaz", which give
// "Dozi_GolfMouvBaz".
constexpr char const* ANIM_IDLE_UNARMED = "_MouvBaz";
// Moves::ANIM_WALK has the same name but the text "_Marche". Inside that namespace the unqualified
// name means the other one, so a caller adding an underscore himself would get two.
constexpr char const* ANIM_WALK = "Marche";  // <type>_<weapon>Marche
constexpr char const* ANIM_HIT1 = "Coup1";   // <type>_<weapon>Coup1
// From the second blow on, the suffix starts with its underscore and leaves no place for a weapon,
// unlike the first. "Razad" and this give "Razad_Coup2", whatever he holds.
constexpr char const* ANIM_HIT2 = "_Coup2";
constexpr char const* ANIM_HIT3 = "_Coup3";
constexpr char const* ANIM_HIT4 = "_Coup4";
constexpr char const* ANIM_JUMP_START = "_DemarreSaut";
constexpr char const* ANIM_JUMP_FLIGHT = "_PendantSaut";
constexpr char const* ANIM_JUMP_HIT_START = "_DemarreCoupSaute";
constexpr char const* ANIM_JUMP_HIT_FLIGHT = "_PendantCoupSaute";
constexpr char const* ANIM_FALL = "_Chute";
constexpr char const* ANIM_FALL_ELECTRIFIED = "_ChuteElec";
// SOUND_KO_SUFFIX is this text with ".wav" added, so a character's knock-out animation and cry
// share one stem: "Dozi_KO" and "Dozi_KO.wav".
constexpr char const* ANIM_KO = "_KO";
constexpr char const* ANIM_GET_UP = "_Relev";
constexpr char const* ANIM_PAIN = "Blessure";  // <type>_<weapon>Blessure
// The weapon goes after this part, not before it as in the idle and walk names: "Dozi", "_Recup",
// "Golf" and "Down" make "Dozi_RecupGolfDown".
constexpr char const* ANIM_PICK_UP = "_Recup"; // <type>_Recup<weapon>Down / Up
constexpr char const* ANIM_PICK_UP_DOWN = "Down";
constexpr char const* ANIM_PICK_UP_UP = "Up";
// Equal to WEAPON_TASER followed by ANIM_HIT1. The general first-hit rule <type>_<weapon>Coup1
// thus leads to the same animation, and changing one of the texts alone would split them.
constexpr char const* ANIM_TASER = "TaserCoup1"; // <type>_TaserCoup1
constexpr char const* ANIM_FREE_FALL_HIT = "_DuringFreeFallHit";
constexpr char const* ANIM_FREE_FALL_LANDING = "_AfterFreeFallHit";
// A swing sound is joined from four parts: "Gen_", "Golf", "Coup" and ".wav" make
// "Gen_GolfCoup.wav". With "Taser" as the weapon the result is "Gen_TaserCoup.wav", the text
// SOUND_TASER gives whole.
constexpr char const* SOUND_SWING_PREFIX = "Gen_"; // Gen_<weapon>Coup.wav
constexpr char const* SOUND_SWING_SUFFIX = "Coup"; // then SOUND_EXTENSION
constexpr char const* SOUND_EXTENSION = ".wav";
constexpr char const* SOUND_MISS = "Gen_CoupAVide.wav";
constexpr char const* SOUND_JUMP = "Gen_Saut.wav";
constexpr char const* SOUND_GROUND_HIT = "Gen_ChuteSol.wav";
constexpr char const* SOUND_RESPAWN = "Gen_Respawn.wav";
constexpr char const* SOUND_TASER = "Gen_TaserCoup.wav";
constexpr char const* SOUND_KO_SUFFIX = "_KO.wav"; // <type>_KO.wav
// The weapon type texts are inserted as they stand in animation and sound names, so their capitals
// count and they carry no underscore. A renamed weapon needs its assets renamed too.
constexpr char const* WEAPON_GOLF = "Golf";
constexpr char const* WEAPON_TASER = "Taser";
constexpr char const* TYPE_HELICO = "Helico"; // falls without a knock-out cry

// --- Enemies: their AI and the hits they take ---
constexpr char const* MSG_GRABBED = "Grabbed";
// The release and escape messages and the end of the grab combo are declared again in Moves with
// equal texts. Changing a text in one block alone would leave one side of a grab waiting for a
// message the other no longer sends.
constexpr char const* MSG_FREE = "Free";
constexpr char const* MSG_ESCAPED = "Escaped";
constexpr char const* MSG_GRAB_COMBO_FINISH = "GrabComboFinish";
constexpr char const* SND_HIT = "Gen_Coup.wav";
constexpr char const* SND_HIT2 = "Gen_Coup2.wav";
// The attacker's type text followed by this names its combo cry ("Zerido_Combo.wav").
constexpr char const* SND_COMBO_SUFFIX = "_Combo.wav";
// The held enemy's type text followed by these name its held and hurt-while-held animations.
constexpr char const* ANIM_GRABBED_SUFFIX = "_Choper";
// Begins with the whole of ANIM_GRABBED_SUFFIX. To tell the held pose from the hurt one, compare
// the full name, as a prefix test for "_Choper" accepts both.
constexpr char const* ANIM_GRABBED_HURT_SUFFIX = "_ChoperBlessure";
// Heroes who grab, by type text; each holds an enemy at a distance of its own.
constexpr char const* HERO_ZERIDO = "Zerido";
constexpr char const* HERO_RAZAD = "Razad";
constexpr char const* HERO_DOZI = "Dozi";

// --- Data files ---

// --- Scene file element names ---
constexpr char const* SCENE_ROOT = "Scene";
// Element names are matched by their text. Where a reader uses BrDataElement::GetChild instead,
// the position of the child decides, so a writer must keep the order of the elements as well as
// these names.
constexpr char const* SCENE_PLAYER_START = "PlayerStart";
constexpr char const* SCENE_Y_LIMITS = "YLimits";
constexpr char const* SCENE_MIN = "Min";
constexpr char const* SCENE_MAX = "Max";
constexpr char const* SCENE_ID = "ID";
constexpr char const* SCENE_TYPE = "Type";
constexpr char const* SCENE_X_POS = "XPos";
constexpr char const* SCENE_Y_POS = "YPos";
constexpr char const* SCENE_DEPTH = "Depth";
constexpr char const* SCENE_ROT = "Rot";
constexpr char const* SCENE_SCALE = "Scale";
constexpr char const* SCENE_H_SCROLL_COEF = "HScrollCoef";
constexpr char const* SCENE_V_SCROLL_COEF = "VScrollCoef";
constexpr char const* SCENE_DECORATION = "Decoration";
constexpr char const* SCENE_ENEMY = "Enemy";
constexpr char const* SCENE_OBSTACLE = "Obstacle";
constexpr char const* SCENE_TRIGGER = "Trigger";
constexpr char const* SCENE_INVISIBLE_OBSTACLE = "InvisibleObstacle";
constexpr char const* SCENE_UNJUMPABLE_ZONE = "UnjumpableZone";
constexpr char const* SCENE_FREE_FALL_ZONE = "FreeFallZone";
constexpr char const* SCENE_WAY_POINT = "WayPoint";
// The element name has the same text as TYPE_SCROLL_BLOCKER but answers another question: it says
// what kind of entry this is, while the type text tells right from left.
constexpr char const* SCENE_SCROLL_BLOCKER = "ScrollBlocker";
constexpr char const* SCENE_WEAPON = "Weapon";
constexpr char const* SCENE_SPOT_LIGHT = "SpotLight";
constexpr char const* SCENE_SPOT_LIGHT_ORIGIN = "SpotLightOrigin";
constexpr char const* SCENE_POWER_UP = "PowerUp";
constexpr char const* SCENE_CHARACTER = "Character";
constexpr char const* SCENE_COLLISION_ZONE = "CollisionZone";
// A different element from the singular "PowerUp". The same holds for "WayPoint" and "WayPoints";
// in both pairs the singular is a prefix of the plural, so names have to be compared to their end.
constexpr char const* SCENE_POWER_UPS = "PowerUps";
constexpr char const* SCENE_CUSTOM_VALUE = "CustomValue";
constexpr char const* SCENE_DIALOG_ID = "DialogID";
constexpr char const* SCENE_ENEMIES = "Enemies";
constexpr char const* SCENE_GAME_ASSETS = "GameAssets";
constexpr char const* SCENE_NAME_ENTRY = "Name";
constexpr char const* SCENE_NEXT_TRIGGER = "NextTrigger";
constexpr char const* SCENE_SPEED_TRIGGER = "SpeedTrigger";
constexpr char const* SCENE_TO_SPAWN_ON_DEATH = "ToSpawnOnDeath";
constexpr char const* SCENE_AI_MODE = "AIMode";
constexpr char const* SCENE_WAY_POINTS = "WayPoints";
constexpr char const* SCENE_ORIGIN = "Origin";
// The one "Character" the reader builds.
constexpr char const* SCENE_MENTOR_TYPE = "Doze";
// Scene names that contain this are survival arenas.
constexpr char const* SCENE_SURVIVAL_MARK = "Survie-";

// --- The archive of the data set, in the data folder ---
constexpr char const* ARCHIVE_FILE = "MyBigFile.vbf";
// In the save folder: the archives found whole at a start (NoxBigFile::CheckAllEntries).
constexpr char const* ARCHIVE_CHECKED_FILE = "CheckedArchives.txt";

// --- Level sequence file ---
constexpr char const* LEVELS_FILE = "Levels.xml";
constexpr char const* LEVELS_ROOT = "Levels";
constexpr char const* LEVELS_LEVEL = "Level";
// The same text as SCENE_ROOT, but in the level sequence file. Which of the two is meant depends
// on the document being read.
constexpr char const* LEVELS_SCENE = "Scene";

// --- Survival waves ---
constexpr char const* ARENA_FILE = "Arena.xml";
constexpr char const* ARENA_ROOT = "Arena";
constexpr char const* ARENA_WAVE_MARK = "Wave";
constexpr char const* ARENA_LEFT = "Left";
constexpr char const* ARENA_RIGHT = "Right";
constexpr char const* ARENA_UR_TIMER = "URTimer";
constexpr char const* ARENA_UR_FREQ_TIMER = "URFreqTimer";
// The double n belongs to the text, here and in the name for the right side. Writer and reader
// have to take it from the constant, as "Enemies" would be a different element.
constexpr char const* ARENA_UR_LEFT_NUMBER = "URLeftEnnemiesNumber";
constexpr char const* ARENA_UR_RIGHT_NUMBER = "URRightEnnemiesNumber";
// The trigger type of the script that runs an arena's waves against the clock.
constexpr char const* ARENA_TIMED_SCRIPT = "SurvivalUR";

// --- Level furniture: props catalogue, props, pits, spot lights, missiles ---
constexpr char const* OBSTACLES_FILE = "Obstacles.xml";
constexpr char const* OBSTACLE_HIT_SOUND = "Gen_CoupObstacle.wav";
// Ends in a 0, so one appended digit gives a two-figure number: 3 makes "_Debrit_03". A plain 10
// would make "_Debrit_010", so the scheme suits the numbers 0 to 9.
constexpr char const* OBSTACLE_DEBRIS_INFIX = "_Debrit_0";
constexpr char const* SPOT_LIGHT_BEAM_TYPE = "SpotLightBeam";
constexpr char const* MISSILE_LAUNCH_SOUND = "Systeme_defense.wav";
// Named without "Fx_", as FX_IMPACT is. The prefix from Items::ANIM_FX_PREFIX turns it into
// "Fx_ExplosionVespa"; adding it here too would double it.
constexpr char const* MISSILE_EXPLOSION_FX = "ExplosionVespa";
constexpr char const* MISSILE_EXPLOSION_SOUND = "Explosion_Missile.wav";

// --- Hero moves: grabs, finisher, specials, co-operative attacks ---
namespace Moves
{
// The grab conversation between a hero and the character holding him or held by him.
constexpr char const* MSG_GOT_ME = "GotMe";
constexpr char const* MSG_SHAKE = "Shake";
constexpr char const* MSG_NO_SHAKE = "NoShake";
// This message and the two after it repeat texts of the enemies' block. Moves and the enemies' AI
// talk to each other by them, so the pairs must stay equal.
constexpr char const* MSG_ESCAPED = "Escaped";
constexpr char const* MSG_FREE = "Free";
constexpr char const* MSG_GRAB_COMBO_FINISH = "GrabComboFinish";
// The same text as MSG_HAZARD_0202 and likewise missing from HIT_MESSAGES. A hero busy with a move
// has to test for it apart from the listed hits.
constexpr char const* MSG_HIT_0202 = "Hit0202";
// Suffixes after a hero's or a boss's type text.
constexpr char const* ANIM_CHOP = "_Chop";
constexpr char const* ANIM_COMBO_CHOP = "_ComboChop";
constexpr char const* ANIM_BRAWLING = "_Brawling";
constexpr char const* TYPE_BRAWLING_ARM = "_BrawlingBras";
// A complete suffix that extends "_BrawlingBras" with a number. After the type text it gives
// "Zerido_BrawlingBras_03", so TYPE_BRAWLING_ARM must not be put in front of it as well.
constexpr char const* ANIM_BRAWLING_ARM_ZERIDO = "_BrawlingBras_03";
constexpr char const* ANIM_BRAWL_WAIT = "_BrawlWait";
constexpr char const* ANIM_BRAWL_IMPACT = "_BrawlImpact";
constexpr char const* ANIM_CRY = "_Pleure";
// Carries the underscore that BrNames::ANIM_WALK lacks and has no place for a weapon: "Zerido" and
// this give "Zerido_Marche".
constexpr char const* ANIM_WALK = "_Marche";
constexpr char const* ANIM_JUMP_START = "_DemarreSaut";
constexpr char const* ANIM_JUMP_DURING = "_PendantSaut";
constexpr char const* SOUND_STRUGGLE = "_Choppe.wav";
constexpr char const* SOUND_GRAB = "Gen_ChoppeEnnemi.wav";
// Specials.
constexpr char const* ANIM_ZERIDO_SOFT_START = "Zerido_SpecSoftStartDash";
// The special animations from here on are full names with the hero in them, not suffixes. Their
// steps differ from hero to hero, so another hero's name cannot be had by swapping the first word.
constexpr char const* ANIM_ZERIDO_SOFT_DASH = "Zerido_SpecSoftDuringDash";
constexpr char const* ANIM_ZERIDO_SOFT_HIT = "Zerido_SpecSoftHit";
constexpr char const* ANIM_ZERIDO_HARD_CHARGE = "Zerido_SpecHardCharge";
constexpr char const* ANIM_ZERIDO_HARD_HIT_START = "Zerido_SpecHardHitStart";
constexpr char const* ANIM_ZERIDO_HARD_HIT_DURING = "Zerido_SpecHardHitDuring";
constexpr char const* ANIM_ZERIDO_HARD_FX = "Zerido_SpecHardFx";
constexpr char const* SOUND_ZERIDO_SPECIAL1 = "Zerido_Special1.wav";
constexpr char const* SOUND_ZERIDO_SPECIAL2 = "Zerido_Special2.wav";
constexpr char const* ANIM_RAZAD_SOFT = "Razad_SpecSoft";
constexpr char const* ANIM_RAZAD_SOFT_END = "Razad_SpecSoftEnd";
constexpr char const* ANIM_RAZAD_HARD = "Razad_SpecHard";
constexpr char const* ANIM_DOZI_SOFT_START = "Dozi_SpecSoftStart";
constexpr char const* ANIM_DOZI_SOFT_DURING = "Dozi_SpecSoftDuring";
constexpr char const* ANIM_DOZI_HARD_START = "Dozi_SpecHardStart";
constexpr char const* ANIM_DOZI_HARD_CHARGE = "Dozi_SpecHardCharge";
constexpr char const* ANIM_DOZI_HARD_HIT = "Dozi_SpecHardHit";
// Co-operative attacks.
constexpr char const* ANIM_COOP_ZERIDO_DOZI = "Coop_ZeridoDozi";
// The order of the two heroes matters: "Coop_DoziZerido" and "Coop_ZeridoDozi" are different
// animations. Of the six ordered pairs of three heroes five are named here, with none for Razad
// before Zerido, so joining the type texts blindly can give a name outside this list.
constexpr char const* ANIM_COOP_DOZI_ZERIDO = "Coop_DoziZerido";
constexpr char const* ANIM_COOP_ZERIDO_RAZAD = "Coop_ZeridoRazad";
constexpr char const* ANIM_COOP_RAZAD_DOZI = "Coop_RazadDozi";
constexpr char const* ANIM_COOP_DOZI_RAZAD = "Coop_DoziRazad";
// Equal to "Razad" followed by ANIM_JUMP_HIT_FLIGHT: the co-operative attack borrows his ordinary
// jump-hit animation. ANIM_ZERIDO_FALL borrows from ANIM_JUMP_FLIGHT in the same way, so changes
// to those assets show here too.
constexpr char const* ANIM_RAZAD_FLY = "Razad_PendantCoupSaute";
constexpr char const* ANIM_ZERIDO_FALL = "Zerido_PendantSaut";
constexpr char const* ANIM_BLACK_SQUARE = "Gen_BlackSquare";
constexpr char const* SOUND_COOP_DOZI_ZERIDO = "DoziZerido_Coop.wav";
// There is one sound for a pair, in a fixed order that need not be the animation's. The animation
// is "Coop_ZeridoRazad" while this file puts Razad first, so the sound must be chosen by pair and
// not derived from the animation's name.
constexpr char const* SOUND_COOP_RAZAD_ZERIDO = "RazadZerido_Coop.wav";
constexpr char const* SOUND_COOP_DOZI_RAZAD = "DoziRazad_Coop.wav";
} // namespace Moves

// --- HUD: panels, boss bar, dialog box, pop-up, Go arrows, signs ---
namespace Hud
{
constexpr char const* LIFE_BAR_SHADER = "LifeBarTextureShader.txt";
// Type texts of the HUD elements.
constexpr char const* TYPE_BOSS = "HudBoss";
constexpr char const* TYPE_RIGHT_GO = "HudRightGo";
constexpr char const* TYPE_LEFT_GO = "HudLeftGo";
constexpr char const* TYPE_TIME_LABEL = "HudTimeLabel";
constexpr char const* TYPE_POPUP = "HudPopup";
// "PopUp" has a capital U here and in the next two, but not in "HudPopup". Comparing with regard
// to case, a prefix test for the panel's type does not take in its pieces.
constexpr char const* TYPE_POPUP_IMAGE = "HudPopUpImage";
constexpr char const* TYPE_POPUP_TITLE = "HudPopUpTitle";
constexpr char const* TYPE_POPUP_MESSAGE = "HudPopUpMessage";
constexpr char const* TYPE_ARROW_DOWN = "0202ArrowDown";
constexpr char const* TYPE_ARROW_UP = "0202ArrowUp";
constexpr char const* TYPE_ARROW_JUMP = "0202ArrowJump";
constexpr char const* TYPE_DANGER = "0202Danger";
constexpr char const* TYPE_GAME_OVER = "GameOverAsset";
constexpr char const* TYPE_DIALOG = "HudDialog";
constexpr char const* TYPE_DIALOG_HEAD = "HudDialogHead";
constexpr char const* TYPE_DIALOG_LABEL = "HudDialogLabel";
constexpr char const* TYPE_DIALOG_KEYS = "HudDialogKeys";
// The text lacks the r that "HudPlayerEnemyBackground" has. Code that looks for the panel must use
// this constant, because the usual spelling does not match.
constexpr char const* TYPE_PLAYER_BACKGROUND = "HudPlayerBackgound";
constexpr char const* TYPE_PLAYER_LIFE = "HudPlayerLife";
constexpr char const* TYPE_ENEMY_BACKGROUND = "HudPlayerEnemyBackground";
constexpr char const* TYPE_COMBO_SIGN = "HudComboDesc";
constexpr char const* TYPE_TIME_BONUS_SIGN = "HudTimeBonusDesc";
constexpr char const* TYPE_SCORE_LABEL = "HudPlayerScoreLabel";
constexpr char const* TYPE_BOSS_LIFE = "HudBossLife";
// Animations and single sprites.
constexpr char const* ANIM_ARROW_DOWN = "Fx_IndicationFlecheBas";
constexpr char const* ANIM_ARROW_UP = "Fx_IndicationFlecheHaut";
constexpr char const* ANIM_ARROW_JUMP = "Fx_IndicationFlecheSaut";
constexpr char const* ANIM_DANGER = "Fx_IndicationAttention";
constexpr char const* ANIM_GAME_OVER = "HUD_GameOver";
constexpr char const* ANIM_POPUP_BOX = "HUD_BoxNotice";
constexpr char const* ANIM_ANSWER_BOX = "HUD_BoxChoix"; // a question put to a hero in play
constexpr char const* ANIM_GO = "HUD_Go";
constexpr char const* ANIM_GO_REVERSE = "HUD_GoReverse";
constexpr char const* ANIM_BRAWLING_SIGN = "HUD_BrawlingTime"; // a boss's finisher begins
constexpr char const* ANIM_DIALOG_BACKGROUND = "HUD_DialogueBackground";
// The box of one speaker: his panel alone, the upper (panel 1) or the lower (panel 2).
constexpr char const* ANIM_DIALOG_BACKGROUND_UPPER = "HUD_DialogueBackgroundUpper";
constexpr char const* ANIM_DIALOG_BACKGROUND_LOWER = "HUD_DialogueBackgroundLower";
// A speaker "Dozi" gives "HUD_DialogueDozi". The background names above begin with the same
// prefix, so "Background" cannot serve as a speaker's name without picking the box's picture.
constexpr char const* ANIM_DIALOG_PREFIX = "HUD_Dialogue"; // followed by the speaker
constexpr char const* ANIM_BLACK_SQUARE = "Gen_BlackSquare";
constexpr char const* ANIM_COMBO_PREFIX = "HUD_ComboX";     // followed by 2, 3 or 4
// The plus sign is part of the name: a bonus of 5 gives "HUD_Time+5". The number is appended bare,
// without a sign or leading zero.
constexpr char const* ANIM_TIME_BONUS_PREFIX = "HUD_Time+"; // followed by 2, 5 or 10
constexpr char const* ANIM_DEFAULT_FRAME = "HUD_BarreVie_Zerido";
constexpr char const* ANIM_DEFAULT_ENEMY_FRAME = "HUD_BarreVie_ZEV";
constexpr char const* SPRITE_PLAYER_LIFE = "HUD_BarreVieJaunePerso";
constexpr char const* SPRITE_PLAYER_STAMINA = "HUD_BarreVieBleuePerso";
constexpr char const* SPRITE_ENEMY_LIFE = "HUD_BarreVieJauneEnnemi";
constexpr char const* SPRITE_BOSS_LIFE = "HUD_BarreVieJauneBoss";
// Sounds.
constexpr char const* SOUND_JINGLE_GO = "Gen_JingleGo.wav";
constexpr char const* SOUND_COMBO_SIGN = "Son_ComboMulti.wav";
// Written with a hyphen after "Son" where the combo sound has an underscore. The two names cannot
// be built from one common prefix.
constexpr char const* SOUND_TIME_BONUS_SIGN = "Son-Temps_TA.wav";
} // namespace Hud

// --- Menu framework, boot and start screens ---
// The animation of the pointer, shown from the start.
constexpr char const* CURSOR_ANIMATION = "Cursor";

namespace Menu
{
constexpr char const* BUTTON = "BrButton";
// Starts with the whole of BUTTON. A search for buttons has to compare the full type, or it takes
// their backgrounds as buttons too.
constexpr char const* BUTTON_BACKGROUND = "BrButtonBackground";
constexpr char const* BLACK_SCREEN = "StoryScreenBlackScreen";
constexpr char const* SOUND_SELECT = "UI_Select.wav";
constexpr char const* SOUND_NAVIGATE = "UI_Navig.wav";
constexpr char const* MUSIC_MENU = "Music_Menu.wav";
constexpr char const* JINGLE_SURVIVAL = "Jingle_Survival.wav";
constexpr char const* JINGLE_TIME_ATTACK = "Jingle_Time_Attack.wav";
// Screens that other parts of the game provide (BrMainMenu::SetScreenMaker).
constexpr char const* SCREEN_STORY = "StoryScreen";
constexpr char const* SCREEN_PAUSE = "PauseScreen";
constexpr char const* SCREEN_CREDITS = "CreditsScreen";
// Pictures of the screens.
constexpr char const* ANIM_STUDIO_LOGO = "Logo_TavroGames";
constexpr char const* ANIM_BLACK_SQUARE = "Gen_BlackSquare";
constexpr char const* ANIM_BACKGROUND_SIMPLE = "Menu_BackgroundSimple";
constexpr char const* ANIM_BACKGROUND_LOGO = "Menu_BackgroundLogo";
constexpr char const* ANIM_BACKGROUND_TEAM = "Menu_BackgroundTeam";
constexpr char const* ANIM_GAME_LOGO = "Menu_LogoBrawlers";
constexpr char const* ANIM_SMALL_BUTTON = "Menu_BoutonPetit";
// Begins with "Anim_" where the small button begins with "Menu_", so the size is not the only part
// that differs between the two names.
constexpr char const* ANIM_LARGE_BUTTON = "Anim_BoutonGrand";
constexpr char const* ANIM_TIP_BOX = "Menu_BoxTuto";
constexpr char const* ANIM_BUTTON_CURSOR = "Menu_Curseur";
constexpr char const* ANIM_QUESTION_BOX = "Menu_BoxContinue";
// Type texts of the screens' objects.
constexpr char const* LOGO_SCREEN_LOGO = "LogoScreenLogo";
constexpr char const* DISCLAIMER_BLACK_SCREEN = "DisclaimerScreenBlackScreen";
constexpr char const* DISCLAIMER_LABEL = "DisclaimerScreenDisclaimerLabel";
constexpr char const* LANGUAGES_BACKGROUND = "LanguagesScreenBackground";
constexpr char const* LANGUAGES_LOGO = "LanguagesScreenLogo";
constexpr char const* START_BACKGROUND = "StartScreenBackground";
constexpr char const* START_BUTTON_CURSOR = "StartScreenButtonCursor";
constexpr char const* POPUP_BACKGROUND = "PopupBackground";
constexpr char const* POPUP_FRAME = "PopupFrame";
constexpr char const* POPUP_TITLE = "PopupTitle";
constexpr char const* LOADING_BACKGROUND = "LoadingScreenBackground";
constexpr char const* LOADING_TIP_FRAME = "TipFrame";
constexpr char const* LOADING_TIP = "LoadingScreenTipLabel";
constexpr char const* LOADING_TEXT = "LoadingText";
// The dots are an object of their own beside the loading text, so they can be found and changed
// without touching it, provided that the type is compared whole.
constexpr char const* LOADING_DOTS = "LoadingTextDots";
constexpr char const* ERROR_BACKGROUND = "ErrorScreenBackground";
constexpr char const* ERROR_FRAME = "ErrorScreenFrame";
constexpr char const* ERROR_TITLE = "ErrorScreenTitleLabel";
constexpr char const* ERROR_MESSAGE = "ErrorScreenMessageLabel";
constexpr char const* ERROR_HINT = "ErrorScreenHintLabel";
} // namespace Menu

// --- Game set-up screens: mode, difficulty, player count, level, character, drop-in, biographies ---
namespace SetupScreens
{
constexpr char const* JINGLE_AVATAR = "Jingle_Avatar.wav";
constexpr char const* ANIM_DESCRIPTION_BOX = "Menu_BoxMode";
constexpr char const* ANIM_PLAYER_COUNT_BACKGROUND = "Menu_DoziKick";
constexpr char const* ANIM_LEVEL_BOX = "Menu_BoxLevel";
// Level 3 shows "Menu_ImageLevel3". The number counts from 1, so a level index that starts at 0
// needs 1 added first.
constexpr char const* ANIM_LEVEL_PICTURE = "Menu_ImageLevel"; // + level number 1 to 7
constexpr char const* ANIM_PREVIOUS = "Menu_FlecheGauche";
constexpr char const* ANIM_NEXT = "Menu_FlecheDroite";
constexpr char const* ANIM_PORTRAIT = "Menu_Character"; // + hero + language suffix
constexpr char const* ANIM_PLAYER1_FRAME = "Menu_PlayerSelect1";
// The player's number stands in the middle here and at the end in the first player's name. The
// frame has to be picked from the two constants, not by putting a number into one pattern.
constexpr char const* ANIM_PLAYER2_FRAME = "Menu_Player2Select";
constexpr char const* ANIM_DROP_IN_BOX = "HUD_BoxDropIn";
constexpr char const* ANIM_DROP_IN_ARROWS = "HUD_FlecheSelectionPerso";
constexpr char const* ANIM_DROP_IN_THUMB = "HUD_Selection_Perso"; // + hero
constexpr char const* ANIM_BIOS_BACKGROUND = "Menu_AvatarSelection";
// The same text as ANIM_IDLE_UNARMED, so a biography shows the character's unarmed idle animation
// as his portrait: "Razad_MouvBaz" for Razad.
constexpr char const* ANIM_BIOS_PORTRAIT_SUFFIX = "_MouvBaz";
constexpr char const* ANIM_SCROLL_UP = "Menu_FlecheHaut";
constexpr char const* ANIM_SCROLL_DOWN = "Menu_FlecheBas";
constexpr char const* TYPE_TITLE = "OptionsScreenTitleLabel";
constexpr char const* TYPE_MODE_BACKGROUND = "ModeSelectScreenBackground";
constexpr char const* TYPE_MODE_FRAME = "DescFrame";
constexpr char const* TYPE_MODE_TEXT = "DescText";
constexpr char const* TYPE_MODE_CURSOR = "ModeSelectScreenButtonCursor";
constexpr char const* TYPE_DIFFICULTY_BACKGROUND = "DifficultySelectBackground";
constexpr char const* TYPE_DIFFICULTY_FRAME = "DifficultyDescFrame";
constexpr char const* TYPE_DIFFICULTY_TEXT = "DifficultySelectPlayLabel";
constexpr char const* TYPE_PLAYER_COUNT_BACKGROUND = "PlayerCountSelectScreenBackground";
constexpr char const* TYPE_PLAYER_COUNT_CURSOR = "PlayerCountSelectScreenButtonCursor";
constexpr char const* TYPE_LEVEL_BACKGROUND = "LevelSelectScreenBackground";
constexpr char const* TYPE_LEVEL_TITLE = "LevelSelectScreenTitleLabel";
constexpr char const* TYPE_LEVEL_PICTURE = "LevelSelectScreenLevel"; // + level number
constexpr char const* TYPE_CHARACTER_BACKGROUND = "CharacterSelectBackground";
// The hero goes in the middle: "CharacterSelect", "Dozi" and "Image" make
// "CharacterSelectDoziImage". The background and both player frames share the prefix, and the
// ending tells the portraits from them.
constexpr char const* TYPE_CHARACTER_PORTRAIT = "CharacterSelect"; // + hero + "Image"
constexpr char const* TYPE_PLAYER1_FRAME = "CharacterSelectPlayer1Select";
constexpr char const* TYPE_PLAYER2_FRAME = "CharacterSelectPlayer2Select";
constexpr char const* TYPE_DROP_IN_BOX = "DropInBox";
// A printf format that takes one int: 2 gives "Survie-Arena2". It must keep the "Survie-" of
// SCENE_SURVIVAL_MARK, by which a scene is recognised as an arena; without it the level would not
// count as survival.
constexpr char const* SURVIVAL_SCENE = "Survie-Arena%d";
// Ends in letters, so the format above cannot produce it from a number and the last arena has to
// be chosen as a separate case. It too carries the survival mark.
constexpr char const* SURVIVAL_LAST_SCENE = "Survie-ArenaUR";
} // namespace SetupScreens

// --- Trigger type texts the enemies' scripts go by ---
namespace Trigger
{
constexpr char const* TYPE_YUPPIE_RESURRECT = "YuppieResurrect";
constexpr char const* TYPE_CHANDELIER = "0302Lustre";
} // namespace Trigger

// --- Menu screens: credits, pause, text, story, game over, continue (shared pictures: Menu) ---
namespace MenuScreens
{
constexpr char const* MUSIC_INTRO = "Music_Intro.wav";
constexpr char const* SOUND_PAUSE = "Son_Pause.wav";
constexpr char const* ANIM_BOX_PROFILE = "Menu_BoxProfile";
constexpr char const* ANIM_BACK_BUTTON = "Menu_Retour";
constexpr char const* ANIM_PAUSE_BOX = "HUD_PauseBox";
// The same picture as Hud::ANIM_ANSWER_BOX, which frames a question in play. Altering the asset
// changes both places.
constexpr char const* ANIM_YES_NO_BOX = "HUD_BoxChoix";
constexpr char const* ANIM_GAME_OVER = "HUD_GameOver";
constexpr char const* TYPE_CREDITS_PICTURE = "CreditsScreenBackground";
constexpr char const* TYPE_CREDITS_TITLE = "CreditsScreenTitleLabel";
constexpr char const* TYPE_CREDITS_LINE = "CreditsLine";
constexpr char const* TYPE_PAUSE_BOX = "PauseScreenBox";
constexpr char const* TYPE_PAUSE_TITLE = "PauseScreenTitleLabel";
constexpr char const* TYPE_PAUSE_QUESTION = "PauseScreenSureLabel";
constexpr char const* TYPE_STORY_LABEL = "StoryScreenStoryLabel";
constexpr char const* TYPE_GAME_OVER_PICTURE = "void";
constexpr char const* TYPE_GAME_OVER_LABEL = "GameOverTitleLabel";
constexpr char const* TYPE_STORY_PROMPT = "StoryScreenPromptLabel";
// A key into the language's texts, not the words to show. The prompt therefore follows the chosen
// language, and the key has to exist in each language file.
constexpr char const* LOC_STORY_PROMPT = "LOC01350"; // which key goes on from the story screen
constexpr char const* LOC_GAME_OVER = "LOC01351";    // the game-over title
} // namespace MenuScreens

// The option and information screens: profile, options, sound, graphics, controls, achievements, help,
// scores and console.
namespace OptionsScreens
{
constexpr char const* ANIM_BACKGROUND_ZERIDO = "Menu_BackGroundZerido";
// One letter shorter than MenuScreens::ANIM_BOX_PROFILE, and a different animation name. The two
// are not interchangeable, so take care which namespace is open.
constexpr char const* ANIM_BOX_PROFILE_TEXT = "Menu_BoxProfil";
constexpr char const* ANIM_BOX_CONTROL = "Menu_BoxControl";
constexpr char const* ANIM_BOX_SCORE = "Menu_BoxScore";
constexpr char const* ANIM_LOCK = "Menu_Lock";
constexpr char const* ANIM_ARROW_LEFT = "Menu_FlecheGauche";
constexpr char const* ANIM_ARROW_RIGHT = "Menu_FlecheDroite";
constexpr char const* BACK_TEXT = "    "; // no key: only the button's picture shows
constexpr char const* TYPE_TITLE = "OptionsScreenTitleLabel";
constexpr char const* TYPE_OPTIONS_BACKGROUND = "OptionsScreenBackground";
constexpr char const* TYPE_PROFILE_BACKGROUND = "ProfileScreenBackground";
constexpr char const* TYPE_PROFILE_BOX = "ProfileScreenPopUp";
constexpr char const* TYPE_PROFILE_CREATION_BOX = "ProfileScreenPopUpText";
constexpr char const* TYPE_PROFILE_LABEL = "ProfileScreenProfileLabel";
constexpr char const* TYPE_PROFILE_NAME_FIELD = "ProfileScreenCreateNameText";
constexpr char const* TYPE_PROFILE_CREATION_TITLE = "ProfileTitle";
constexpr char const* TYPE_SOUND_BACKGROUND = "SoundScreenBackground";
constexpr char const* TYPE_SOUND_TITLE = "SoundScreenTitleLabel";
constexpr char const* TYPE_GRAPHICS_BACKGROUND = "GraphicsScreenBackground";
constexpr char const* TYPE_GRAPHICS_TITLE = "GraphicsScreenTitleLabel";
constexpr char const* TYPE_CONTROLS_BACKGROUND = "ControlsScreenBackground";
constexpr char const* TYPE_CONTROLS_FRAME = "CtrlsFrame";
constexpr char const* TYPE_CONTROLS_TITLE = "ControlsScreenTitleLabel";
constexpr char const* TYPE_CONTROLS_PLAYER = "ControlsScreenPlayer1Label";
constexpr char const* TYPE_CONTROLS_DEVICE = "ControlsScreenPlayer1DeviceLabel";
constexpr char const* TYPE_CONTROLS_ACTION = "ControlsScreenPlayerActionLabel";
constexpr char const* TYPE_ACHIEVEMENTS_BACKGROUND = "AchievementsScreenBackground";
constexpr char const* TYPE_FRAME = "Frame";
constexpr char const* TYPE_ACHIEVEMENTS_TITLE = "AchievementsScreenTitleLabel";
// This text has no e after the v, unlike the other achievement types. A common "Achievements"
// prefix would leave the icons out.
constexpr char const* TYPE_ACHIEVEMENT_ICON = "AchievmentsScreenIcon";
// The title of an achievement, whereas TYPE_ACHIEVEMENTS_TITLE is the screen's heading and adds
// "Label" to this same text. Compare whole types to keep them apart.
constexpr char const* TYPE_ACHIEVEMENT_TITLE = "AchievementsScreenTitle";
constexpr char const* TYPE_ACHIEVEMENT_TEXT = "AchievementsScreenText";
constexpr char const* TYPE_HELP_BACKGROUND = "CharacterSelectBackground";
constexpr char const* TYPE_HELP_TITLE = "TitleLabel";
constexpr char const* TYPE_HELP_TEXT = "DescLabel";
constexpr char const* TYPE_SCORE_CELL = "ScoreInfo";
constexpr char const* TYPE_CONSOLE_BACKGROUND = "ConsoleBackground";
constexpr char const* TYPE_CONSOLE_PROMPT = "ConsoleScreenConsoleLabel";
constexpr char const* TYPE_CONSOLE_INPUT = "ConsoleScreenInput";
constexpr char const* TYPE_MESSAGE = "OptionsScreenMessageLabel";
} // namespace OptionsScreens

// --- Items: power-ups, weapons, effects, onomatopoeia ---
namespace Items
{
constexpr char const* POWER_UPS_FILE = "PowerUps.xml";
constexpr char const* WEAPONS_FILE = "Weapons.xml";
constexpr char const* ANIM_POWER_UP_PREFIX = "Item_";   // Item_<type>
constexpr char const* ANIM_WEAPON_PREFIX = "Arme_";     // Arme_<type>
constexpr char const* ANIM_FX_PREFIX = "Fx_";           // Fx_<effect>
constexpr char const* ANIM_WORD_PREFIX = "Onomatopee_"; // Onomatopee_<word>
// Begins with ANIM_WORD_PREFIX, so a word spelled "Bulle_01" would resolve to the bubble behind
// the words instead of a word's own picture.
constexpr char const* ANIM_WORD_BUBBLE = "Onomatopee_Bulle_01";
constexpr char const* SOUND_PICK_UP = "Gen_Ramasse.wav";
// Both letters are capitals here, while particles and animation names use "Fx". A case-sensitive
// search for one does not find the other.
constexpr char const* TYPE_FX = "FX";
constexpr char const* TYPE_FX_PARTICLE = "FxParticle";
constexpr char const* TYPE_WORD_BUBBLE = "OnomatopoeiaBubble";
constexpr char const* TYPE_WORD_TEXT = "OnomatopoeiaText";
} // namespace Items

} // namespace BrNames
