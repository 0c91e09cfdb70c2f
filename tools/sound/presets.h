// Ready-made instruments that songs pick and adjust: leads, pads, plucks,
// bells, basses and a drum kit.
#pragma once

#include "instruments.h"

namespace preset {
Instrument square_lead();
Instrument saw_lead();
Instrument brass();
Instrument strings_pad();
Instrument warm_pad();
Instrument glass_pad();
Instrument pluck();
Instrument fm_pluck();
Instrument bell();
Instrument electric_piano();
Instrument organ();
Instrument choir();
Instrument synth_bass();
Instrument fm_bass();
Instrument sub_bass();
Instrument acid_bass();
Instrument kick(float tone = 52.0f, float decay = 0.26f);
Instrument snare(float tone = 190.0f, float decay = 0.16f);
Instrument clap();
Instrument hat(float decay = 0.045f);
Instrument open_hat();
Instrument crash();
Instrument tom();
Instrument riser();
Instrument boom();
}  // namespace preset
