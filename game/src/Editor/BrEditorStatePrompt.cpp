/*
 * Asks for one name in a HUD text field and hands it, with a world point, to Place. Enter builds
 * or reuses the label and field and offers the names from ListNames; each key then goes through
 * m_Typing, whose outcome leaves the prompt open, cancels it or runs Confirm. Place answers with a
 * text: empty means done and the editor goes idle, anything else is shown as a refusal while the
 * prompt stays open. The other functions help to list names, check them and add the new object to
 * the world.
 */
#include "BrEditorStatePrompt.h"

#include "BrDataElement.h"
#include "BrEditor.h"
#include "BrEditorFieldTyping.h"
#include "BrEditorStateIdle.h"
#include "BrEditorToolWidgets.h"
#include "BrGameAsset.h"
#include "BrGameAssetFileException.h"
#include "NoxApplication.h"
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
#include "NoxCamera.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMenu.h"
#include "NoxPlane.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

NoxVector3D const BrEditorStatePrompt::LABEL_POSITION(-590.0f, -310.0f, 0.0f); // HUD units

void BrEditorStatePrompt::ShowWidget(NoxGameAsset* hud, NoxGameAsset* widget, bool show)
{
    if (widget == nullptr)
        return;
    // The parent tests make repeated calls harmless: a widget already under the HUD is not added
    // twice, and one that hangs elsewhere is not taken from it.
    if (show && widget->GetParent() != hud)
        hud->AddChild(widget);
    else if (!show && widget->GetParent() == hud)
        hud->RemoveChild(widget);
    // The cast is unchecked, so the asset passed in must really be a NoxWidget.
    static_cast<NoxWidget*>(widget)->SetEnabled(show, true);
}

BrEditorStatePrompt::BrEditorStatePrompt(BrEditor* editor, NoxVector2D const& position, char const* modeName,
                                         char const* prompt)
    : BrEditorState(editor), m_Position(position), m_ModeName(modeName), m_Prompt(prompt),
      m_Typing(&BrEditorFieldTyping::IsPrintable, "names are plain ASCII letters, digits and signs",
               BrEditorFieldTyping::NO_LIMIT)
{
}

BrEditorStatePrompt::~BrEditorStatePrompt()
{
    BrEditorToolWidgets::Dispose(
        GetEditor(), {static_cast<NoxGameAsset*>(m_pNameLabel), static_cast<NoxGameAsset*>(m_pNameField)});
}

void BrEditorStatePrompt::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode(m_ModeName));
    if (NoxMenu* menu = editor->GetMenu())
    {
        menu->SetRender(false, true);
        menu->SetEnabled(false, true);
    }
    // Label and field are made once and reused when the state is entered again, which is why the
    // text and the proposals are cleared below.
    if (m_pNameLabel == nullptr)
        m_pNameLabel = BrEditorToolWidgets::MakeLabel(editor, "NameLabel");
    if (m_pNameField == nullptr)
        m_pNameField = BrEditorToolWidgets::MakeField<NoxAutoTextField, NoxAutoTextFieldDesc>(
            editor, "NameAutoText", true);
    BrEditorFieldTyping::TakeKeys(m_pNameField);
    m_pNameLabel->SetText(NoxUnicode(m_Prompt));
    m_pNameLabel->SetPosition(LABEL_POSITION);
    m_pNameField->ClearText();
    m_pNameField->ClearPossibleValues();
    // The width is read after SetText because it depends on the prompt: a label 100 units wide
    // puts the field at x = -490.
    m_pNameField->SetPosition(LABEL_POSITION + NoxVector3D(m_pNameLabel->GetWidth(), 0.0f, 0.0f));
    RenderAllWidgets(true);
    // A data file that cannot be read leaves the prompt without proposals, and says so.
    try
    {
        for (NoxUnicode const& name : ListNames())
            m_pNameField->AddPossibleValue(name);
    }
    catch (NoxException const& error)
    {
        Refuse(NoxUnicode(error.GetMessage()));
    }
}

void BrEditorStatePrompt::RenderAllWidgets(bool show)
{
    NoxGameAsset* hud = GetEditor()->GetOrthographicRoot();
    ShowWidget(hud, m_pNameLabel, show);
    ShowWidget(hud, m_pNameField, show);
}

void BrEditorStatePrompt::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    // The button is not looked at, so any press cancels.
    Cancel();
}

void BrEditorStatePrompt::Cancel()
{
    BrEditor* editor = GetEditor();
    editor->ChangeState(
        new BrEditorStateIdle(editor, NoxUnicode(m_ModeName) + NoxUnicode(": nothing placed")));
}

void BrEditorStatePrompt::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    auto const outcome = m_Typing.Take(GetEditor(), m_pNameField, event, NoxUnicode(m_ModeName));
    if (outcome == BrEditorFieldTyping::Outcome::Leave)
        Cancel();
    else if (outcome == BrEditorFieldTyping::Outcome::Confirm)
        Confirm();
}

// Only an empty name is refused here; what else makes a name unfit is for Place to say. A
// NoxException on the way is turned into the same kind of text as a refusal, so it does not leave
// the key handler.
void BrEditorStatePrompt::Confirm()
{
    NoxUnicode const name = m_pNameField->GetText();
    if (name.Length() == 0)
    {
        Refuse(NoxUnicode("Type a name first"));
        return;
    }
    NoxUnicode why;
    try
    {
        why = Place(name, ComputeWorldPoint());
    }
    catch (NoxException const& error)
    {
        why = NoxUnicode(error.GetMessage());
    }
    if (why.Length() != 0)
    {
        Refuse(why);
        return;
    }
    ReturnToIdle();
}

