/*
 * Turns profiles and XML trees into strings that tests can compare. Snapshot goes through the
 * profile's getters, so it shows what the object holds in memory, not what the file holds.
 * CompressedText packs the output of PlainText, so both forms carry the same document.
 */
#pragma once

#include "BrAchievementArcheology.h"
#include "BrAchievementInt.h"
#include "BrAchievementTrinity.h"
#include "BrControlMap.h"
#include "BrProfile.h"
#include "CStdBuffer.h"
#include "CZLibBuffer.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <sstream>
#include <string>
#include <vector>

// Everything a profile keeps in the profiles file, as one line per field, so that two profiles compare
// with a readable difference.
inline std::string Snapshot(BrProfile& profile)
{
    std::ostringstream out;
    out << "name " << profile.GetName().ToUTF8() << "\n";
    out << "volumes " << profile.GetMainVolume() << " " << profile.GetMusicVolume() << " "
        << profile.GetFxVolume() << "\n";
    out << "full screen " << profile.GetFullScreen() << "\n";
    out << "resolution " << profile.GetResolutionWidth() << "x" << profile.GetResolutionHeight() << "\n";
    for (unsigned int type = 0; type < ACHIEVEMENT_COUNT; ++type)
    {
        // The profile must still hold its achievements, since GetAchievement gives null after
        // Term. The casts below add the progress that a concrete class keeps; an achievement of
        // another class prints only whether it was reached.
        BrAchievement const* achievement = profile.GetAchievement(static_cast<BrAchievementType>(type));
        out << "achievement " << type << " " << (achievement->IsAccomplished() ? "reached" : "unreached");
        if (auto const* counter = dynamic_cast<BrAchievementInt const*>(achievement))
            out << " count " << counter->GetCount();
        if (auto const* trinity = dynamic_cast<BrAchievementTrinity const*>(achievement))
            out << " heroes " << trinity->GetDozi() << trinity->GetRazad() << trinity->GetZerido();
        if (auto const* archeology = dynamic_cast<BrAchievementArcheology const*>(achievement))
        {
            out << " tablets ";
            // One flag per tablet in index order without separators, so a row starting with 01
            // means that tablet 0 is missing and tablet 1 is found.
            for (unsigned int i = 0; i < BrAchievementArcheology::TABLET_COUNT; ++i)
                out << archeology->GetTablet(i);
        }
        out << "\n";
    }
    // A profile has control maps for indices 0 and 1 only; index 2 would give null.
    for (unsigned int player = 0; player < 2; ++player)
    {
        BrControlMap const* map = profile.GetControlMap(player);
        out << "map " << player << " device " << map->GetInputDevice();
        for (int action = 0; action < BR_ACTION_COUNT; ++action)
        {
            BrControlMapInfo const info = map->GetControlMapInfo(static_cast<BrAction>(action));
            out << " (" << info.m_EventType << " " << info.m_CustomData << " " << info.m_ValidValue << ")";
        }
        out << "\n";
    }
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        out << "last level " << d << " " << profile.GetLastLevelDifficulty(static_cast<BrDifficulty>(d))
            << "\n";
    return out.str();
}

// The plain XML text of a tree, as the document writer lays it out.
inline std::string PlainText(NoxXMLElement* root)
{
    NoxXMLFile writer;
    CStdBuffer buffer;
    writer.PrintElement(root, buffer);
    // The length is passed explicitly, so the text does not depend on a terminating zero in the
    // buffer.
    return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
}

// The same in the compressed form the game writes.
inline std::string CompressedText(NoxXMLElement* root)
{
    std::string const plain = PlainText(root);
    CZLibBuffer packed;
    packed.Compress(reinterpret_cast<unsigned char const*>(plain.data()), plain.size(), 1);
    // Packed bytes may contain zeros, so the string must be built from pointer and size; stopping
    // at the first zero would cut it short.
    return std::string(reinterpret_cast<char const*>(packed.GetData()), packed.GetSize());
}
