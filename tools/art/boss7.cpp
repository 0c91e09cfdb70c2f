// boss7.bmp: stage 7's set pieces. The last machine is built from the
// pictures the game lays over each other at its parts' offsets: the great
// frame with its engines, spine and keel (body); the core, an armoured
// casemate over the reactor sphere and its pod (the one target that ends the
// fight), with its turret, beam emitter and lights as sub-sprites; the side
// cannon; the hinge; the missile rack, covered and open; and the beam cannon,
// one picture per difficulty, that rides on the hinge over the rack. Every
// picture is painted in the machine's own coordinates (x to the rear, y down,
// facing left) and shifted by its part's offset, so the pieces meet where
// the game puts them. Then the spinner, the drifter, the rising item carriers
// and the faller.
//
// The machine wears the fortress's blued steel with violet trim, like the
// stage's enemies, only heavier and darker; its lights are a dim violet, far
// below the white cores of the bullets.
#include <cmath>

#include "bosses/stage7_boss.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

namespace s7 = stage7_setpiece_frames;

constexpr Livery machine{hex(0x66708e), hex(0x363a52), hex(0x74449e), hex(0x2a5a76), hex(0xa058c8)};
constexpr Livery pod_livery{hex(0x7a84a2), hex(0x40445e), hex(0x7c4caa), hex(0x2a5a76), hex(0xb068d8)};
constexpr Rgb hollow = hex(0x0e0c18);   // the dark of wells, vents and bores
constexpr Rgb reactor = hex(0x4a2a6a);  // the reactor's violet through its glass

struct Offset {
  double x, y;
};
constexpr Offset at_core{0, 0}, at_side_cannon{-92, -60}, at_hinge{27, 10}, at_rack{30, -66};

// Runs paint with the origin on the part's position (the picture's centre),
// shifted so that it draws in the machine's coordinates. Rows are shared by
// every stage's boss sheet, so cells are found by this sheet's name.
void machine_cell(cairo_t* cr, int entry, Offset part, void (*paint)(cairo_t*, int), int frame = 0) {
  each_cell(cr, "boss7.bmp", SpriteTable::Bosses, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2 - part.x, h / 2 - part.y);
    paint(c, frame);
  });
}
// A picture centred on its own pivot, turned by `turn` (radians) so that
// the game's turning of the node shows it the right way up.
void pivot_cells(cairo_t* cr, int first, int last, double turn, void (*paint)(cairo_t*, int)) {
  each_cell(cr, "boss7.bmp", SpriteTable::Bosses, first, last, [&](cairo_t* c, double w, double h, int entry) {
    cairo_translate(c, w / 2, h / 2);
    cairo_rotate(c, turn);
    paint(c, entry % 16);
  });
}

void vent(cairo_t* cr, double x, double y, double w, double h, int slots, Rgb base = machine.frame) {
  plate_box(cr, x, y, w, h, 1.5, base, 1.0);
  for (int i = 0; i < slots; ++i) {
    cairo_rectangle(cr, x + 2 + i * (w - 4) / slots, y + 2, (w - 4) / slots - 1.5, h - 4);
    set_colour(cr, hollow);
    cairo_fill(cr);
  }
}

void rivets(cairo_t* cr, double x0, double y, double x1, double step) {
  for (double x = x0; x <= x1; x += step) {
    cairo_arc(cr, x, y, 1.2, 0, 2 * pi);
    set_colour(cr, shade(machine.armour, 1.3));
    cairo_fill(cr);
  }
}

