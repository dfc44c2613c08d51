#pragma once

#include "NoxXMLFile.h"

// The loaded "Profiles.xml": a document that is read from the save folder only, never from an archive.
class BrProfilesDocument final : public NoxXMLFile
{
public:
    // Reads and parses the file of the folder (a folder path ending in '/'); a missing file is created
    // empty there. NoxFileException when it cannot be read or parsed, and, before anything is read, when it
    // holds more than the file manager's limit for its name.
    void LoadFromFolder(NoxUnicode const& folder);
    // Takes the file's name and folder without reading anything, so that the next save goes there.
    void Adopt(NoxUnicode const& folder);
};
