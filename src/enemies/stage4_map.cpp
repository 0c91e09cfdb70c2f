// Stage 4's map. Over the sea, quick to press: item carriers, orbiters with
// gunships braking behind them, gliders along both edges, heavy gunships, a
// carrier boat from the left, gliders through the middle band, and early the
// mid-boss holding that band while gunships close in above and below. Then
// the shore and the land behind it: a convoy along the ground, lifts raising
// rockets, walkers and gunners from below, towers, gun cars rising from under
// the ground, more carriers, heavy gunships and gliders as the scroll picks
// up, a breath, the warning and the boss.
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
    // run 3: four gunships brake and hold behind them; the inner pair turn tail when hit
    at(119, enemy(10), 400, -100, 512),
    at(120, enemy(10), 400, 100, 512),
    at(121, enemy(10), 400, -40, 513),
    at(122, enemy(10), 400, 40, 513),
    // run 4: nine gliders along the top
    at(124, enemy(7), 390, -200, 480),
    at(125, enemy(7), 390, -170, 480),
    at(126, enemy(7), 390, -140, 480),
    at(127, enemy(7), 390, -200, 480),
    at(128, enemy(7), 390, -170, 480),
    at(129, enemy(7), 390, -140, 480),
    at(130, enemy(7), 390, -200, 480),
    at(131, enemy(7), 390, -170, 480),
    at(132, enemy(7), 390, -140, 480),
    // run 5: four heavy gunships, high and low
    at(133, enemy(11), 420, -150, 512),
    at(134, enemy(11), 420, 150, 512),
    at(135, enemy(11), 420, -60, 513),
    at(136, enemy(11), 420, 60, 513),
    // run 6: a carrier boat from the left, rockets and missiles from its deck
    at(137, piece(23), -420, 160, 0),
    // run 7: nine gliders along the bottom
    at(139, enemy(7), 390, 200, 544),
    at(140, enemy(7), 390, 170, 544),
    at(141, enemy(7), 390, 140, 544),
    at(142, enemy(7), 390, 200, 544),
    at(143, enemy(7), 390, 170, 544),
    at(144, enemy(7), 390, 140, 544),
    at(145, enemy(7), 390, 200, 544),
    at(146, enemy(7), 390, 170, 544),
    at(147, enemy(7), 390, 140, 544),
    // run 8: six orbiters
    at(148, enemy(4), 390, 100, 512),
    at(149, enemy(4), 390, -20, 512),
    at(150, enemy(4), 390, -140, 512),
    at(151, enemy(4), 390, 100, 512),
    at(152, enemy(4), 390, -20, 512),
    at(153, enemy(4), 390, -140, 512),
    // run 9: eight gliders through the middle band
    at(154, gated(3, enemy(7)), 390, -40, 512),
    at(155, gated(3, enemy(7)), 390, 0, 512),
    at(156, gated(3, enemy(7)), 390, 40, 512),
    at(157, gated(3, enemy(7)), 390, -20, 512),
    at(158, gated(3, enemy(7)), 390, 20, 512),
    at(159, gated(3, enemy(7)), 390, -40, 512),
    at(160, gated(3, enemy(7)), 390, 0, 512),
    at(161, gated(3, enemy(7)), 390, 40, 512),
    // run 10: a carrier, a breath, then the mid-boss takes the middle band
    at(163, piece(31), 380, -60, 512),
    at(166, enemy(15), 440, 0, 512),
    // run 11: gliders, gunships and heavy gunships for the middle band, dropped while
    // the mid-boss holds it; four gunships high and low
    at(171, gated(3, enemy(7)), 390, -40, 512),
    at(172, gated(3, enemy(7)), 390, 0, 512),
    at(173, gated(3, enemy(7)), 390, 40, 512),
    at(174, gated(3, enemy(7)), 390, -20, 512),
    at(175, gated(3, enemy(7)), 390, 20, 512),
    at(176, gated(3, enemy(7)), 390, -40, 512),
    at(177, gated(3, enemy(7)), 390, 0, 512),
    at(178, gated(3, enemy(7)), 390, 40, 512),
    at(180, gated(3, enemy(10)), 400, -40, 512),
    at(181, gated(3, enemy(10)), 400, 40, 513),
    at(184, gated(3, enemy(11)), 420, -20, 512),
    at(185, gated(3, enemy(11)), 420, 20, 513),
    at(187, enemy(10), 400, -140, 512),
    at(188, enemy(10), 400, 140, 512),
    at(189, enemy(10), 400, -80, 512),
    at(190, enemy(10), 400, 80, 512),
    // orbiters along both edges while the mid-boss lasts
    at(200, enemy(4), 390, -180, 512),
    at(201, enemy(4), 390, 180, 512),
    at(202, enemy(4), 390, -150, 512),
    at(203, enemy(4), 390, 150, 512),
    at(204, enemy(4), 390, -120, 512),
    at(205, enemy(4), 390, 120, 512),
    // run 12: the shore comes in; a convoy drives along the ground from the left
    at(226, piece(10), -360, 150, 0),
    // run 13: the land: lifts open as they pass, raising rockets, walkers and gunners
    // from below; gun cars rise from under the ground when no carrier holds it;
    // towers; two more carriers from the left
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
    // along the top, a last carrier, a breath, the warning and the boss
    at(362, piece(30), 380, -120, 512),
    at(370, enemy(11), 420, -120, 512),
    at(371, enemy(11), 420, 120, 513),
    at(372, enemy(11), 420, -40, 512),
    at(373, enemy(11), 420, 40, 513),
    at(404, enemy(7), 390, -200, 480),
    at(405, enemy(7), 390, -170, 480),
    at(406, enemy(7), 390, -140, 480),
    at(407, enemy(7), 390, -200, 480),
    at(410, piece(31), 380, 120, 512),
    at(440, warning, 380, 120, 0),
    at(456, piece(1), 400, 134, 512),
    end_of_map,
};
