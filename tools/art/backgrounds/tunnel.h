// The tunnels of stages 6 and 7. A tunnel segment is painted flat, 640 x 448,
// as five bands (near ceiling 138, far ceiling 63, back wall 46, far floor 63,
// near floor 138 px); the game leans the outer bands into perspective. In the
// flat picture x runs along the tunnel and y from the viewer (top) to the back
// wall and out again, so ribs across the tunnel are vertical lines. Both
// tunnels end a segment on the same half-rib, so they join in either order.
#pragma once

#include "backgrounds/bg_paint.h"

namespace bg {

struct TunnelStyle {
  Rgb plate;       // ceiling and floor plating
  Rgb rib;         // structural rings
  Rgb light;       // lamps along the tunnel
  Rgb wall_glow;   // the far wall's light
  bool windows;    // open bays between the ribs (transparent: space shows)
};

constexpr double band_top[6] = {0, 138, 201, 247, 310, 448};

void paint_tunnel(cairo_t* cr, const TunnelStyle& style);
// The edge rib both tunnels share, centred on x (drawn over all bands).
void paint_edge_rib(cairo_t* cr, double x);

// A conduit band (62 px) or a floor machine (160 px square whose middle band,
// rows 66..128, is the conduit) with its status lamps on frame `lit`.
void paint_conduit(cairo_t* cr, double y, const TunnelStyle& style, int lit);
void paint_floor_machine(cairo_t* cr, const TunnelStyle& style, int lit);

}  // namespace bg
