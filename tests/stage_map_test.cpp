// The seven stage maps as data: what each stage places, in which half, in
// which band, and that every row can fire.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "enemies/stage_map_rows.h"

using namespace stage_rows;

namespace {

// Each entry is one expected tally of rows in a half that carry a code. Several entries with the
// same half and code add into one total in the want map, so a stage can list its plain and gated
// rows separately.
struct Count {
  // The half is decided as half_of decides it: times from 10000 up count as the second half.
  int half;  // 1 the approach, 2 past the mid-boss
  int32_t code;
  int rows;
};

// The expected shape of one stage's map, which EveryStageHoldsWhatItShould checks against
// stage_map.
struct StageTable {
  int stage;
  int rows;
  std::vector<Count> counts;
  // first_half_from must also equal the time of the stage's very first row.
  int32_t first_half_from, first_half_to;    // times
  int32_t second_half_from, second_half_to;  // 0 when the stage has one half
  // When set, this code must appear among the first-half rows at exactly first_half_to, and the
  // row after the last first-half row must start the second half.
  int32_t midboss_code;                      // ends the first half; 0 when none
  // Both rows are matched field by field with same_row, so code, x, y, param and time all have to
  // agree.
  StageMapRow warning_row, boss_row;         // time and position
};

// These are shorthands for gated in bands 1 to 5. In WhatEachCode, band n is shown to read
// spawn_gate[n - 1].
constexpr int32_t g1(int32_t c) { return gated(1, c); }
constexpr int32_t g2(int32_t c) { return gated(2, c); }
constexpr int32_t g3(int32_t c) { return gated(3, c); }
constexpr int32_t g4(int32_t c) { return gated(4, c); }
constexpr int32_t g5(int32_t c) { return gated(5, c); }

// Gives one Count per item for each group, with the code gated into that group. For example, stage
// 5 passes groups {1, 5} and eight items, which yields sixteen Counts: the same rows in band 1 and
// band 5.
std::vector<Count> same_in_bands(int half, std::initializer_list<std::pair<int32_t, int>> items,
                                 std::initializer_list<int> groups) {
  std::vector<Count> out;
  for (int g : groups)
    for (auto [code, n] : items) out.push_back({half, gated(g, code), n});
  return out;
}

// a arrives by value, so appending b changes only this copy.
std::vector<Count> join(std::vector<Count> a, const std::vector<Count>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The table is built once, on the first call, and every later call returns the same vector.
const std::vector<StageTable>& tables() {
  static const std::vector<StageTable> t = {
      {1, 98,
       {{1, enemy(7), 9}, {1, enemy(20), 14}, {1, enemy(23), 1}, {1, enemy(24), 1}, {1, enemy(26), 15},
        {1, piece(15), 1}, {1, piece(18), 4}, {1, piece(30), 2}, {1, piece(31), 2},
        {1, g1(enemy(7)), 15}, {1, g1(enemy(23)), 1}, {1, g1(piece(30)), 1},
        {1, g5(enemy(7)), 15}, {1, g5(enemy(23)), 1},
        {2, enemy(26), 13}, {2, piece(34), 1}, {2, warning, 1}, {2, piece(1), 1}},
       85, 320, 10085, 10136, piece(15), at(10124, warning, 380, 120, 0), at(10136, piece(1), 500, 0, 512)},
      {2, 173,
       {{1, enemy(1), 3}, {1, enemy(2), 4}, {1, enemy(5), 38}, {1, enemy(10), 18}, {1, enemy(11), 2},
        {1, enemy(23), 12}, {1, enemy(24), 1}, {1, enemy(29), 3}, {1, piece(15), 1}, {1, piece(30), 2},
        {1, piece(31), 2}, {1, g3(enemy(24)), 7},
        {2, enemy(1), 3}, {2, enemy(2), 4}, {2, enemy(5), 9}, {2, enemy(10), 10}, {2, enemy(11), 2},
        {2, enemy(29), 1}, {2, piece(18), 1}, {2, piece(20), 1}, {2, piece(30), 2}, {2, piece(31), 1},
        {2, piece(32), 2},
        {2, g1(enemy(1)), 1}, {2, g1(enemy(2)), 1}, {2, g1(enemy(10)), 4}, {2, g1(enemy(11)), 2},
        {2, g1(piece(23)), 8}, {2, g1(piece(32)), 6},
        {2, g5(enemy(2)), 1}, {2, g5(enemy(10)), 4}, {2, g5(enemy(11)), 2}, {2, g5(enemy(29)), 1},
        {2, g5(piece(23)), 8}, {2, g5(piece(32)), 4}, {2, warning, 1}, {2, piece(1), 1}},
       95, 240, 10090, 10242, piece(15), at(10215, warning, 380, 120, 0), at(10242, piece(1), 80, -360, 512)},
      {3, 158,
       {{1, enemy(1), 10}, {1, enemy(3), 48}, {1, enemy(7), 24}, {1, enemy(15), 2}, {1, piece(23), 7},
        {1, piece(24), 3}, {1, piece(30), 1}, {1, piece(31), 2}, {1, g3(piece(33)), 4}, {1, g5(piece(35)), 8},
        {2, enemy(1), 8}, {2, enemy(2), 8}, {2, enemy(3), 20}, {2, piece(30), 1}, {2, piece(31), 2},
        {2, g3(piece(33)), 8}, {2, warning, 1}, {2, piece(1), 1}},
       100, 280, 10090, 10212, enemy(15), at(10185, warning, 380, 120, 0), at(10212, piece(1), 500, 82, 512)},
      {4, 111,
       {{1, enemy(4), 18}, {1, enemy(7), 22}, {1, enemy(10), 8}, {1, enemy(11), 8}, {1, enemy(15), 1},
        {1, piece(10), 1}, {1, piece(23), 3}, {1, piece(26), 9}, {1, piece(27), 2}, {1, piece(30), 3},
        {1, piece(31), 3}, {1, g3(enemy(7)), 16}, {1, g3(enemy(10)), 2}, {1, g3(enemy(11)), 2},
        {1, g5(piece(24)), 11}, {1, warning, 1}, {1, piece(1), 1}},
       100, 456, 0, 0, 0, at(440, warning, 380, 120, 0), at(456, piece(1), 400, 134, 512)},
      {5, 114,
       join({{1, enemy(12), 12}, {1, enemy(13), 16}, {1, enemy(14), 4}, {1, enemy(20), 2}, {1, enemy(21), 5},
             {1, enemy(22), 2}, {1, enemy(23), 5}, {1, enemy(24), 1}, {1, piece(21), 1}, {1, piece(30), 2},
             {1, piece(31), 3}, {1, g3(enemy(13)), 13}, {1, g3(piece(21)), 2}, {1, warning, 1},
             {1, piece(1), 1}},
            same_in_bands(1,
                          {{enemy(12), 3}, {enemy(14), 3}, {enemy(20), 9}, {enemy(21), 3}, {enemy(22), 1},
                           {enemy(23), 1}, {enemy(24), 1}, {piece(24), 1}},
                          {1, 5})),
       98, 373, 0, 0, 0, at(363, warning, 380, 120, 0), at(373, piece(1), 500, -1, 512)},
      {6, 128,
       {{1, enemy(13), 11}, {1, enemy(20), 2}, {1, enemy(21), 7}, {1, enemy(22), 3}, {1, enemy(23), 8},
        {1, enemy(24), 5}, {1, enemy(25), 2}, {1, enemy(26), 4}, {1, enemy(29), 30}, {1, piece(15), 1},
        {1, piece(16), 1}, {1, piece(17), 1}, {1, piece(30), 1}, {1, piece(31), 2},
        {1, g1(enemy(13)), 6}, {1, g2(enemy(20)), 5}, {1, g2(enemy(26)), 1}, {1, g4(enemy(20)), 4},
        {1, g4(enemy(26)), 1}, {1, g5(enemy(29)), 4},
        {2, enemy(21), 9}, {2, enemy(22), 6}, {2, enemy(25), 3}, {2, enemy(26), 6}, {2, piece(30), 2},
        {2, piece(31), 1}, {2, warning, 1}, {2, piece(1), 1}},
       98, 292, 10096, 10200, piece(15), at(10185, warning, 380, 120, 0), at(10200, piece(1), 500, 0, 512)},
      {7, 12,
       {{1, piece(30), 1}, {1, piece(31), 2}, {1, warning, 1}, {1, piece(1), 1}, {1, piece(24), 5},
        {1, piece(25), 2}},
       97, 415, 0, 0, 0, at(125, warning, 380, 120, 0), at(140, piece(1), 0, 360, 512)},
  };
  return t;
}

// For example, time 10085 falls in half 2 and time 320 in half 1.
int half_of(const StageMapRow& r) { return r.time >= 10000 ? 2 : 1; }

// All five fields are compared. This is stricter than a code check, so the padding after the last
// row must match end_of_map exactly.
bool same_row(const StageMapRow& a, const StageMapRow& b) {
  return a.code == b.code && a.x == b.x && a.y == b.y && a.param == b.param && a.time == b.time;
}

}  // namespace

TEST(StageMaps, EveryStageHoldsWhatItShould) {
  for (const StageTable& t : tables()) {
    SCOPED_TRACE("stage " + std::to_string(t.stage));
    // Stages are numbered from 1, and stage_map is indexed from 0.
    const StageMapRow* rows = stage_map[t.stage - 1];

    // Rows are counted up to the first zero code, or up to the whole table when none has one.
    int n = 0;
    while (n < stage_map_length && rows[n].code != 0) ++n;
    ASSERT_EQ(n, t.rows);
    for (int i = n; i < stage_map_length; ++i) ASSERT_TRUE(same_row(rows[i], end_of_map)) << "row " << i;

    // The maps are keyed by half and code, so a gated code is its own key. Equal maps mean no row
    // is missing, no row is extra, and no row sits in the wrong half.
    std::map<std::pair<int, int32_t>, int> got, want;
    for (int i = 0; i < n; ++i) ++got[{half_of(rows[i]), rows[i].code}];
    for (const Count& c : t.counts) want[{c.half, c.code}] += c.rows;
    EXPECT_EQ(got, want);

    for (int i = 0; i < n; ++i) {
      const StageMapRow& r = rows[i];
      // Rows below time 80 could never come due.
      EXPECT_GE(r.time, 80) << "row " << i;
      if (i > 0) {
        // Times may repeat but must never fall back. Rows with one time fire together in table
        // order, as RowsOfOneTimeFireTogetherInTableOrder shows.
        EXPECT_LE(rows[i - 1].time, r.time) << "row " << i;
      }
      if (half_of(r) == 1) {
        EXPECT_GE(r.time, t.first_half_from);
        EXPECT_LE(r.time, t.first_half_to);
      } else {
        EXPECT_GE(r.time, t.second_half_from);
        EXPECT_LE(r.time, t.second_half_to);
      }
    }
    EXPECT_EQ(rows[0].time, t.first_half_from);

    // Only the last index of each is kept. That is sound here because every table lists exactly
    // one warning row and one boss row.
    int warning_at = -1, boss_at = -1;
    for (int i = 0; i < n; ++i) {
      if (rows[i].code == warning) warning_at = i;
      if (rows[i].code == piece(1)) boss_at = i;
    }
    ASSERT_GE(warning_at, 0);
    ASSERT_GE(boss_at, 0);
    EXPECT_TRUE(same_row(rows[warning_at], t.warning_row));
    EXPECT_TRUE(same_row(rows[boss_at], t.boss_row));
    // The warning must come before the boss in the table.
    EXPECT_LT(warning_at, boss_at);

    if (t.midboss_code != 0) {
      // The mid-boss ends the approach: once it falls the clock jumps past
      // every first-half time, and a row still waiting would hold the whole
      // map up for good.
      int last_first = 0, midboss_at = -1;
      while (last_first + 1 < n && half_of(rows[last_first + 1]) == 1) ++last_first;
      // The mid-boss is looked for only among the first-half rows.
      for (int i = 0; i <= last_first; ++i)
        if (rows[i].code == t.midboss_code) midboss_at = i;
      ASSERT_GE(midboss_at, 0);
      EXPECT_EQ(rows[midboss_at].time, t.first_half_to);
      EXPECT_EQ(rows[last_first].time, t.first_half_to);
      // The second half starts 40 to 128 clock steps after the jump to 80000.
      const int32_t first_second = 8 * rows[last_first + 1].time - 640;
      EXPECT_GE(first_second, 80040);
      EXPECT_LE(first_second, 80128);
      EXPECT_EQ(rows[last_first + 1].time, t.second_half_from);
    } else {
      // A stage with one half must end on its last first-half time.
      EXPECT_EQ(rows[n - 1].time, t.first_half_to);
    }
  }
}

TEST(StageMaps, StageTwoSwitchesCarryTheirEnemiesInTheirParameter) {
  // A switch makes a swooper heading param / 1000 where it stands, or a
  // missile from the left edge at the height param % 1000 (its variant in
  // the last digit) on the switch's side of the centre.
  for (int i = 0; i < stage_map_length && stage2_map[i].code != 0; ++i) {
    // stage2_map is walked up to its first zero code, the same way stage_map is.
    const StageMapRow& r = stage2_map[i];
    if (r.code != enemy(23)) continue;
    SCOPED_TRACE("row " + std::to_string(i));
    // For example, param 512062 gives heading 512 and height 62, whose last digit 2 is the
    // variant.
    const int32_t heading = r.param / 1000, height = r.param % 1000;
    EXPECT_TRUE(heading >= 384 && heading <= 640);
    // The height must equal the row's distance from the centre, whichever side the row stands on.
    EXPECT_EQ(height, r.y < 0 ? -r.y : r.y);
    // The last digit must be 0, 1 or 2.
    EXPECT_LE(height % 10, 2);
  }
}
