#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class DataProblems;

// What the game's data files say of each other, read from a built data folder, and the checks run on it.
class DataCheck
{
public:
    // Reads Animations.xml, Sounds.xml, Characters.xml and Obstacles.xml of the folder; a file that is
    // missing or malformed is a refusal told to `problems`, not an exception, and the checks that read it
    // leave what they would check of it unchecked.
    DataCheck(const std::string& folder, DataProblems& problems);

    // Every animation a character or prop lists exists, every sound a prop names is listed and has its file,
    // and Sounds.xml lists the cry of each character knocked out.
    void CheckReferences();
    // Runs the game's own checks on the folder: those of start-up (Characters.xml, Obstacles.xml and the
    // item catalogues) and the scene reader's on every scene of the folder, named by Levels.xml or not.
    void CheckWithGameReaders();
    // Applies a table of frame rules, one a line: "<animation> frames>=<n>" and/or "loop=<0|1>"; a name
    // starting with "*_" stands for that suffix on every character type of Characters.xml. A line
    // "key <LOC id>" asks for that text in the five language files, "sound <file>" for a listed sound.
    void CheckFrameTable(const std::string& tablePath);
    // Every text the game's code names (BrGameTexts) is in each of the five language files, not empty and
    // within the length of its kind.
    void CheckGameTexts();
    // Dialogs.xml is what the game accepts, its lines have their texts in the five languages, each "Next"
    // names a dialog, and every dialog a scene of the folder asks for is there. Call after
    // CheckWithGameReaders, which gathers the scenes' dialogs.
    void CheckDialogs();

private:
    struct Animation
    {
        int frames = 0;
        bool loop = false;
    };
    struct Character
    {
        std::string name;
        std::vector<std::string> animations;
    };

    void Problem(const std::string& text);
    // Whether the file was refused; when it was, `what` is noted as left unchecked.
    bool Skipped(const std::string& file, const std::string& what);
    void CheckAnimationListed(const std::string& owner, const std::string& animation);
    // The text is in each language file, not empty and at most maxLength characters long.
    void CheckKey(const std::string& where, const std::string& key, unsigned int maxLength);
    void ReadLanguages();

    std::string m_Folder;
    std::map<std::string, Animation> m_Animations;
    std::set<std::string> m_Sounds;
    std::map<std::string, std::map<std::string, unsigned int>>
        m_LanguageTexts; // language -> LOC id -> length
    std::vector<Character> m_Characters;
    DataProblems& m_Problems;
    bool m_LanguagesRead = false;
    std::map<std::string, std::string> m_SceneDialogs; // dialog -> the first scene that asks for it
    struct Obstacle
    {
        std::string name;
        std::vector<std::string> animations, sounds;
    };
    std::vector<Obstacle> m_Obstacles;
};
