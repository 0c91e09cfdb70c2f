/*
 * Collects every track function into one static vector, built on the first call and returned by
 * reference, in the declaration order of songs.h.
 */
#include "songs.h"

const std::vector<SongFn>& song_catalogue() {
  static const std::vector<SongFn> all{
      song_opdemo, song_stage1, song_stage2, song_stage3,  song_stage4, song_stage5,
      song_stage6, song_stage7, song_boss1,  song_boss2,   song_boss3,  song_boss4,
      song_boss5,  song_boss6,  song_boss7,  song_warning, song_mdemo,  song_gameover};
  return all;
}
