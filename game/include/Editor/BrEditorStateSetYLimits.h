#pragma once

#include "BrEditorState.h"
#include "BrEditorToolWidgets.h"

#include <memory>
#include <string>

class NoxXMLFile;

// Edits the scene's two walking limits, drawn as lines while the tool is current: Up and Down move the
// lower limit, Left and Right the upper one, a step a press and a steady glide while the key is down
// (ten times slower with Shift). Every change goes into the scene at once, unless the scene's reader would
// refuse the limits it gives, or they would leave an enemy who stands inside the band outside it, or a
// trigger that reaches across it short of it, which a save refuses (the mode label then says why). Return or
// a mouse press ends the tool keeping the limits, for the next Ctrl+S to save; a right press puts back those
// the scene had when the tool began. The mode label says which.
class BrEditorStateSetYLimits : public BrEditorState
{
public:
    static constexpr float STEP = 10.0f;         // world units a press
    static constexpr float FINE_STEP = 1.0f;     // with Shift held
    static constexpr float GLIDE_SPEED = 600.0f; // world units per second while a key is held
    static constexpr float FINE_GLIDE_SPEED = 60.0f;

    explicit BrEditorStateSetYLimits(BrEditor* editor);
    BrEditorStateSetYLimits(BrEditorStateSetYLimits const&) = delete;
    BrEditorStateSetYLimits& operator=(BrEditorStateSetYLimits const&) = delete;
    ~BrEditorStateSetYLimits() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override { m_Widgets.Show(show); }
    // As Return: the limits, which no move leaves where a save refuses them, are kept.
    bool EndForSave() override
    {
        Finish(false);
        return true;
    }

    // Why the scene's reader refuses walking limits at min and max (each a number of BrScene::SCENE_NUMBER,
    // the lower not above the upper); empty when it takes them.
    static std::string Refusal(float min, float max);

private:
    // Moves the lower and the upper limit; limits Refusal refuses are not set, and the mode label says why.
    void Move(float lower, float upper) const;
    // Why the limits min and max (the lower, the upper or both moved) may not be set: an enemy who stands
    // inside the band now would stand outside it, which a save refuses; empty when none would.
    std::string EnemyRefusal(bool lower, bool upper, float min, float max) const;
    // The same for a trigger a hero fires by walking that reaches across the band now, as a save checks it
    // (BrScene::FindTriggersOffTheBand), and would not reach across the new one.
    std::string TriggerRefusal(bool lower, bool upper, float min, float max) const;
    // "the limits <min> and <max>", as the mode label names them.
    static std::string Both(float min, float max);
    // "SetYLimits: the lower limit cannot go to <min>, " (the upper, or both).
    static std::string CannotGo(bool lower, bool upper, float min, float max);

    // Ends the tool: the limits stay, or with putBack those of the start come back; the mode label says
    // which.
    void Finish(bool putBack) const;

    BrEditorToolWidgets m_Widgets;
    std::unique_ptr<NoxXMLFile> m_Document; // the scene as a save writes it, when the tool began
    float m_StartMin = 0.0f;                // the scene's limits when the tool began
    float m_StartMax = 0.0f;
};
