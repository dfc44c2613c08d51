#pragma once

#include <cstdint>

class BrApplication;
class NoxXMLElement;

// Where the game stands in the story: a level index and a scene index in "Levels.xml", whose root
// "Levels" holds one "Level" per level; a level's child 0 is skipped and each later "Scene" names a
// scene file. The document is read once and stays registered with the file manager; when it is read,
// every scene it names must be a plain name whose file the data holds (BrLevelException otherwise).
class BrLevel
{
public:
    explicit BrLevel(BrApplication* application);
    BrLevel(BrLevel const& other) = default;
    BrLevel& operator=(BrLevel const& other) = default;
    virtual ~BrLevel();

    unsigned int GetCurrentLevelIndex() const { return m_CurrentLevelIndex; }
    unsigned int GetCurrentLevelScene() const { return m_CurrentLevelScene; }
    BrApplication* GetApplication() const { return m_Application; }

    // Checks everything first, then makes (level, scene) current and asks the application for the scene.
    void LoadScene(unsigned int level, unsigned int scene);
    // The checks of LoadScene alone: BrLevelException when the list has no such level or scene.
    void CheckScene(unsigned int level, unsigned int scene) const;
    // Whether "Levels.xml" lists that scene; false, not an exception, when the list cannot be read.
    bool HasScene(unsigned int level, unsigned int scene) const;
    // Reads the level list at the start, as play reads it (the document stays for play): a copy in the data
    // folder that is not read (the archive's is) is told by that read, at the start. A list that cannot be
    // read or is wrong is refused when play opens it.
    void ReadLevelList() const;
    // The next scene, or at the end of a level the next level's first, shown through the loading screen;
    // finishing a level records it in the current profile. After the last level it only records the
    // progress; a call after that raises BrLevelException, which the caller handles.
    void LoadNextScene();

    // Far above the shipped level list (under 2 KiB): a list beyond it is refused unread rather than parsed
    // and walked for minutes.
    static constexpr std::uintmax_t MAX_LEVELS_FILE_BYTES = 1u << 20;
    // BrLevelException naming the file when a level list of that many bytes is beyond the bound.
    static void CheckLevelsFileSize(std::uintmax_t bytes);
    // BrLevelException naming the file and the level when two levels of the list have the same 'Name' (their
    // child 0), which tells a person which level is which.
    static void CheckLevelNames(NoxXMLElement const* root);

private:
    NoxXMLElement* OpenLevels() const;
    void CheckSceneNames(NoxXMLElement const* root) const;
    NoxXMLElement* FindScene(unsigned int level, unsigned int scene) const;

    BrApplication* m_Application;
    unsigned int m_CurrentLevelIndex;
    unsigned int m_CurrentLevelScene;
    mutable unsigned int m_CheckedLevelsID = 0; // the file identifier of the list last found sound
};
