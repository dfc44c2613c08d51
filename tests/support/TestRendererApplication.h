#pragma once

#include "NoxApplication.h"
#include "NoxMaterialShelf.h"
#include "TestColorRenderer.h"

// An application that only lends a set-up null renderer and a material shelf, without a window or any
// other service; the renderer remembers the colour last drawn with. Both belong to the test object; the
// shelf is initialised unless asked otherwise.
class TestRendererApplication : public NoxApplication
{
public:
    explicit TestRendererApplication(unsigned int width = 1280, unsigned int height = 720,
                                     bool initShelf = true)
        : renderer(this)
    {
        renderer.Setup(0, 0, width, height);
        if (initShelf)
            shelf.Init(&renderer);
        m_pRenderer = &renderer;
        m_pMaterialShelf = &shelf;
    }
    ~TestRendererApplication() override
    {
        m_pRenderer = nullptr;
        m_pMaterialShelf = nullptr;
    }

    void CreateScene() override {}
    void DeleteScene() override {}
    void OrderWorldRoot() override {}
    void OrderHUDRoot() override {}

    TestColorRenderer renderer;
    NoxMaterialShelf shelf;
};
