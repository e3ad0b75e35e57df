#pragma once

// A record that reaches up into the opponents: the layer check must refuse it.
#include "Match/MatchEntity.h"
#include "Match/Solo/AIs/AIable.h"
