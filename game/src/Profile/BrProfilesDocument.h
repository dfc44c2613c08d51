#pragma once

#include "NoxXMLFile.h"

// The loaded "Profiles.xml": a document that is read from the save folder only, never from an archive.
class BrProfilesDocument final : public NoxXMLFile
{
public:
    // Reads and parses the file of the folder (a folder path ending in '/'). When nothing stands at its
    // name, nothing is made: the document is left empty, IsMissing, and takes the name and folder so that
    // the next save writes the file there, whole. NoxFileException when it cannot be read or parsed, and,
    // before anything is read, when it holds more than the file manager's limit for its name.
    void LoadFromFolder(NoxUnicode const& folder);
    // Whether the last LoadFromFolder found nothing at the file's name.
    bool IsMissing() const { return m_Missing; }
    // Takes the file's name and folder without reading anything, so that the next save goes there.
    void Adopt(NoxUnicode const& folder);

private:
    bool m_Missing = false;
};
