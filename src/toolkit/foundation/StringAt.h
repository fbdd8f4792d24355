#pragma once

#include "core/model/ModelClass.h"

#include <QList>
#include <QString>

class AttributedString;

// @-mentions of colleagues in post and comment texts.
namespace StringAt {

// Where a receiver is mentioned: the range of "@" and its name (UTF-16 units) and the
// receiver record itself.
struct AtMention
{
    qsizetype location = 0;
    qsizetype length = 0;
    ModelPtr receiver;
};

// For each receiver in list order, the first occurrence of "@" followed by its `userName`.
// Receivers that are not mentioned, or have no name, are skipped; mentions of two receivers
// may overlap.
QList<AtMention> findAtByReceivers(const QString &text, const ModelList &receivers);

// The text with every found mention in the mention colour "#6b84c2".
AttributedString formatAtByReceivers(const QString &text, const ModelList &receivers);

} // namespace StringAt
