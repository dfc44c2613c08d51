#pragma once

#include "NoxUnicode.h"

#include <vector>

class NoxApplication;
class NoxXMLElement;

// The enemy waves of one survival scene, read from "Arena.xml": under the root "Arena", one element named
// after each survival scene, whose children are its waves in play order (any name holding "Wave"). A wave's
// "Left" and "Right" children name enemy types by element name with a count as content; "URTimer",
// "URFreqTimer", "URLeftEnnemiesNumber" and "URRightEnnemiesNumber" give the timed reinforcements and carry
// over to the waves after them. The scene creates one when it loads a survival scene; the survival scripts
// read it. It creates no objects and has no per-frame work.
class BrArena
{
public:
    struct BrArenaWave
    {
        std::vector<NoxUnicode> m_LeftEnnemies; // one entry per enemy: a count of n stands n times
        std::vector<NoxUnicode> m_RightEnnemies;
        float m_URTimer = 0.0f;     // seconds the wave lasts
        float m_URFreqTimer = 0.0f; // seconds between two reinforcements
        int m_URLeftEnnemiesNumber = 0;
        int m_URRightEnnemiesNumber = 0;
    };

    // Most enemies one count may bring, and one side of a wave in all: the enemy registry is finite, and a
    // mistyped count must not expand into millions of names.
    static constexpr int MAX_COUNT = 256;
    static constexpr int MAX_SIDE = 1024;

    explicit BrArena(NoxApplication* application);
    // A copy is bound to the same application, with no name and no waves.
    BrArena(BrArena const& other);
    // Copies the application only.
    BrArena& operator=(BrArena const& other);
    virtual ~BrArena();

    // Remembers the scene name and reads its waves from "Arena.xml", registered with the file layer only
    // while it is read unless it was registered before. BrLevelException naming the file for a
    // root that is not "Arena", an arena the file lacks or one without waves, a child of the arena that is no
    // wave, or a count or value out of range; the file layer's exception for a file missing or unreadable.
    // A timed arena (its scene runs the timed script) is also refused for a wave that leaves out one of the
    // four reinforcement values, or asks for a batch from a side that brings nobody in that wave.
    void Load(NoxUnicode const& name, bool timed = false);
    // Reads the waves of the element named after the remembered name; no such element gives no waves.
    // BrLevelException naming the file, the arena, the wave and the element for an enemy name the survival
    // scripts do not bring in, or a count that is not a whole number from 0 to MAX_COUNT.
    void LoadFromXMLRoot(NoxXMLElement const* root);
    // Reads every arena of the document as its survival scene would, raising what loading it would raise;
    // the data check's reading of the file.
    static void CheckDocument(NoxXMLElement const* root);
    // Reads the arena of that name as a timed arena, raising what loading it would raise.
    static void CheckTimedArena(NoxXMLElement const* root, NoxUnicode const& name);
    // Load again with the remembered name and kind; nothing when there is no name.
    void Reload();

    NoxApplication* GetApplication() const { return m_Application; }
    NoxUnicode const& GetName() const { return m_Name; }
    int GetWavesNumber() const { return static_cast<int>(m_Waves.size()); }

    // A wave index out of range answers 0, 0.0 or an empty text.
    int GetLeftEnnemiesNumber(int wave) const;
    int GetRightEnnemiesNumber(int wave) const;
    float GetURTimer(int wave) const;
    float GetURFreqTimer(int wave) const;
    int GetURLeftEnnemiesNumber(int wave) const;
    int GetURRightEnnemiesNumber(int wave) const;
    // The entry of that side's list; an empty text when the entry index is at or past the count.
    // NoxArrayException for a negative entry index on a wave in range.
    NoxUnicode GetLeftEnnemy(int entry, int wave) const;
    NoxUnicode GetRightEnnemy(int entry, int wave) const;

private:
    static void CheckRoot(NoxXMLElement const* root);
    BrArenaWave const* FindWave(int wave) const;
    static NoxUnicode GetEnnemy(std::vector<NoxUnicode> const& side, int entry);

    NoxUnicode m_Name;
    bool m_Timed = false;
    NoxApplication* m_Application;
    std::vector<BrArenaWave> m_Waves;
};