// A violet band of the family's trim, chevrons cut into it.
void trim_band(cairo_t* cr, double x, double y, double w, double h) {
  marking(cr, {x, y, x + w, y, x + w, y + h, x, y + h}, machine.trim, 0.8);
  for (double s = x + 4; s + h < x + w; s += 10) {
    cairo_move_to(cr, s, y + 1);
    cairo_line_to(cr, s + h * 0.6, y + h / 2);
    cairo_line_to(cr, s, y + h - 1);
    set_colour(cr, shade(machine.trim, 0.55));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// An engine nozzle at the stern, its bore dark with a violet ember.
void nozzle(cairo_t* cr, double x, double y, double r) {
  plate(cr, {x - 18, y - r * 0.7, x, y - r, x + 10, y - r * 1.15, x + 10, y + r * 1.15, x, y + r, x - 18, y + r * 0.7},
        machine.frame, 1.4);
  plate_ellipse(cr, x + 10, y, 5, r * 1.1, shade(machine.frame, 0.8), 1.2);
  ellipse(cr, x + 11, y, 3, r * 0.8);
  set_colour(cr, hex(0x3a1a50));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- the frame (body)

// The frame: the engine block at the stern with its three nozzles, the spine
// over the top that carries the rack, the keel under the reactor with its
// prow, the pylon that holds the side cannon out in front and the socket of
// the hinge. The core covers its middle.
void frame(cairo_t* cr, int) {
  // Keel: long, low, reaching forward under the reactor into a prow.
  plate(cr, {-200, 128, -170, 104, 180, 104, 214, 120, 214, 150, 170, 170, -150, 170}, shade(machine.armour, 0.78),
        1.8);
  for (double x = -150; x <= 170; x += 40) panel_seam(cr, x, 108, x, 166, machine.armour);
  rivets(cr, -150, 160, 170, 10);
  trim_band(cr, -120, 138, 120, 8);
  vent(cr, 40, 132, 60, 14, 6);
  // Spine: over the top, from the side cannon's pylon to the engines.
  plate(cr, {-130, -118, -100, -150, 170, -150, 200, -126, 200, -96, -120, -96}, shade(machine.armour, 0.86), 1.8);
  for (double x = -90; x <= 170; x += 52) panel_seam(cr, x, -146, x, -100, machine.armour);
  rivets(cr, -100, -142, 170, 12);
  trim_band(cr, 110, -122, 80, 7);
  // The pylon out to the side cannon.
  plate(cr, {-120, -96, -140, -76, -110, -44, -60, -60, -60, -96}, machine.frame, 1.6);
  vent(cr, -116, -90, 40, 12, 4, shade(machine.frame, 1.2));
  // The engine block at the stern, between spine and keel.
  plate(cr, {120, -110, 222, -110, 236, -80, 236, 110, 222, 128, 120, 128}, machine.armour, 1.9);
  panel_seam(cr, 126, -30, 232, -30, machine.armour);
  panel_seam(cr, 126, 50, 232, 50, machine.armour);
  for (double y : {-70.0, 10.0, 88.0}) nozzle(cr, 222, y, 16);
  vent(cr, 132, -100, 56, 16, 6);
  vent(cr, 132, 60, 56, 16, 6);
  trim_band(cr, 130, -22, 60, 8);
  lamp(cr, 140, 24, 2.5, machine.light);
  lamp(cr, 140, 104, 2.5, machine.light);
  // Fins above and below the stern.
  plate(cr, {150, -150, 170, -176, 232, -176, 214, -150}, shade(machine.frame, 1.1), 1.5);
  plate(cr, {150, 170, 170, 178, 226, 178, 214, 150}, shade(machine.frame, 1.1), 1.5);
  // Ribs that tie the spine and the keel to the engine block behind the core.
  for (double y0 : {-100.0, 100.0}) limb(cr, 90, y0, 130, y0 * 0.7, 14, 18, machine.frame);
  // The socket the hinge turns in.
  plate_ellipse(cr, at_hinge.x, at_hinge.y, 26, 26, machine.frame, 1.6);
  plate_ellipse(cr, at_hinge.x, at_hinge.y, 17, 17, hollow, 1.0);
  // The mounts of the two lights on the core's flank and its keel.
  plate_box(cr, s7::upper_light_at.dx - 14, s7::upper_light_at.dy - 14, 28, 28, 5, machine.frame, 1.3);
  plate_box(cr, s7::lower_light_at.dx - 14, s7::lower_light_at.dy - 12, 28, 24, 5, machine.frame, 1.3);
}

// ---------------------------------------------------------------- the core

// The core: the armoured casemate (its box, 210 x 108 above the centre line),
// the reactor sphere (radius 70, low and forward) and the pod behind it
// (radius 42). The reactor's glass shows its violet heart; the turret sits
// on the sphere and the beam emitter at its front edge.
void core(cairo_t* cr, int) {
  // The pod, low at the rear.
  plate_ellipse(cr, 50, 70, 42, 42, shade(machine.armour, 0.92), 1.8);
  plate_ellipse(cr, 56, 74, 28, 26, shade(machine.armour, 0.75), 1.2);
  vent(cr, 36, 86, 40, 12, 4);
  // The casemate: sloped at the front, heavy plating, a violet band.
  plate(cr, {-96, -30, -70, -108, 100, -108, 114, -90, 114, 0, -96, 0}, machine.armour, 2.0);
  plate(cr, {-80, -36, -60, -96, 20, -96, 20, -36}, shade(machine.armour, 1.08), 1.3);
  for (double x : {30.0, 60.0, 90.0}) panel_seam(cr, x, -104, x, -4, machine.armour);
  panel_seam(cr, -92, -50, 112, -50, machine.armour);
  trim_band(cr, 26, -44, 84, 8);
  vent(cr, 30, -98, 78, 14, 7);
  glass_eye(cr, -30, -70, 14, 6, machine.glass);
  glass_eye(cr, -2, -70, 8, 6, machine.glass);
  rivets(cr, -60, -22, 100, 10);
  // The reactor sphere, forward and low; its glass ringed in armour.
  plate_ellipse(cr, -15, 22, 70, 70, shade(machine.armour, 0.96), 2.0);
  plate_ellipse(cr, -15, 22, 50, 50, machine.frame, 1.5);
  cairo_save(cr);
  ellipse(cr, -15, 22, 44, 44);
  cairo_clip(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(-22, 12, 4, -15, 22, 46);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0.55, 0.36, 0.70);
  cairo_pattern_add_color_stop_rgb(glow, 0.45, reactor.r, reactor.g, reactor.b);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0.08, 0.05, 0.14);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  // Ribs across the glass, so the heart reads as caged.
  for (int i = 0; i < 4; ++i) {
    const double a = pi / 8 + i * pi / 4;
    cairo_move_to(cr, -15 + 44 * std::cos(a), 22 + 44 * std::sin(a));
    cairo_line_to(cr, -15 - 44 * std::cos(a), 22 - 44 * std::sin(a));
  }
  set_colour(cr, machine.frame);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  plate_ellipse(cr, -15, 22, 9, 9, machine.frame, 1.2);
  // The beam emitter's housing at the front edge.
  plate_box(cr, s7::emitter_at.dx - 8, s7::emitter_at.dy - 16, 26, 32, 5, machine.frame, 1.5);
  // The turret's ring on the sphere.
  plate_ellipse(cr, s7::turret_at.dx, s7::turret_at.dy, 19, 19, shade(machine.frame, 0.9), 1.4);
}

// The turret on the reactor, facing left (the game turns it); its short
// barrel reaches the muzzle 17 px ahead.
void turret(cairo_t* cr, int) {
  barrel(cr, 6, s7::turret_muzzle_px + 4, -4, 2.6, machine.frame);
  barrel(cr, 6, s7::turret_muzzle_px + 4, 4, 2.6, machine.frame);
  plate_ellipse(cr, 2, 0, 15, 14, shade(machine.armour, 1.05), 1.5);
  plate_ellipse(cr, 5, 0, 8, 8, machine.frame, 1.0);
  lamp(cr, -6, -8, 1.6, machine.light);
}

// The beam emitter: a ring of vanes round a bore that glows brighter through
// its four frames, violet, never white.
void emitter(cairo_t* cr, int step) {
  const double t = step / 3.0;
  plate(cr, {-28, -14, 14, -18, 26, -12, 26, 12, 14, 18, -28, 14}, machine.frame, 1.5);
  for (double y : {-10.0, 10.0}) plate_box(cr, -32, y - 4, 30, 8, 3, shade(machine.armour, 0.9), 1.1);
  ellipse(cr, -22, 0, 7, 9);
  set_colour(cr, hollow);
  cairo_fill(cr);
  ellipse(cr, -22, 0, 3 + 3 * t, 5 + 3 * t);
  set_colour(cr, mix(hex(0x4a1a6a), hex(0x9a50c0), t));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) panel_seam(cr, 0, -14 + i * 14, 22, -12 + i * 12, machine.frame);
}

// The lights: two sets of four, a blinking violet lamp in a hooded mount.
void light(cairo_t* cr, int frame) {
  const int step = frame % s7::light_steps;
  const double t = (step == 0 || step == 3) ? 0.2 : (step == 1 ? 1.0 : 0.6);
  plate_box(cr, -9, -9, 18, 18, 4, machine.frame, 1.2);
  ellipse(cr, 0, 0, 6, 6);
  set_colour(cr, hollow);
  cairo_fill(cr);
  lamp(cr, 0, 0, 3 + 1.5 * t, mix(hex(0x3a2050), machine.light, t));
}

// ---------------------------------------------------------------- side cannon

// The side cannon, facing left about its pivot: the gun house (its hit circle
// of 22 px, 26 px ahead) and a long barrel to the muzzle 63 px ahead.
void side_cannon(cairo_t* cr, int) {
  plate(cr, {0, -16, 30, -12, 40, -6, 40, 6, 30, 12, 0, 16}, machine.frame, 1.4);  // the breech
  barrel(cr, 40, s7::side_cannon_muzzle_px + 2, 0, 5, machine.frame);
  plate_box(cr, -60, -7, 10, 14, 3, shade(machine.frame, 1.2), 1.2);
  plate_ellipse(cr, -26, 0, 22, 20, machine.armour, 1.7);
  plate_ellipse(cr, -22, 0, 13, 12, shade(machine.armour, 0.82), 1.1);
  trim_band(cr, -40, -17, 26, 5);
  glass_eye(cr, -34, 6, 4, 3, machine.glass);
  lamp(cr, 8, -10, 1.8, machine.light);
}

// ---------------------------------------------------------------- hinge

// The hinge: a heavy knuckle (its circle of 48 px) with the arm the beam
// cannon stands on. The game draws it half a turn round, so the arm, which
// stands up from the knuckle in play, is painted hanging down.
void hinge(cairo_t* cr, int) {
  limb(cr, 0, 0, 0, 40, 18, 14, machine.frame);
  plate_ellipse(cr, 0, 40, 8, 8, shade(machine.frame, 1.2), 1.2);
  plate_ellipse(cr, 0, 0, 30, 30, machine.armour, 1.8);
  plate_ellipse(cr, 0, 0, 20, 20, shade(machine.armour, 0.8), 1.2);
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3;
    cairo_arc(cr, 15 * std::cos(a), 15 * std::sin(a), 2, 0, 2 * pi);
    set_colour(cr, shade(machine.armour, 1.3));
    cairo_fill(cr);
  }
  plate_ellipse(cr, 0, 0, 7, 7, machine.frame, 1.0);
  trim_band(cr, -24, -36, 48, 6);
}

