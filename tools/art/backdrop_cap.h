// The last step before a backdrop sheet is written: enemy fire has to be the
// brightest thing on screen, so everything the play screen draws behind the
// action (the background strips and the stage scenery) is held to a
// relative luminance of at most backdrop_luminance_cap per pixel. Bullet
// cores burn at 0.85 or more, which keeps every one at 3:1 or better against
// any backdrop. Painters of backdrop art choose deep, saturated colours; this
// step only guarantees the ceiling, whoever paints the sheet.
#pragma once

#include <cairo.h>

#include <string>

constexpr double backdrop_luminance_cap = 0.25;

// A backdrop sheet is one the background painter owns, or one that holds
// pictures of the scenery table. Rectangles of other tables on the same sheet
// (the burning debris on stage2data2.bmp) are effects and stay as painted.
bool is_backdrop_sheet(const std::string& file);

// Flattens the surface to what the bitmap writer keeps (alpha >= 128 opaque,
// the rest clear) and scales each kept pixel's linear-light colour down, hue
// unchanged, until its luminance is at most the cap.
void cap_backdrop_luminance(cairo_surface_t* surface, const std::string& file);
