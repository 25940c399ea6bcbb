"""Set 0 ("Dazedadud Uvedavuzi"): colour tiles, light from the top-left.
SET0_DRAW maps a tile's box name to the function that draws it at its
image size."""
from .floors import (t_bigfloor, t_curtain, t_floor, t_irongrate, t_jailbars, t_marking, t_pillar, t_pressureplate,
                     t_rubble1, t_rubble2, t_rubble3, t_spikepit, t_trapdoor)
from .furniture import (t_barrel, t_bed, t_benchtable, t_bookstand, t_chest, t_closet, t_crates, t_fireplace,
                        t_rackedbarrels, t_redchair, t_redcouch, t_roundtable, t_squaretable, t_woodenbench,
                        t_woodendesk)
from .remains import t_blood, t_bloodstain, t_bloodyskeleton, t_skeleton, t_slime, t_treasure
from .ritual import t_altar, t_altar2, t_cauldron, t_coffin, t_coffin2, t_pentagram, t_pentagramglow
from .stairs import t_portal, t_stairsdown, t_stairsup, t_straightstairs
from .water import t_bassin, t_smallfountain


SET0_DRAW = {
    "pbfloor": t_floor, "pbmarking": t_marking, "pbpressureplate": t_pressureplate, "pbspikepit": t_spikepit,
    "pbtrapdoor": t_trapdoor, "pbirongrate": t_irongrate, "pb4040": t_bigfloor, "pbcurtain": t_curtain,
    "pbsmallfountain": t_smallfountain, "pbbassin": t_bassin, "pbjailbars": t_jailbars, "pbpillar": t_pillar,
    "pbrubble1": t_rubble1, "pbstraightstairs": t_straightstairs, "pbportal": t_portal, "pbrubble2": t_rubble2,
    "pbstairsdown": t_stairsdown, "pbstairsup": t_stairsup, "pbrubble3": t_rubble3,
    "pbroundtable": t_roundtable, "pbsquaretable": t_squaretable, "pbbenchtable": t_benchtable,
    "pbwoodendesk": t_woodendesk, "pbcrates": t_crates, "pbwoodenbench": t_woodenbench, "pbbed": t_bed,
    "pbcloset": t_closet, "pbbookstand": t_bookstand, "pbchest": t_chest, "pbbarrel": t_barrel,
    "pbrackedbarrels": t_rackedbarrels, "pbredchair": t_redchair, "pbredcouch": t_redcouch,
    "pbfireplace": t_fireplace,
    "pbpentagram": t_pentagram, "pbpentagramglow": t_pentagramglow, "pbcoffin": t_coffin, "pbcoffin2": t_coffin2,
    "pbaltar": t_altar, "pbaltar2": t_altar2, "pbcauldron": t_cauldron, "pbskeleton": t_skeleton,
    "pbbloodyskeleton": t_bloodyskeleton,
    "pbbloodstain1": t_bloodstain(181), "pbbloodstain2": t_bloodstain(182), "pbbloodstain3": t_bloodstain(183),
    "pbblood1": t_blood(191, False), "pbblood2": t_blood(192, True), "pbblood3": t_blood(193, True),
    "pbgreenslime1": t_slime(201, 3, 2.5), "pbgreenslime2": t_slime(202, 5, 4.0), "pbgreenslime3": t_slime(203, 8, 5.5),
    "pbtreasure": t_treasure,
}
