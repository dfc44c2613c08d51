#pragma once

#include <string>

class NoxFileManager;
class NoxXMLElement;
class NoxXMLFile;

// Positional reading of the game's XML data files, with errors that name the file they were met in.
class BrDataElement
{
public:
    // The child at that position; NoxArrayException "The index at which you are trying to access an element
    // is out of bounds" followed by the file's name when the element has no such child.
    static NoxXMLElement* GetChild(NoxXMLElement const* parent, unsigned int index, char const* fileName);
    // " (file "<name>")", for messages that do not name their file themselves.
    static std::string InFile(char const* fileName);
    // "Invalid entry in <file>, the '<entry>' <index> is named '<name>' as the '<entry>' <first> is", the
    // entries counted from 1: an entry that a lookup by name never reaches, as it finds the first of the
    // name.
    static std::string NamedTwice(char const* fileName, char const* entry, unsigned int index,
                                  std::string const& name, unsigned int first);
    // The XML document registered under that name, read and registered first when there is none (the file
    // manager's GetOrLoadFile: a file registered as another kind raises NoxFileException; a document that
    // fails to read is unregistered again and the error goes on).
    static NoxXMLFile* GetDocument(NoxFileManager* files, char const* fileName);
};
