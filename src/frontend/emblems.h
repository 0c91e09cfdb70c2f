// The emblems announced after a normal run.
#pragma once

void announce_emblems();
