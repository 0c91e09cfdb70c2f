// The two song forms most tracks share. A score gives its musical material
// (chords, melodies, bass and arpeggio figures) and these lay it out into
// sections with an intro, statements of the theme, a bridge, a breakdown
// and a return; the last bar always leads back into the first.
#pragma once

#include <string>

#include "songs.h"

struct Material {
  std::string intro_chords;  // 4 bars
  std::string a_chords, a_melody;  // the theme, 8 bars
  std::string b_chords, b_melody;  // the bridge, 8 bars
  std::string c_chords, c_melody;  // a second theme (boss form), 8 bars
  std::string break_chords;        // the breakdown, 4 bars
  std::string bass_a, bass_b;      // bass figures for the theme and the rest
  std::string arp_a, arp_b;
  std::string stabs;               // boss form: the pad's rhythm under the theme
  int theme_harmony = -2;          // scale steps of the doubled theme
};

// Stage form, 48 bars: intro 4, theme 8, theme doubled 8, bridge 8,
// breakdown 4, bridge doubled 8, theme with a high harmony 8.
// Grooves: 0 intro, 1 main, 2 breakdown, 3 final lap.
void arrange_stage(Song& song, const Material& m);

// Boss form, 48 bars: riff 4, theme 8, bridge 8, theme doubled 8,
// breakdown 4, second theme 8, theme doubled 8.
// Grooves: 0 riff, 1 main, 2 heavy, 3 half time.
void arrange_boss(Song& song, const Material& m);

// Ready-made grooves for the two forms.
std::vector<Groove> stage_grooves();
std::vector<Groove> boss_grooves();
