#pragma once

#include "NoxImageFile.h"

// Reads 24-bit BMP images into red-green-blue rows in file order; nothing in the game creates it.
class NoxBMPImageFile : public NoxImageFile
{
public:
    NoxBMPImageFile();
    ~NoxBMPImageFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writing BMP images is not supported: the one-argument form does nothing, the other refuses.
    virtual void Save(const NoxUnicode& name);
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
    void ResetImageData() override;
};
