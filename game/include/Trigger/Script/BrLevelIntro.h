#pragma once

#include "BrHudLevelTitle.h"
#include "BrScriptTrigger.h"
#include "BrWorld.h"
#include "NoxGameAssetHandle.h"

#include <string>
#include <vector>

class BrEnemy;

// The frame the openings of levels three to six share: a hold on the black screen, the music and the
// fade-in, the level's title card, a short exchange of lines and the fight's start, with the ambient
// sounds of the props that make them. Each opening keeps its own step table and calls these with its
// values.
class BrLevelIntro : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;              // seconds of black screen before the fade-in
    static constexpr float TITLE = 3.0f;             // seconds the title card stays in a story game
    static constexpr float TIME_ATTACK_TITLE = 1.0f; // and in time attack
    // An enemy that never comes into view does not hold the opening back.
    static constexpr float APPROACH_TIME_OUT = 10.0f; // seconds
    static constexpr float IN_VIEW_X = 300.0f;        // the x at or left of which an enemy may speak
    static constexpr unsigned int EMITTERS = 32;      // props of one ambient sound at most
    static constexpr unsigned int FIRST_PANEL = 1;
    static constexpr unsigned int SECOND_PANEL = 2;
    static constexpr char const* FIGHT_SOUND = "Gen_Fight.wav";
    // The level's title card: its text, with the level's number, and its length with the end mark.
    static constexpr char const* TITLE_KEY = "LOC20004";
    static constexpr unsigned int TITLE_MAXIMUM = 32;

    BrLevelIntro();
    ~BrLevelIntro() override;

    BrHudLevelTitle const& GetTitle() const { return m_Title; }
    float GetTimer() const { return m_Timer; }

protected:
    // The first enabled and shown enemy of class T among the world's objects after `skip` others of it;
    // null (with a log line) when there is none. Its AI goes off.
    template <class T> T* Freeze(unsigned int skip, char const* what)
    {
        for (unsigned int i = 0; i < GetWorld().CountObjects(); ++i)
        {
            auto* enemy = dynamic_cast<T*>(GetWorld().ObjectAt(i));
            if (enemy == nullptr || !enemy->GetEnabled() || !enemy->GetRender() || skip-- > 0)
                continue;
            FreezeEnemy(enemy);
            return enemy;
        }
        Log((std::string("no ") + what + " among the world's objects; its part is left out").c_str());
        return nullptr;
    }
    void FreezeEnemy(BrEnemy* enemy);
    // The heroes in play face right.
    void TurnHeroes();
    // Steps 0 to 2 of every opening: the hold, then the music (none when null) and the fade-in; the
    // heroes' controls once the picture is clear (on when they may walk while the card shows); the card
    // with the level's number and its name (the time-attack description in time attack). True while one of
    // them is the current step.
    enum class CardControls
    {
        WALK, // the heroes may walk while the card shows
        HELD
    };
    bool RunOpening(float dt, char const* music, CardControls controls, unsigned int level);
    // The card's time: once out, the card goes; true then.
    bool TitleDone(float dt);
    // The card's end in a story game; in time attack the clock starts and the script goes to its fight
    // step instead, and false is answered.
    bool TitleDoneInStory(float dt, int fightStep);
    void ClearDialog();
    // The solo wording with one hero in play, the duo one with two.
    char const* Wording(char const* solo, char const* duo) const;
    // An enemy at or left of IN_VIEW_X, or gone, or the time-out passed.
    bool WaitInView(BrEnemy const* enemy, float dt, char const* what);
    // The fight: every player's controls, the enemies' AI, damage, and the fight sound where asked.
    void StartFight(std::vector<BrEnemy*> const& enemies, bool fightSound);

    // The world's objects of that type text (props of class T), in child order, at most `room` of them.
    template <class T = BrGameAsset>
    void Collect(char const* type, std::vector<NoxGameAssetHandle>& out, unsigned int room) const
    {
        for (unsigned int i = 0; i < GetWorld().CountObjects() && out.size() < room; ++i)
        {
            auto* prop = dynamic_cast<T*>(GetWorld().ObjectAt(i));
            if (prop != nullptr && prop->GetType() == NoxUnicode(type))
                out.emplace_back(prop);
        }
    }
    // The sound runs while one of the props still in the world is on screen; nothing without any.
    static void PlayWhileOnScreen(std::vector<NoxGameAssetHandle> const& props, char const* sound);

    BrHudLevelTitle m_Title;
    float m_Timer = 0.0f; // seconds
};
