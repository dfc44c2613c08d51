// Build-time generator of the language files.
//
//   langgen --out <folder> <table.xml>...
//
// A table is a document
//   <LocTexts>
//     <Text><ID>LOC01000</ID><Fr>...</Fr><En>...</En><Sp>...</Sp><It>...</It><Ge>...</Ge></Text>
//     ...
//   </LocTexts>
// Every key must have the shape "LOC" and five digits, appear once over all tables, and carry a non-empty
// text in each of the five languages, with the same place-holders (%d, %s, ...) in each. The output is
// "Fr.xml", "En.xml", "Sp.xml", "It.xml" and "Ge.xml": a root "LocKit" with one "Entry" {ID, Text} per key,
// in table order. Texts must stay within what the fonts draw: Latin-1 from the space up, and line breaks.

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int kLanguageCount = 5;
char const* const s_Languages[kLanguageCount] = {"Fr", "En", "Sp", "It", "Ge"};

struct Entry
{
    std::string id;
    NoxUnicode texts[kLanguageCount];
};

bool IsKey(std::string const& text)
{
    if (text.size() != 8 || text.compare(0, 3, "LOC") != 0)
        return false;
    for (size_t i = 3; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The place-holders of a text in order ("%%" excluded), so that every translation takes the same values.
std::vector<std::string> Directives(std::string const& text)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
            continue;
        size_t end = i + 1;
        while (end < text.size() && std::string("-+ 0#.123456789").find(text[end]) != std::string::npos)
            ++end;
        if (end < text.size() && text[end] == '%' && end == i + 1)
        {
            i = end;
            continue;
        }
        found.push_back(text.substr(i, end < text.size() ? end - i + 1 : end - i));
        i = end;
    }
    return found;
}

// The game's bitmap fonts hold the Latin-1 characters from the space up; a line break splits lines.
bool IsDrawable(NoxUnicode const& text, unsigned int& bad)
{
    for (unsigned int i = 0; i < text.Length(); ++i)
    {
        char16_t const unit = *text[i];
        if (!(unit == u'\n' || (unit >= 0x20 && unit < 0x7F) || (unit >= 0xA0 && unit <= 0xFF)))
        {
            bad = unit;
            return false;
        }
    }
    return true;
}

[[noreturn]] void Fail(std::string const& table, std::string const& message)
{
    throw NoxException(table + ": " + message, __FILE__, __LINE__);
}

void ReadTable(NoxFileManager& files, std::filesystem::path const& path, std::vector<Entry>& entries,
               std::map<std::string, std::string>& seen)
{
    std::string const table = path.string();
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(&files, files.NewFileID());
    files.AddNoxFile(document);
    files.AddMediaPath(NoxUnicode((path.parent_path().string() + "/").c_str()));
    document->Load(NoxUnicode(path.filename().string().c_str()), NoxUnicode(""));

    NoxXMLElement const* root = document->GetXMLRoot();
    if (!root || root->GetName() != "LocTexts")
        Fail(table, "the root element must be LocTexts");
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* text = root->GetChild(i);
        if (text->GetName() != "Text")
            Fail(table, "element " + std::to_string(i) + " is " + text->GetName().ToUTF8() + ", not Text");
        Entry entry;
        bool hasLanguage[kLanguageCount] = {};
        for (unsigned int c = 0; c < text->GetChildCount(); ++c)
        {
            NoxXMLElement const* child = text->GetChild(c);
            std::string const name = child->GetName().ToUTF8();
            if (name == "ID" && entry.id.empty())
            {
                entry.id = child->GetContent().ToUTF8();
                continue;
            }
            int language = 0;
            while (language < kLanguageCount && name != s_Languages[language])
                ++language;
            if (language == kLanguageCount || hasLanguage[language])
                Fail(table, "unexpected or repeated element " + name + " in the entry of " + entry.id);
            hasLanguage[language] = true;
            entry.texts[language] = child->GetContent();
        }
        if (!IsKey(entry.id))
            Fail(table, "entry " + std::to_string(i) + " has no key of the form LOC and five digits (\"" +
                            entry.id + "\")");
        auto const previous = seen.find(entry.id);
        if (previous != seen.end())
            Fail(table, entry.id + " is already given in " + previous->second);
        seen[entry.id] = table;
        std::vector<std::string> const expected = Directives(entry.texts[1].ToUTF8());
        for (int language = 0; language < kLanguageCount; ++language)
        {
            if (!hasLanguage[language] || entry.texts[language].Length() == 0)
                Fail(table, entry.id + " has no " + s_Languages[language] + " text");
            unsigned int bad = 0;
            if (!IsDrawable(entry.texts[language], bad))
                Fail(table, entry.id + ": the " + s_Languages[language] + " text holds the character U+" +
                                std::to_string(bad) + " (decimal), which the fonts cannot draw");
            if (Directives(entry.texts[language].ToUTF8()) != expected)
                Fail(table, entry.id + ": the " + s_Languages[language] +
                                " text does not have the place-holders of the En text");
        }
        entries.push_back(entry);
    }
}

void WriteLanguage(NoxFileManager& files, std::vector<Entry> const& entries, int language)
{
    NoxXMLFile document;
    document.Create(&files, files.NewFileID());
    NoxXMLElement* root = new NoxXMLElement(NoxUnicode("LocKit"), NoxUnicode(""));
    document.SetXMLRoot(root);
    for (Entry const& entry : entries)
    {
        NoxXMLElement* element = new NoxXMLElement(NoxUnicode("Entry"), NoxUnicode(""));
        root->AddChild(element);
        element->AddChild(new NoxXMLElement(NoxUnicode("ID"), NoxUnicode(entry.id.c_str())));
        element->AddChild(new NoxXMLElement(NoxUnicode("Text"), entry.texts[language]));
    }
    std::string const name = std::string(s_Languages[language]) + ".xml";
    document.Save(NoxUnicode(name.c_str()), NoxFile::SAVE_PLAIN);
}
} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out;
    std::vector<std::filesystem::path> tables;
    for (int i = 1; i < argc; ++i)
    {
        std::string const argument = argv[i];
        if (argument == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            tables.push_back(argv[i]);
    }
    if (out.empty() || tables.empty())
    {
        std::fprintf(stderr, "usage: langgen --out <folder> <table.xml>...\n");
        return 2;
    }
    try
    {
        NoxFileManager readers;
        std::vector<Entry> entries;
        std::map<std::string, std::string> seen;
        for (std::filesystem::path& table : tables)
            ReadTable(readers, std::filesystem::absolute(table), entries, seen);

        // Written by bare name into the working folder, which no media path shadows.
        std::filesystem::current_path(out);
        NoxFileManager writers;
        for (int language = 0; language < kLanguageCount; ++language)
            WriteLanguage(writers, entries, language);
    }
    catch (NoxException const& e)
    {
        e.Report();
        return 1;
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "langgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
