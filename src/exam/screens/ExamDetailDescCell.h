#pragma once

#include "exam/screens/ExamDetailDescCellDelegate.h"
#include "exam/screens/ExamDetailDescCellModel.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class Button;
class Label;

// The exam's description, folded to its model's line limit, with a "more" button while the
// text does not fit.
class ExamDetailDescCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamDetailDescCell)

public:
    explicit ExamDetailDescCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamDetailDescCell() override;

    View *vDotLine() const { return m_vDotLine; }
    Label *lblDesc() const { return m_lblDesc; }
    // Hidden once the text fits or has been unfolded.
    Button *btnMore() const { return m_btnMore; }

    ExamDetailDescCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ExamDetailDescCellDelegate *delegate) { m_delegate.reset(delegate); }

    const std::optional<ExamDetailDescCellModel> &model() const { return m_model; }
    void setModel(const ExamDetailDescCellModel &model);
    // Also decides, for that width, whether "more" shows.
    double fittingHeight(double width);
    // The width measured at before the cell has one of its own.
    static constexpr double defaultWidth = 375;

    void showMore();

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    double labelWidth(double width) const;
    void updateMore(double width);

    View *m_vDotLine = nullptr;
    Label *m_lblDesc = nullptr;
    Button *m_btnMore = nullptr;
    GuardedRef<ExamDetailDescCellDelegate> m_delegate;
    std::optional<ExamDetailDescCellModel> m_model;
};
