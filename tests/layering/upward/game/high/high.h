#pragma once

#include "game/low/low.h"
