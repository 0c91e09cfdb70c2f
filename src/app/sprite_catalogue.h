// One table of every sheet and rectangle the game cuts its pictures from,
// shared by the loader and the picture generator so they never disagree.
#pragma once
