#pragma once

// A street with the enemies a test places: the game's first street, emptied, as the fights of the window
// tests are played on.

#include "BrApplication.h"
#include "NoxFileManager.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace teststreet
{
// An enemy of the street: its scene identifier, type text and place.
struct Enemy
{
    int id;
    std::string type;
    float x, y;
    float scale = 0.75f;
};

// What of the shipped street stays besides its player start and walking band.
enum class Keeps
{
    Decorations,       // its decorations
    DecorationsBounds, // also its scroll blockers and invisible walls
};

// "<name>value</name>" on a line.
inline std::string Field(char const* name, std::string const& value)
{
    return "<" + std::string(name) + ">" + value + "</" + name + ">\n";
}

// An "Enemy" element who spawns nobody at his knock-out and carries no weapon.
inline std::string EnemyElement(Enemy const& enemy)
{
    return "<Enemy>\n" + Field("ID", std::to_string(enemy.id)) + Field("Type", enemy.type) +
           Field("XPos", std::to_string(enemy.x)) + Field("YPos", std::to_string(enemy.y)) +
           Field("Depth", "0") + Field("Rot", "0") + Field("Scale", std::to_string(enemy.scale)) +
           Field("HScrollCoef", "1") + Field("VScrollCoef", "1") + "<ToSpawnOnDeath>\n</ToSpawnOnDeath>\n" +
           Field("Weapon", "0") + "</Enemy>\n";
}

// An item lying in the street: a "Weapon" or a "PowerUp" element.
inline std::string ItemElement(char const* element, int id, char const* type, float x, float y)
{
    return "<" + std::string(element) + ">\n" + Field("ID", std::to_string(id)) + Field("Type", type) +
           Field("XPos", std::to_string(x)) + Field("YPos", std::to_string(y)) + Field("Depth", "0") +
           Field("Rot", "0") + Field("Scale", "1") + Field("HScrollCoef", "1") + Field("VScrollCoef", "1") +
           "</" + element + ">\n";
}

inline std::string WeaponElement(int id, char const* type, float x, float y)
{
    return ItemElement("Weapon", id, type, x, y);
}

inline std::string PowerUpElement(int id, char const* type, float x, float y)
{
    return ItemElement("PowerUp", id, type, x, y);
}

// The first street of the game (its shipped L1S1.xml) without its own enemies, props, items and scripts,
// then the enemies and any further elements given.
inline std::string StreetWith(std::vector<Enemy> const& enemies, std::string const& more = "",
                              Keeps keeps = Keeps::Decorations)
{
    std::ifstream in(testpaths::ShippedFile("L1S1.xml"), std::ios::binary);
    std::string const shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream lines(shipped);
    std::string scene, element;
    for (std::string text; std::getline(lines, text);)
    {
        // Each element of the scene opens and closes on lines of its own.
        if (element.empty() && text.size() > 2 && text[0] == '<' && text[1] != '/' && text != "<Scene>")
            element = text.substr(1, text.find('>') - 1);
        bool const keep = element.empty() || element == "PlayerStart" || element == "YLimits" ||
                          element == "Decoration" ||
                          (keeps == Keeps::DecorationsBounds &&
                           (element == "ScrollBlocker" || element == "InvisibleObstacle"));
        if (keep && text != "</Scene>")
            scene += text + "\n";
        if (!element.empty() && text == "</" + element + ">")
            element.clear();
    }
    for (Enemy const& enemy : enemies)
        scene += EnemyElement(enemy);
    return scene + more + "</Scene>\n";
}

// Writes the scene as <name>.xml into the folder and lets the game find it there: ChangeScene(name)
// plays it.
inline void WriteStreet(BrApplication& app, TestTempDir const& folder, char const* name,
                        std::string const& scene)
{
    std::ofstream(folder.Path() / (std::string(name) + ".xml"), std::ios::binary) << scene;
    app.GetFileManager()->AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
}
} // namespace teststreet
