#pragma once

#include <string>

class NoxFileManager;
class NoxXMLFile;

// The data files the game reads once for the whole run, checked when it starts: a file a modder broke
// stops the start (and the data build, through tools/datacheck, which calls the same check) with a message
// naming the file and the element, rather than giving a game that plays wrong.
class BrDataSetCheck
{
public:
    // Characters.xml (every entry read as a character reads it, each with its hit points, an entry for every
    // hero, the helicopter's with its strafe length, and each blow striking on a frame of its animation in
    // Animations.xml), Animations.xml when the data set has one (BrAnimationCatalogue) with, then, the
    // pictures its frames, the cursor (with an alpha channel), the menus and the HUD show (BrSpriteCatalogue)
    // and Sounds.xml with the sounds of the menus and the HUD (BrSoundPlayer::CheckDocument), Obstacles.xml
    // and the two item catalogues, read and kept registered through the file manager. Raises the first error
    // met.
    static void CheckStartUpFiles(NoxFileManager* files);
    // What a person does about a data error the start met (its message): mend the copy the game read of the
    // file the message names, in the data folder when the game wrote it there (an editor's save) or else in
    // the sources under data/, and build. A damaged archive (its entries or its record) is packed again:
    // removed and built.
    static std::string Remedy(NoxFileManager* files, std::string const& message);
    // Whether the message finds an archive damaged (its entries' bytes, its table or its record).
    static bool NamesADamagedArchive(std::string const& message);

private:
    // The cursor and every picture and sound the menus and the HUD name (BrInterfaceAssets): a picture is an
    // animation of Animations.xml or a picture the sprite manager finds, a sound an entry of Sounds.xml.
    static void CheckInterfaceAssets(NoxFileManager* files, NoxXMLFile const* animations);
};
