// One synthesis recipe per sound effect (effect_kit.h does the work).
#pragma once

#include "effect_kit.h"

namespace recipe {

// Explosions and bursts (effects_explosions.cpp).
kit::Buffer bak1(Rng& rng);
// Each recipe allocates its own buffer, layers generators into it and runs processors over it,
// returning the finished mono effect; any randomness it uses comes only from the Rng passed in.
kit::Buffer bak2(Rng& rng);
kit::Buffer bak3(Rng& rng);
kit::Buffer baku4(Rng& rng);
kit::Buffer baku5(Rng& rng);
kit::Buffer shell_burst(Rng& rng);
kit::Buffer charge_burst(Rng& rng);
kit::Buffer wincrash(Rng& rng);

// The player's weapons (effects_weapons.cpp).
kit::Buffer main_vulcan(Rng& rng);
kit::Buffer main_spread(Rng& rng);
kit::Buffer main_fan(Rng& rng);
kit::Buffer main_laser(Rng& rng);
kit::Buffer sub_missile(Rng& rng);
kit::Buffer sub_bomb(Rng& rng);
kit::Buffer sub_homing(Rng& rng);
kit::Buffer sub_shell(Rng& rng);
kit::Buffer charge_beam(Rng& rng);
kit::Buffer charge_wave(Rng& rng);
kit::Buffer charge_plasma(Rng& rng);
kit::Buffer charge_mega(Rng& rng);
kit::Buffer charge_full(Rng& rng);

// Enemy fire (effects_enemy.cpp).
kit::Buffer tekitama(Rng& rng);
// Some recipes, this one among them, leave the Rng unnamed and never read it, yet keep the
// signature all recipes share.
kit::Buffer tekitama2(Rng& rng);
kit::Buffer tekitama3(Rng& rng);
kit::Buffer boss_laser(Rng& rng);
kit::Buffer new_beam(Rng& rng);
kit::Buffer new_laser(Rng& rng);
kit::Buffer new_laser2(Rng& rng);
kit::Buffer new_gun(Rng& rng);
kit::Buffer new_gun2(Rng& rng);
kit::Buffer new_fire(Rng& rng);
kit::Buffer new_mizu(Rng& rng);

// Menus, hits and rewards (effects_interface.cpp).
kit::Buffer hit(Rng& rng);
kit::Buffer cursor(Rng& rng);
kit::Buffer decide(Rng& rng);
kit::Buffer item_bonus(Rng& rng);
kit::Buffer power_up(Rng& rng);
kit::Buffer maxim(Rng& rng);
kit::Buffer extend(Rng& rng);

}  // namespace recipe
