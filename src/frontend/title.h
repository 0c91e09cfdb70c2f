// The title screen.
#pragma once

void run_title();