// ---------------------------------------------------------------- beam cannon

// The beam cannon, facing left about the hinge's arm: its breech over the
// pivot (circle 33 at -12), the barrel's two heavy jackets (circles 30 at
// -80 and -150) and the muzzle 207 px ahead. Each difficulty has its own
// gun: twin orb tubes (easy), with the spray pod below (normal), the long
// bolt rail (hard), and the rail with the pod (insane).
void beam_cannon(cairo_t* cr, int variant) {
  const bool rail = variant > 1, spray = variant % 2 == 1;
  const double muzzle = s7::beam_cannon_muzzle_px;
  // The breech and its counterweight behind the pivot.
  plate(cr, {40, -20, 60, -14, 60, 14, 40, 20, 10, 26, 10, -26}, machine.frame, 1.5);
  vent(cr, 28, -12, 26, 24, 4);
  if (rail) {
    // The bolt rail: two long rails with the coils between them.
    for (double y : {-12.0, 12.0}) barrel(cr, 20, muzzle, y, 4, machine.frame);
    for (double x = -190; x <= -30; x += 16) plate_box(cr, x, -9, 8, 18, 2, hex(0x4a3466), 1.0);
  } else {
    // Twin tubes for the great orbs.
    for (double y : {-10.0, 10.0}) barrel(cr, 20, muzzle, y, 8, machine.frame);
  }
  // The jackets along the barrel, where the craft's shots bite.
  for (double x : {-150.0, -80.0}) {
    plate_ellipse(cr, x, 0, 26, 26, machine.armour, 1.7);
    plate_ellipse(cr, x, 0, 15, 15, shade(machine.armour, 0.8), 1.1);
    trim_band(cr, x - 16, -24, 32, 5);
  }
  plate_ellipse(cr, -12, 0, 32, 30, machine.armour, 1.9);
  plate_ellipse(cr, -8, 0, 20, 18, shade(machine.armour, 0.85), 1.2);
  glass_eye(cr, -20, -10, 6, 4, machine.glass);
  // The muzzle's ring.
  plate_box(cr, -muzzle - 4, rail ? -18 : -20, 12, rail ? 36 : 40, 3, shade(machine.frame, 1.2), 1.3);
  if (spray) {
    // The spray pod slung under the barrel, its mouth 102 px ahead.
    plate(cr, {-110, 26, -96, 18, -40, 18, -30, 30, -40, 38, -96, 38}, shade(machine.frame, 1.15), 1.4);
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, -104, 24 + i * 5, 2.5, 2);
      set_colour(cr, hollow);
      cairo_fill(cr);
    }
  }
  lamp(cr, 30, 20, 2, machine.light);
}

