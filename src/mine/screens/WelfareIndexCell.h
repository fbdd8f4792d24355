#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <functional>

class AttributedString;
class Button;
class EverydayTaskModel;
class Label;

// An everyday task of the welfare page: its name, its reward in experience and coins, and
// either a button ("签到", "领取") or the to-do mark. The first and last rows of the card are
// rounded at their outer corners.
class WelfareIndexCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelfareIndexCell)

public:
    static inline const QString kIdentifier = QStringLiteral("WelfareIndexCellIdentifier");
    static constexpr double rowHeight = 62;
    static constexpr double cornerRadius = 2;

    explicit WelfareIndexCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~WelfareIndexCell() override;

    // Which corners a row of a card rounds: the top ones for the first row (also when it is
    // the only one), the bottom ones for the last, none between.
    static unsigned roundedCornersFor(bool isFirst, bool isBottom);
    // "奖励", then "   <exp>经验" and "   <gold>金币" in their colours for the figures above 0.
    static AttributedString rewardText(qint64 exp, qint64 gold);

    void setupCellWithEveryTaskModel(const EverydayTaskModel &task);
    void configBorderCorner(bool isFirst, bool isBottom);
    // When not set, the button's tap selects the row, as a tap anywhere on it does.
    std::function<void(WelfareIndexCell *)> takeRewardAtCell;

    Label *labContent() const { return m_labContent; }
    Label *lblReward() const { return m_lblReward; }
    View *vToFinish() const { return m_vToFinish; }
    Button *btnTake() const { return m_btnTake; }
    View *vBottomLine() const { return m_vBottomLine; }
    View *vBackground() const { return m_vBackground; }
    unsigned roundedCorners() const { return m_roundedCorners; }

    void layoutSubviews() override;

private:
    void actionTake();

    View *m_vBackground = nullptr;
    Label *m_labContent = nullptr;
    Label *m_lblReward = nullptr;
    View *m_vToFinish = nullptr;
    Button *m_btnTake = nullptr;
    View *m_vBottomLine = nullptr;
    unsigned m_roundedCorners = 0;
};
