#pragma once

// Readable failure messages for index paths. Every test that compares index paths includes
// this before gtest, so that all of them print the same way.

#include "platform/ui/table/IndexPath.h"

#include <ostream>

inline void PrintTo(const IndexPath &path, std::ostream *out)
{
    *out << path.section << "." << path.row;
}
