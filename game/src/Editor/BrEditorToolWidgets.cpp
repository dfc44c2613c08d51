#include "BrEditorToolWidgets.h"

#include "BrEditor.h"
#include "NoxApplication.h"
#include "NoxCursor.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxTextField.h"
#include "NoxTextFieldDesc.h"

#include <initializer_list>

NoxColor const BrEditorToolWidgets::WHITE(1.0f, 1.0f, 1.0f, 1.0f);

namespace
{
NoxVector3D const kValueLabelPosition(-590.0f, -310.0f, 0.0f); // HUD units
NoxVector3D const kAboveCursor(0.0f, 32.0f, 0.0f);             // HUD units, y up
} // namespace

BrEditorToolWidgets::BrEditorToolWidgets(BrEditor* editor) : m_pEditor(editor) {}

BrEditorToolWidgets::~BrEditorToolWidgets()
{
    NoxGameAssetManager* objects = m_pEditor->GetEngine()->GetGameAssetManager();
    for (NoxGameAsset* widget :
         {static_cast<NoxGameAsset*>(m_pInfoLabel), static_cast<NoxGameAsset*>(m_pValueLabel),
          static_cast<NoxGameAsset*>(m_pValueField)})
    {
        if (widget == nullptr)
            continue;
        if (NoxGameAsset* parent = widget->GetParent())
            parent->RemoveChild(widget);
        objects->DeleteGameAsset(widget);
    }
}

NoxLabel* BrEditorToolWidgets::MakeLabel(char const* type) const
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    desc.m_Font = m_pEditor->GetFont();
    desc.m_FontColor = WHITE;
    return m_pEditor->GetEngine()->GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
}

void BrEditorToolWidgets::MakeInfoLabel()
{
    if (m_pInfoLabel == nullptr)
        m_pInfoLabel = MakeLabel("InfoLabel");
    Show(true);
}

void BrEditorToolWidgets::MakeValueField(char const* labelType, char const* labelText, char const* fieldType,
                                         NoxUnicode const& fieldText)
{
    if (m_pValueLabel == nullptr)
        m_pValueLabel = MakeLabel(labelType);
    m_pValueLabel->SetText(NoxUnicode(labelText));
    m_pValueLabel->SetPosition(kValueLabelPosition);
    if (m_pValueField == nullptr)
    {
        NoxTextFieldDesc desc;
        desc.m_Type = fieldType;
        desc.m_Font = m_pEditor->GetFont();
        desc.m_FontColor = WHITE;
        m_pValueField =
            m_pEditor->GetEngine()->GetGameAssetManager()->CreateGameAsset<NoxTextField, NoxTextFieldDesc>(
                &desc);
    }
    m_pValueField->SetText(fieldText);
    m_pValueField->SetPosition(kValueLabelPosition + NoxVector3D(m_pValueLabel->GetWidth(), 0.0f, 0.0f));
    Show(true);
}

void BrEditorToolWidgets::Show(bool show)
{
    NoxGameAsset* hud = m_pEditor->GetOrthographicRoot();
    for (NoxWidget* widget : {static_cast<NoxWidget*>(m_pInfoLabel), static_cast<NoxWidget*>(m_pValueLabel),
                              static_cast<NoxWidget*>(m_pValueField)})
    {
        if (widget == nullptr)
            continue;
        if (show && widget->GetParent() != hud)
            hud->AddChild(widget);
        else if (!show && widget->GetParent() == hud)
            hud->RemoveChild(widget);
        widget->SetEnabled(show, true);
    }
}

void BrEditorToolWidgets::FollowCursor(NoxUnicode const& text)
{
    if (m_pInfoLabel == nullptr)
        return;
    NoxApplication* engine = m_pEditor->GetEngine();
    if (engine->GetCursorCount() > 0)
        m_pInfoLabel->SetPosition(engine->GetCursor(0)->GetPosition() + kAboveCursor -
                                  engine->GetHUDRoot()->GetPosition());
    m_pInfoLabel->SetText(text);
}
