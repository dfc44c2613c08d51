#pragma once

#include <string>
#include <vector>

class DataProblems;
class NoxXMLElement;

// The rules of the level content that a file alone shows, over a built data folder:
// - Levels.xml: root "Levels" with seven "Level" elements of at least one scene each, after a child 0 that
//   is no scene; every scene a plain name without "Survie-" whose file exists, named once;
// - Arena.xml: root "Arena" with the seven arenas, each with at least one wave, naming enemies of the
//   survival spawn table; every wave of the timed arena gives its four values and lists someone on a side
//   it draws batches from;
// - every scene of Levels.xml and every arena scene: root "Scene", "PlayerStart" and "YLimits" first,
//   the nine common children in order, file identifiers unique and positive, every link 0 or an existing
//   identifier, trigger and enemy types from the known lists, exactly one start trigger (one of the level
//   that lists the scene, "Survival1" or "SurvivalUR" for an arena) whose zone holds both player starts,
//   the props that the scripts of the scene's start name (those of Obstacles.xml and the level 6
//   emitters), and no enemy in an arena.
class LevelContentCheck
{
public:
    LevelContentCheck(std::string folder, DataProblems& problems);
    void Run();

private:
    void Problem(std::string const& text);
    // The scene files Levels.xml names, each with its level's number ("02").
    std::vector<std::pair<std::string, std::string>> CheckLevels();
    void CheckArenas();
    // Every child of an arena is a wave (what the waves hold is the game's own reading, BrArena).
    void CheckWaves(NoxXMLElement const& arena);
    // startType: the start trigger the scene must hold, '?' standing for any digit ("02??Start").
    void CheckScene(std::string const& name, std::string const& startType);
    void CheckObjects(std::string const& file, NoxXMLElement const& root);
    // The type of the scene's one start trigger when it fits, else empty.
    std::string CheckStart(std::string const& file, NoxXMLElement const& root, std::string const& startType);
    void CheckNamedProps(std::string const& file, std::string const& number, NoxXMLElement const& root);

    std::string m_Folder;
    DataProblems& m_Problems;
};
