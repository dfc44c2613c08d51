#pragma once

#include "BrScene.h"
#include "NoxXMLElement.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A set piece's element as the scene reader hands it to the links: nine common children and the custom
// value, then the link children the test gives, each a single identifier or a list of "ID" entries.
struct BrSetPieceLinkElement
{
    struct Link
    {
        char const* name;
        std::vector<int> ids;
        bool list;
    };

    explicit BrSetPieceLinkElement(std::initializer_list<Link> links)
        : element(std::make_unique<NoxXMLElement>(NoxUnicode("Trigger"), NoxUnicode("")))
    {
        for (int i = 0; i < 10; ++i)
            BrScene::AddChild(*element, "Common", NoxUnicode(0));
        for (Link const& link : links)
        {
            if (link.list)
                BrScene::AddIDList(*element, link.name, "ID", link.ids);
            else
                BrScene::AddChild(*element, link.name, NoxUnicode(link.ids.empty() ? 0 : link.ids[0]));
        }
    }

    // The scene knows each object under its own identifier, as after reading a file.
    static void Know(BrScene& scene, std::initializer_list<NoxGameAsset const*> objects)
    {
        for (NoxGameAsset const* object : objects)
            scene.AddLevelID(object->GetID(), object->GetID());
    }

    std::unique_ptr<NoxXMLElement> element;
};