// ---------------------------------------------------------------- missile rack

// The rack: a block of launch tubes behind the beam cannon, its three
// muzzles facing forward. Covered, an armoured hood shields it; open, the
// hood is gone, the tubes bared and scorched at the edges.
void rack(cairo_t* cr, int open) {
  cairo_translate(cr, at_rack.x, at_rack.y);
  plate(cr, {-40, -40, 30, -46, 48, -30, 48, 44, 30, 52, -40, 46}, shade(machine.armour, 0.85), 1.8);
  if (!open) {
    plate(cr, {-56, -28, -40, -48, 36, -52, 52, -36, 52, 40, 34, 52, -40, 50, -56, 30}, machine.armour, 2.0);
    for (double y : {-20.0, 8.0, 34.0}) panel_seam(cr, -50, y, 48, y - 4, machine.armour);
    trim_band(cr, -30, -42, 60, 7);
    rivets(cr, -44, 44, 40, 10);
    glass_eye(cr, 20, -20, 5, 4, machine.glass);
    return;
  }
  // The three launch tubes, staggered like the muzzles.
  const struct {
    double dx, dy;
  } tubes[3] = {{-51, -15}, {-42, 10}, {-30, 36}};
  for (const auto& t : tubes) {
    plate_box(cr, t.dx, t.dy - 8, 70, 16, 4, machine.frame, 1.4);
    ellipse(cr, t.dx + 4, t.dy, 4, 6);
    set_colour(cr, hollow);
    cairo_fill(cr);
  }
  // Torn edges where the hood was.
  for (double x : {-36.0, 6.0, 40.0}) plate(cr, {x - 6, -44, x + 2, -52, x + 8, -42}, hex(0x3a3034), 1.0);
  marking(cr, {24, -36, 44, -36, 44, -26, 24, -26}, hex(0x2a2224), 0.6);
}

