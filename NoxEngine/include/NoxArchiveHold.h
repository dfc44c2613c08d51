#pragma once

#include "NoxFileManager.h"

// Keeps the manager's archives open between entry reads (NoxFileManager::HoldArchivesOpen) while it lives,
// however its scope is left, then gives back the hold it found.
class NoxArchiveHold
{
public:
    explicit NoxArchiveHold(NoxFileManager& files) : m_Files(files), m_WasHeld(files.GetArchivesHeldOpen())
    {
        m_Files.HoldArchivesOpen(true);
    }
    NoxArchiveHold(NoxArchiveHold const&) = delete;
    NoxArchiveHold& operator=(NoxArchiveHold const&) = delete;
    ~NoxArchiveHold() { m_Files.HoldArchivesOpen(m_WasHeld); }

private:
    NoxFileManager& m_Files;
    bool m_WasHeld;
};
