#include "BrEditorToolWidgets.h"

#include "BrEditor.h"
#include "BrEditorFieldTyping.h"
#include "NoxApplication.h"
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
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
    BrEditorToolWidgets::Dispose(m_pEditor, {static_cast<NoxGameAsset*>(m_pInfoLabel),
                                             static_cast<NoxGameAsset*>(m_pValueLabel),
                                             static_cast<NoxGameAsset*>(m_pValueField)});
}

NoxLabel* BrEditorToolWidgets::MakeLabel(BrEditor* editor, char const* type)
{
    NoxLabelDesc desc;
    desc.m_Type = type;
    desc.m_Font = editor->GetFont();
    desc.m_FontColor = WHITE;
    return editor->GetEngine()->GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
}

template <class TField, class TDesc>
TField* BrEditorToolWidgets::MakeField(BrEditor* editor, char const* type, bool editing)
{
    TDesc desc;
    desc.m_Type = type;
    desc.m_Font = editor->GetFont();
    desc.m_FontColor = WHITE;
    desc.m_IsEditing = editing;
    return editor->GetEngine()->GetGameAssetManager()->template CreateGameAsset<TField, TDesc>(&desc);
}

template NoxTextField* BrEditorToolWidgets::MakeField<NoxTextField, NoxTextFieldDesc>(BrEditor*, char const*,
                                                                                      bool);
template NoxAutoTextField*
BrEditorToolWidgets::MakeField<NoxAutoTextField, NoxAutoTextFieldDesc>(BrEditor*, char const*, bool);

void BrEditorToolWidgets::Dispose(BrEditor* editor, std::initializer_list<NoxGameAsset*> widgets)
{
    NoxGameAssetManager* objects = editor->GetEngine()->GetGameAssetManager();
    for (NoxGameAsset* widget : widgets)
    {
        if (widget == nullptr)
            continue;
        if (NoxGameAsset* parent = widget->GetParent())
            parent->RemoveChild(widget);
        objects->DeleteGameAsset(widget);
    }
}

void BrEditorToolWidgets::MakeInfoLabel()
{
    if (m_pInfoLabel == nullptr)
        m_pInfoLabel = MakeLabel(m_pEditor, "InfoLabel");
    Show(true);
}

void BrEditorToolWidgets::MakeValueField(char const* labelType, char const* labelText, char const* fieldType,
                                         NoxUnicode const& fieldText)
{
    if (m_pValueLabel == nullptr)
        m_pValueLabel = MakeLabel(m_pEditor, labelType);
    m_pValueLabel->SetText(NoxUnicode(labelText));
    m_pValueLabel->SetPosition(kValueLabelPosition);
    if (m_pValueField == nullptr)
    {
        m_pValueField = MakeField<NoxTextField, NoxTextFieldDesc>(m_pEditor, fieldType, true);
        BrEditorFieldTyping::TakeKeys(m_pValueField);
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
