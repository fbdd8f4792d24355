#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;
class LevelInstructionModel;

// A row of the level table: the level's name, the experience its next level takes and the
// range of experience it spans. It keeps no record.
class LevelInstructionCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LevelInstructionCell)

public:
    static constexpr double rowHeight = 44;

    explicit LevelInstructionCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LevelInstructionCell() override;

    // The range reads the start alone when the level shows no end (none, or 0).
    void setModel(const LevelInstructionModel &model);

    Label *lblLevel() const { return m_lblLevel; }
    Label *lblUpgradeNeed() const { return m_lblUpgradeNeed; }
    Label *lblExpSum() const { return m_lblExpSum; }

    // The three columns' frames, which the table's column captions share.
    static QRectF levelColumn();
    static QRectF upgradeNeedColumn();
    static QRectF expSumColumn();

private:
    Label *m_lblLevel = nullptr;
    Label *m_lblUpgradeNeed = nullptr;
    Label *m_lblExpSum = nullptr;
};
