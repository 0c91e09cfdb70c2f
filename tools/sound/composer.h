// Performs a Song (score.h): turns its sections into notes, renders every
// note with its instrument, mixes the parts with reverb and echo, and
// masters the result to the song's loudness under a -2 dBFS ceiling.
//
// A looping song is exactly its bars long, and everything that rings past
// its end (note tails, reverb, echoes) is wrapped round onto its start, so
// the game can restart it at sample 0 without a seam. A song that plays once
// gets its `tail` seconds to ring out instead.
#pragma once

#include "dsp.h"
#include "score.h"

dsp::Stereo perform(const Song& song);

// Masters a mix in place: scales it to `loudness_db` RMS, with a soft knee
// that keeps every peak under `ceiling_db`.
void master(dsp::Stereo& mix, float loudness_db, float ceiling_db);
