/*
 * Plays short scripts of joins, leaves and deletions on a hero's front attack queue and mirrors
 * each change in a plain vector. At every question the hero's count of the attackers ahead of an
 * enemy is compared with a fresh walk of that vector. Both sides must change in the same step, or
 * later questions compare different queues.
 */
#include "BrPlayerTestApplication.h"

#include "BrEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
bool Thugs(BrEnemy const* enemy)
{
    return enemy->GetType() == "Thug";
}

bool Everyone(BrEnemy const*)
{
    return true;
}

struct QueueCase
{
    char const* what;
    // Steps, one letter an enemy: "+a" joins the queue, "-a" leaves it, "xa" is deleted from the world
    // (having joined without being targeted, nothing takes him out of the queue), "*" empties the queue and
    // "?" asks every enemy's count for both tests.
    char const* steps;
};

// GoogleTest finds this by its name and signature, and so names a failing case by its sentence.
void PrintTo(QueueCase const& c, std::ostream* out)
{
    *out << c.what;
}

class BrFrontAttackQueueCounts : public testing::TestWithParam<QueueCase>
{
};

// The counts kept between changes give, at every question, what one walk of the live queue gives.
TEST_P(BrFrontAttackQueueCounts, AreThoseOfAWalkOfTheLiveQueue)
{
    BrPlayerTestApplication app;
    BrPlayer* hero = app.Hero("Razad");
    std::map<char, BrEnemy*> enemies;
    // Only c is no Thug, so the two tests give different counts once he is queued ahead of
    // someone.
    for (char name : std::string("abcde"))
        enemies[name] = app.MakeCharacter<BrEnemy>(name == 'c' ? "Agent" : "Thug");
    std::vector<BrEnemy*> queue; // the live queue, in order
    std::vector<char> deleted;
    std::string const steps = GetParam().steps;
    for (size_t at = 0; at < steps.size(); ++at)
    {
        char const step = steps[at];
        if (step == ' ')
            continue;
        if (step == '*')
        {
            hero->RemoveAllFrontAttackEnemies();
            queue.clear();
            continue;
        }
        if (step == '?')
        {
            // Deleted enemies stay in the map, so they are skipped here; their pointers must not
            // be used again.
            for (auto const& [name, enemy] : enemies)
                if (std::find(deleted.begin(), deleted.end(), name) == deleted.end())
                    for (bool (*test)(BrEnemy const*) : {&Thugs, &Everyone})
                    {
                        unsigned int walked = 0;
                        // The walk stops at the enemy himself, and one who is not queued gets the
                        // whole queue. After "+a +b +c +d", d has 2 thugs and 3 of everyone before
                        // him, while e has 3 and 4.
                        for (size_t i = 0; i < queue.size() && queue[i] != enemy; ++i)
                            walked += test(queue[i]) ? 1u : 0u;
                        EXPECT_EQ(hero->CountFrontAttackersBefore(enemy, test), walked)
                            << "enemy " << name << (test == &Thugs ? ", thugs" : ", everyone") << " at step "
                            << at;
                    }
            continue;
        }
        // Moves on to the enemy's letter, so a sign must be followed directly by one of a to e;
        // at() throws on another.
        char const name = steps[++at];
        BrEnemy* enemy = enemies.at(name);
        if (step == '+')
        {
            hero->AddFrontAttackEnemy(enemy);
            // One already queued keeps his place when he joins again.
            if (std::find(queue.begin(), queue.end(), enemy) == queue.end())
                queue.push_back(enemy);
        }
        else if (step == '-')
        {
            hero->RemoveFrontAttackEnemy(enemy);
            queue.erase(std::remove(queue.begin(), queue.end(), enemy), queue.end());
        }
        else if (step == 'x')
        {
            // The hero is not told by the test; the step lets the deletion run before the next
            // question.
            app.GetGameAssetManager()->DeleteGameAsset(enemy);
            app.Step();
            queue.erase(std::remove(queue.begin(), queue.end(), enemy), queue.end());
            deleted.push_back(name);
        }
    }
}

// A question ahead of a change lets counts be kept, so the question after it catches any left
// stale.
INSTANTIATE_TEST_SUITE_P(
    Table, BrFrontAttackQueueCounts,
    testing::Values(QueueCase{"joins at the end", "? +a +b ? +c +d ?"},
                    QueueCase{"a repeated join", "+a +b ? +a ? +b +c ?"},
                    QueueCase{"one leaves from the middle and joins again",
                              "+a +b +c +d ? -b ? +b ? -a -d ?"},
                    QueueCase{"one deleted while still queued", "+a +b +c +d ? xb ? +e ? xa ?"},
                    QueueCase{"one deleted that was not queued", "+a +c ? xd ? +e ?"},
                    QueueCase{"emptied and filled again", "+a +b +c ? * ? +d +a ? * +e ?"}));
} // namespace