// ---------------------------------------------------------------- the fortress's own pieces

// The spinner: a four-bladed rotor round a hub (its circle of 14 px); the
// game turns it slowly.
void spinner(cairo_t* cr, int) {
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * pi / 2);
    plate(cr, {4, -4, 22, -8, 23, -2, 14, 4, 4, 4}, shade(pod_livery.armour, 0.9), 1.3);
    cairo_restore(cr);
  }
  plate_ellipse(cr, 0, 0, 12, 12, pod_livery.frame, 1.5);
  plate_ellipse(cr, 0, 0, 6, 6, pod_livery.trim, 1.0);
  lamp(cr, 0, 0, 2, pod_livery.light);
}

// The drifter: a flat scout pod, drawn half a turn round by the game; it is
// painted the same above and below, nose right as it flies.
void drifter(cairo_t* cr, int) {
  jet(cr, -14, 0, pi, 12, 3);
  for (double side : {-1.0, 1.0}) plate(cr, {-10, side * 6, -18, side * 17, -4, side * 17, 6, side * 6}, pod_livery.frame, 1.2);
  plate_ellipse(cr, 2, 0, 15, 10, pod_livery.armour, 1.5);
  marking(cr, {-6, -2, 4, -2, 4, 2, -6, 2}, pod_livery.trim, 0.6);
  glass_eye(cr, 10, 0, 4, 4, pod_livery.glass);
}

