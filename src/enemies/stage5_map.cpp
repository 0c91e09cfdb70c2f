// Stage 5's map. Out in the open: item carriers, a few interceptors homing
// in pairs, hunters in packs breaking off early, gunships holding the top and
// bottom edges with hunters, spinners and walkers following on each edge
// while it is free, the bunker gunboat holding the middle band (the
// interceptors behind it come only if it falls fast), drop ships that bring
// the walker mid-bosses, gunners and heavy gunships, the edges once more and a
// last wave of interceptors; then the slow drift to the fortress: the last
// carriers, the warning and the fortress.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage5_map[stage_map_length] = {
    // run 1: two item carriers from the left, top and bottom
    at(98, piece(30), 380, -120, 512),
    at(101, piece(31), 380, 120, 512),
    // run 2: four interceptors homing from the right, one pair at a time
    at(106, enemy(13), 400, -150, 512),
    at(107, enemy(13), 400, 150, 512),
    at(112, enemy(13), 400, -50, 512),
    at(113, enemy(13), 400, 50, 512),
    // run 3: gunships take the top and bottom edges; a hunter and a spinner follow on
    // each edge while it is free, mirrored above and below
    at(119, gated(1, enemy(20)), 400, -150, 512),
    at(121, gated(5, enemy(20)), 400, 150, 512),
    at(125, gated(1, enemy(12)), 400, -190, 300),
    at(126, gated(5, enemy(12)), 400, 190, 300),
    at(130, gated(1, enemy(14)), 400, -120, 512),
    at(131, gated(5, enemy(14)), 400, 120, 513),
    // run 4: six hunters from the right, breaking off early
    at(135, enemy(12), 400, -100, 200),
    at(137, enemy(12), 400, 100, 200),
    at(139, enemy(12), 400, 0, 240),
    at(141, enemy(12), 400, -100, 200),
    at(143, enemy(12), 400, 100, 200),
    at(145, enemy(12), 400, 0, 240),
    // run 5: the bunker gunboat takes the middle band; thirteen interceptors follow
    // through it only if it falls fast; the edges fill again
    at(148, piece(21), 420, 0, 512),
    at(152, gated(3, enemy(13)), 400, -40, 512),
    at(155, gated(3, enemy(13)), 400, 0, 512),
    at(158, gated(3, enemy(13)), 400, 40, 512),
    at(159, gated(1, enemy(20)), 400, -150, 512),
    at(160, gated(3, enemy(13)), 400, -40, 512),
    at(160, gated(5, enemy(20)), 400, 150, 512),
    at(162, gated(3, enemy(13)), 400, 0, 512),
    at(163, gated(1, enemy(21)), 420, -160, 512),
    at(165, gated(3, enemy(13)), 400, 40, 512),
    at(165, gated(5, enemy(21)), 420, 160, 513),
    at(168, gated(3, enemy(13)), 400, -40, 512),
    at(170, gated(3, enemy(13)), 400, 0, 512),
    at(172, gated(1, enemy(20)), 400, -130, 512),
    at(173, gated(3, enemy(13)), 400, 40, 512),
    at(173, gated(5, enemy(20)), 400, 130, 512),
    at(175, gated(3, enemy(13)), 400, -40, 512),
    at(176, gated(1, enemy(14)), 400, -180, 512),
    at(179, gated(3, enemy(13)), 400, 0, 512),
    at(179, gated(5, enemy(14)), 400, 180, 513),
    at(181, gated(3, enemy(13)), 400, 40, 512),
    at(182, gated(1, enemy(12)), 400, -170, 240),
    at(183, gated(3, enemy(13)), 400, -40, 512),
    at(183, gated(5, enemy(12)), 400, 170, 240),
    // run 6: two walkers, three gunships, two spinners
    at(190, enemy(21), 420, -60, 512),
    at(193, enemy(21), 420, 60, 513),
    at(195, enemy(23), 400, -100, 512),
    at(196, enemy(23), 400, 100, 512),
    at(197, enemy(23), 400, 0, 512),
    at(201, enemy(14), 400, -40, 512),
    at(202, enemy(14), 400, 40, 513),
    // run 7: drop ships from the left above and below, each bringing a walker
    // mid-boss; gunships on the edges behind them
    at(210, gated(1, piece(24)), -400, -150, 0),
    at(212, gated(5, piece(24)), -400, 150, 0),
    at(218, gated(1, enemy(20)), 400, -150, 512),
    at(219, gated(5, enemy(20)), 400, 150, 512),
    // run 8: a carrier, eight interceptors, two gunners
    at(226, piece(31), 380, 0, 512),
    at(230, enemy(13), 400, -150, 512),
    at(231, enemy(13), 400, -50, 512),
    at(232, enemy(13), 400, 50, 512),
    at(235, enemy(13), 400, 150, 512),
    at(236, enemy(13), 400, -150, 512),
    at(237, enemy(13), 400, -50, 512),
    at(238, enemy(13), 400, 50, 512),
    at(239, enemy(13), 400, 150, 512),
    at(242, enemy(22), 420, -80, 513),
    at(244, enemy(22), 420, 80, 512),
    // run 9: another bunker gunboat when the middle is free; the edges: gunships,
    // walkers, gunships, gunners and heavy gunships in turn; six hunters; a heavy
    // gunship, a walker and two gunships through the middle
    at(250, gated(3, piece(21)), 420, 0, 512),
    at(254, gated(1, enemy(20)), 400, -150, 512),
    at(257, gated(5, enemy(20)), 400, 150, 512),
    at(260, gated(1, enemy(21)), 420, -160, 512),
    at(261, gated(5, enemy(21)), 420, 160, 513),
    at(265, gated(1, enemy(23)), 400, -120, 512),
    at(266, gated(5, enemy(23)), 400, 120, 512),
    at(271, gated(1, enemy(22)), 420, -160, 513),
    at(272, gated(5, enemy(22)), 420, 160, 512),
    at(274, gated(1, enemy(24)), 420, -140, 512),
    at(275, gated(5, enemy(24)), 420, 140, 513),
    at(278, gated(1, enemy(20)), 400, -130, 512),
    at(279, gated(5, enemy(20)), 400, 130, 512),
    at(281, enemy(12), 400, -160, 320),
    at(282, enemy(12), 400, 160, 320),
    at(283, enemy(12), 400, -60, 400),
    at(284, enemy(12), 400, 60, 320),
    at(285, enemy(12), 400, 0, 320),
    at(285, gated(3, piece(21)), 420, 0, 513),
    at(286, enemy(12), 400, -110, 400),
    at(287, enemy(24), 420, 0, 513),
    at(289, enemy(21), 420, -100, 512),
    at(290, enemy(23), 400, -60, 512),
    at(292, enemy(23), 400, 60, 513),
    // run 10: the edges once more, walkers and gunships through the middle, two
    // spinners, a last pair of interceptors
    at(295, gated(1, enemy(20)), 400, -150, 512),
    at(295, gated(5, enemy(20)), 400, 150, 512),
    at(298, gated(1, enemy(21)), 420, -160, 513),
    at(299, gated(5, enemy(21)), 420, 160, 512),
    at(301, gated(1, enemy(12)), 400, -190, 300),
    at(302, gated(5, enemy(12)), 400, 190, 300),
    at(304, gated(1, enemy(14)), 400, -120, 512),
    at(306, gated(5, enemy(14)), 400, 120, 513),
    at(309, gated(1, enemy(20)), 400, -150, 512),
    at(310, gated(5, enemy(20)), 400, 150, 512),
    at(313, enemy(21), 420, -40, 512),
    at(316, gated(1, enemy(20)), 400, -130, 512),
    at(317, gated(5, enemy(20)), 400, 130, 512),
    at(319, enemy(21), 420, 40, 513),
    at(323, enemy(20), 400, -100, 512),
    at(326, enemy(20), 400, 100, 512),
    at(327, enemy(14), 400, -60, 512),
    at(328, enemy(14), 400, 60, 513),
    at(330, enemy(13), 400, -150, 512),
    at(331, enemy(13), 400, 150, 512),
    at(332, enemy(13), 400, -50, 512),
    at(333, enemy(13), 400, 50, 512),
    // run 11: the drift to the fortress: two carriers, the warning and the fortress
    at(336, piece(30), 380, -120, 512),
    at(350, piece(31), 380, 120, 512),
    at(363, warning, 380, 120, 0),
    at(373, piece(1), 500, -1, 512),
    end_of_map,
};
