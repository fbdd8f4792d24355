#pragma once

#include <QString>

// Told when a topic of a Q&A row's text is tapped: the topic without its "#" marks and its
// place among the text's topics, from 0.
class CellLabelClickDelegate
{
public:
    virtual ~CellLabelClickDelegate() = default;
    virtual void didCellLabelClick(const QString &topic, qint64 index) = 0;
};
