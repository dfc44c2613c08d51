#include "BrEditorStateAddTrigger.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrScene.h"
#include "BrTriggerGenerator.h"
#include "BrTriggerTypes.h"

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
    // A zone the heroes walk into is laid across the whole walking band, so that it fires from every row
    // (the data check refuses one that does not); the click places it along the street.
    BrScene const* scene = GetEditor()->GetScene();
    if (BrTriggerTypes::IsReachedByWalking(name) && scene != nullptr &&
        scene->GetMaxYPos() > scene->GetMinYPos())
    {
        BrTriggerTypes::BandSpan const span = BrTriggerTypes::SpanBand(scene->GetMinYPos(), scene->GetMaxYPos());
        trigger->SetPosition(NoxVector3D(point.GetX(), span.m_Y, point.GetZ()));
        trigger->SetScale(NoxVector3D(span.m_Reach, span.m_Reach, span.m_Reach));
    }
    trigger->SetEnabled(false, true);
    trigger->SetRender(true, true);
    AddToWorld(trigger, false);
    return NoxUnicode();
}
