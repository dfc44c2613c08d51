#include "BrDataElement.h"

#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

NoxXMLElement* BrDataElement::GetChild(NoxXMLElement const* parent, unsigned int index, char const* fileName)
{
    if (!parent || index >= parent->GetChildCount())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds" +
                                    InFile(fileName),
                                __FILE__, __LINE__);
    return parent->GetChild(index);
}

std::string BrDataElement::InFile(char const* fileName)
{
    return std::string(" (file \"") + (fileName ? fileName : "") + "\")";
}

NoxXMLFile* BrDataElement::GetDocument(NoxFileManager* files, char const* fileName)
{
    NoxUnicode const name(fileName);
    NoxFile* found = files->GetFile(name);
    NoxXMLFile* document = dynamic_cast<NoxXMLFile*>(found);
    if (found && !document)
        throw BrGameAssetFileException(std::string(fileName) + " is registered as another kind of file", __FILE__,
                                       __LINE__);
    if (!document)
    {
        document = new NoxXMLFile();
        document->Create(files, files->NewFileID());
        files->AddNoxFile(document);
        try
        {
            document->Load(name, NoxUnicode(""));
        }
        catch (...)
        {
            files->DeleteNoxFile(document);
            throw;
        }
    }
    return document;
}
