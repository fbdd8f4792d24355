#include "platform/ui/LabelLineSpacing.h"

#include "platform/ui/Label.h"

#include <QHash>
#include <QObject>

#include <algorithm>

namespace {

// Every label asks when it lays its text out: a small table, not a property lookup.
QHash<const Label *, double> &labelSpacings()
{
    static QHash<const Label *, double> spacings;
    return spacings;
}

} // namespace

namespace LabelLineSpacing {

double lineSpacing(const Label *label)
{
    const QHash<const Label *, double> &spacings = labelSpacings();
    return spacings.isEmpty() ? 0 : spacings.value(label, 0);
}

void setLineSpacing(Label *label, double spacing)
{
    if (!label)
        return;
    if (!labelSpacings().contains(label))
        QObject::connect(label, &QObject::destroyed, [label] { labelSpacings().remove(label); });
    labelSpacings().insert(label, std::max(0.0, spacing));
    label->setNeedsDisplay();
}

} // namespace LabelLineSpacing
