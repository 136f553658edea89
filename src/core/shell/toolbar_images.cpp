/*
 * Holds the five toolbar pictures as text, one character per pixel, with one palette shared by all
 * of them. picture joins a set of rows with the fixed size and the palette, and toolbarImages
 * hands out the finished array. The array is built on the first call and the same one is returned
 * from then on.
 */
#include "shell/toolbar_images.h"

namespace didu {

namespace {

// Letters are case-sensitive: 'g' is the light grey and 'G' the dark one, 'y' the bright yellow
// and 'Y' the darker one. A new letter in a row needs an entry here. '.' has none, so it stands
// for a pixel without a colour of its own. The vector is filled during program start-up, so
// toolbarImages must not be called from another file's static initialiser, which might run
// earlier.
const std::vector<std::pair<char, Color>> kPalette = {
    {'k', rgb(0, 0, 0)},       {'w', rgb(255, 255, 255)}, {'g', rgb(192, 192, 192)}, {'G', rgb(128, 128, 128)},
    {'y', rgb(255, 255, 0)},   {'Y', rgb(192, 160, 0)},   {'b', rgb(0, 0, 128)},     {'c', rgb(0, 255, 255)},
};

// 16 is the width and 15 the height, so rows must hold 15 strings of 16 characters; nothing here
// checks that. The top row of the first picture, for instance, has 3 dots, 8 'k' and 5 dots, which
// makes 16.
Pictogram picture(std::vector<std::string> rows) { return Pictogram{16, 15, std::move(rows), kPalette}; }

}  // namespace

const std::array<Pictogram, 5>& toolbarImages() {
    // A function-local static lives until the program ends, so callers may keep the reference.
    // Position in the list is the only key to a picture: the numbers below count from 1, so the
    // floppy disk, number 3, is images[2]. Reordering the entries changes what each index shows,
    // and a sixth picture needs the array size raised here and in the return type.
    static const std::array<Pictogram, 5> images = {
        // 1 a blank page with a folded corner
        picture({
            "...kkkkkkkk.....",
            "...kwwwwwwkk....",
            "...kwwwwwwkwk...",
            "...kwwwwwwkkkk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kwwwwwwwwwk..",
            "...kkkkkkkkkkk..",
            "................",
        }),
        // 2 an opening folder: the back with its tab, the front flap swung open
        picture({
            "................",
            "................",
            ".kkkk...........",
            "kYYYYk..........",
            "kYYYYkkkkkkk....",
            "kYYYYYYYYYYk....",
            "kYYYkkkkkkkkkkk.",
            "kYYkyyyyyyyyyyk.",
            "kYYkyyyyyyyyyk..",
            "kYkyyyyyyyyyyk..",
            "kYkyyyyyyyyyk...",
            "kkyyyyyyyyyyk...",
            "kkkkkkkkkkkk....",
            "................",
            "................",
        }),
        // 3 a floppy disk: shutter at the top, label at the bottom
        picture({
            "kkkkkkkkkkkkkkk.",
            "kbbkggggggkbbbk.",
            "kbbkggGGggkbbbk.",
            "kbbkggGGggkbbbk.",
            "kbbkggggggkbbbk.",
            "kbbbkkkkkkbbbbk.",
            "kbbbbbbbbbbbbbk.",
            "kbbwwwwwwwwwbbk.",
            "kbbwkkkkkkkwbbk.",
            "kbbwwwwwwwwwbbk.",
            "kbbwkkkkkkkwbbk.",
            "kbbwwwwwwwwwbbk.",
            "kbbwwwwwwwwwbbk.",
            "kkkkkkkkkkkkkkk.",
            "................",
        }),
        // 4 a written page under a magnifying glass
        picture({
            "kkkkkkkkkk......",
            "kwwwwwwwwk......",
            "kwkkkkkkwk......",
            "kwwwwwwwwk......",
            "kwkkkkkGGGG.....",
            "kwwwwwGwwwwG....",
            "kwkkkGwwccwwG...",
            "kwwwwGwcwwwwG...",
            "kwkkkGwwwwwwG...",
            "kwwwwGwwwwwwG...",
            "kkkkkkGwwwwGkk..",
            "........GGGGkkk.",
            "............kkk.",
            ".............kkk",
            "..............k.",
        }),
        // 5 a printer with a sheet in and a sheet out
        picture({
            "................",
            "....kkkkkkkk....",
            "....kwwwwwwk....",
            "....kwkkkkwk....",
            "....kwwwwwwk....",
            "..kkkkkkkkkkkk..",
            ".kggggggggggggk.",
            "kggggggggggggggk",
            "kgggggggggggyygk",
            "kggggggggggggggk",
            "kkkkkkkkkkkkkkkk",
            "kGGGGGGGGGGGGGGk",
            ".kGkwwwwwwwwkGk.",
            "...kwwwwwwwwk...",
            "...kkkkkkkkkk...",
        }),
    };
    return images;
}

}  // namespace didu
