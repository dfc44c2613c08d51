/*
 * Gives the textures on a fixed list the nearest mipmap method, chosen by image file name.
 * OnSetTextureFromImage compares the texture's name with the list and changes the method at the
 * first match; a texture that matches nothing is left as it was. The name is all it goes by, so
 * the texture must already know its image file when this is called.
 */
#include "OnSetTextureFromImage.h"

#include "NoxTexture.h"
#include "NoxUnicode.h"

#include <vector>

namespace
{
// The last five names carry no extension and so never match an image file; "L71_P2_Parquet.tga" stands
// twice.
char const* const g_mimap_nearest_res[] = {
    "L11_P4_Mur_Trainning_Center_Normal.tga",
    "L11_P4_Parquet.tga",
    "L12_P1_Bitume.tga",
    "L12_P5_Ciel.tga",
    "L12_4_Skyline_Grue.tga",
    "L13_P4_Mur_Crownclub.tga",
    "L13_P4_Mur_Graph.tga",
    "L21_P2_IntFourgon_Arriere.tga",
    "L21_P2_IntFourgon_Part.tga",
    "L21_P2_IntFourgon_PartavecFenetre.tga",
    "L22_P4_Tunnel.tga",
    "L23_P5_FondCouloir.tga",
    "L24_P4_MurArriere.tga",
    "L24_P4_MurAvant.tga",
    "L31_P2_AlleeParcGraviers.tga",
    "L31_P2_AlleeParcHerbe.tga",
    "L31_P2_HaieBoucle_02.tga",
    "L31_P2_FondNuit.tga",
    "L31_P2_MurParcBoucle_01.tga",
    "L31_P2_MurParcDebut.tga",
    "L31_P2_MurParcFin.tga",
    "L32_P2_Carrelage.tga",
    "L32_P2_Parquet.tga",
    "L32_P2_MurMoulure_01.tga",
    "L32_P2_MurMoulure_02.tga",
    "L32_P2_MurMoulureCheminee.tga",
    "L32_P2_MurMoulureFenetre.tga",
    "L32_P2_Boiserie_01.tga",
    "L32_P2_Boiserie_02.tga",
    "L32_P2_Boiserie_03.tga",
    "L33_P2_Moquette.tga",
    "L41_P2_Cloison_01.tga",
    "L41_P2_Moquette.tga",
    "L42_P2_Cloison_01.tga",
    "L42_P2_Cloison_02.tga",
    "L42_P2_Moquette.tga",
    "L51_P2_BuildingArriere_01.tga",
    "L51_P2_BuildingArriere_02.tga",
    "L61_P2_Cloison_01.tga",
    "L61_P2_Carrelage.tga",
    "L62_P2_Cloison_01.tga",
    "L62_P1_Sol_01.tga",
    "L62_P1_Sol_02.tga",
    "L62_P2_TapisDebut.tga",
    "L62_P2_TapisFin.tga",
    "L62_P2_TapisMilieu.tga",
    "L71_P2_Mur.tga",
    "L71_P2_Parquet.tga",
    "L11_P1_Ring.tga",
    "L11_O_Grille_Aeration_02_Avec_Grille.tga",
    "L11_O_Grille_Aeration_02_Entree.tga",
    "L11_O_Grille_Aeration_02_Sans_Grille.tga",
    "L11_O_Grille_Aeration_02_Sortie.tga",
    "BulleDialogue_Bande.tga",
    "BulleDialogue_Blanc.tga",
    "BulleDialogue_Parole.tga",
    "BulleDialogue_Coin.tga",
    "L22_P2_ToitFourgon_01.tga",
    "L22_P2_ToitFourgon_02.tga",
    "L22_P2_ToitFourgon_03.tga",
    "L22_P2_ToitFourgon_04.tga",
    "L22_P2_ToitFourgon_05.tga",
    "L22_P2_ToitFourgon_06.tga",
    "L23_P2_EscalierSortie.tga",
    "L24_P4_EscalierEntree.tga",
    "L24_P4_MurTransitionDebut.tga",
    "L24_P4_MurTransitionFin.tga",
    "L24_P2_Neon.tga",
    "L24_P4_PorteOffice.tga",
    "L24_P4_MurSalissure_01.tga",
    "L24_P4_MurSalissure_02.tga",
    "L24_P4_MurSalissure_03.tga",
    "L24_P4_MurImpact_01.tga",
    "L31_P2_MurParcDebut_01.tga",
    "L31_P2_MurParcFin_01.tga",
    "L33_P2_Boiserie_01.tga",
    "L33_P2_Boiserie_02.tga",
    "L33_P2_Boiserie_03.tga",
    "L51_P2_BuildingFond_04.tga",
    "L51_P2_BuildingSolDebut_01.tga",
    "L51_P2_BuildingSolDebut_02.tga",
    "L51_P2_BuildingSolDebut_03.tga",
    "L51_P2_BuildingSolDebut_04.tga",
    "L51_P2_BuildingSolFin_01.tga",
    "L51_P2_BuildingSolFin_02.tga",
    "L51_P2_BuildingSolFin_03.tga",
    "L51_P2_BuildingSolFin_04.tga",
    "L51_P2_BuildingSolMilieu_01.tga",
    "L51_P2_BuildingSolMilieu_02.tga",
    "L51_P2_BuildingSolMilieu_03.tga",
    "L52_P2_BacheDebut.tga",
    "L52_P2_BacheFin.tga",
    "L52_P2_BacheMilieu.tga",
    "L52_P2_ParoiDroite.tga",
    "L52_P2_PlaqueBetonDebut.tga",
    "L52_P2_PlaqueBetonFin.tga",
    "L52_P2_PlaqueBetonMilieu.tga",
    "L52_P2_PalierDroitBoucle_01.tga",
    "L52_P2_PalierDroitDebut_01.tga",
    "L52_P2_ToitChantierBoucle.tga",
    "L52_P2_ToitChantierDebut.tga",
    "L52_P2_ToitChantierFin.tga",
    "L52_P2_ToitTourBoucle.tga",
    "L52_P2_ToitTourDebut.tga",
    "L52_P2_ToitTourFin.tga",
    "L63_P2_ParoiDroite.tga",
    "L63_P2_ParoiGauche.tga",
    "L63_P2_TapisserieFar_01.tga",
    "L63_P2_TapisserieFar_02.tga",
    "L63_P2_Tapisseries_01.tga",
    "L63_P2_Tapisseries_02.tga",
    "L71_P2_Parquet.tga",
    "L11_O_Neon.tga",
    "L24_P4_EntreeSchuld_Arriere.tga",
    "L24_P4_EntreeSchuld_Avant.tga",
    "Menu_BoutonPetit.tga",
    "Menu_BoutonPetitSelect.tga",
    "L11_P4_Sortie_Doze_Trainning_Center.tga",
    "L13_P1_Camion.tga",
    "L13_P1_Grille.tga",
    "L42_P2_OpenSpace.tga",
    "L51_P2_ParoiFinFront.tga",
    "L61_P2_AscenseurFin.tga",
    "L62_P2_Sol_02",
    "Menu_BoutonsPetit",
    "L32_P2_PorcheEntree",
    "L32_P2_EscalierBack",
    "L42_P2_BureauCubicle",
};
// Counted from the array itself, so a name can be added or taken out without touching a number.
// This works only while the list is a true array: on a plain pointer, sizeof would give the size
// of the pointer.
unsigned int const g_nb_refs = sizeof(g_mimap_nearest_res) / sizeof(g_mimap_nearest_res[0]);

// Hands out the one shared list by reference, so a call copies no strings.
std::vector<NoxUnicode> const& UnicodeRefs()
{
    // Built on the first call and kept until the program ends, so the conversion to NoxUnicode
    // happens once and not for each texture. The second pointer is one past the last name, as a
    // range constructor expects. A name listed twice becomes two entries.
    static std::vector<NoxUnicode> const refs(g_mimap_nearest_res, g_mimap_nearest_res + g_nb_refs);
    return refs;
}
} // namespace

// A null texture is accepted and nothing is done with it.
void OnSetTextureFromImage(NoxTexture* texture)
{
    std::vector<NoxUnicode> const& refs = UnicodeRefs();
    if (texture == nullptr)
        return;
    NoxUnicode const name = texture->GetImageFileName();
    // A plain walk through the list: a texture that is not on it costs one comparison per name.
    // The order of the names does not affect the result, since every entry leads to the same
    // method.
    for (NoxUnicode const& ref : refs)
    {
        // Whole names are compared, extension included, so a listed name must be written in the
        // form GetImageFileName returns.
        if (ref == name)
        {
            texture->SetMipMapMethod(MIPMAP_NEAREST);
            // Stopping here means that a name listed twice still sets the method once.
            return;
        }
    }
}
