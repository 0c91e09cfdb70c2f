// Stage 2's scenery: the city at night in three depths behind the fight,
// nearer towers and two rows of rooftops racing past below, a blinking mast
// lamp, and, once the boss section's laser has swept the city, the burning
// buildings, the shattered skyline with its fires and the embers rising from
// them.
#pragma once

#include "enemies/scenery.h"

// The pieces hang from their top-left corners.
inline constexpr PieceMotion stage2_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 3, 3, 2, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},        // far skyline
    {4, 9, 2, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},        // middle skyline
    {10, 13, 5, 2, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},      // low blocks
    {14, 19, 8, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},      // towers
    {20, 27, 12, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},     // rooftops
    {28, 35, 16, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 0, 0},     // near rooftops
    {36, 36, 3, 2, 0, 1, VerticalScroll::None, 400, 0, 0, 0, 0},      // the mast lamp
    {37, 37, 12, 1, 0, 1, VerticalScroll::None, 600, 0, 0, 0, 0},     // fires in the rubble
    {38, 38, 16, 1, 0, 1, VerticalScroll::None, 600, 0, 0, 0, 0},     // near fires, throwing embers
    {39, 54, 12, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 4, 0},     // shattered rooftops, burning
    {55, 70, 16, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 4, 0},     // shattered near rooftops
    {71, 74, 16, 1, 2, 1, VerticalScroll::Speed, 480, 0, 0, 0, 0},    // embers
    // A burning building keeps the pace of the building it was (see the
    // stage's file), so the table moves it not at all.
    {75, 78, 0, 1, 0, 1, VerticalScroll::None, 480, 0, 0, 4, 0},
};
