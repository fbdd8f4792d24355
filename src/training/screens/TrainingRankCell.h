#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <QVariant>

#include <memory>

class ImageView;
class Label;
class MyExamRankModel;

// A participant's row of a class's grade ranking: a medal for the first three places, the
// place in italics for the others, the photo, the name and the score (in red in the first
// three places); the user's own row is tinted grey.
class TrainingRankCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingRankCell)

public:
    static constexpr double rowHeight = 60;

    explicit TrainingRankCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingRankCell() override;

    std::shared_ptr<MyExamRankModel> model() const { return m_model; }
    // Stores the row; it is drawn at the next layout.
    void setModel(const std::shared_ptr<MyExamRankModel> &model);
    void layoutSubviews() override;

    ImageView *ivRankIcon() const { return m_ivRankIcon; }
    ImageView *ivPhoto() const { return m_ivPhoto; }
    Label *lblName() const { return m_lblName; }
    Label *lblScore() const { return m_lblScore; }
    Label *lblRank() const { return m_lblRank; }

    // Whether a row's staff id is the user's own: both given and the same number (or text).
    static bool isSameStaff(const QVariant &a, const QVariant &b);

private:
    std::shared_ptr<MyExamRankModel> m_model;
    std::shared_ptr<MyExamRankModel> m_drawn;
    ImageView *m_ivRankIcon = nullptr;
    ImageView *m_ivPhoto = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblScore = nullptr;
    Label *m_lblRank = nullptr;
};
