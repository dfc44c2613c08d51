#pragma once

// The shipped scene files as their text spells them, for tests of what the data places.

#include "TestFiles.h"
#include "TestPaths.h"

#include "BrNames.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testscenes
{
struct SceneObject
{
    std::string element;
    std::string type;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    std::vector<int> enemies;  // a trigger's or a blocker's list
    std::vector<int> powerUps; // a prop's power-ups, revealed when it breaks
    int link = 0;              // a backup trigger's ZEV, a resurrection trigger's Yuppie
    int weapon = 0;            // an enemy's weapon
};

// A data file of the sources, read.
inline std::unique_ptr<NoxXMLFile> ReadDocument(std::filesystem::path const& file)
{
    auto document = std::make_unique<NoxXMLFile>();
    std::vector<unsigned char> const bytes = testfiles::ReadBytes(file.string());
    document->LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    return document;
}

// The objects of a scene file by level ID.
inline std::map<int, SceneObject> ReadScene(std::filesystem::path const& file)
{
    std::unique_ptr<NoxXMLFile> const document = ReadDocument(file);
    std::map<int, SceneObject> objects;
    NoxXMLElement const* root = document->GetXMLRoot();
    for (unsigned int i = 2; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root->GetChild(i);
        if (element.GetChildCount() < 9)
            continue;
        SceneObject object;
        object.element = element.GetName().ToUTF8();
        object.type = element.GetChild(1)->GetContent().ToUTF8();
        object.x = element.GetChild(2)->GetContent().CastToFloat();
        object.y = element.GetChild(3)->GetContent().CastToFloat();
        object.scale = element.GetChild(6)->GetContent().CastToFloat();
        for (unsigned int k = 9; k < element.GetChildCount(); ++k)
        {
            NoxXMLElement const& child = *element.GetChild(k);
            std::vector<int>* list = child.GetName() == BrNames::SCENE_ENEMIES     ? &object.enemies
                                     : child.GetName() == BrNames::SCENE_POWER_UPS ? &object.powerUps
                                                                                   : nullptr;
            for (unsigned int e = 0; list != nullptr && e < child.GetChildCount(); ++e)
                list->push_back(child.GetChild(e)->GetContent().CastToInt());
            if (child.GetName() == "ZEV" || child.GetName() == "Yuppie")
                object.link = child.GetContent().CastToInt();
            if (child.GetName() == "Weapon" && object.element == "Enemy")
                object.weapon = child.GetContent().CastToInt();
        }
        objects[element.GetChild(0)->GetContent().CastToInt()] = object;
    }
    return objects;
}

// The element's first child of that name; null when none.
inline NoxXMLElement const* Child(NoxXMLElement const& element, char const* name)
{
    for (unsigned int i = 0; i < element.GetChildCount(); ++i)
        if (element.GetChild(i)->GetName() == name)
            return element.GetChild(i);
    return nullptr;
}

// The entries of a shipped catalogue under data/ (Obstacles.xml, PowerUps.xml, ...): the text of each
// entry's first child (its name or type), and the entry.
template <class Visit> void ForEachEntry(char const* file, Visit const& visit)
{
    std::unique_ptr<NoxXMLFile> const document =
        ReadDocument(std::filesystem::path(testpaths::SourceDir()) / "data" / file);
    NoxXMLElement const* root = document->GetXMLRoot();
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetChildCount() > 0)
            visit(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8(), *root->GetChild(i));
}

// The shipped scenes (story streets "L...", survival arenas "Survie-...") by file name.
inline std::map<std::string, std::filesystem::path> ShippedScenes()
{
    std::filesystem::path const levels = std::filesystem::path(testpaths::SourceDir()) / "data" / "levels";
    std::map<std::string, std::filesystem::path> scenes;
    for (auto const& entry : std::filesystem::directory_iterator(levels))
    {
        std::string const name = entry.path().filename().string();
        if (entry.path().extension() == ".xml" && name != "Levels.xml" &&
            (name[0] == 'L' || name.rfind("Survie-", 0) == 0))
            scenes[name] = entry.path();
    }
    return scenes;
}
} // namespace testscenes
