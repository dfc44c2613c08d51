/*
 * Gives data readers bounds-checked access to XML children and builds the texts that name the file
 * at fault.
 */
#include "BrDataElement.h"

#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

NoxXMLElement* BrDataElement::GetChild(NoxXMLElement const* parent, unsigned int index, char const* fileName)
{
    // A null parent fails like a bad index, and is tested first so that its count is not read;
    // with 3 children, index 3 throws.
    if (!parent || index >= parent->GetChildCount())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds" +
                                    InFile(fileName),
                                __FILE__, __LINE__);
    return parent->GetChild(index);
}

std::string BrDataElement::InFile(char const* fileName)
{
    // Adding a null pointer to a std::string is undefined, so a null name becomes an empty one.
    return std::string(" (file \"") + (fileName ? fileName : "") + "\")";
}

std::string BrDataElement::NamedTwice(char const* fileName, char const* entry, unsigned int index,
                                      std::string const& name, unsigned int first)
{
    return std::string("Invalid entry in ") + fileName + ", the '" + entry + "' " + std::to_string(index) +
           " is named '" + name + "' as the '" + entry + "' " + std::to_string(first) + " is";
}

NoxXMLFile* BrDataElement::GetDocument(NoxFileManager* files, char const* fileName)
{
    return files->GetOrLoadFile<NoxXMLFile>(NoxUnicode(fileName));
}
