#pragma once

#include "platform/ui/table/TableViewCell.h"

class GoldListModel;
class Label;
class LevelListModel;

// A ledger row of the coin and the experience ledgers: the kind as a tag, the description
// after it, the short date below and the amount on the right. It keeps no record: each fill
// writes the labels from the record it is given.
class LevelListCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LevelListCell)

public:
    static constexpr double rowHeight = 62;
    // The amount's colours: coins gained, any other coin movement, experience gained.
    static QColor gainedGoldColor();
    static QColor otherGoldColor();
    static QColor expColor();

    explicit LevelListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LevelListCell() override;

    void setGoldModel(const GoldListModel &model);
    void setLevelModel(const LevelListModel &model);

    Label *lblType() const { return m_lblType; }
    Label *lblDesc() const { return m_lblDesc; }
    Label *lblDate() const { return m_lblDate; }
    Label *lblExp() const { return m_lblExp; }
    // The gap between the kind tag and the description: none without a kind.
    double leftToTypeConstraint() const { return m_leftToType; }

private:
    void fillCommon(const QString &type, const QString &name, const QDateTime &time);
    // The row's labels as one name for screen readers.
    void describe();

    Label *m_lblType = nullptr;
    Label *m_lblDesc = nullptr;
    Label *m_lblDate = nullptr;
    Label *m_lblExp = nullptr;
    double m_leftToType = 0;
};
