#include "songs.h"

const std::vector<SongFn>& song_catalogue() {
  static const std::vector<SongFn> all{song_stage1};
  return all;
}
