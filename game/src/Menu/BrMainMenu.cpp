#include "BrMainMenu.h"

#include "BrApplication.h"
#include "NoxColor.h"
#include "NoxCursor.h"
#include "NoxFont.h"
#include "NoxRenderer.h"

BrMainMenu::BrMainMenu(BrApplication* application) : BrMenu(application) {}

BrMainMenu::~BrMainMenu() = default;

void BrMainMenu::Init()
{
    BrMenu::Init();
    BrApplication* application = GetApplication();
    if (application->GetCursorCount() > 0)
        application->GetCursor(0)->SetRender(true, true);
    application->Fade(-1.0f);
}

void BrMainMenu::Render()
{
    BrApplication* application = GetApplication();
    NoxRenderer* renderer = application->GetRenderer();
    NoxFont* title = application->GetZedoVavidOvarFont();
    NoxFont* version = application->GetOrangeFont();
    if (renderer == nullptr || title == nullptr || version == nullptr)
        return;
    // Viewport pixels, origin at the bottom-left corner.
    float const x = static_cast<float>(renderer->GetViewportWidth()) * 0.5f;
    float const y = static_cast<float>(renderer->GetViewportHeight()) * 0.5f;
    renderer->PushMatrix(NOX_MODEL_MATRIX);
    renderer->TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(x, y + 40.0f, 0.0f));
    title->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    title->SetSizeCoef(1.5f);
    title->RenderUnicode(NoxUnicode("The Brawlers"), NOX_FONT_ALIGN_CENTER);
    renderer->TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(0.0f, -90.0f, 0.0f));
    version->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    version->SetSizeCoef(0.75f);
    version->RenderUnicode(application->GetVersionName(), NOX_FONT_ALIGN_CENTER);
    renderer->PopMatrix(NOX_MODEL_MATRIX);
    // The size is shared by every user of a font.
    title->SetSizeCoef(1.0f);
    version->SetSizeCoef(1.0f);
}
