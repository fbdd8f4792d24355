#pragma once

#include "platform/ui/table/CollectionViewCell.h"

// An item of the hub's grids: the title in the subview tagged 1, the icon in the one tagged 2.
class AppModuleCell final : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModuleCell)

public:
    static inline const QString identifier = QStringLiteral("otherFuncIdentifier");
    static constexpr double itemWidth = 125;
    static constexpr double itemHeight = 96;

    explicit AppModuleCell(const QRectF &frame = QRectF(0, 0, itemWidth, itemHeight));

    // Shows an entry of a grid's `arrayOfModules`: "title" and "icon".
    void showModule(const QVariantMap &module);
};
