/*
 * Declares the ranking row, which holds pointers to its subviews and a copy of the last model it
 * was given. The ranking screen uses the fixed height here for its rows.
 */
#pragma once

#include "exam/screens/MyExamRankCellModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <optional>

class ImageView;
class Label;

// A ranking row: place (a picture for the first three), name, time taken and score.
class MyExamRankCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExamRankCell)

public:
    static constexpr double rowHeight = 60;

    explicit MyExamRankCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MyExamRankCell() override;

    ImageView *ivRank() const { return m_ivRank; }
    Label *lblRank() const { return m_lblRank; }
    Label *lblName() const { return m_lblName; }
    Label *lblDuration() const { return m_lblDuration; }
    Label *lblScore() const { return m_lblScore; }

    // Empty until the first setModel.
    const std::optional<MyExamRankCellModel> &model() const { return m_model; }
    // May be called again on a reused row; the new model replaces the old one.
    void setModel(const MyExamRankCellModel &model);

    void layoutSubviews() override;

private:
    // Set in the constructor, so the accessors above can be used at once.
    ImageView *m_ivRank = nullptr;
    Label *m_lblRank = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblDuration = nullptr;
    Label *m_lblScore = nullptr;
    std::optional<MyExamRankCellModel> m_model;
};
