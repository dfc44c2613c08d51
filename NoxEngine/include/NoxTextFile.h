#pragma once

#include "NoxFile.h"

// A whole file as 8-bit text: the data block holds the file's bytes and one NUL after them;
// the size counts the bytes without the NUL.
class NoxTextFile : public NoxFile
{
public:
    NoxTextFile();
    ~NoxTextFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writes the size bytes of the data block (not the NUL) and closes the file.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
};
