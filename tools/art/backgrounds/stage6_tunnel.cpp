// Stage 6: the service tunnel, run at full speed. Steel plating, amber lamps
// along the tunnel, a cyan-lit slot in the far wall; conduits along the
// ceiling and floor machinery with blinking status lamps (two frames).
#include "backgrounds/tunnel.h"
#include "sheet.h"

namespace bg {
namespace {

const TunnelStyle service_tunnel = {hex(0x43596a), hex(0x323e48), hex(0xffa030), hex(0x40e0ff), false};

void haikei6_1(cairo_t* cr) { paint_tunnel(cr, service_tunnel); }

void haikei6_2(cairo_t* cr) {
  // The machines fill the whole cells; their middle rows (66..128) are the
  // conduit strips cut from the same place.
  for (int f = 0; f < 2; ++f) in_cell(cr, 160 * f, 0, 160, 160, [&] { paint_floor_machine(cr, service_tunnel, f); });
}

KORVANE_SHEET("haikei6_1.bmp", 640, 448, haikei6_1);
KORVANE_SHEET("haikei6_2.bmp", 320, 160, haikei6_2);

}  // namespace
}  // namespace bg
