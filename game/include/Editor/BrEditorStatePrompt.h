#pragma once

#include "BrEditorFieldTyping.h"
#include "BrEditorState.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"

#include <vector>

class BrGameAsset;
class NoxGameAsset;
class NoxAutoTextField;
class NoxFileManager;
class NoxLabel;

// The placement tools' shape: a prompt label on the HUD and a field that completes from a list of names;
// Return places the named object at the ground point under the pointer's position when the tool was
// opened (with the camera of that moment); Escape or any mouse button cancels, saying nothing was placed. A
// name the tool refuses (a typo, an empty field, a data file that cannot be read) or a key it cannot type
// shows why in the mode label and the tool stays, the typed text editable, with nothing created and nothing
// written. Each tool is its texts, its list and its placement.
//
// While the tool runs, every key is typing: digits do not move the guide lines and Tab takes the
// field's proposal without stepping through the objects under the cursor.
class BrEditorStatePrompt : public BrEditorState
{
public:
    BrEditorStatePrompt(BrEditor* editor, NoxVector2D const& position, char const* modeName,
                        char const* prompt);
    BrEditorStatePrompt(BrEditorStatePrompt const&) = delete;
    BrEditorStatePrompt& operator=(BrEditorStatePrompt const&) = delete;
    // Hands the widgets to the object manager.
    ~BrEditorStatePrompt() override;

    void Enter() override;
    void Update(float) override {}
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override;
    bool TakesTyping() const override { return true; }

    NoxLabel* GetNameLabel() const { return m_pNameLabel; }
    NoxAutoTextField* GetNameField() const { return m_pNameField; }
    NoxVector2D GetScreenPosition() const { return m_Position; }
    // Why the last name was refused; empty when none was.
    NoxUnicode const& GetRefusal() const { return m_Typing.GetRefusal(); }
    // The point of the ground plane under the stored position, as the world camera sees it now.
    NoxVector3D ComputeWorldPoint() const;

    // The content of the first child of every entry of an XML data file, in file order; the first child
    // must be named `firstChild` (BrGameAssetFileException naming the file and the entry otherwise).
    static std::vector<NoxUnicode> ReadEntryNames(NoxFileManager* files, char const* fileName,
                                                  char const* firstChild);
    // The names of the pictures (".tga" files, any letter case) lying loose in the data folders and the
    // working folder, sorted, each once: pictures a level designer adds are offered before any use.
    static std::vector<NoxUnicode> ListPictureFiles(NoxFileManager* files);
    static bool Contains(std::vector<NoxUnicode> const& names, NoxUnicode const& name);
    // Where every prompt's label stands on the HUD; its field follows it.
    static NoxVector3D const LABEL_POSITION;
    // Attaches a prompt widget to the HUD root and enables it, or detaches and disables it.
    static void ShowWidget(NoxGameAsset* hud, NoxGameAsset* widget, bool show);
    // Letters, digits, '_' and '-': what may name a picture or become an entry of a data file.
    static bool IsPlainName(NoxUnicode const& name);

protected:
    // The names the field completes from, in order.
    virtual std::vector<NoxUnicode> ListNames() const = 0;
    // Places the object of the typed name at the point. Returns why the name is refused, or an empty text
    // once the object is placed.
    virtual NoxUnicode Place(NoxUnicode const& name, NoxVector3D const& point) = 0;
    // The name of the animation the sprite manager makes of a plain name (a held animation, one of the
    // animations file, or a picture); empty, with why in `why`, when it makes none.
    NoxUnicode ResolveAnimation(NoxUnicode const& name, NoxUnicode& why) const;
    // Hangs the new object under the world root, outlined with the others, selected when asked.
    void AddToWorld(BrGameAsset* object, bool select) const;

private:
    void Confirm();
    // Escape or a mouse button: nothing is placed, and the mode label says so.
    void Cancel();
    void Refuse(NoxUnicode const& why);

    NoxVector2D m_Position; // viewport pixels of the first cursor when the tool was made
    char const* m_ModeName;
    char const* m_Prompt;
    NoxLabel* m_pNameLabel = nullptr;         // owned, through the object manager
    NoxAutoTextField* m_pNameField = nullptr; // owned, through the object manager
    BrEditorFieldTyping m_Typing;
};