// The rising item carrier, painted as it is seen (flat, 96 x 22, climbing
// with its engines below) and turned a quarter on the sheet, as the game
// draws it a quarter turn round. Power carriers wear amber, shield carriers
// blue; their engines flicker through four pictures.
void carrier(cairo_t* cr, int frame, Rgb cargo) {
  const int step = frame % s7::carrier_steps;
  for (double x : {-30.0, 30.0}) jet(cr, x, 10, pi / 2, 6 + 2 * step, 4);
  plate(cr, {-48, 0, -40, -10, 40, -10, 48, 0, 40, 10, -40, 10}, pod_livery.armour, 1.5);
  plate_box(cr, -18, -8, 36, 16, 3, shade(cargo, 0.8), 1.2);
  marking(cr, {-14, -3, 14, -3, 14, 3, -14, 3}, shade(cargo, 1.1), 0.6);
  for (double x : {-38.0, 38.0}) plate_ellipse(cr, x, 0, 6, 6, pod_livery.frame, 1.0);
  lamp(cr, -44, -2, 1.4, pod_livery.light);
}
void power_carrier(cairo_t* cr, int frame) { carrier(cr, frame, hex(0xa8742a)); }
void shield_carrier(cairo_t* cr, int frame) { carrier(cr, frame, hex(0x2e6a9a)); }

// The faller: a broken chunk of the fortress's roof, painted as it is seen
// and turned a quarter on the sheet like the carriers.
void faller(cairo_t* cr, int) {
  plate(cr, {-14, -8, -4, -16, 12, -12, 16, 2, 8, 14, -8, 15, -16, 4}, shade(machine.armour, 0.8), 1.5);
  panel_seam(cr, -10, -2, 10, 6, machine.armour);
  trim_band(cr, -8, -10, 14, 4);
  for (double x : {-6.0, 6.0}) plate(cr, {x - 3, 14, x + 3, 14, x, 19}, hex(0x3a3034), 0.8);
}

void paint_boss7(cairo_t* cr) {
  machine_cell(cr, 1 * 16, at_core, frame);
  machine_cell(cr, 2 * 16, at_core, core);
  pivot_cells(cr, 2 * 16 + 8, 2 * 16 + 8, 0, turret);
  each_cell(cr, "boss7.bmp", SpriteTable::Bosses, 2 * 16 + 12, 2 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) {
              cairo_translate(c, w / 2, h / 2);
              emitter(c, entry % 16 - 12);
            });
  machine_cell(cr, 3 * 16, {0, 0}, side_cannon);
  pivot_cells(cr, 3 * 16 + 8, 3 * 16 + 15, 0, light);
  pivot_cells(cr, 4 * 16, 4 * 16, 0, hinge);
  pivot_cells(cr, 5 * 16, 5 * 16 + 3, 0, beam_cannon);
  each_cell(cr, "boss7.bmp", SpriteTable::Bosses, 6 * 16, 6 * 16 + 1, [](cairo_t* c, double w, double h, int entry) {
    cairo_translate(c, w / 2 - at_rack.x, h / 2 - at_rack.y);
    rack(c, entry % 16);
  });
  pivot_cells(cr, 22 * 16, 22 * 16, 0, spinner);
  pivot_cells(cr, 23 * 16, 23 * 16, pi, drifter);
  pivot_cells(cr, 24 * 16, 24 * 16 + 3, pi / 2, power_carrier);
  pivot_cells(cr, 25 * 16, 25 * 16 + 3, pi / 2, shield_carrier);
  pivot_cells(cr, 26 * 16, 26 * 16, pi / 2, faller);
}

}  // namespace

KORVANE_ART_SHEET("boss7.bmp", paint_boss7);
