#include "BrDataElement.h"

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
    return files->GetOrLoadFile<NoxXMLFile>(NoxUnicode(fileName));
}
