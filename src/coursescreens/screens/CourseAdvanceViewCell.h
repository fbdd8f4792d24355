#pragma once

#include "course/data/records/NewTaskModel.h"
#include "platform/ui/table/CollectionViewCell.h"

#include <functional>

class CourseAdvanceView;

// The card cell of the advanced-challenges page; it hands its blocks and flag to its card.
class CourseAdvanceViewCell final : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAdvanceViewCell)

public:
    static inline const QString kReuseIdentifier = QStringLiteral("CourseAdvanceViewCell");
    using Block = std::function<void()>;

    explicit CourseAdvanceViewCell(const QRectF &frame = QRectF(0, 0, 320, 190));
    ~CourseAdvanceViewCell() override;

    CourseAdvanceView *adTaskView() const { return m_adTaskView; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // An empty block is ignored: the card keeps the one it had.
    void setOnChallengeBlock(const Block &block);
    void setOnEnterBlock(const Block &block);
    void configWithTask(const NewTaskModel::Ptr &task);

private:
    CourseAdvanceView *m_adTaskView = nullptr;
    bool m_enabled = false;
};
