#pragma once

#include "NoxUnicode.h"

#include <string>

class BrApplication;
class NoxXMLElement;

// One achievement of a profile. In the profiles file each achievement owns one wrapper element
// ("Acheivement") whose first child is named after the achievement and holds its state; the wrappers
// are matched by that name, so their order does not matter.
class BrAchievement
{
public:
    explicit BrAchievement(BrApplication* application);
    BrAchievement(BrAchievement const&) = delete;
    BrAchievement& operator=(BrAchievement const&) = delete;
    virtual ~BrAchievement();

    virtual bool IsAccomplished() const;
    virtual void LoadFromAchievementRoot(NoxXMLElement const* wrapper);
    virtual void SaveToAchievementRoot(NoxXMLElement* wrapper);
    // Back to unreached; nothing is shown or saved (the caller saves).
    virtual void Reset();
    // Puts the state the wrapper holds, as a file gave it, within this achievement's range; returns what it
    // changed ("held -3, below 0, and takes 0"), empty when the state was in range.
    virtual std::string FitStoredState(NoxXMLElement* wrapper) const;
    // True when the wrapper's first child bears this achievement's element name; a wrapper without
    // children raises NoxArrayException.
    virtual bool IsCorrectNode(NoxXMLElement const* wrapper) const;

    // The LOC keys of the title and the description, and the sprite animation of the icon.
    NoxUnicode GetName() const { return m_name; }
    NoxUnicode GetText() const { return m_text; }
    NoxUnicode GetIcon() const { return m_icon; }
    // The name of the achievement's element in the profiles file (empty for the bases).
    char const* GetElementName() const { return m_element; }
    BrApplication* GetApplication() const { return m_application; }

    // The text of a key in the current language; the key itself when no game is there to translate it.
    NoxUnicode GetLoc(NoxUnicode const& key) const;
    // The text of a key used as the format of the values, at most maximum characters.
    template <typename... Args>
    NoxUnicode GetLoc(unsigned int maximum, char const* key, Args const&... values) const
    {
        NoxUnicode out;
        out.WNPrintf(maximum, GetLoc(NoxUnicode(key)), values...);
        return out;
    }

protected:
    void SetTexts(char const* name, char const* text, char const* icon, char const* element);
    // The wrapper's first child, checked against the element name (BrGameAssetFileException naming it).
    NoxXMLElement* GetCheckedElement(NoxXMLElement const* wrapper) const;
    // Announces the achievement in the HUD's pop-up box.
    void ShowPopUp() const;
    // Writes the game's current profile to the profiles file, which is where every change goes at once.
    static void SaveCurrentProfile();

    BrApplication* m_application;
    NoxUnicode m_name;
    NoxUnicode m_text;
    NoxUnicode m_icon;
    char const* m_element;
};
