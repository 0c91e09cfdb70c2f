// Stage 6's map. Through the city at speed: item carriers, turners that stop
// and dash back, gunships, interceptors, walls holding the upper, middle and
// lower bands, walkers and gunners, pinwheels closing the top or bottom
// edge, heavy gunships, walker mid-bosses, and the twin mid-bosses with their
// call for reinforcements. Past them: walkers, gunners, pinwheels and three
// more walker mid-bosses, a carrier, the warning and the boss.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage6_map[stage_map_length] = {
    // run 1: two item carriers from the left, top and bottom
    at(98, piece(30), 380, -120, 512),
    at(102, piece(31), 380, 120, 512),
    // run 2: eight turners stop and dash back
    at(106, enemy(29), 400, -150, 512),
    at(107, enemy(29), 400, -50, 512),
    at(108, enemy(29), 400, 50, 512),
    at(109, enemy(29), 400, 150, 512),
    at(110, enemy(29), 400, -150, 512),
    at(111, enemy(29), 400, -50, 512),
    at(112, enemy(29), 400, 50, 512),
    at(113, enemy(29), 400, 150, 512),
    // run 3: four gunships; the inner pair turn tail when hit
    at(116, enemy(23), 400, -100, 512),
    at(117, enemy(23), 400, 100, 512),
    at(118, enemy(23), 400, -40, 513),
    at(119, enemy(23), 400, 40, 513),
    // run 4: six interceptors
    at(122, enemy(13), 400, -120, 512),
    at(123, enemy(13), 400, 0, 512),
    at(124, enemy(13), 400, 120, 512),
    at(125, enemy(13), 400, -120, 512),
    at(126, enemy(13), 400, 0, 512),
    at(127, enemy(13), 400, 120, 512),
    // run 5: walls take the lower, upper and middle bands
    at(130, enemy(20), 420, 140, 512),
    at(132, gated(2, enemy(20)), 420, -120, 512),
    at(134, gated(4, enemy(20)), 420, 20, 512),
    // run 6: eight turners; interceptors along the top edge when it is free
    at(144, enemy(29), 400, -140, 512),
    at(145, enemy(29), 400, 140, 512),
    at(145, gated(1, enemy(13)), 400, -190, 512),
    at(146, enemy(29), 400, -40, 512),
    at(147, enemy(29), 400, 40, 512),
    at(147, gated(1, enemy(13)), 400, -190, 512),
    at(148, enemy(29), 400, -140, 512),
    at(149, enemy(29), 400, 140, 512),
    at(149, gated(1, enemy(13)), 400, -190, 512),
    at(150, enemy(29), 400, -40, 512),
    at(151, enemy(29), 400, 40, 512),
    // run 7: two walkers and a gunner; pinwheels close the top and bottom edges
    at(154, enemy(21), 420, -80, 512),
    at(156, enemy(22), 420, 80, 513),
    at(158, enemy(21), 420, 0, 512),
    at(160, enemy(26), 400, -160, 512),
    at(161, enemy(26), 400, 160, 513),
    // run 8: turners along the bottom edge if the pinwheel there has gone; walls for the
    // upper and middle bands; two heavy gunships
    at(164, gated(5, enemy(29)), 400, 190, 512),
    at(165, gated(2, enemy(20)), 420, -120, 512),
    at(166, gated(5, enemy(29)), 400, 190, 512),
    at(167, gated(4, enemy(20)), 420, 20, 512),
    at(168, gated(5, enemy(29)), 400, 190, 512),
    at(170, gated(5, enemy(29)), 400, 190, 512),
    at(172, enemy(24), 420, -60, 512),
    at(173, enemy(24), 420, 60, 513),
    // run 9: a walker mid-boss, six turners, two gunships
    at(176, enemy(25), 440, -40, 512),
    at(180, enemy(29), 400, -160, 512),
    at(181, enemy(29), 400, 160, 512),
    at(182, enemy(29), 400, -60, 512),
    at(183, enemy(29), 400, 60, 512),
    at(184, enemy(29), 400, 0, 512),
    at(185, enemy(29), 400, -110, 512),
    at(186, enemy(23), 400, -100, 512),
    at(187, enemy(23), 400, 100, 512),
    // run 10: a carrier; pinwheels for the upper and middle bands; interceptors along
    // the top edge, two walkers, five more interceptors
    at(190, piece(31), 380, 0, 512),
    at(192, gated(2, enemy(26)), 400, -130, 512),
    at(194, gated(4, enemy(26)), 400, 30, 513),
    at(196, gated(1, enemy(13)), 400, -190, 512),
    at(198, gated(1, enemy(13)), 400, -190, 512),
    at(200, gated(1, enemy(13)), 400, -190, 512),
    at(202, enemy(21), 420, -100, 512),
    at(204, enemy(21), 420, 100, 513),
    at(206, enemy(13), 400, -120, 512),
    at(207, enemy(13), 400, 0, 512),
    at(208, enemy(13), 400, 120, 512),
    at(209, enemy(13), 400, -60, 512),
    at(210, enemy(13), 400, 60, 512),
    // run 11: eight turners while walls come for the bands in turn
    at(212, enemy(29), 400, -150, 512),
    at(213, enemy(29), 400, -50, 512),
    at(214, enemy(29), 400, 50, 512),
    at(214, gated(2, enemy(20)), 420, -120, 512),
    at(215, enemy(29), 400, 150, 512),
    at(216, enemy(29), 400, -150, 512),
    at(216, gated(4, enemy(20)), 420, 20, 512),
    at(217, enemy(29), 400, -50, 512),
    at(218, enemy(29), 400, 50, 512),
    at(219, enemy(29), 400, 150, 512),
    at(222, gated(2, enemy(20)), 420, -120, 513),
    at(224, gated(4, enemy(20)), 420, -20, 513),
    at(226, enemy(20), 420, 150, 513),
    at(230, gated(2, enemy(20)), 420, -120, 512),
    // run 12: the second walker mid-boss; heavy gunships, gunners, walkers, gunships
    // and two pinwheels
    at(248, enemy(25), 440, 40, 512),
    at(252, enemy(24), 420, -120, 512),
    at(253, enemy(24), 420, 120, 513),
    at(254, enemy(24), 420, 0, 512),
    at(256, enemy(22), 420, -120, 512),
    at(258, enemy(22), 420, 120, 513),
    at(260, enemy(21), 420, -60, 512),
    at(262, enemy(21), 420, 60, 513),
    at(264, enemy(21), 420, 0, 512),
    at(266, enemy(23), 400, -100, 512),
    at(267, enemy(23), 400, 100, 512),
    at(269, enemy(26), 400, -150, 512),
    at(270, enemy(26), 400, 150, 513),
    // run 13: a breath, then the twin mid-bosses above and below, and their call for
    // reinforcements
    at(292, piece(15), 540, -146, 512),
    at(292, piece(16), 540, 146, 512),
    at(292, piece(17), 380, 0, 512),
    // run 14: past the twins, two carriers
    at(10096, piece(30), 380, -120, 512),
    at(10100, piece(31), 380, 120, 512),
    // run 15: a walker mid-boss above; walkers and a gunner; pinwheels close both edges
    at(10104, enemy(25), 440, -60, 512),
    at(10106, enemy(21), 420, -150, 512),
    at(10108, enemy(22), 420, 150, 513),
    at(10110, enemy(21), 420, 0, 513),
    at(10112, enemy(26), 400, -170, 512),
    at(10113, enemy(26), 400, 170, 513),
    // run 16: a walker mid-boss below; three walkers, two gunners, two pinwheels
    at(10118, enemy(25), 440, 60, 512),
    at(10120, enemy(21), 420, -120, 512),
    at(10122, enemy(21), 420, 120, 513),
    at(10124, enemy(21), 420, 0, 512),
    at(10126, enemy(22), 420, -60, 513),
    at(10128, enemy(22), 420, 60, 512),
    at(10130, enemy(26), 400, -170, 512),
    at(10131, enemy(26), 400, 170, 513),
    // run 17: a walker mid-boss in the centre; walkers, gunners, pinwheels, walkers
    at(10136, enemy(25), 440, 0, 512),
    at(10140, enemy(21), 420, -140, 512),
    at(10142, enemy(21), 420, 140, 513),
    at(10144, enemy(21), 420, -40, 512),
    at(10146, enemy(22), 420, 140, 512),
    at(10148, enemy(22), 420, -140, 513),
    at(10150, enemy(22), 420, 40, 512),
    at(10152, enemy(26), 400, -170, 512),
    at(10153, enemy(26), 400, 170, 513),
    at(10156, enemy(21), 420, 0, 512),
    // run 18: a carrier, the warning and the boss
    at(10166, piece(30), 380, 0, 512),
    at(10185, warning, 380, 120, 0),
    at(10200, piece(1), 500, 0, 512),
    end_of_map,
};
