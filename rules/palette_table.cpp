/*
 * Defines the constant table of built-in tiles and derives from it the list of picture names. The
 * header's extern declaration must be seen first, because a const array at namespace scope would
 * otherwise be local to this source. Set 0 fills indices 0 to 52 and set 1 indices 53 to 75.
 * BoxName tells the rows apart; TileName does not, since Pillar, Bassin, Bed, Chest and Fireplace
 * occur in both sets. Row order matters beyond layout, because the name list repeats it index by
 * index.
 */
#include "rules/palette_table.h"

#include <cwctype>

// Rows run by set and page, then from top to bottom and left to right. Set 0's
// pictures are JPEG images as large as their stamp; set 1's are GIF images one
// pixel wider and higher, whose last column and row are never stamped.
const TileEntry kPalette[76] = {
    {L"pbfloor", 0, 1, L"Floor", 20, 20, 20, 20, 0, 8, 25, 25},
    {L"pbmarking", 0, 1, L"Marking", 20, 20, 20, 20, 24, 8, 25, 25},
    {L"pbpressureplate", 0, 1, L"Pressure Plate", 20, 20, 20, 20, 48, 8, 25, 25},
    {L"pbspikepit", 0, 1, L"Spike Pit", 20, 20, 20, 20, 72, 8, 25, 25},
    {L"pbtrapdoor", 0, 1, L"Trapdoor", 20, 20, 20, 20, 96, 8, 25, 25},
    {L"pbirongrate", 0, 1, L"Iron Grate", 20, 20, 20, 20, 120, 8, 25, 25},
    {L"pb4040", 0, 1, L"Big Floor", 40, 40, 40, 40, 0, 32, 41, 41},
    {L"pbcurtain", 0, 1, L"Curtain", 20, 20, 20, 20, 48, 32, 25, 25},
    {L"pbsmallfountain", 0, 1, L"Small Fountain", 20, 20, 20, 20, 72, 32, 25, 25},
    {L"pbbassin", 0, 1, L"Bassin", 40, 20, 40, 20, 96, 32, 41, 25},
    {L"pbjailbars", 0, 1, L"Jailbars", 20, 20, 20, 20, 48, 56, 25, 25},
    {L"pbpillar", 0, 1, L"Pillar", 20, 20, 20, 20, 72, 56, 25, 25},
    {L"pbrubble1", 0, 1, L"Rubble 1", 40, 20, 40, 20, 96, 56, 41, 25},
    {L"pbstraightstairs", 0, 1, L"Straight Stairs", 40, 20, 40, 20, 0, 80, 49, 25},
    {L"pbportal", 0, 1, L"Portal", 40, 20, 40, 20, 48, 80, 49, 25},
    {L"pbrubble2", 0, 1, L"Rubble 2", 40, 20, 40, 20, 96, 80, 49, 25},
    {L"pbstairsdown", 0, 1, L"Stairs Down", 40, 40, 40, 40, 0, 104, 49, 49},
    {L"pbstairsup", 0, 1, L"Stairs Up", 40, 40, 40, 40, 48, 104, 49, 49},
    {L"pbrubble3", 0, 1, L"Rubble 3", 40, 40, 40, 40, 96, 104, 49, 49},
    {L"pbroundtable", 0, 2, L"Round Table", 40, 40, 40, 40, 0, 8, 49, 49},
    {L"pbsquaretable", 0, 2, L"Square Table", 40, 40, 40, 40, 48, 8, 49, 49},
    {L"pbbenchtable", 0, 2, L"Bench Table", 40, 40, 40, 40, 96, 8, 49, 49},
    {L"pbwoodendesk", 0, 2, L"Wooden Desk", 40, 40, 40, 40, 0, 56, 49, 49},
    {L"pbcrates", 0, 2, L"Crates", 40, 40, 40, 40, 48, 56, 49, 49},
    {L"pbwoodenbench", 0, 2, L"Wooden Bench", 40, 20, 40, 20, 96, 56, 49, 25},
    {L"pbbed", 0, 2, L"Bed", 40, 20, 40, 20, 96, 80, 49, 25},
    {L"pbcloset", 0, 2, L"Closet", 20, 40, 20, 40, 0, 104, 25, 49},
    {L"pbbookstand", 0, 2, L"Bookstand", 20, 20, 20, 20, 24, 104, 25, 25},
    {L"pbchest", 0, 2, L"Chest", 20, 20, 20, 20, 48, 104, 25, 25},
    {L"pbbarrel", 0, 2, L"Barrel", 20, 20, 20, 20, 72, 104, 25, 25},
    {L"pbrackedbarrels", 0, 2, L"Racked Barrels", 40, 20, 40, 20, 96, 104, 41, 25},
    {L"pbredchair", 0, 2, L"Red Chair", 20, 20, 20, 20, 24, 128, 25, 25},
    {L"pbredcouch", 0, 2, L"Red Couch", 40, 20, 40, 20, 48, 128, 49, 25},
    {L"pbfireplace", 0, 2, L"Fireplace", 40, 20, 40, 20, 96, 128, 41, 25},
    {L"pbpentagram", 0, 3, L"Pentagram", 40, 40, 40, 40, 0, 8, 49, 49},
    {L"pbpentagramglow", 0, 3, L"Glowing Pentagram", 40, 40, 40, 40, 48, 8, 49, 49},
    {L"pbcoffin", 0, 3, L"Coffin 1", 20, 40, 20, 40, 96, 8, 25, 49},
    {L"pbcoffin2", 0, 3, L"Coffin 2", 20, 40, 20, 40, 120, 8, 25, 49},
    {L"pbaltar", 0, 3, L"Altar 1", 40, 40, 40, 40, 0, 56, 49, 51},
    {L"pbaltar2", 0, 3, L"Altar 2", 40, 40, 40, 40, 48, 56, 49, 49},
    {L"pbcauldron", 0, 3, L"Cauldron", 40, 40, 40, 40, 96, 56, 41, 41},
    {L"pbskeleton", 0, 3, L"Skeleton", 40, 40, 40, 40, 0, 104, 49, 49},
    {L"pbbloodyskeleton", 0, 3, L"Bloody Skeleton", 40, 40, 40, 40, 48, 104, 41, 41},
    {L"pbbloodstain1", 0, 3, L"Bloodstain 1", 20, 20, 20, 20, 96, 104, 25, 25},
    {L"pbblood1", 0, 3, L"Blood 1", 20, 20, 20, 20, 120, 104, 25, 25},
    {L"pbbloodstain2", 0, 3, L"Bloodstain 2", 20, 20, 20, 20, 96, 128, 25, 25},
    {L"pbblood2", 0, 3, L"Blood 2", 20, 20, 20, 20, 120, 128, 25, 25},
    {L"pbgreenslime1", 0, 3, L"Green Slime 1", 20, 20, 20, 20, 0, 152, 25, 25},
    {L"pbgreenslime2", 0, 3, L"Green Slime 2", 20, 20, 20, 20, 24, 152, 25, 25},
    {L"pbgreenslime3", 0, 3, L"Green Slime 3", 20, 20, 20, 20, 48, 152, 25, 25},
    {L"pbtreasure", 0, 3, L"Treasure", 20, 20, 20, 20, 72, 152, 25, 25},
    {L"pbbloodstain3", 0, 3, L"Bloodstain 3", 20, 20, 20, 20, 96, 152, 25, 25},
    {L"pbblood3", 0, 3, L"Blood 3", 20, 20, 20, 20, 120, 152, 25, 25},
    {L"ptelevationsquare", 1, 1, L"Elevation Square", 19, 19, 20, 20, 0, 0, 25, 25},
    {L"ptelevationround", 1, 1, L"Elevation Round", 19, 19, 20, 20, 24, 0, 25, 25},
    {L"ptpillar", 1, 1, L"Pillar", 19, 19, 20, 20, 48, 0, 25, 25},
    {L"ptpittrapopen", 1, 1, L"Pit Trap Open", 19, 19, 20, 20, 72, 0, 25, 25},
    {L"ptpittrapclosed", 1, 1, L"Pit Trap Closed", 19, 19, 20, 20, 96, 0, 25, 25},
    {L"pttrap", 1, 1, L"Trap", 19, 19, 20, 20, 120, 0, 25, 25},
    {L"ptroundstaircase", 1, 1, L"Round Staircase", 39, 39, 40, 40, 0, 24, 49, 49},
    {L"ptstaircase", 1, 1, L"Staircase", 39, 19, 40, 20, 48, 24, 49, 25},
    {L"ptladder", 1, 1, L"Ladder", 19, 19, 20, 20, 96, 24, 25, 25},
    {L"ptstatue", 1, 1, L"Statue", 19, 19, 20, 20, 120, 24, 25, 25},
    {L"ptfloorhatch", 1, 1, L"Floor Hatch", 19, 19, 20, 20, 48, 48, 25, 25},
    {L"ptceilinghatch", 1, 1, L"Ceiling Hatch", 19, 19, 20, 20, 72, 48, 25, 25},
    {L"ptsecrethatch", 1, 1, L"Secret Hatch", 19, 19, 20, 20, 96, 48, 25, 25},
    {L"ptfountain", 1, 1, L"Fountain", 19, 19, 20, 20, 120, 48, 25, 25},
    {L"ptpool", 1, 1, L"Pool", 39, 39, 40, 40, 0, 72, 49, 49},
    {L"ptaltar", 1, 1, L"Altar", 39, 19, 40, 20, 48, 72, 49, 25},
    {L"ptbassin", 1, 1, L"Bassin", 39, 19, 40, 20, 96, 72, 49, 25},
    {L"ptdebris", 1, 1, L"Debris", 39, 19, 40, 20, 48, 96, 49, 25},
    {L"ptbed", 1, 1, L"Bed", 39, 19, 40, 20, 96, 96, 49, 25},
    {L"ptcrevasse", 1, 1, L"Crevasse", 59, 19, 60, 20, 0, 120, 73, 25},
    {L"ptchest", 1, 1, L"Chest", 19, 19, 20, 20, 72, 120, 25, 25},
    {L"pttable", 1, 1, L"Table", 19, 19, 20, 20, 96, 120, 25, 25},
    {L"ptfireplace", 1, 1, L"Fireplace", 19, 19, 20, 20, 120, 120, 25, 25},
};

// Builds a fresh list on each call, one name per table row, so that element i belongs to
// kPalette[i]: element 0 is PBFLOOR and element 53 is PTELEVATIONSQUARE. Inserting or moving a row
// shifts both together. The array bound must equal the number of rows: with a row too few, the
// last entry would be zero-filled and its BoxName null, and building a string from a null pointer
// is undefined.
std::vector<std::wstring> PaletteResourceNames() {
    std::vector<std::wstring> names;
    for (const TileEntry& e : kPalette) {
        // The table points at string literals, which may not be written to, so the capitals are
        // made in a copy of the name.
        std::wstring name = e.BoxName;
        // The loop variable is a reference, so each character is replaced in place. Digits have no
        // capital form and stay as they are: pb4040 becomes PB4040. towupper works on wint_t and
        // follows the C locale in force; the cast brings its result back to a wchar_t.
        for (auto& c : name) c = static_cast<wchar_t>(std::towupper(c));
        // The finished string is moved into the list rather than copied; name is not read again
        // before it goes out of scope at the end of this round.
        names.push_back(std::move(name));
    }
    return names;
}
