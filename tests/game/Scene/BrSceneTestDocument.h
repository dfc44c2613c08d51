#pragma once

#include "../Application/BrTestApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// Scene documents for the scene tests, written as text.
namespace BrSceneTestDocument
{
inline std::string Leaf(std::string const& name, std::string const& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

// The nine common children.
inline std::string Common(int id, std::string const& type, float x = 0.0f, float y = 0.0f, float depth = 0.0f,
                          float rot = 0.0f, float scale = 1.0f, float h = 1.0f, float v = 1.0f)
{
    return Leaf("ID", std::to_string(id)) + Leaf("Type", type) + Leaf("XPos", std::to_string(x)) +
           Leaf("YPos", std::to_string(y)) + Leaf("Depth", std::to_string(depth)) + Leaf("Rot", std::to_string(rot)) +
           Leaf("Scale", std::to_string(scale)) + Leaf("HScrollCoef", std::to_string(h)) +
           Leaf("VScrollCoef", std::to_string(v));
}

inline std::string Element(std::string const& name, std::string const& children)
{
    return "<" + name + ">" + children + "</" + name + ">";
}

inline std::string List(std::string const& name, std::initializer_list<int> ids, std::string const& entry = "ID")
{
    std::string children;
    for (int id : ids)
        children += Leaf(entry, std::to_string(id));
    return Element(name, children);
}

inline std::string Scene(std::string const& objects, std::string const& start = "<PlayerStart><XPos>10</XPos>"
                                                                                "<YPos>-200</YPos></PlayerStart>",
                         std::string const& limits = "<YLimits><Min>-300</Min><Max>-60</Max></YLimits>")
{
    return "<Scene>" + start + limits + objects + "</Scene>";
}

// A parsed document; the caller keeps it alive while the root is used.
inline std::unique_ptr<NoxXMLFile> Parse(std::string const& text)
{
    auto file = std::make_unique<NoxXMLFile>();
    file->Create(nullptr, 1);
    file->LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
    return file;
}

inline std::string ReadFile(std::filesystem::path const& path)
{
    return testfiles::ReadText(path.string());
}

// A test application that reads and writes scene files in a folder of its own, which is the working
// folder while it lives.
class BrSceneTestApp : public BrTestApplication
{
public:
    BrSceneTestApp() : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(saves.Path());
        // The game's data (Obstacles.xml and the other catalogues) after the test's own folder.
        m_pFileManager->AddMediaPath(NoxUnicode("./"));
        m_pFileManager->AddMediaPath(NoxUnicode((std::string(NOX_TEST_DATA_DIR) + "/").c_str()));
    }
    ~BrSceneTestApp() override { std::filesystem::current_path(m_Previous); }

    void WriteScene(std::string const& name, std::string const& text)
    {
        std::ofstream(saves.Path() / (name + ".xml"), std::ios::binary) << text;
    }
    std::string ReadScene(std::string const& name) const { return ReadFile(saves.Path() / (name + ".xml")); }

    // The scene of the last loading screen asked for, or "" without one. A screen asked for is shown
    // once the fade has ended, so that the menu takes the next request.
    std::string LoadingScreenScene()
    {
        BrMainMenu* menu = GetMainMenu();
        if (menu->IsChangingScreen())
        {
            while (IsFading())
                StepFade(0.1f);
            menu->Update(0.0f);
        }
        auto* screen = dynamic_cast<BrMainMenuStateLoadingScreen*>(menu->GetCurrentScreen());
        return screen != nullptr ? screen->GetSceneName().ToUTF8() : std::string();
    }

private:
    std::filesystem::path m_Previous;
};
} // namespace BrSceneTestDocument
