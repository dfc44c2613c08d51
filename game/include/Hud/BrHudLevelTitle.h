#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

class NoxGameAsset;
class NoxGameAssetManager;
class NoxLabel;

// The captioned box level scripts put over the scene: a title card (a box with the level's title and a
// subtitle) or a recap (a box with a title and the score line). A script holds one as a member; it makes
// three objects (the box and its two labels, children of the box), shows and hides them and deletes them.
// The objects are reached by handle, so one deleted by anybody else (a scene closing) is skipped.
class BrHudLevelTitle
{
public:
    static constexpr char const* TITLE_BOX = "HUD_BoxNiveauTitre";
    static constexpr char const* RECAP_BOX = "HUD_Recap";
    static constexpr char const* RECAP_JINGLE = "Jingle_Fin.wav";

    BrHudLevelTitle();
    BrHudLevelTitle(BrHudLevelTitle const&) = delete;
    BrHudLevelTitle& operator=(BrHudLevelTitle const&) = delete;
    // Deletes whatever it still shows.
    virtual ~BrHudLevelTitle();

    // Makes whatever of the box and its labels is missing, under the parent (the world's objects when
    // null); true when all three exist afterwards. A card made already, or no manager, makes nothing and
    // answers false. A non-empty prompt plays the recap jingle over silence (every other sound stops).
    virtual bool CreateGameAssets(NoxGameAssetManager* manager, char const* boxAnimation, NoxUnicode const& title,
                                  NoxUnicode const& description, char const* prompt, NoxGameAsset* parent);
    // Deletes the three objects at the end of the frame; the card may be made again.
    virtual void DeleteGameAssets();
    // Moves the box; the labels follow.
    virtual void SetPosition(NoxVector3D const& position);
    void SetTitle(NoxUnicode const& title);
    void SetDesc(NoxUnicode const& description);
    // Shows and enables, or hides and disables, the box and the labels.
    virtual void Show(bool show);
    // Stops every sound of the sound player, then plays the named one.
    virtual void PlayBrSound(NoxUnicode const& name);

    bool IsCreated() const { return m_Manager != nullptr; }
    NoxGameAsset* GetBox() const;
    NoxLabel* GetTitleLabel() const;
    NoxLabel* GetDescLabel() const;

private:
    NoxLabel* CreateLabel(NoxGameAsset* box, NoxVector3D const& position, float sizeCoef, NoxUnicode const& text);

    NoxGameAssetManager* m_Manager = nullptr; // set while the card is made; not owned
    NoxGameAssetHandle m_Box;
    NoxGameAssetHandle m_Title;
    NoxGameAssetHandle m_Desc;
};
