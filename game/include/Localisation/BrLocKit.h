#pragma once

#include "BrLanguage.h"
#include "NoxUnicode.h"

class NoxFileManager;
class NoxXMLElement;
class NoxXMLFile;

// Turns localisation keys ("LOC" and five digits) into the texts of the current language. Each language is
// one document: a root of any name holding one entry per text, whose child 0 "ID" is the key and child 1
// "Text" the text. Documents are loaded on first use and stay with the file manager.
//
// A text is shown as it stands: when it holds place-holders, the caller fills them with the engine's
// checked formatter (NoxUnicode::WNPrintf), never with a C library printf.
class BrLocKit
{
public:
    // The manager that loads and keeps the language documents; not owned.
    explicit BrLocKit(NoxFileManager* fileManager);
    BrLocKit(BrLocKit const&) = delete;
    BrLocKit& operator=(BrLocKit const&) = delete;
    virtual ~BrLocKit();

    // LANGUAGE_NONE until a language has been loaded.
    BrLanguage GetCurrentLanguage() const { return m_CurrentLanguage; }
    // Loads (first time only) and selects the language; a value outside 0 to 4 changes nothing. A file that
    // cannot be read raises from the file layer, and one CheckDocument refuses raises its error; both leave
    // the kit as it was. A text longer than BrGameTexts::MAX_TEXT is cut to that length.
    void SetCurrentLanguage(BrLanguage language);

    // The text of the key; for a key no entry carries, "String not found : " followed by the key. The
    // not-found text is rewritten at every miss: callers copy the result. A malformed entry met on the
    // way raises BrGameAssetFileException (or NoxArrayException when a child is missing).
    NoxUnicode const& GetText(NoxUnicode const& key) const;
    // Whether an entry carries the key, so that a caller can show nothing rather than the not-found text.
    bool HasText(NoxUnicode const& key) const;

    // Whether the text has the key shape: "LOC", five decimal digits, nothing more. Null gives false.
    static bool IsLocRef(char const* text);
    static bool IsLocRef(NoxUnicode const& text);

    // A language document whole, read as GetText reads it, checked when the language is loaded: every entry
    // holds its "ID", which no other entry has, and its "Text", and no text holds a control character but the
    // line break.
    // BrGameAssetFileException naming the file, the entry and the element otherwise.
    static void CheckDocument(NoxXMLElement const* root, char const* fileName);

    // "Fr.xml" ... "Ge.xml"; null outside 0 to 4.
    static char const* GetLanguageFileName(BrLanguage language);

private:
    NoxFileManager* m_pFileManager;
    BrLanguage m_CurrentLanguage;
    NoxXMLFile* m_pLanguageFile; // owned by the file manager
    mutable NoxUnicode m_NotFound;
};
