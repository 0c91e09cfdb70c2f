// The craft's three weapons: what each fires into the shot table, from
// where, how often and with which sound.
#include <cstdint>

#include "core/audio.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"

namespace {

constexpr int32_t px = 1024;

// 0..3: the power band that picks the shot kinds and the sub weapons' reach.
int power_band() { return power < 45 ? 0 : power < 75 ? 1 : power < 105 ? 2 : 3; }

// How many main-weapon slots may be in flight.
int main_slot_count() { return power < 30 ? 4 : power < 60 ? 5 : power < 90 ? 6 : power < 120 ? 7 : 8; }

struct MainWeapon {
  int32_t kinds[4];       // by power band
  int32_t across, along;  // muzzle
  int32_t cooldown;
};
const MainWeapon main_weapons[4] = {
    {{1, 14, 15, 16}, 2, -41, 4},    // 0: straight shots
    {{20, 21, 22, 23}, 2, -41, 3},   // 1: laser bursts (cooldown per segment)
    {{0, 11, 12, 13}, 1, -45, 3},    // 2: scattered shots
    {{4, 17, 18, 19}, 4, -37, 12},   // 3: seven-way fan
};

struct SubWeapon {
  int32_t kind;
  int32_t dx, dy;  // px from the craft
  int32_t cooldown;
  int sound;
};
const SubWeapon sub_weapons[4] = {
    {6, 8, 12, 8, 18},     // 0: four missiles
    {7, 21, -13, 8, 20},   // 1: bombs
    {24, 21, -13, 4, 30},  // 2: fragmenting shell
    {10, 18, -23, 4, 24},  // 3: homing shots
};

struct ChargeWeapon {
  int32_t kind;
  int first_slot, last_slot;
  int32_t dx, dy;          // px from the craft
  int32_t cooldown;
  int sound;
  int32_t fires_at;        // > 0: only when charge_timer = attack_length - fires_at
  bool holds_gauge;        // each pulse keeps the gauge from refilling
};
const ChargeWeapon charge_weapons[4] = {
    {9, 72, 87, 107, -31, 2, 25, 0, true},   // 0: rapid beams
    {5, 72, 79, 39, -31, 8, 23, 0, true},    // 1: homing lances, weaving
    {2, 72, 87, 61, -30, 4, 19, 8, false},   // 2: one big bomb
    {27, 72, 86, 78, -9, 4, 31, 1, false},   // 3: the wide beam
};
// Charge weapon 1's lances alternate above, level, below, level.
const int32_t lance_offsets[4] = {-16, 0, 16, 0};

int weapon_index(int16_t choice) { return choice < 0 ? 0 : choice > 3 ? 3 : choice; }

void fire_main(int32_t a) {
  if (main_cooldown != 0) return;
  const int w = weapon_index(loadout[0]);
  const MainWeapon& weapon = main_weapons[w];
  const int32_t kind = weapon.kinds[power_band()];
  if (w == 1) {
    if (laser_burst == 0) {
      laser_burst = 1;
      laser_kind = kind;
    }
    return;
  }
  const int32_t mx = offset_x(a, weapon.across, weapon.along, player.x);
  const int32_t my = offset_y(a, weapon.across, weapon.along, player.y);
  const int n = main_slot_count();
  for (int i = 0; i < n; ++i) {
    if (w == 3) {
      bool room = true;
      for (int k = 0; k < 7; ++k) room = room && shots.shot_state[i + 8 * k] == 0;
      if (!room) continue;
      for (int k = 0; k < 7; ++k) spawn_main_shot(a - 96 + 32 * k, i + 8 * k, kind, mx, my);
      main_cooldown = weapon.cooldown;
      return;
    }
    // Weapon 2 scatters its shots by up to 24 either way; a number is drawn
    // for every slot it looks at, free or not.
    const int32_t angle = w == 2 ? wrap_angle(a + game_rand() % 48 - 24) : a;
    if (spawn_main_shot(angle, i, kind, mx, my)) {
      main_cooldown = weapon.cooldown;
      return;
    }
  }
}

bool slots_free(int first, int last, int stride = 1) {
  for (int i = first; i <= last; i += stride)
    if (shots.shot_state[i] != 0) return false;
  return true;
}

void fire_sub() {
  if (subweapon_cooldown != 0) return;
  const int w = weapon_index(loadout[1]);
  const SubWeapon& weapon = sub_weapons[w];
  const int32_t x = player.x + weapon.dx * px, y = player.y + weapon.dy * px;
  const int m = power_band() + 1;
  switch (w) {
    case 0: {
      static const int32_t missile_angles[4] = {80, 944, 160, 864};
      for (int i = first_sub_slot; i < first_sub_slot + m; ++i) {
        if (!slots_free(i, i + 12, 4)) continue;
        for (int k = 0; k < 4; ++k) {
          fill_shot_slot(missile_angles[k], i + 4 * k, weapon.kind, x, y);
          play_se(weapon.sound);
        }
        subweapon_cooldown = weapon.cooldown;
        return;
      }
      return;
    }
    case 2:
      if (!slots_free(first_sub_slot, first_sub_slot + 13)) return;
      fill_shot_slot(0, first_sub_slot, weapon.kind, x, y);
      play_se(weapon.sound);
      subweapon_cooldown = weapon.cooldown;
      return;
    default: {
      // Bombs and homing shots take the first free slot; homing shots
      // have four more slots than bombs.
      const int32_t angle = w == 3 ? 924 : 0;
      const int count = w == 3 ? m + 4 : m;
      for (int i = first_sub_slot; i < first_sub_slot + count; ++i) {
        if (fill_shot_slot(angle, i, weapon.kind, x, y)) {
          play_se(weapon.sound);
          subweapon_cooldown = weapon.cooldown;
          return;
        }
      }
      return;
    }
  }
}

}  // namespace

void fire_main_and_sub(int32_t angle) {
  fire_main(angle);
  fire_sub();
}

void advance_laser_burst() {
  if (laser_burst <= 0 || main_cooldown != 0) return;
  if (laser_burst <= 8) {
    const int32_t a = wrap_angle(player.angle);
    spawn_main_shot(a, laser_burst - 1, laser_kind, offset_x(a, 2, -41, player.x), offset_y(a, 2, -41, player.y));
  }
  main_cooldown = main_weapons[1].cooldown;
  if (++laser_burst > 16) laser_burst = 0;
}

void fire_charge_pulse() {
  if (charge_cooldown != 0) return;
  const int w = weapon_index(loadout[2]);
  const ChargeWeapon& weapon = charge_weapons[w];
  if (weapon.fires_at > 0 && charge_timer() != attack_length - weapon.fires_at) return;
  const int32_t x = player.x + weapon.dx * px;
  int32_t y = player.y + weapon.dy * px;
  if (w == 1) y += lance_offsets[pulse_step() & 3] * px;
  for (int slot = weapon.first_slot; slot <= weapon.last_slot; ++slot) {
    if (!fill_shot_slot(0, slot, weapon.kind, x, y)) continue;
    play_se(weapon.sound);
    charge_cooldown = weapon.cooldown;
    if (weapon.holds_gauge) charge_holdoff = 4;
    if (w == 1) pulse_step() = (pulse_step() + 1) % 4;
    return;
  }
}
