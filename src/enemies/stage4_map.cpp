// Stage 4's map. Over the sea: item carriers, orbiters, gliders along both
// edges, gunships and heavy gunships, a carrier boat from the left, gliders
// through the middle band, and the mid-boss holding that band. Then the shore
// and the land behind it: a convoy along the ground, lifts raising rockets,
// walkers and gunners from below, towers, gun cars rising from under the
// ground, more carriers, the warning and the boss.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage4_map[stage_map_length] = {
    // run 1: three item carriers from the left: top, bottom, centre
    at(100, piece(30), 380, -120, 512),
    at(104, piece(31), 380, 120, 512),
    at(108, piece(30), 380, 0, 512),
    // run 2: six orbiters circling in from the right
    at(112, enemy(4), 390, -140, 512),
    at(113, enemy(4), 390, -20, 512),
    at(114, enemy(4), 390, 100, 512),
    at(115, enemy(4), 390, -140, 512),
    at(116, enemy(4), 390, -20, 512),
    at(117, enemy(4), 390, 100, 512),
    // run 3: nine gliders along the top
    at(120, enemy(7), 390, -200, 480),
    at(121, enemy(7), 390, -170, 480),
    at(122, enemy(7), 390, -140, 480),
    at(123, enemy(7), 390, -200, 480),
    at(124, enemy(7), 390, -170, 480),
    at(125, enemy(7), 390, -140, 480),
    at(126, enemy(7), 390, -200, 480),
    at(127, enemy(7), 390, -170, 480),
    at(128, enemy(7), 390, -140, 480),
    // run 4: four gunships brake and hold; the inner pair turn tail when hit
    at(131, enemy(10), 400, -100, 512),
    at(132, enemy(10), 400, 100, 512),
    at(134, enemy(10), 400, -40, 513),
    at(135, enemy(10), 400, 40, 513),
    // run 5: a carrier boat from the left, rockets and missiles from its deck
    at(138, piece(23), -420, 160, 0),
    // run 6: nine gliders along the bottom
    at(141, enemy(7), 390, 200, 544),
    at(142, enemy(7), 390, 170, 544),
    at(143, enemy(7), 390, 140, 544),
    at(144, enemy(7), 390, 200, 544),
    at(145, enemy(7), 390, 170, 544),
    at(146, enemy(7), 390, 140, 544),
    at(147, enemy(7), 390, 200, 544),
    at(148, enemy(7), 390, 170, 544),
    at(149, enemy(7), 390, 140, 544),
    // run 7: six orbiters
    at(152, enemy(4), 390, 100, 512),
    at(153, enemy(4), 390, -20, 512),
    at(154, enemy(4), 390, -140, 512),
    at(155, enemy(4), 390, 100, 512),
    at(156, enemy(4), 390, -20, 512),
    at(157, enemy(4), 390, -140, 512),
    // run 8: four heavy gunships, high and low
    at(160, enemy(11), 420, -150, 512),
    at(161, enemy(11), 420, 150, 512),
    at(162, enemy(11), 420, -60, 513),
    at(163, enemy(11), 420, 60, 513),
    // run 9: eight gliders through the middle band
    at(166, gated(3, enemy(7)), 390, -40, 512),
    at(167, gated(3, enemy(7)), 390, 0, 512),
    at(168, gated(3, enemy(7)), 390, 40, 512),
    at(169, gated(3, enemy(7)), 390, -20, 512),
    at(170, gated(3, enemy(7)), 390, 20, 512),
    at(171, gated(3, enemy(7)), 390, -40, 512),
    at(172, gated(3, enemy(7)), 390, 0, 512),
    at(173, gated(3, enemy(7)), 390, 40, 512),
    // run 10: a carrier, a breath, then the mid-boss takes the middle band
    at(176, piece(31), 380, -60, 512),
    at(184, enemy(15), 440, 0, 512),
    // run 11: gliders, gunships and heavy gunships for the middle band, dropped while
    // the mid-boss holds it; orbiters along both edges
    at(190, gated(3, enemy(7)), 390, -40, 512),
    at(191, gated(3, enemy(7)), 390, 0, 512),
    at(192, gated(3, enemy(7)), 390, 40, 512),
    at(193, gated(3, enemy(7)), 390, -20, 512),
    at(194, gated(3, enemy(7)), 390, 20, 512),
    at(195, gated(3, enemy(7)), 390, -40, 512),
    at(196, gated(3, enemy(7)), 390, 0, 512),
    at(197, gated(3, enemy(7)), 390, 40, 512),
    at(200, gated(3, enemy(10)), 400, -40, 512),
    at(201, gated(3, enemy(10)), 400, 40, 513),
    at(204, gated(3, enemy(11)), 420, -20, 512),
    at(205, gated(3, enemy(11)), 420, 20, 513),
    at(208, enemy(4), 390, -180, 512),
    at(209, enemy(4), 390, 180, 512),
    at(210, enemy(4), 390, -150, 512),
    at(211, enemy(4), 390, 150, 512),
    at(212, enemy(4), 390, -120, 512),
    at(213, enemy(4), 390, 120, 512),
    // run 12: the shore comes in; a convoy drives along the ground from the left
    at(226, piece(10), -360, 150, 0),
    // run 13: the land: lifts open as they pass, raising rockets, walkers and gunners
    // from below; gun cars rise from under the ground when no carrier holds it;
    // towers; two more carriers from the left; four gunships
    at(238, piece(26), 400, 150, 2400),
    at(244, gated(5, piece(24)), 160, 280, 768),
    at(248, piece(26), 400, 150, 2001),
    at(252, piece(27), 420, 150, 0),
    at(254, gated(5, piece(24)), 60, 280, 768),
    at(258, piece(26), 400, 150, 1602),
    at(262, gated(5, piece(24)), 220, 280, 768),
    at(264, piece(23), -420, 160, 0),
    at(270, piece(26), 400, 150, 2400),
    at(274, gated(5, piece(24)), 160, 280, 768),
    at(276, enemy(10), 400, -140, 512),
    at(277, enemy(10), 400, 140, 512),
    at(278, enemy(10), 400, -80, 512),
    at(279, enemy(10), 400, 80, 512),
    at(282, piece(26), 400, 150, 2001),
    at(286, gated(5, piece(24)), 60, 280, 768),
    at(294, piece(26), 400, 150, 1602),
    at(296, gated(5, piece(24)), 220, 280, 768),
    at(300, piece(27), 420, 150, 0),
    at(306, piece(26), 400, 150, 2400),
    at(310, gated(5, piece(24)), 160, 280, 768),
    at(312, piece(23), -420, 160, 0),
    at(318, piece(26), 400, 150, 2001),
    at(322, gated(5, piece(24)), 60, 280, 768),
    at(330, piece(26), 400, 150, 1602),
    at(334, gated(5, piece(24)), 220, 280, 768),
    at(346, gated(5, piece(24)), 160, 280, 768),
    at(358, gated(5, piece(24)), 60, 280, 768),
    // run 14: the scroll picks up toward the boss: a carrier, heavy gunships, gliders
    // along the top, a last carrier, the warning and the boss
    at(362, piece(30), 380, -120, 512),
    at(378, enemy(11), 420, -120, 512),
    at(379, enemy(11), 420, 120, 513),
    at(380, enemy(11), 420, -40, 512),
    at(381, enemy(11), 420, 40, 513),
    at(394, enemy(7), 390, -200, 480),
    at(395, enemy(7), 390, -170, 480),
    at(396, enemy(7), 390, -140, 480),
    at(397, enemy(7), 390, -200, 480),
    at(410, piece(31), 380, 120, 512),
    at(440, warning, 380, 120, 0),
    at(456, piece(1), 400, 134, 512),
    end_of_map,
};
