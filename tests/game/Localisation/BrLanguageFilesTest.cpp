/*
 * Checks the five language files in the data directory against each other and against the game's
 * sources. ReadLanguage turns one file into a map from key to text, and Keys reduces that map to a
 * sorted key set, so two languages can be compared with a single equality. One test holds each
 * language to the English key set, another collects the keys written in the source tree and looks
 * them up in each language. The last test runs a BrLocKit over the same files and reads texts back
 * through it.
 */
#include "BrLocKit.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace
{
const BrLanguage s_Languages[] = {LANGUAGE_FRENCH, LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_ITALIAN,
                                  LANGUAGE_GERMAN};

// Key to text of one generated language file, read as the game reads it.
std::map<std::string, std::string> ReadLanguage(BrLanguage language)
{
    // The manager lives for one call, so each call loads the file afresh and shares no document
    // with another.
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    // The document is registered with the manager before it loads, and this function does not
    // delete it after handing it over.
    NoxXMLFile* document = new NoxXMLFile();
    document->Create(&files, files.NewFileID());
    files.AddNoxFile(document);
    document->Load(NoxUnicode(BrLocKit::GetLanguageFileName(language)), NoxUnicode(""));
    std::map<std::string, std::string> texts;
    // A missing root ends the loop at once and gives an empty map, which the key comparison in the
    // tests then reports.
    const NoxXMLElement* root = document->GetXMLRoot();
    for (unsigned int i = 0; root && i < root->GetChildCount(); ++i)
    {
        const NoxXMLElement* entry = root->GetChild(i);
        EXPECT_GE(entry->GetChildCount(), 2u);
        // EXPECT_GE records a failure but does not return, so a short entry has to be skipped
        // before its second child is read.
        if (entry->GetChildCount() < 2)
            continue;
        EXPECT_TRUE(entry->GetChild(0)->GetName() == "ID");
        EXPECT_TRUE(entry->GetChild(1)->GetName() == "Text");
        const std::string key = entry->GetChild(0)->GetContent().ToUTF8();
        EXPECT_TRUE(BrLocKit::IsLocRef(key.c_str())) << key;
        // emplace keeps the first text and returns false for a repeated key; without this check a
        // duplicate would vanish in the map.
        EXPECT_TRUE(texts.emplace(key, entry->GetChild(1)->GetContent().ToUTF8()).second) << "twice: " << key;
    }
    return texts;
}

std::set<std::string> Keys(const std::map<std::string, std::string>& texts)
{
    std::set<std::string> keys;
    for (const auto& entry : texts)
        keys.insert(entry.first);
    return keys;
}
} // namespace

TEST(BrLanguageFiles, EveryLanguageHasTheSameKeysWithTexts)
{
    const std::set<std::string> english = Keys(ReadLanguage(LANGUAGE_ENGLISH));
    // Without this stop, files that all came back empty would have equal key sets and pass.
    ASSERT_FALSE(english.empty());
    for (BrLanguage language : s_Languages)
    {
        const auto texts = ReadLanguage(language);
        // Set equality fails for a key that is missing as well as for one that English lacks.
        EXPECT_EQ(Keys(texts), english) << BrLocKit::GetLanguageFileName(language);
        for (const auto& entry : texts)
            EXPECT_FALSE(entry.second.empty())
                << BrLocKit::GetLanguageFileName(language) << " " << entry.first;
    }
}

TEST(BrLanguageFiles, EveryKeyTheGameNamesHasATextInEveryLanguage)
{
    std::set<std::string> named;
    for (const auto& item : std::filesystem::recursive_directory_iterator(testpaths::SourceDir() + "/game"))
    {
        const std::string extension = item.path().extension().string();
        if (!item.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string source = testfiles::ReadText(item.path().string());
        // The eight characters are LOC and five digits. A ninth character that is a digit rules
        // the match out, so LOC010000 is not taken for LOC01000. The search resumes one character
        // after each hit, and a hit too near the end yields a short piece that IsLocRef refuses.
        // Keys inside comments are collected too, as the text is read raw.
        for (size_t at = source.find("LOC"); at != std::string::npos; at = source.find("LOC", at + 1))
            if (BrLocKit::IsLocRef(source.substr(at, 8).c_str()) &&
                (at + 8 == source.size() || !std::isdigit(static_cast<unsigned char>(source[at + 8]))))
                named.insert(source.substr(at, 8));
    }
    for (BrLanguage language : s_Languages)
    {
        const std::set<std::string> keys = Keys(ReadLanguage(language));
        for (const std::string& k : named)
            EXPECT_TRUE(keys.count(k)) << k << " has no text in " << BrLocKit::GetLanguageFileName(language);
    }
}

TEST(BrLanguageFiles, KitShowsAccentedTextsAndFillsPlaceHolders)
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    BrLocKit kit(&files);
    // The expected texts are UTF-8 bytes in hex escapes. A literal is split where the next letter
    // is itself a hex digit, as in Continuar, because the escape would otherwise swallow it.
    struct
    {
        BrLanguage language;
        const char* key;
        const char* text;
    } cases[] = {
        {LANGUAGE_FRENCH, "LOC11143", "Dur \xC3\xA0 cuire"},
        {LANGUAGE_ENGLISH, "LOC01209", "Play"},
        {LANGUAGE_SPANISH, "LOC01308",
         "\xC2\xBF"
         "Continuar?"},
        {LANGUAGE_ITALIAN, "LOC01501", "S\xC3\xAC"},
        {LANGUAGE_GERMAN, "LOC01219", "L\xC3\xB6schen"},
    };
    for (const auto& c : cases)
    {
        kit.SetCurrentLanguage(c.language);
        EXPECT_EQ(kit.GetText(NoxUnicode(c.key)).ToUTF8(), c.text) << c.key;
    }

    // The language choice names each language in its own words, accents included, whatever the language.
    for (BrLanguage language : s_Languages)
    {
        kit.SetCurrentLanguage(language);
        EXPECT_EQ(kit.GetText(NoxUnicode("LOC30001")).ToUTF8(), "Fran\xC3\xA7"
                                                                "ais");
        EXPECT_EQ(kit.GetText(NoxUnicode("LOC30002")).ToUTF8(), "Espa\xC3\xB1"
                                                                "ol");
    }

    // A text with a place-holder is filled by the engine's checked formatter.
    for (BrLanguage language : s_Languages)
    {
        kit.SetCurrentLanguage(language);
        NoxUnicode title;
        // The wording differs by language, so just two things are checked: the number 3 appears,
        // and no per cent sign is left over.
        title.WNPrintf(32, kit.GetText(NoxUnicode("LOC20004")), 3);
        EXPECT_NE(title.ToUTF8().find('3'), std::string::npos) << title.ToUTF8();
        EXPECT_EQ(title.ToUTF8().find('%'), std::string::npos) << title.ToUTF8();
    }
}
