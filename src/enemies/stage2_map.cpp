// Stage 2's map. Over the city: three item carriers, streams of swoopers,
// gunships that brake and hold, difficulty switches (a swooper on easy and
// normal, a missile with a long body from the left edge on hard and insane),
// walkers and gunners, heavy cruisers that hold the middle band one at a
// time, and the mid-boss rising from below. Past it the boss section: carriers, the drone
// that sets the city burning, gunship seeds and gunships along the top and
// bottom edges with the small craft of each band coming only while it is
// free, the laser sweep's white flash, the warning and the boss.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage2_map[stage_map_length] = {
    // run 1: three item carriers from the left: top, bottom, centre
    at(95, piece(30), 380, -120, 512),
    at(99, piece(31), 380, 120, 512),
    at(104, piece(30), 380, 0, 512),
    // run 2: eight swoopers dive from the upper right
    at(107, enemy(5), 380, -170, 544),
    at(108, enemy(5), 380, -130, 544),
    at(109, enemy(5), 380, -90, 544),
    at(110, enemy(5), 380, -50, 544),
    at(111, enemy(5), 380, -170, 544),
    at(112, enemy(5), 380, -130, 544),
    at(113, enemy(5), 380, -90, 544),
    at(114, enemy(5), 380, -50, 544),
    // run 3: eight swoopers climb from the lower right
    at(117, enemy(5), 380, 170, 480),
    at(118, enemy(5), 380, 130, 480),
    at(119, enemy(5), 380, 90, 480),
    at(120, enemy(5), 380, 50, 480),
    at(121, enemy(5), 380, 170, 480),
    at(122, enemy(5), 380, 130, 480),
    at(123, enemy(5), 380, 90, 480),
    at(124, enemy(5), 380, 50, 480),
    // run 4: four gunships brake and hold; the inner pair turn tail when hit
    at(127, enemy(10), 400, -140, 512),
    at(128, enemy(10), 400, 140, 512),
    at(131, enemy(10), 400, -60, 513),
    at(132, enemy(10), 400, 60, 513),
    // run 5: six switches in two triples, top then bottom
    at(135, enemy(23), 380, -152, 544152),
    at(136, enemy(23), 380, -191, 544191),
    at(137, enemy(23), 380, -110, 544110),
    at(140, enemy(23), 380, 152, 480152),
    at(141, enemy(23), 380, 111, 480111),
    at(142, enemy(23), 380, 190, 480190),
    // run 6: the first heavies: a walker, a gunner that turns tail when hit, and on hard
    // a second walker
    at(145, enemy(1), 420, 100, 512),
    at(147, enemy(2), 420, -100, 513),
    at(149, enemy(29), 440, 0, 512),
    // run 7: eight swoopers straight through the middle
    at(152, enemy(5), 380, -40, 512),
    at(153, enemy(5), 380, 40, 512),
    at(154, enemy(5), 380, -100, 512),
    at(155, enemy(5), 380, 100, 512),
    at(156, enemy(5), 380, -40, 512),
    at(157, enemy(5), 380, 40, 512),
    at(158, enemy(5), 380, -100, 512),
    at(159, enemy(5), 380, 100, 512),
    // run 8: six gunships along the edges
    at(162, enemy(10), 420, -180, 512),
    at(163, enemy(10), 420, 180, 512),
    at(164, enemy(10), 420, -120, 512),
    at(165, enemy(10), 420, 120, 512),
    at(166, enemy(10), 420, -180, 512),
    at(167, enemy(10), 420, 180, 512),
    // run 9: two heavy gunships
    at(170, enemy(11), 440, -60, 512),
    at(171, enemy(11), 440, 60, 513),
    // run 10: seven swoopers fanning out from the centre
    at(175, enemy(5), 380, 0, 512),
    at(176, enemy(5), 380, -60, 512),
    at(177, enemy(5), 380, 60, 512),
    at(178, enemy(5), 380, -120, 512),
    at(179, enemy(5), 380, 120, 512),
    at(180, enemy(5), 380, -180, 512),
    at(181, enemy(5), 380, 180, 512),
    // run 11: a heavy cruiser takes the middle band
    at(184, enemy(24), 420, 0, 512),
    // run 12: more cruisers for the middle band, each only if the band is clear;
    // switches above and below it, heavies and gunships along the edges
    at(187, gated(3, enemy(24)), 420, -30, 512),
    at(188, enemy(23), 380, -182, 544182),
    at(189, enemy(23), 380, -141, 544141),
    at(190, enemy(23), 380, -200, 544200),
    at(191, gated(3, enemy(24)), 420, 30, 512),
    at(193, enemy(1), 440, -160, 513),
    at(195, gated(3, enemy(24)), 420, -30, 512),
    at(196, enemy(23), 380, 182, 480182),
    at(197, enemy(23), 380, 141, 480141),
    at(198, enemy(23), 380, 200, 480200),
    at(199, gated(3, enemy(24)), 420, 30, 512),
    at(201, enemy(2), 440, 160, 512),
    at(203, gated(3, enemy(24)), 420, -30, 512),
    at(205, enemy(29), 440, -160, 513),
    at(207, gated(3, enemy(24)), 420, 30, 512),
    at(208, enemy(10), 420, -180, 512),
    at(209, enemy(10), 420, 180, 512),
    at(210, enemy(10), 420, -120, 512),
    at(211, gated(3, enemy(24)), 420, -30, 512),
    // run 13: seven swoopers from both edges, heavies behind them
    at(213, enemy(10), 420, 120, 512),
    at(214, enemy(5), 380, -190, 512),
    at(215, enemy(5), 380, 190, 512),
    at(216, enemy(5), 380, -150, 512),
    at(217, enemy(5), 380, 150, 512),
    at(218, enemy(5), 380, -110, 512),
    at(219, enemy(5), 380, 110, 512),
    at(220, enemy(5), 380, 0, 512),
    at(221, enemy(2), 440, -100, 513),
    at(222, enemy(2), 440, 100, 512),
    at(223, enemy(1), 440, 0, 512),
    at(224, enemy(29), 440, 160, 512),
    // run 14: four gunships that turn tail when hit
    at(226, enemy(10), 400, -140, 513),
    at(227, enemy(10), 400, 140, 513),
    at(228, enemy(10), 400, -60, 513),
    at(229, enemy(10), 400, 60, 513),
    // run 15: a carrier, a breath, then the mid-boss rises from below
    at(233, piece(31), 380, 0, 512),
    at(240, piece(15), -120, 300, 928),
    // run 16: past the mid-boss, two carriers and nine swoopers straight through
    at(10090, piece(30), 380, -120, 512),
    at(10094, piece(31), 380, 120, 512),
    at(10097, enemy(5), 380, -160, 512),
    at(10098, enemy(5), 380, -100, 512),
    at(10099, enemy(5), 380, -40, 512),
    at(10100, enemy(5), 380, 40, 512),
    at(10101, enemy(5), 380, 100, 512),
    at(10102, enemy(5), 380, 160, 512),
    at(10103, enemy(5), 380, -130, 512),
    at(10104, enemy(5), 380, 0, 512),
    at(10105, enemy(5), 380, 130, 512),
    // run 17: the drone comes in from the left and sweeps its beams over the city
    at(10108, piece(20), -340, -119, 0),
    // run 18: a gunship seed along the top edge, then two gunships behind it, the same
    // along the bottom; on hard the seed's gunship holds its edge and the others
    // are dropped; two gunships and a walker through the middle
    at(10112, gated(1, piece(23)), 400, -170, 512),
    at(10113, gated(1, enemy(10)), 420, -200, 512),
    at(10114, gated(1, enemy(10)), 420, -140, 512),
    at(10117, gated(5, piece(23)), 400, 170, 512),
    at(10118, gated(5, enemy(10)), 420, 200, 512),
    at(10119, gated(5, enemy(10)), 420, 140, 512),
    at(10122, enemy(10), 400, -40, 512),
    at(10123, enemy(10), 400, 40, 513),
    at(10125, enemy(1), 440, 0, 512),
    // run 19: a gunship holds the top edge, a seed and a heavy gunship come only if
    // it has gone; the same along the bottom; two gunners through the middle
    at(10128, gated(1, piece(32)), 400, -160, 512),
    at(10130, gated(1, piece(23)), 400, -190, 512),
    at(10131, gated(1, enemy(11)), 440, -180, 512),
    at(10133, gated(5, piece(32)), 400, 160, 512),
    at(10135, gated(5, piece(23)), 400, 190, 512),
    at(10136, gated(5, enemy(11)), 440, 180, 512),
    at(10139, enemy(2), 440, -60, 513),
    at(10140, enemy(2), 440, 60, 512),
    // run 20: seeds with gunships and a walker along each edge; two gunships through
    // the middle
    at(10143, gated(1, piece(23)), 400, -170, 512),
    at(10144, gated(1, enemy(10)), 420, -200, 512),
    at(10145, gated(1, enemy(10)), 420, -140, 512),
    at(10146, gated(1, enemy(1)), 440, -160, 513),
    at(10149, gated(5, piece(23)), 400, 170, 512),
    at(10150, gated(5, enemy(10)), 420, 200, 512),
    at(10151, gated(5, enemy(10)), 420, 140, 512),
    at(10152, gated(5, enemy(29)), 440, 160, 512),
    at(10155, enemy(10), 400, -40, 513),
    at(10156, enemy(10), 400, 60, 512),
    // run 21: gunships in pairs along each edge, the second only if the first has gone;
    // a gunship, a walker and a gunner through the middle
    at(10158, gated(1, piece(32)), 400, -160, 512),
    at(10159, gated(1, piece(23)), 400, -190, 512),
    at(10161, gated(1, enemy(11)), 440, -180, 512),
    at(10162, gated(1, piece(32)), 400, -120, 513),
    at(10164, gated(5, piece(32)), 400, 160, 512),
    at(10165, gated(5, piece(23)), 400, 190, 512),
    at(10167, gated(5, enemy(11)), 440, 180, 513),
    at(10168, gated(5, enemy(2)), 440, 160, 512),
    at(10170, piece(32), 400, -20, 512),
    at(10171, enemy(1), 440, 60, 512),
    at(10172, enemy(2), 440, -100, 512),
    // run 22: the edges fill with seeds and gunships; gunships, a walker and a gunner
    // through the middle
    at(10174, gated(1, piece(23)), 400, -170, 512),
    at(10175, gated(1, piece(32)), 400, -140, 512),
    at(10176, gated(1, enemy(2)), 440, -180, 513),
    at(10178, gated(5, piece(23)), 400, 170, 512),
    at(10179, gated(5, piece(32)), 400, 140, 513),
    at(10181, enemy(10), 400, -60, 512),
    at(10182, enemy(10), 400, 60, 512),
    at(10183, gated(1, piece(23)), 400, -190, 512),
    at(10184, gated(1, piece(32)), 400, -160, 513),
    at(10185, gated(5, piece(23)), 400, 190, 512),
    at(10186, gated(5, piece(32)), 400, 160, 512),
    at(10187, piece(32), 400, 20, 513),
    at(10188, enemy(1), 440, 0, 513),
    at(10189, enemy(2), 440, 0, 512),
    // run 23: last seeds on both edges, two heavy gunships and, on hard, a walker
    at(10190, gated(1, piece(23)), 400, -170, 512),
    at(10191, gated(5, piece(23)), 400, 170, 512),
    at(10192, gated(1, piece(32)), 400, -150, 512),
    at(10193, gated(1, piece(23)), 400, -190, 512),
    at(10194, gated(5, piece(23)), 400, 190, 512),
    at(10195, enemy(11), 440, -40, 512),
    at(10196, enemy(11), 440, 40, 513),
    at(10197, enemy(29), 440, 0, 512),
    // run 24: the laser sweep burns across the city in a white flash; four gunships;
    // a carrier, the warning and the boss dropping in from above
    at(10200, piece(18), 0, -240, 0),
    at(10203, enemy(10), 400, -140, 512),
    at(10204, enemy(10), 400, 140, 512),
    at(10205, enemy(10), 400, -60, 512),
    at(10206, enemy(10), 400, 60, 512),
    at(10208, piece(30), 380, 0, 512),
    at(10215, warning, 380, 120, 0),
    at(10242, piece(1), 80, -360, 512),
    end_of_map,
};
