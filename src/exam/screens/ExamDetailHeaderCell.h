/*
 * Declares a cell that keeps its own copy of the model and hands out its subviews as plain
 * pointers. A caller sets the model first, then asks for the height at the table's width.
 */
#pragma once

#include "exam/screens/ExamDetailHeaderCellModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class ImageView;
class Label;

// The exam detail's header: title, passed stamp, opening and closing times.
class ExamDetailHeaderCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamDetailHeaderCell)

public:
    explicit ExamDetailHeaderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamDetailHeaderCell() override;

    Label *lblName() const { return m_lblName; }
    View *vDotLine() const { return m_vDotLine; }
    ImageView *ivPass() const { return m_ivPass; }
    Label *lblStartTime() const { return m_lblStartTime; }
    Label *lblEndTime() const { return m_lblEndTime; }

    const std::optional<ExamDetailHeaderCellModel> &model() const { return m_model; }
    // Replaces the earlier model completely and asks for a new layout, so a reused cell keeps
    // nothing from its last row.
    void setModel(const ExamDetailHeaderCellModel &model);
    // The height the row needs at a width, with the model set.
    double fittingHeight(double width) const;

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    // These views are created in the constructor and placed in the content view; the cell's
    // destructor does not delete them itself.
    Label *m_lblName = nullptr;
    View *m_vDotLine = nullptr;
    ImageView *m_ivPass = nullptr;
    Label *m_lblStartTime = nullptr;
    Label *m_lblEndTime = nullptr;
    // Empty until the first setModel.
    std::optional<ExamDetailHeaderCellModel> m_model;
};
