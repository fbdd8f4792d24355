#pragma once

#include <QtGlobal>

// A stretch of a text in UTF-16 units, as QString indexes count.
struct TextRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool operator==(const TextRange &other) const = default;
};
