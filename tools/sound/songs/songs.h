// The game's music: one function per track, each returning its score.
#pragma once

#include <vector>

#include "../score.h"

using SongFn = Song (*)();

Song song_opdemo();
Song song_stage1();
Song song_stage2();
Song song_stage3();
Song song_stage4();
Song song_stage5();
Song song_stage6();
Song song_stage7();
Song song_boss1();
Song song_boss2();
Song song_boss3();
Song song_boss4();
Song song_boss5();
Song song_boss6();
Song song_boss7();
Song song_warning();
Song song_mdemo();
Song song_gameover();

// Every track, in the order above.
const std::vector<SongFn>& song_catalogue();
