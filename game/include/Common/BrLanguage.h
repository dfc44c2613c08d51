#pragma once

// The interface languages, in the order of their files "Fr.xml", "En.xml", "Sp.xml", "It.xml", "Ge.xml"
// and of their command-line codes "fr", "en", "sp", "it", "ge".
enum BrLanguage : int
{
    LANGUAGE_FRENCH = 0,
    LANGUAGE_ENGLISH = 1,
    LANGUAGE_SPANISH = 2,
    LANGUAGE_ITALIAN = 3,
    LANGUAGE_GERMAN = 4,
    LANGUAGE_NONE = 5 // no language loaded yet
};

constexpr int BR_LANGUAGE_COUNT = 5;
