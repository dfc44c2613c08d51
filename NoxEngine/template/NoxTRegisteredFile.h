#pragma once

#include "NoxFileManager.h"
#include "NoxUnicode.h"

// Opens a file the way every loader does: the file registered under the name when there is one,
// otherwise a new T that is created, registered and loaded (archives first, then the media paths).
// A file that fails to load is unregistered again, so no half-read file stays behind for the next
// request, and the load's exception goes on to the caller.
template <typename T> class NoxTRegisteredFile
{
public:
    // Null when the name is registered to a file of another kind.
    static T* Open(NoxFileManager* manager, NoxUnicode const& name)
    {
        if (NoxFile* registered = manager->GetFile(name))
            return dynamic_cast<T*>(registered);
        T* file = new T();
        try
        {
            file->Create(manager, manager->NewFileID());
        }
        catch (...)
        {
            delete file;
            throw;
        }
        manager->AddNoxFile(file);
        try
        {
            file->Load(name, NoxUnicode(""));
        }
        catch (...)
        {
            manager->DeleteNoxFile(file);
            throw;
        }
        return file;
    }
};
