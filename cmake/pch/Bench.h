// The Widgets set plus the benchmark framework.
#pragma once

#include "Widgets.h"

#include <benchmark/benchmark.h>
