#pragma once

#include <QString>
#include <QVariantList>

// A list sent as one parameter: its elements' texts joined by a single ",". An empty list
// gives an empty text.
QString joinedList(const QVariantList &elements);
