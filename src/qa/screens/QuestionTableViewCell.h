#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class ImageView;
class Label;

// A question found by a search: the window of its text with the keyword coloured, its
// first picture, and its answer count.
class QuestionTableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionTableViewCell)

public:
    static constexpr double textWidth = 300;
    static constexpr double textWidthBesidePicture = 250;
    static constexpr double textAskedHeight = 48;
    static constexpr double textMaxHeight = 60;

    explicit QuestionTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QuestionTableViewCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;

    Label *contentLabel() const { return m_contentLabel; }
    Label *lblAnswerCount() const { return m_lblAnswerCount; }
    View *vLine() const { return m_vLine; }
    ImageView *ivImage() const { return m_ivImage; }

private:
    Label *m_contentLabel = nullptr;
    Label *m_lblAnswerCount = nullptr;
    View *m_vLine = nullptr;
    ImageView *m_ivImage = nullptr;
};
