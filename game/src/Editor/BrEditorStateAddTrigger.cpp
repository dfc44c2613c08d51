#include "BrEditorStateAddTrigger.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrTriggerGenerator.h"

BrEditorStateAddTrigger::BrEditorStateAddTrigger(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStatePrompt(editor, position, "Add Trigger", "Trigger type : ")
{
}

std::vector<NoxUnicode> BrEditorStateAddTrigger::ListNames() const
{
    BrTriggerGenerator const* factory = GetEditor()->GetTriggerGenerator();
    std::vector<NoxUnicode> names;
    for (unsigned int i = 0; factory != nullptr && i < factory->GetTypeNameCount(); ++i)
        names.push_back(factory->GetTypeName(i));
    return names;
}

NoxUnicode BrEditorStateAddTrigger::Place(NoxUnicode const& name, NoxVector3D const& point)
{
    // Known names only: the factory's refusal would be its exception.
    if (!Contains(ListNames(), name))
        return NoxUnicode("\"") + name + NoxUnicode("\" is no trigger type");
    BrGameAsset* trigger = GetEditor()->GetTriggerGenerator()->GenerateTrigger(name);
    trigger->SetPosition(point);
    trigger->SetEnabled(false, true);
    trigger->SetRender(true, true);
    AddToWorld(trigger, false);
    return NoxUnicode();
}
