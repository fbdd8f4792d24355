/*
 * Turns a list into one comma-separated text, with CourseIds::text giving the text of each
 * element.
 */
#include "course/data/requests/JoinedList.h"

#include "course/data/CourseIds.h"

#include <QStringList>

QString joinedList(const QVariantList &elements)
{
    QStringList texts;
    texts.reserve(elements.size());
    for (const QVariant &element : elements)
        texts.append(CourseIds::text(element));
    return texts.join(QLatin1Char(','));
}
