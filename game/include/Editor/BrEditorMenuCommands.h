#pragma once

class BrEditor;
class NoxCursor;
class NoxMenu;
class NoxWidget;

// The commands of the editor's right-click menu. Five put an object at the point of the ground plane
// under the cursor at once (the two scroll blockers, the mentor, a way point, a spot light with its lamp
// end) and hide the menu; six start a placement tool with the cursor's viewport point. Each takes the
// editor as its data and runs under the editor's error rule.
class BrEditorMenuCommands
{
public:
    // The eleven buttons, top to bottom.
    static void AddButtons(NoxMenu* menu, BrEditor* editor);

    static void AddEnemyButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddObstacleButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddSpriteButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddTriggerButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddWeaponButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddPowerUpButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddRightScrollBlockerButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddLeftScrollBlockerButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddDozeButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddWayPointButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
    static void AddSpotLightButtonCallback(NoxWidget* button, NoxCursor* cursor, void* data);
};
