#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Label;

// A row of the announcement lists: the category (or a to-do's title) with a "new" tag while
// unread, the time, and the text below (a search result's with the keyword coloured). As
// high as its content.
class AnnouncementCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementCell)

public:
    static constexpr double kContentWidth = 351;

    explicit AnnouncementCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~AnnouncementCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the lowest visible view, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;

    Label *lblTitle() const { return m_lblTitle; }
    Label *lblNewTag() const { return m_lblNewTag; }
    Label *lblTime() const { return m_lblTime; }
    Label *lblContent() const { return m_lblContent; }
    View *vLine() const { return m_vLine; }
    View *vBackground() const { return m_vBackground; }

private:
    View *m_vBackground = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblNewTag = nullptr;
    Label *m_lblTime = nullptr;
    Label *m_lblContent = nullptr;
    View *m_vLine = nullptr;
};
