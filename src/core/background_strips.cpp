/*
 * Cuts each stage's background strips out of its picture sheets into two tables, one far and one
 * near, indexed by entry number. strip_cuts lists for every stage which rectangle of which sheet
 * file goes into which entry. cut_background_strips walks that list for one stage, asking the
 * caller's sheet_of to turn a file name into a loaded sheet, and stores the cut picture.
 * strip_is_cut tells whether the list names a given stage, table and entry. Only the entries
 * listed for the stage are written, so entries left over from an earlier stage stay in the tables.
 */
#include "core/background_strips.h"

#include "core/pictures.h"
#include "platform/platform.h"

// Each row holds: stage, far table or not, entry, sheet file, and the rectangle in pixels as x, y,
// width, height. The stage 3 horizon frames step 161 pixels in x (1, 162, 323, 484) and 40 in y,
// leaving a one-pixel gap around each 160 by 39 frame.
const StripCut strip_cuts[] = {
    // Stage 1: the sky column (rows 1..6 of one tall picture) and the city.
    {1, true, 1, "haikei1_1.bmp", 0, 0, 160, 320},
    {1, true, 2, "haikei1_1.bmp", 160, 0, 160, 320},
    {1, true, 3, "haikei1_1.bmp", 320, 0, 160, 320},
    {1, true, 4, "haikei1_1.bmp", 0, 320, 160, 320},
    {1, true, 5, "haikei1_1.bmp", 160, 320, 160, 320},
    {1, true, 6, "haikei1_1.bmp", 320, 320, 160, 320},
    {1, false, 1, "haikei1_2.bmp", 0, 0, 160, 480},
    {1, false, 2, "haikei1_2.bmp", 160, 0, 160, 480},
    {1, false, 3, "haikei1_2.bmp", 320, 0, 160, 480},
    // Stage 2: the night sky over the city.
    {2, true, 1, "haikei2_1.bmp", 0, 0, 160, 480},
    {2, true, 2, "haikei2_1.bmp", 160, 0, 160, 480},
    // Stage 3: desert sky, the shimmering horizon (two groups of four frames)
    // and the ground.
    {3, true, 1, "haikei3_1.bmp", 0, 0, 160, 320},
    {3, true, 2, "haikei3_1.bmp", 160, 0, 160, 320},
    {3, true, 3, "haikei3_2.bmp", 1, 1, 160, 39},
    {3, true, 4, "haikei3_2.bmp", 162, 1, 160, 39},
    {3, true, 5, "haikei3_2.bmp", 323, 1, 160, 39},
    {3, true, 6, "haikei3_2.bmp", 484, 1, 160, 39},
    {3, true, 7, "haikei3_2.bmp", 1, 41, 160, 39},
    {3, true, 8, "haikei3_2.bmp", 162, 41, 160, 39},
    {3, true, 9, "haikei3_2.bmp", 323, 41, 160, 39},
    {3, true, 10, "haikei3_2.bmp", 484, 41, 160, 39},
    {3, false, 1, "haikei3_1.bmp", 0, 320, 160, 320},
    {3, false, 2, "haikei3_1.bmp", 160, 320, 160, 320},
    // Stage 4: smoky sky and ridges; the lava bank (two four-frame groups and
    // three still pieces).
    {4, true, 1, "haikei4_1.bmp", 0, 0, 160, 267},
    {4, true, 2, "haikei4_1.bmp", 160, 0, 160, 267},
    {4, true, 3, "haikei4_1.bmp", 320, 0, 160, 267},
    {4, false, 1, "haikei4_1.bmp", 0, 384, 160, 79},
    {4, false, 2, "haikei4_1.bmp", 160, 384, 160, 79},
    {4, false, 3, "haikei4_1.bmp", 320, 384, 160, 79},
    {4, false, 4, "haikei4_1.bmp", 480, 384, 160, 79},
    {4, false, 5, "haikei4_1.bmp", 480, 49, 160, 79},
    {4, false, 6, "haikei4_1.bmp", 480, 128, 160, 79},
    {4, false, 7, "haikei4_1.bmp", 480, 207, 160, 79},
    {4, false, 8, "haikei4_1.bmp", 480, 286, 160, 79},
    {4, false, 9, "haikei4_1.bmp", 0, 305, 160, 79},
    {4, false, 10, "haikei4_1.bmp", 160, 305, 160, 79},
    {4, false, 11, "haikei4_1.bmp", 320, 305, 160, 79},
    // Stage 5: the nebula panorama; the station's full-height pieces fill
    // entries 0..4 (entry 0 is the spare: a map cell of 0 is empty), then its
    // beams (the middle bands of the modules) and modules.
    {5, true, 1, "haikei5_1.bmp", 0, 0, 160, 480},
    {5, true, 2, "haikei5_1.bmp", 160, 0, 160, 480},
    {5, true, 3, "haikei5_1.bmp", 320, 0, 160, 480},
    {5, true, 4, "haikei5_1.bmp", 480, 0, 160, 480},
    {5, true, 5, "haikei5_1.bmp", 640, 0, 160, 480},
    {5, true, 6, "haikei5_1.bmp", 800, 0, 160, 480},
    {5, true, 7, "haikei5_1.bmp", 960, 0, 160, 480},
    {5, true, 8, "haikei5_1.bmp", 1120, 0, 160, 480},
    {5, true, 9, "haikei5_1.bmp", 1280, 0, 160, 480},
    {5, true, 10, "haikei5_1.bmp", 1440, 0, 160, 480},
    {5, false, 0, "haikei5_2.bmp", 0, 0, 160, 480},
    {5, false, 1, "haikei5_2.bmp", 160, 0, 160, 480},
    {5, false, 2, "haikei5_2.bmp", 320, 0, 160, 480},
    {5, false, 3, "haikei5_2.bmp", 480, 0, 160, 480},
    {5, false, 4, "haikei5_2.bmp", 640, 0, 160, 480},
    {5, false, 5, "haikei5_2.bmp", 0, 511, 160, 66},
    {5, false, 6, "haikei5_2.bmp", 0, 448, 160, 160},
    {5, false, 7, "haikei5_2.bmp", 161, 511, 160, 66},
    {5, false, 8, "haikei5_2.bmp", 322, 511, 160, 66},
    {5, false, 9, "haikei5_2.bmp", 161, 448, 160, 160},
    {5, false, 10, "haikei5_2.bmp", 322, 448, 160, 160},
    // Stage 6: the tunnel's five bands; conduits (two frames each).
    {6, true, 1, "haikei6_1.bmp", 0, 0, 640, 138},
    {6, true, 2, "haikei6_1.bmp", 0, 138, 640, 63},
    {6, true, 3, "haikei6_1.bmp", 0, 201, 640, 46},
    {6, true, 4, "haikei6_1.bmp", 0, 247, 640, 63},
    {6, true, 5, "haikei6_1.bmp", 0, 310, 640, 138},
    {6, false, 1, "haikei6_2.bmp", 0, 66, 160, 62},
    {6, false, 2, "haikei6_2.bmp", 160, 66, 160, 62},
    {6, false, 3, "haikei6_2.bmp", 0, 0, 160, 160},
    {6, false, 4, "haikei6_2.bmp", 160, 0, 160, 160},
    // Stage 7: the stage-6 tunnel, the fortress tunnel, the backdrop bands;
    // conduits, fortress pillars and the core's pillar.
    {7, true, 1, "haikei6_1.bmp", 0, 0, 640, 138},
    {7, true, 2, "haikei6_1.bmp", 0, 138, 640, 63},
    {7, true, 3, "haikei6_1.bmp", 0, 201, 640, 46},
    {7, true, 4, "haikei6_1.bmp", 0, 247, 640, 63},
    {7, true, 5, "haikei6_1.bmp", 0, 310, 640, 138},
    {7, true, 6, "haikei7_1.bmp", 0, 0, 640, 138},
    {7, true, 7, "haikei7_1.bmp", 0, 138, 640, 63},
    {7, true, 8, "haikei7_1.bmp", 0, 201, 640, 46},
    {7, true, 9, "haikei7_1.bmp", 0, 247, 640, 63},
    {7, true, 10, "haikei7_1.bmp", 0, 310, 640, 138},
    {7, true, 11, "stage7data.bmp", 0, 0, 640, 160},
    {7, true, 12, "stage7data.bmp", 0, 160, 640, 160},
    {7, false, 1, "haikei7_2.bmp", 0, 66, 160, 62},
    {7, false, 2, "haikei7_2.bmp", 160, 66, 160, 62},
    {7, false, 3, "haikei7_2.bmp", 0, 0, 160, 160},
    {7, false, 4, "haikei7_2.bmp", 160, 0, 160, 160},
    {7, false, 5, "haikei7_1.bmp", 640, 0, 160, 448},
    {7, false, 6, "haikei7_1.bmp", 800, 0, 160, 448},
    {7, false, 7, "haikei7_1.bmp", 960, 0, 160, 448},
    {7, false, 8, "haikei7_1.bmp", 1120, 0, 160, 448},
    {7, false, 9, "stage7data.bmp", 1000, 0, 160, 448},
};
// Derived from the array's size, so rows added to strip_cuts are counted without further edits.
const int32_t strip_cut_count = static_cast<int32_t>(sizeof strip_cuts / sizeof strip_cuts[0]);

// A linear search over every row. For example, (5, false, 0) is true, since stage 5 lists near
// entry 0, and (6, true, 6) is false, because stage 6's far table stops at 5.
bool strip_is_cut(int32_t stage, bool far, int32_t entry) {
  for (const StripCut& c : strip_cuts)
    if (c.stage == stage && c.far == far && c.entry == entry) return true;
  return false;
}

// Moving from stage 7 to stage 5 rewrites far entries 1..10 but leaves entries 11 and 12 holding
// stage 7's cuts.
void cut_background_strips(int32_t stage, int (*sheet_of)(const char* file)) {
  for (const StripCut& c : strip_cuts) {
    if (c.stage != stage) continue;
    // With no sheet_of, the sheet counts as 0 and every listed entry is cleared.
    const int sheet = sheet_of ? sheet_of(c.sheet) : 0;
    int32_t* table = c.far ? back_strips_far : back_strips_near;
    // A sheet number of 0 or below clears the entry to 0 instead of cutting, so a failed lookup
    // leaves no earlier picture behind.
    table[c.entry] = sheet > 0 ? cut_picture(sheet, c.x, c.y, c.w, c.h) : 0;
  }
}

