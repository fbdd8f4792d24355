#pragma once

#include "platform/AttributedString.h"

#include <QtGlobal>

// One coloured stretch of a rule row's text: where it starts, how long it is (in the text's
// UTF-16 units, one a Chinese character) and the attributes it gets.
struct ReplacementModel
{
    qsizetype startIndex = 0;
    qsizetype length = 0;
    AttributedString::Attributes attr;
};
