// Stage 1's map. The player meets, in order: three item carriers, jets
// from the right, craft falling out of the upper left, a generator loosing
// streaks, missiles dragging long bodies, gliders and big ships along the top
// and bottom edges, the mid-boss; then, past the mid-boss, more missiles, an
// item carrier from the right, the warning and the boss robot.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage1_map[stage_map_length] = {
    // run 1: three item carriers from the left: top, bottom, centre
    at(85, piece(30), 380, -120, 512),
    at(95, piece(31), 380, 120, 512),
    at(105, piece(30), 380, 0, 512),
    // run 2: eight jets, four from below the centre then four from above, angled at it
    at(120, enemy(20), 380, 160, 578),
    at(122, enemy(20), 380, 240, 578),
    at(124, enemy(20), 380, 80, 578),
    at(126, enemy(20), 380, 0, 512),
    at(128, enemy(20), 380, -160, 448),
    at(130, enemy(20), 380, -240, 448),
    at(132, enemy(20), 380, -80, 448),
    at(134, enemy(20), 380, 0, 512),
    // run 3: a craft falls in from the upper left while six jets cross, two of them
    // from further right
    at(135, piece(18), -300, -254, 128),
    at(136, enemy(20), 380, -200, 578),
    at(137, enemy(20), 380, 100, 578),
    at(137, enemy(20), 440, 200, 512),
    at(138, enemy(20), 380, -100, 578),
    at(139, enemy(20), 380, 200, 578),
    at(139, enemy(20), 440, -200, 512),
    at(140, piece(18), -390, -180, 128),
    // run 4: the generator in the centre, two more falling craft, a carrier
    at(148, enemy(24), 0, 0, 512),
    at(150, piece(18), -160, -254, 128),
    at(154, piece(18), -390, -160, 128),
    at(166, piece(31), 380, 0, 512),
    // run 5: fifteen missiles in five triples: top, bottom, centre, top, bottom
    at(185, enemy(26), 380, -160, 2),
    at(186, enemy(26), 380, -200, 1),
    at(187, enemy(26), 380, -120, 0),
    at(189, enemy(26), 380, 160, 2),
    at(190, enemy(26), 380, 120, 1),
    at(191, enemy(26), 380, 200, 0),
    at(193, enemy(26), 380, 0, 2),
    at(194, enemy(26), 380, -40, 1),
    at(195, enemy(26), 380, 40, 0),
    at(197, enemy(26), 380, -160, 2),
    at(198, enemy(26), 380, -200, 1),
    at(199, enemy(26), 380, -120, 0),
    at(199, enemy(26), 380, 160, 2),
    at(200, enemy(26), 380, 200, 1),
    at(201, enemy(26), 380, 120, 0),
    // run 6: nine gliders along the bottom; a big ship drops in across the top edge
    at(206, enemy(7), 390, 200, 544),
    at(208, enemy(7), 390, 240, 544),
    at(210, enemy(7), 390, 280, 544),
    at(211, enemy(23), -120, -284, 96),
    at(212, enemy(7), 390, 200, 544),
    at(214, enemy(7), 390, 240, 544),
    at(216, enemy(7), 390, 280, 544),
    at(218, enemy(7), 390, 200, 544),
    at(220, enemy(7), 390, 240, 544),
    at(222, enemy(7), 390, 280, 544),
    // run 7: nine gliders along the top, while the big ship holds it; a big ship rises
    // across the bottom edge
    at(228, gated(1, enemy(7)), 390, -200, 480),
    at(230, gated(1, enemy(7)), 390, -220, 480),
    at(232, gated(1, enemy(7)), 390, -240, 480),
    at(233, gated(5, enemy(23)), -120, 284, 928),
    at(234, gated(1, enemy(7)), 390, -200, 480),
    at(236, gated(1, enemy(7)), 390, -220, 480),
    at(238, gated(1, enemy(7)), 390, -240, 480),
    at(240, gated(1, enemy(7)), 390, -200, 480),
    at(242, gated(1, enemy(7)), 390, -220, 480),
    at(244, gated(1, enemy(7)), 390, -240, 480),
    // run 8: nine gliders along the bottom; a big ship across the top
    at(250, gated(5, enemy(7)), 390, 200, 544),
    at(252, gated(5, enemy(7)), 390, 240, 544),
    at(254, gated(5, enemy(7)), 390, 280, 544),
    at(255, gated(1, enemy(23)), -120, -284, 96),
    at(256, gated(5, enemy(7)), 390, 200, 544),
    at(258, gated(5, enemy(7)), 390, 240, 544),
    at(260, gated(5, enemy(7)), 390, 280, 544),
    at(262, gated(5, enemy(7)), 390, 200, 544),
    at(264, gated(5, enemy(7)), 390, 240, 544),
    at(266, gated(5, enemy(7)), 390, 280, 544),
    // run 9: gliders along both edges in turn
    at(268, gated(5, enemy(7)), 390, 200, 544),
    at(269, gated(1, enemy(7)), 390, -200, 480),
    at(270, gated(5, enemy(7)), 390, 240, 544),
    at(271, gated(1, enemy(7)), 390, -220, 480),
    at(272, gated(5, enemy(7)), 390, 280, 544),
    at(273, gated(1, enemy(7)), 390, -240, 480),
    at(275, gated(5, enemy(7)), 390, 200, 544),
    at(276, gated(1, enemy(7)), 390, -200, 480),
    at(277, gated(5, enemy(7)), 390, 240, 544),
    at(278, gated(1, enemy(7)), 390, -220, 480),
    at(279, gated(5, enemy(7)), 390, 280, 544),
    at(280, gated(1, enemy(7)), 390, -240, 480),
    // run 10: a carrier when the top edge is clear; the mid-boss comes in low
    at(290, gated(1, piece(30)), 380, 0, 512),
    at(320, piece(15), 500, 160, 576),
    // run 11: past the mid-boss, thirteen missiles in four triples and one more
    at(10085, enemy(26), 380, -160, 2),
    at(10086, enemy(26), 380, -200, 1),
    at(10087, enemy(26), 380, -120, 0),
    at(10089, enemy(26), 380, 160, 2),
    at(10090, enemy(26), 380, 120, 1),
    at(10091, enemy(26), 380, 200, 0),
    at(10093, enemy(26), 380, 0, 2),
    at(10094, enemy(26), 380, -40, 1),
    at(10095, enemy(26), 380, 40, 0),
    at(10097, enemy(26), 380, -160, 2),
    at(10098, enemy(26), 380, -200, 1),
    at(10099, enemy(26), 380, -120, 0),
    at(10099, enemy(26), 380, 160, 2),
    // run 12: an item carrier from the right, the warning and the boss
    at(10104, piece(34), 380, 120, 512),
    at(10124, warning, 380, 120, 0),
    at(10136, piece(1), 500, 0, 512),
    end_of_map,
};
