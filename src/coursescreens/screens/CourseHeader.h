#pragma once

#include "platform/ui/View.h"

#include <functional>

class Label;

// A section header of the course detail: the section's title; a tap folds or unfolds the
// section. Its look stays the same either way.
class CourseHeader : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseHeader)

public:
    using ClickBlock = std::function<void(bool collapsed)>;

    explicit CourseHeader(const QRectF &frame = QRectF(0, 0, 320, 40));
    ~CourseHeader() override;

    static double heightOfHeader() { return 40; }
    static CourseHeader *sectionHeaderWithTitle(const QString &title);

    Label *lblSectionTitle() const { return m_lblSectionTitle; }
    bool isCollapsed() const { return m_isCollapsed; }
    void setIsCollapsed(bool collapsed);
    void collapse() { setIsCollapsed(true); }
    void uncollapse() { setIsCollapsed(false); }
    void switchCollapse();
    ClickBlock onClick() const { return m_onClick; }
    void setOnClick(ClickBlock block) { m_onClick = std::move(block); }

    // What a tap does: flip, then tell.
    void handleTap();

private:
    Label *m_lblSectionTitle = nullptr;
    bool m_isCollapsed = false;
    ClickBlock m_onClick;
};
