#pragma once

#include "NoxInputListner.h"
#include "NoxMovingGameAsset.h"
#include "NoxTObjectArray.h"

class NoxApplication;
class NoxCursor;
class NoxInputEvent;
class NoxSpriteAnimationPlayer;
class NoxVector2D;
struct NoxWidgetDesc;

// A visible, animated game object that tracks the application's cursors: it plays sprite animations on
// its quad and reports cursors entering, leaving, pressing, releasing and clicking it.
class NoxWidget : public NoxMovingGameAsset, public NoxInputListner
{
public:
    using NoxMovingGameAsset::Create;
    // Receives the widget, the cursor and the data given with the callback.
    typedef void (*CursorCallback)(NoxWidget*, NoxCursor*, void*);

    NoxWidget();
    ~NoxWidget() override;

    // Gives the widget its quad mesh and player (unless MakesSpriteQuad says no); with the mouse flag it
    // listens to the first mouse of the input manager, which must exist by then (else the listener's
    // NoxInputException).
    virtual void Create(NoxWidgetDesc* desc);
    // Children first, then the widget's own animation advances.
    void Update(float dt) override;
    // Any value empties both cursor lists: a press pending while disabled makes no click.
    void SetEnabled(bool value, bool recursive) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    virtual void CursorEntered(NoxCursor* cursor);
    virtual void CursorExit(NoxCursor* cursor);
    virtual void CursorPressed(NoxCursor* cursor);
    virtual void CursorReleased(NoxCursor* cursor);
    virtual void CursorPressedAndReleased(NoxCursor* cursor);

    void SetEnterCallback(CursorCallback callback, void* data);
    void SetExitCallback(CursorCallback callback, void* data);
    void SetPressedAndReleasedCallback(CursorCallback callback, void* data);
    CursorCallback GetEnterCallback() const { return m_EnterCallback; }
    void* GetEnterData() const { return m_pEnterData; }

    NoxSpriteAnimationPlayer* GetSpriteAnimationPlayer() const { return m_pSpriteAnimationPlayer; }
    // Restarts only when the name or a mirror flag differs from what plays now.
    void PlaySpriteAnimation(NoxUnicode const& name, bool mirrorX, bool mirrorY);
    // Then plays the next animation when the first one ends.
    void PlaySpriteAnimation(NoxUnicode const& name, bool mirrorX, bool mirrorY, NoxUnicode const& nextName,
                             bool nextMirrorX, bool nextMirrorY);
    void PlaySpriteAnimation(NoxUnicode const& name, NoxUnicode const& nextName, bool nextMirrorX,
                             bool nextMirrorY);

    // Move the quad's sides around the widget's position (world units) and clear the optimal-size flag.
    void SetWidth(float width);
    void SetHeight(float height);
    void SetDimension(NoxVector2D const& dimension);
    // The mesh's bounding box in world units, the widget's own scale included; 0 without a mesh.
    float GetWidth() const;
    float GetHeight() const;

    bool GetMouse() const { return m_Mouse; }
    bool GetOptimalSize() const { return m_OptimalSize; }
    void SetOptimalSize(bool value) { m_OptimalSize = value; }

protected:
    void PrefetchUpdateData(unsigned int depth) const override;
    // Whether Create gives the widget its quad mesh and sprite player; a widget that is never drawn
    // answers false and goes without both.
    virtual bool MakesSpriteQuad() const { return true; }

    CursorCallback m_EnterCallback;
    void* m_pEnterData;
    CursorCallback m_ExitCallback;
    void* m_pExitData;
    CursorCallback m_PressedAndReleasedCallback;
    void* m_pPressedAndReleasedData;
    NoxSpriteAnimationPlayer* m_pSpriteAnimationPlayer; // owned
    bool m_Mouse;
    bool m_OptimalSize;
    NoxTObjectArray<NoxCursor*> m_CursorsOver;    // in the order they entered
    NoxTObjectArray<NoxCursor*> m_CursorsPressed; // one entry per press not yet released or ended
    unsigned long m_EnabledAtEvent = 0;           // the input manager's event count when last enabled
    // Where the first cursors' hot spots stood when the widget was last enabled, and which of them have not
    // moved since (a bit each): a pointer resting where a widget appears does not enter it.
    static constexpr unsigned int RESTING_CURSORS = 2;
    float m_RestingX[RESTING_CURSORS] = {};
    float m_RestingY[RESTING_CURSORS] = {};
    unsigned int m_Resting = 0;

private:
    NoxApplication* GetApplication() const;
    // `moved`: the event is a move of the pointer, which enters the widget only once the cursor has left
    // where it rested when the widget was enabled; a press enters it wherever the cursor stands.
    void ProcessMouseMove(bool moved);
    void ProcessButton(bool down);
    void RemoveFromPressed(NoxCursor* cursor);
};
