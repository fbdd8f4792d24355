#pragma once

#include "qa/screens/RecommendCell.h"

class ImageView;

// A ranked hot question: the rank mark of the first three, the hotness, then the question
// and its answer as in the plain row, with the praises in thousands.
class RecommendTopCell : public RecommendCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendTopCell)

public:
    explicit RecommendTopCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~RecommendTopCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    void actionShowUserInfo() override;

    // The rank mark's picture name; empty from the fourth row on.
    QString topTagName() const { return m_topTagName; }
    ImageView *topTagImagView() const { return m_topTagImagView; }
    Label *hotNumberLabel() const { return m_hotNumberLabel; }
    ImageView *hotNumberImageView() const { return m_hotNumberImageView; }

private:
    ImageView *m_topTagImagView = nullptr;
    Label *m_hotNumberLabel = nullptr;
    ImageView *m_hotNumberImageView = nullptr;
    QString m_topTagName;
};