void BrEditorStatePrompt::Refuse(NoxUnicode const& why)
{
    m_Typing.Refuse(GetEditor(), why);
}

// Casts the screen position given at construction onto the plane z = 0, where the world's objects
// are placed. Without a world camera the point is the origin.
NoxVector3D BrEditorStatePrompt::ComputeWorldPoint() const
{
    NoxCamera* camera = GetEditor()->GetEngine()->GetWorldCamera();
    if (camera == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    return camera->ComputePickPosition(m_Position, NoxPlane(0.0f, NoxVector3D(0.0f, 0.0f, -1.0f)));
}

// On success returns the animation's own name, which callers should use rather than the typed one,
// and leaves why untouched. On failure returns an empty name and puts the reason in why.
NoxUnicode BrEditorStatePrompt::ResolveAnimation(NoxUnicode const& name, NoxUnicode& why) const
{
    // The last resort of the sprite manager is a picture file of that name: only plain names reach it.
    if (!IsPlainName(name))
    {
        why = NoxUnicode("A picture name is letters, digits, '_' or '-'");
        return NoxUnicode();
    }
    NoxSpriteManager* sprites = GetEditor()->GetEngine()->GetSpriteManager();
    NoxSpriteAnimation* animation = nullptr;
    try
    {
        // No sprite manager, a null result and an exception all end as the one "No picture or
        // animation" message.
        animation = sprites != nullptr ? sprites->ImportSpriteAnimation(name) : nullptr;
    }
    catch (NoxException const&)
    {
        animation = nullptr;
    }
    if (animation == nullptr)
    {
        why = NoxUnicode("No picture or animation is named \"") + name + NoxUnicode("\"");
        return NoxUnicode();
    }
    return animation->GetName();
}

void BrEditorStatePrompt::AddToWorld(BrGameAsset* object, bool select) const
{
    BrEditor* editor = GetEditor();
    editor->GetEngine()->GetWorldRoot()->AddChild(object);
    // Drawn with the others while the editor shows the ground polygons.
    object->SetRenderPerspectiveCollisionZone(editor->GetActivated());
    if (select)
        editor->SetSelectedGameAsset(object);
}

// Takes the content of each entry's first child as its name, in file order and with duplicates
// kept. The first entry that starts with another node throws, so the caller gets the whole list or
// none of it. With firstChild "Type", an entry beginning with a Type node that holds Tree adds
// "Tree".
std::vector<NoxUnicode> BrEditorStatePrompt::ReadEntryNames(NoxFileManager* files, char const* fileName,
                                                            char const* firstChild)
{
    NoxXMLElement const* root = BrDataElement::GetDocument(files, fileName)->GetXMLRoot();
    std::vector<NoxUnicode> names;
    // The root is tested in the loop condition, so a document without one gives an empty list.
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* first = BrDataElement::GetChild(root->GetChild(i), 0, fileName);
        if (first->GetName() != firstChild)
            throw BrGameAssetFileException(std::string("Error in ") + fileName + " : Expected '" +
                                               firstChild + "' node (entry " + std::to_string(i) + ")",
                                           __FILE__, __LINE__);
        names.push_back(first->GetContent());
    }
    return names;
}

// Looks in the working folder and each media path, without going into subfolders. "Tree.TGA" is
// listed as "Tree": the extension is compared in lower case, but the stem keeps its case.
std::vector<NoxUnicode> BrEditorStatePrompt::ListPictureFiles(NoxFileManager* files)
{
    std::vector<std::string> folders{"."};
    for (unsigned int i = 0; files != nullptr && i < files->GetMediaPathCount(); ++i)
        folders.push_back(files->GetMediaPath(i).ToUTF8());
    // The set sorts the stems and drops repeats, such as a picture found in two folders.
    std::set<std::string> stems;
    for (std::string const& folder : folders)
    {
        std::error_code error;
        // The error_code forms do not throw for a folder that is missing or unreadable; the loop
        // simply ends and the next folder is tried.
        for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
             !error && it != end; it.increment(error))
        {
            std::filesystem::path const& path = it->path();
            std::string extension = path.extension().string();
            // The lambda takes an unsigned char because std::tolower is undefined for negative
            // values, which a plain char may hold.
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (extension == ".tga" && it->is_regular_file(error))
                stems.insert(path.stem().string());
        }
    }
    std::vector<NoxUnicode> names;
    for (std::string const& stem : stems)
    {
        NoxUnicode name;
        // Stems such as "old tree" are left out, since ResolveAnimation would refuse them if they
        // were chosen.
        if (name.SetFromUTF8(stem.data(), static_cast<unsigned int>(stem.size())) && IsPlainName(name))
            names.push_back(name);
    }
    return names;
}

bool BrEditorStatePrompt::Contains(std::vector<NoxUnicode> const& names, NoxUnicode const& name)
{
    for (NoxUnicode const& entry : names)
        if (entry == name)
            return true;
    return false;
}

// Accepts ASCII letters and digits, '_' and '-', and refuses an empty name. Dots, slashes and
// spaces fail, so a name that passes holds neither a path nor an extension.
bool BrEditorStatePrompt::IsPlainName(NoxUnicode const& name)
{
    if (name.Length() == 0)
        return false;
    for (unsigned int i = 0; i < name.Length(); ++i)
    {
        char16_t const c = *name[i];
        bool const plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'_' || c == u'-';
        if (!plain)
            return false;
    }
    return true;
}
