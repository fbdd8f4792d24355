#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// A category row: the category's name and its icon. A name without an icon of its own keeps
// the icon the row had.
class NotificationHeaderCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationHeaderCell)

public:
    static constexpr double kRowHeight = 35;

    explicit NotificationHeaderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~NotificationHeaderCell() override;

    Label *lblHeader() const { return m_lblHeader; }
    ImageView *ivIcon() const { return m_ivIcon; }

    // The icon's picture name for a category name; empty for any other name.
    static QString iconNameForCategory(const QString &category);
    static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

private:
    Label *m_lblHeader = nullptr;
    ImageView *m_ivIcon = nullptr;
};
