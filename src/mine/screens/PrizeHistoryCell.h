#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class IndexPath;
class Label;
class TableView;

// A prize won: its picture, name, what its delivery state means and the day it was won.
// Objects other than a prize leave it as it is.
class PrizeHistoryCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrizeHistoryCell)

public:
    static constexpr double rowHeight = 101;

    explicit PrizeHistoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PrizeHistoryCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    ImageView *itemImageView() const { return m_itemImageView; }
    Label *nameLabel() const { return m_nameLabel; }
    Label *statusDesLabel() const { return m_statusDesLabel; }
    Label *timeLabel() const { return m_timeLabel; }
    // A second state label the list leaves empty.
    Label *statusLabel() const { return m_statusLabel; }

private:
    ImageView *m_itemImageView = nullptr;
    Label *m_nameLabel = nullptr;
    Label *m_statusDesLabel = nullptr;
    Label *m_timeLabel = nullptr;
    Label *m_statusLabel = nullptr;
};
